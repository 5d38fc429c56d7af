// SPDX-License-Identifier: GPL-3.0-or-later
// The hand window: the player's dominoes, the four 3-D panels, the menus and
// the toolbar, under a caption strip of its own. It is a panel inside the
// play-field window, not a window of the window system. Places are kept in
// twips and converted in one place.
#pragma once

#include "board/Host.h"
#include "kit/QtSurface.h"
#include "shell/Help.h"
#include "shell/MakerDetails.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

namespace bw {

struct Game;
class HandCaption;

// The procedures the hand window's commands run. The real ones by default; a
// test puts in its own to see which command a click reaches.
struct HandCommands {
    std::function<void(Game&)> OpenGame;
    std::function<void(Game&)> SaveGame;
    std::function<void(Game&)> RestartRound;
    std::function<void(Game&)> ChangeConditions;
    std::function<void(Game&)> CantPlay;
    std::function<void(Game&)> ToolBar;
    std::function<void(Game&)> Hint;
    std::function<void(Game&)> Undo;
    std::function<void(Game&)> Exit;

    static HandCommands Real();
};

// One button of Toolbar1: a separator has no key.
struct ToolbarButton {
    const char* Key;
    const char* ToolTip;
    int Image;            // 1..7 in ImageList1, 0 for a separator
    const char* MenuItem; // the menu item whose handler the button runs
};
extern const ToolbarButton Toolbar1Buttons[9];

class FrmPlayer : public QWidget {
    Q_OBJECT
public:
    explicit FrmPlayer(Game& game, QWidget* parent = nullptr);

    SurfaceWidget* PicPlayer() { return picPlayer_; }
    QLabel* Panel(HandPanel panel);
    QWidget* Control(HandControl control);
    QMenuBar* MenuBar();
    // Made on first use: see the constructor.
    QToolBar* Toolbar1();

    // The window's place in the play field and its outer size (caption and
    // menu bar included), twips.
    RectTwips OuterRect() const;
    void SetOuterRect(const RectTwips& rect);
    double InnerWidthTwips() const;
    // A control's place inside the window (below the menu bar), twips.
    RectTwips ControlRect(HandControl control);
    void SetControlRect(HandControl control, const RectTwips& rect);
    void SetToolbarShown(bool shown);

    // The caption's minimise box (false) or close box (true).
    QToolButton* CaptionBox(bool close);
    int CaptionHeight();
    void SetCommands(HandCommands commands) { commands_ = std::move(commands); }

    // A menu item by its name (mnuOpenGame, ...), or nullptr.
    QAction* MenuItem(const QString& name) const;
    // Greys "Hint" and "Undo" when they cannot run now (the game waits, a
    // round ends, nothing to take back); done as the menu opens.
    void UpdateHintAndUndo();
    // F10: the first menu opens, as Alt and its letter open it. Not while
    // the window is hidden or the game busy.
    void OpenMenus();
    // The toolbar button at a place of the table, 1..9.
    QAction* ToolbarAction(int button);
    // A toolbar click: the key is compared with the keys of the buttons in
    // order, and the first that matches runs its menu item's handler. A key
    // that matches none does nothing.
    void Toolbar1ButtonClick(const QString& key);

    Help& HelpSystem() { return help_; }
    const MakerDetails& Maker() const { return maker_; }

    // The help command: the help file's contents, the hand window hidden
    // until the viewer is closed.
    void HelpCommand();
    // The about command: the about box, the hand window hidden meanwhile.
    void AboutCommand();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     std::function<void()> handler);
    void RunMenuItem(const QString& name);
    void Activated();
    void ShowDiagnosticView(const std::string& text);
    QWidget* ClientControl(HandControl control);
    int MenuHeight();
    static int FrameHeightPx();
    void LayOutFrame(int width);
    void MinimiseBox();

    Game& game_;
    HandCommands commands_;
    Help help_;
    bool picturesLoaded_ = false;
    bool menuMeasured_ = false;
    MakerDetails maker_;
    HandCaption* caption_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* menus_[2] = {};
    QWidget* client_;
    QToolBar* toolbar_ = nullptr;
    QLabel* lblPlayerName_;
    SurfaceWidget* picPlayer_;
    QLabel* panels_[4];
    std::map<QString, QAction*> items_;
    std::map<QString, std::function<void()>> handlers_;
    std::vector<QAction*> toolbarActions_;
};

} // namespace bw
