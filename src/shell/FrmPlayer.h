// The hand window: the player's dominoes, the four 3-D panels, the menus and
// the toolbar. Places are kept in twips and converted in one place.
#pragma once

#include "core/Host.h"
#include "shell/QtSurface.h"

#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

namespace bw {

struct Game;

class FrmPlayer : public QWidget {
    Q_OBJECT
public:
    explicit FrmPlayer(Game& game, QWidget* parent = nullptr);

    SurfaceWidget* PicPlayer() { return picPlayer_; }
    QLabel* Panel(HandPanel panel);
    QWidget* Control(HandControl control);
    QMenuBar* MenuBar() { return menuBar_; }
    QToolBar* Toolbar1() { return toolbar_; }

    // The window's place on the screen and its outer size, twips.
    RectTwips OuterRect() const;
    void SetOuterRect(const RectTwips& rect);
    double InnerWidthTwips() const;
    // A control's place inside the window (below the menu bar), twips.
    RectTwips ControlRect(HandControl control) const;
    void SetControlRect(HandControl control, const RectTwips& rect);
    void SetToolbarShown(bool shown);

private:
    QWidget* ClientControl(HandControl control) const;
    int MenuHeight() const;

    Game& game_;
    QMenuBar* menuBar_;
    QWidget* client_;
    QToolBar* toolbar_;
    QLabel* lblPlayerName_;
    SurfaceWidget* picPlayer_;
    QLabel* panels_[4];
};

} // namespace bw
