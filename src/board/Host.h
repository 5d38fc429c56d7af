// SPDX-License-Identifier: GPL-3.0-or-later
// The one narrow way from the rules of the game to the windows.
//
// The rules change the state first and then tell the host what to show. The
// Qt shell implements this with real windows; the tests use a fake that
// records every call and returns at once.
#pragma once

#include "board/GameState.h"

#include <string>

namespace bw {

class Surface;

// The four 3-D panels of the hand window.
enum class HandPanel { LBLPlayerSelected, LBLComputerSelected, LBLPlayerScore, LBLComputerScore };

// The hand window itself and the controls on it whose places the rules set.
enum class HandControl {
    FrmPlayer, // the window: left and top on the screen, outer width and height
    Toolbar1,
    LblPlayerName,
    PicPlayer,
    LBLPlayerSelected,
    LBLComputerSelected,
    LBLPlayerScore,
    LBLComputerScore,
};

// A place and size in twips (15 to the pixel).
struct RectTwips {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool operator==(const RectTwips&) const = default;
};

enum class MessageIcon { None, Critical };

class Host {
public:
    virtual ~Host() = default;

    // Status bar of the play-field window: panel 1 the prompt, 2 the player's
    // score, 3 the computer's score (4 is a clock the program never sets).
    // A host someone watches also says each new text of panel 1 to a screen
    // reader, as the prompt shows: the rules never announce a prompt again.
    virtual void SetStatus(int panel, const std::string& text) = 0;
    virtual std::string Status(int panel) const = 0;
    // True for a host no one watches (self-play, benchmarks): the rules give
    // it no status texts and no score captions, which nothing they decide
    // turns on, and need not build them; nor do they draw on its surfaces,
    // which no one sees either. A host keeps its answer for its whole life:
    // a game asks once.
    virtual bool ShowsNothing() const { return false; }

    // Captions of the hand window's four panels.
    virtual void SetCaption(HandPanel panel, const std::string& text) = 0;
    virtual std::string Caption(HandPanel panel) const = 0;

    // The hand window.
    virtual void ShowHandWindow() = 0;
    virtual void HideHandWindow() = 0;
    virtual bool HandWindowMinimized() const = 0;
    // Width of the hand window inside its frame, twips.
    virtual double HandWindowInnerWidth() const = 0;
    virtual RectTwips ControlRect(HandControl control) const = 0;
    // Moves and sizes a control (or the window). Sizing PicPlayer also sizes
    // its drawing surface.
    virtual void SetControlRect(HandControl control, const RectTwips& rect) = 0;
    virtual void SetToolbarShown(bool shown) = 0;
    virtual void EnablePicPlayer(bool enabled) = 0;

    // The screen, twips.
    virtual double ScreenWidthTwips() const = 0;
    virtual double ScreenHeightTwips() const = 0;

    // Disable or enable both game windows (the hand window, then the play
    // field). They do not nest: one UnlockInput undoes any number of locks.
    virtual void LockInput() = 0;
    virtual void UnlockInput() = 0;
    // Waits at least the given time while window events go on being handled.
    virtual void Pause(float seconds) = 0;

    // A message box with an OK button; returns when it is closed. A lone CR
    // ends a line in the text.
    virtual void MessageBox(const std::string& text, const std::string& title,
                            MessageIcon icon) = 0;

    // The result window: shows the text in a panel of the given pixel width,
    // then WaitForWinnerWindow returns once the player has closed it.
    virtual void ShowWinnerWindow(const std::string& message, int widthPx) = 0;
    virtual void WaitForWinnerWindow() = 0;

    // The drawing surfaces. SurfaceId::None gives a surface that draws nothing.
    virtual Surface& GetSurface(SurfaceId id) = 0;

    // The standard file dialogs; an empty result means cancelled.
    virtual std::string AskSaveFileName(const std::string& title, const std::string& defaultExt,
                                        const std::string& filter,
                                        const std::string& initialFolder) = 0;
    virtual std::string AskOpenFileName(const std::string& title, const std::string& defaultExt,
                                        const std::string& filter,
                                        const std::string& initialFolder) = 0;

    // Tells a screen reader something the player would otherwise only see
    // (a computer's move, a draw, advice). Nothing is drawn for it.
    virtual void Announce(const std::string& text) = 0;

    // Ends the program at once, also from inside a nested wait. In the real
    // program it does not return.
    virtual void EndProgram() = 0;
};

} // namespace bw
