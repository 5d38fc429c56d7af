// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/HandWindowLayout.h"

#include <algorithm>

namespace bw {

namespace {

constexpr HandControl MovedByToolbar[] = {
    HandControl::LblPlayerName,       HandControl::LBLPlayerSelected, HandControl::LBLPlayerScore,
    HandControl::LBLComputerSelected, HandControl::LBLComputerScore,  HandControl::PicPlayer,
};

// Changes only the top: left, width and height stay as the host reports them, and the whole rect
// is written back at once.
void SetTop(Host& host, HandControl control, double top) {
    RectTwips rect = host.ControlRect(control);
    rect.Top = top;
    host.SetControlRect(control, rect);
}

// Puts a control back at its designed top, where it stands below a shown toolbar.
void SetDesignedTop(Host& host, HandControl control) {
    SetTop(host, control, DesignedRect(control).Top);
}

// Restores designed tops and the designed window height rather than adding the toolbar's height
// back, so showing an already shown toolbar leaves everything where it was.
void ShowToolbarLayout(Game& game) {
    Host& host = game.host;
    host.SetToolbarShown(true);
    game.state.ToolbarVisible = True;
    SetDesignedTop(host, HandControl::LblPlayerName);
    SetDesignedTop(host, HandControl::LBLPlayerSelected);
    SetDesignedTop(host, HandControl::LBLPlayerScore);
    // The computer's panels take the tops the player's panels were just given, so these two steps
    // must come after the player's.
    SetTop(host, HandControl::LBLComputerSelected,
           host.ControlRect(HandControl::LBLPlayerSelected).Top);
    SetTop(host, HandControl::LBLComputerScore, host.ControlRect(HandControl::LBLPlayerScore).Top);
    SetDesignedTop(host, HandControl::PicPlayer);
    RectTwips window = host.ControlRect(HandControl::FrmPlayer);
    window.Height = DesignedRect(HandControl::FrmPlayer).Height;
    host.SetControlRect(HandControl::FrmPlayer, window);
}

// Works from the current places, so it expects the shown layout: each call moves the six controls
// up by the toolbar's height again, and the ToolbarVisible flag is what keeps show and hide
// alternating.
void HideToolbarLayout(Game& game) {
    Host& host = game.host;
    host.SetToolbarShown(false);
    game.state.ToolbarVisible = False;
    // The toolbar keeps its designed height while hidden.
    const double height = host.ControlRect(HandControl::Toolbar1).Height;
    // With a toolbar 420 twips high, a label at top 480 goes to 60 and the window loses 420 twips
    // of height.
    for (HandControl control : MovedByToolbar)
        SetTop(host, control, host.ControlRect(control).Top - height);
    RectTwips window = host.ControlRect(HandControl::FrmPlayer);
    window.Height -= height;
    host.SetControlRect(HandControl::FrmPlayer, window);
}

} // namespace

// Any value other than False, such as 1, gives the shown layout, while ToolBarCommand tests for
// True exactly, so from 1 the command shows the toolbar again instead of hiding it.
void ApplyToolbarLayout(Game& game) {
    if (game.state.ToolbarVisible != False)
        ShowToolbarLayout(game);
    else
        HideToolbarLayout(game);
}

void ToolBarCommand(Game& game) {
    if (game.state.ToolbarVisible == True)
        HideToolbarLayout(game);
    else
        ShowToolbarLayout(game);
}

RectTwips HandWindowPlayingPlace(double screenWidthTwips, double screenHeightTwips,
                                 RectTwips window) {
    // The window stands below its top on any screen the game runs on; the
    // height plays no part in the choice.
    (void)screenHeightTwips;
    // The Left that puts the window's right side on the screen's right edge; every comparison
    // below is in twips.
    const double atRightEdge = screenWidthTwips - window.Width;
    window.Top = HandWindowPlayingTopPx * TwipsPerPixel;
    // Left is the smaller of the margin spot and the right edge, so on a wide screen the window
    // stays near the line rather than running to the edge.
    if (atRightEdge >= LineReachRightPx * TwipsPerPixel)
        window.Left =
            std::min((LineReachRightPx + HandWindowMarginPx) * TwipsPerPixel, atRightEdge);
    else if (atRightEdge >= LineAreaWidthPx * TwipsPerPixel)
        window.Left = atRightEdge;
    else
        window.Left = (LineAreaWidthPx * TwipsPerPixel - window.Width) / 2;
    return window;
}

void MoveHandWindowToPlayingPlace(Game& game) {
    Host& host = game.host;
    host.SetControlRect(HandControl::FrmPlayer,
                        HandWindowPlayingPlace(host.ScreenWidthTwips(), host.ScreenHeightTwips(),
                                               host.ControlRect(HandControl::FrmPlayer)));
}

void KeepHandWindowOnScreen(Game& game) {
    Host& host = game.host;
    // Each step reads the window afresh and checks for minimising again, so later corrections see
    // earlier ones; a step that changes nothing makes no SetControlRect call.
    const auto step = [&](auto change) {
        if (host.HandWindowMinimized())
            return;
        RectTwips window = host.ControlRect(HandControl::FrmPlayer);
        if (change(window))
            host.SetControlRect(HandControl::FrmPlayer, window);
    };
    const double screenWidth = host.ScreenWidthTwips();
    const double screenHeight = host.ScreenHeightTwips();
    step([](RectTwips& w) { return w.Left < 0 ? (w.Left = 0, true) : false; });
    step([](RectTwips& w) { return w.Top < 0 ? (w.Top = 0, true) : false; });
    // Bottom and right run after top and left, so a window taller than the screen ends with a
    // negative top: 9600 high on a 9000 screen gives top -600.
    step([&](RectTwips& w) {
        return w.Top + w.Height > screenHeight ? (w.Top = screenHeight - w.Height, true) : false;
    });
    step([&](RectTwips& w) {
        return w.Left + w.Width > screenWidth ? (w.Left = screenWidth - w.Width, true) : false;
    });
}

void CentreHandWindow(Host& host, double topTwips) {
    RectTwips window = host.ControlRect(HandControl::FrmPlayer);
    window.Top = topTwips;
    // Not clamped: a window wider than the screen gets a negative Left.
    window.Left = (host.ScreenWidthTwips() - window.Width) / 2;
    host.SetControlRect(HandControl::FrmPlayer, window);
}

} // namespace bw
