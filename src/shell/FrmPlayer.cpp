#include "shell/FrmPlayer.h"

#include "core/Game.h"
#include "core/HandWindowLayout.h"
#include "core/PlayerTurn.h"
#include "core/Round.h"
#include "shell/DiagnosticViews.h"
#include "shell/Fonts.h"
#include "shell/Images.h"
#include "shell/QtStacking.h"
#include "shell/WindowStyle.h"
#include "shell/frmAuthor.h"
#include "store/ExitCommand.h"
#include "store/FrmTab1.h"
#include "store/SavedGame.h"
#include <QCoreApplication>

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWindowStateChangeEvent>

namespace bw {

namespace {

constexpr double ToolbarHeightTwips = 525;
// The outer sizes the layouts give (2595 twips high with the toolbar) include
// the caption, menu bar and borders the window was drawn with: 690 twips in
// height above and below the 1905 twips high client. The client is laid out
// from the outer height less these, whatever frame a window manager adds, so
// a layout comes out the same however it was reached.
constexpr double DesignFrameHeightTwips = 690;
constexpr int ToolbarImagePx = 24;

// The diagnostic items, in the order the activation hides them.
constexpr const char* DiagnosticItems[] = {
    "mnuBoneyard",   "mnuComputersDominos", "mnuDominoLeftDominoRight",
    "mnuGameStstus", "mnuPlayerDominos",
};

QLabel* MakePanel(QWidget* parent, const char* name, double left, double top, double width,
                  double height) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    StylePanel3D(panel, QFrame::Sunken, true);
    panel->setGeometry(PxRect(left, top, width, height));
    return panel;
}

} // namespace

const ToolbarButton Toolbar1Buttons[9] = {
    {"Open A Previous Game", "Open A Previous Game", 1, "mnuOpenGame"},
    {"Save The Present Game", "Save The Present Game", 2, "mnuSaveGame"},
    {nullptr, nullptr, 0, nullptr},
    {"Restart The Game", "Restart The Game", 3, "mnuRestartGame"},
    {"Change The Playing Conditions", "Change The Playing Conditions", 4,
     "mnuChangePlayingConditions"},
    {"Can't Play", "Can't Play", 5, "mnuCantPlay"},
    {nullptr, nullptr, 0, nullptr},
    {"Help File", "Help File", 6, "mnuHelp"},
    {"Exit", "End The Game", 7, "mnuExit"},
};

HandCommands HandCommands::Real() {
    HandCommands c;
    c.OpenGame = bw::OpenGame;
    c.SaveGame = bw::SaveGame;
    c.RestartRound = bw::RestartRound;
    // The settings dialog follows the game windows, which the App hands it.
    c.CantPlay = bw::CantPlay;
    c.ToolBar = ToolBarCommand;
    c.Exit = ExitCommand;
    return c;
}

// The window is kept above the others. The hint is given once, as the window
// is made: setting it on a shown window hides it, shows it again and
// activates it, which would run the activation handler in a circle.
FrmPlayer::FrmPlayer(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      game_(game), commands_(HandCommands::Real()), maker_(BuildMakerDetails()) {
    setObjectName(QStringLiteral("FrmPlayer"));
    setWindowTitle(ProgramTitleText());
    // The icon is read when the window is first shown (see event()).

    // The menu bar is made when the window is first shown or asked for (see
    // MenuBar()): its making costs more than the rest of the window, and the
    // window stays hidden while the game starts. The menus are made now.

    client_ = new QWidget(this);
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, HandWindowTeal());
    client_->setPalette(pal);

    // The toolbar too is made when the window is first shown or asked for
    // (see Toolbar1()).

    lblPlayerName_ = new QLabel(QStringLiteral("Player's Dominos"), client_);
    lblPlayerName_->setObjectName(QStringLiteral("LblPlayerName"));
    lblPlayerName_->setFont(SansSerif(8.25, true));
    lblPlayerName_->setAttribute(Qt::WA_TranslucentBackground);
    lblPlayerName_->setGeometry(PxRect(870, 550, 1455, 195));
    lblPlayerName_->adjustSize(); // sized to its text

    picPlayer_ = new SurfaceWidget(1.0, client_);
    picPlayer_->setObjectName(QStringLiteral("PicPlayer"));
    picPlayer_->setGeometry(PxRect(480, 790, 3630, 1050));
    picPlayer_->surface().SetBackColor(Rgb{255, 224, 192});
    picPlayer_->surface().SetDrawWidth(2);

    panels_[0] = MakePanel(client_, "LBLPlayerSelected", 15, 840, 405, 330);
    panels_[1] = MakePanel(client_, "LBLComputerSelected", 4185, 840, 405, 330);
    panels_[2] = MakePanel(client_, "LBLPlayerScore", 30, 1455, 375, 330);
    panels_[3] = MakePanel(client_, "LBLComputerScore", 4200, 1455, 375, 330);

    BuildMenus();

    // The menu bar is measured when the window is first shown (see event()).
    client_->setGeometry(0, 0, Px(4620), Px(1905));
    setFixedSize(Px(4620), Px(1905));
    move(Px(2250), Px(4065));

    // The pointer's last place over the hand is what a click selects.
    connect(picPlayer_, &SurfaceWidget::mouseMoved, this, [this](double x, double y) {
        game_.state.HandMouseX = x;
        game_.state.HandMouseY = static_cast<float>(y);
    });
    connect(picPlayer_, &SurfaceWidget::clicked, this, [this] { PlayerHandClick(game_); });
}

QAction* FrmPlayer::AddItem(QMenu* menu, const char* name, const QString& caption,
                            std::function<void()> handler) {
    QAction* item = menu->addAction(caption);
    const QString key = QString::fromLatin1(name);
    item->setObjectName(key);
    items_[key] = item;
    handlers_[key] = std::move(handler);
    connect(item, &QAction::triggered, this, [this, key] { RunMenuItem(key); });
    return item;
}

void FrmPlayer::BuildMenus() {
    QMenu* game = new QMenu(QStringLiteral("&Game Conditions"), this);
    menus_[0] = game;
    game->setObjectName(QStringLiteral("mnuwaste"));
    const auto run = [this](std::function<void(Game&)> HandCommands::*command) {
        return [this, command] {
            if (const auto& f = commands_.*command)
                f(game_);
        };
    };
    AddItem(game, "mnuOpenGame", QStringLiteral("&Open A Previous Game"),
            run(&HandCommands::OpenGame));
    AddItem(game, "mnuSaveGame", QStringLiteral("&Save The Present Game"),
            run(&HandCommands::SaveGame));
    AddItem(game, "mnuRestartGame", QStringLiteral("&Restart The Round"),
            run(&HandCommands::RestartRound));
    AddItem(game, "mnuChangePlayingConditions", QStringLiteral("&Change The Playing Conditions"),
            run(&HandCommands::ChangeConditions));
    AddItem(game, "mnuCantPlay", QStringLiteral("Can't Play"), run(&HandCommands::CantPlay));
    AddItem(game, "mnuToolBar", QStringLiteral("Tool Bar"), run(&HandCommands::ToolBar));
    AddItem(game, "mnuExit", QStringLiteral("&Exit"), run(&HandCommands::Exit));

    QMenu* help = new QMenu(QStringLiteral("&Help"), this);
    menus_[1] = help;
    help->setObjectName(QStringLiteral("mnuwastee"));
    const GameState& s = game_.state;
    AddItem(help, "mnuGameStstus", QStringLiteral("GameStatus"),
            [this, &s] { ShowDiagnosticView(GameStatusView(s)); });
    AddItem(help, "mnuDominoLeftDominoRight", QStringLiteral("DominoLeft()/DominoRight()"),
            [this, &s] { ShowDiagnosticView(BranchesView(s)); });
    AddItem(help, "mnuComputersDominos", QStringLiteral("Computer's Dominos"),
            [this, &s] { ShowDiagnosticView(ComputerDominosView(s)); });
    AddItem(help, "mnuPlayerDominos", QStringLiteral("Player's Dominos"),
            [this, &s] { ShowDiagnosticView(PlayerDominosView(s)); });
    AddItem(help, "mnuBoneyard", QStringLiteral("Boneyard Dominos"),
            [this, &s] { ShowDiagnosticView(BoneyardView(s)); });
    AddItem(help, "mnuHelp", QStringLiteral("&About Bonewick Help Topics"),
            [this] { HelpCommand(); });
    AddItem(help, "mnuAuthor", QStringLiteral("About Bonewick"), [this] { AboutCommand(); });

    // The diagnostic views are for whoever checks the game; a player never
    // sees them.
    for (const char* name : DiagnosticItems)
        items_[QString::fromLatin1(name)]->setVisible(false);
}

QToolBar* FrmPlayer::Toolbar1() {
    if (toolbar_ == nullptr)
        BuildToolbar();
    return toolbar_;
}

QAction* FrmPlayer::ToolbarAction(int button) {
    Toolbar1();
    return toolbarActions_[button - 1];
}

void FrmPlayer::BuildToolbar() {
    toolbar_ = new QToolBar(client_);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    // Below the client's other controls, as if made first; none overlaps it.
    toolbar_->lower();
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(ToolbarImagePx, ToolbarImagePx));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The toolbar has the grey of the buttons, not the window's green-blue.
    toolbar_->setAutoFillBackground(true);
    QPalette barPalette = toolbar_->palette();
    barPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    toolbar_->setPalette(barPalette);
    // The layouts move the controls by the designed height, shown or hidden;
    // the toolbar spans the client's width.
    toolbar_->setGeometry(0, 0, client_->width(), Px(ToolbarHeightTwips));
    toolbar_->setFixedHeight(Px(ToolbarHeightTwips));
    int number = 1;
    for (const ToolbarButton& button : Toolbar1Buttons) {
        QAction* action = nullptr;
        if (button.Key == nullptr) {
            action = toolbar_->addSeparator();
        } else {
            // The picture is read when the window is first shown (see event()).
            action = toolbar_->addAction(QString());
            action->setData(QString::fromLatin1(button.Key));
            action->setToolTip(QString::fromLatin1(button.ToolTip));
        }
        const QString name = QStringLiteral("Toolbar1Button%1").arg(number++);
        action->setObjectName(name);
        if (QWidget* widget = toolbar_->widgetForAction(action))
            widget->setObjectName(name);
        toolbarActions_.push_back(action);
    }
    connect(toolbar_, &QToolBar::actionTriggered, this, [this](QAction* action) {
        if (!action->isSeparator())
            Toolbar1ButtonClick(action->data().toString());
    });
    // Made while the window is already showing, it shows at once.
    toolbar_->setVisible(true);
}

QMenuBar* FrmPlayer::MenuBar() {
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("MenuBar"));
        menuBar_->setNativeMenuBar(false);
        // Below the client, as if made first; the two do not overlap.
        menuBar_->lower();
        for (QMenu* menu : menus_)
            menuBar_->addMenu(menu);
        menuBar_->setGeometry(0, 0, width(), MenuHeight());
        menuBar_->setVisible(true);
    }
    return menuBar_;
}

QAction* FrmPlayer::MenuItem(const QString& name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

void FrmPlayer::RunMenuItem(const QString& name) {
    const auto it = handlers_.find(name);
    if (it != handlers_.end() && it->second)
        it->second();
}

void FrmPlayer::Toolbar1ButtonClick(const QString& key) {
    for (const ToolbarButton& button : Toolbar1Buttons) {
        if (button.Key != nullptr && key == QString::fromLatin1(button.Key)) {
            RunMenuItem(QString::fromLatin1(button.MenuItem));
            return;
        }
    }
}

void FrmPlayer::ShowDiagnosticView(const std::string& text) {
    game_.host.MessageBox(text, ProgramTitle, MessageIcon::None);
}

void FrmPlayer::HelpCommand() {
    // Activation names the help file; a window system that never activated
    // the window (none runs under a bare X server) must not leave the help
    // without one.
    if (help_.HelpFile().empty())
        help_.InitHelp(this, game_.HelpFolder);
    hide();
    help_.ShowHelpContents();
    help_.WaitForViewer();
    show();
    raise();
    help_.QuitHelp();
}

void FrmPlayer::AboutCommand() {
    hide();
    {
        frmAuthor about(maker_);
        KeepAboveGameWindows(&about);
        about.exec();
    }
    show();
    raise();
}

bool FrmPlayer::event(QEvent* event) {
    // The window is hidden until a player is chosen: its pictures are read
    // and its menu bar measured then, not while the game starts.
    if (event->type() == QEvent::Show && !picturesLoaded_) {
        picturesLoaded_ = true;
        // The menu bar's height needs its font: measured now, before the
        // window reaches the screen, the client goes below it.
        menuMeasured_ = true;
        const int menuHeight = MenuHeight();
        MenuBar()->setGeometry(0, 0, width(), menuHeight);
        client_->move(0, menuHeight);
        setFixedSize(width(), menuHeight + client_->height());
        setWindowIcon(ProgramIcon());
        size_t index = 0;
        for (const ToolbarButton& button : Toolbar1Buttons) {
            if (button.Key != nullptr)
                ToolbarAction(static_cast<int>(index) + 1)->setIcon(ToolbarImage(button.Image));
            ++index;
        }
    }
    if (event->type() == QEvent::WindowActivate)
        Activated();
    else if (event->type() == QEvent::WindowDeactivate)
        KeepHandWindowOnScreen(game_);
    return QWidget::event(event);
}

void FrmPlayer::Activated() {
    // Kept above the other windows since it was made (see the constructor).
    help_.InitHelp(this, game_.HelpFolder);
    for (const char* name : DiagnosticItems)
        items_[QString::fromLatin1(name)]->setVisible(false);
}

void FrmPlayer::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && playField_) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (isMinimized())
            playField_->hide();
        else if ((change->oldState() & Qt::WindowMinimized) &&
                 !(windowState() & Qt::WindowMaximized)) {
            // The field first, then this window above it. While the field
            // was hidden a window manager may have dropped this window's tie
            // to it; showing this window again ties it anew, above the field.
            // A window manager drops the full-screen state of a hidden window.
            playField_->showFullScreen();
            QTimer::singleShot(0, this, [this] {
                if (isMinimized() || !isVisible())
                    return;
                hide();
                show();
                raise();
                activateWindow();
            });
        }
    }
    QWidget::changeEvent(event);
}

void FrmPlayer::closeEvent(QCloseEvent* event) {
    // The exit command ends the program; the window itself stays until then.
    event->ignore();
    help_.QuitHelp();
    if (commands_.Exit)
        commands_.Exit(game_);
}

int FrmPlayer::MenuHeight() {
    // Until the window is first shown nothing lies under the menu bar.
    return menuMeasured_ ? MenuBar()->sizeHint().height() : 0;
}

QLabel* FrmPlayer::Panel(HandPanel panel) {
    return panels_[static_cast<int>(panel)];
}

QWidget* FrmPlayer::ClientControl(HandControl control) {
    switch (control) {
    case HandControl::Toolbar1:
        return Toolbar1();
    case HandControl::LblPlayerName:
        return lblPlayerName_;
    case HandControl::PicPlayer:
        return picPlayer_;
    case HandControl::LBLPlayerSelected:
        return panels_[0];
    case HandControl::LBLComputerSelected:
        return panels_[1];
    case HandControl::LBLPlayerScore:
        return panels_[2];
    case HandControl::LBLComputerScore:
        return panels_[3];
    case HandControl::FrmPlayer:
        break;
    }
    return nullptr;
}

QWidget* FrmPlayer::Control(HandControl control) {
    if (control == HandControl::FrmPlayer)
        return this;
    return ClientControl(control);
}

RectTwips FrmPlayer::OuterRect() const {
    const QRect frame = frameGeometry();
    return {Twips(frame.x()), Twips(frame.y()), Twips(frame.width()),
            Twips(client_->height()) + DesignFrameHeightTwips};
}

void FrmPlayer::SetOuterRect(const RectTwips& rect) {
    // Side borders are thin and the rules never widen the window from its
    // own width, so the width is the frame's.
    const int clientWidth = std::max(1, Px(rect.Width) - (frameGeometry().width() - width()));
    const int clientHeight = std::max(1, Px(rect.Height - DesignFrameHeightTwips));
    const int menuHeight = MenuHeight();
    if (menuBar_ != nullptr)
        menuBar_->setGeometry(0, 0, clientWidth, menuHeight);
    client_->setGeometry(0, menuHeight, clientWidth, clientHeight);
    // The toolbar spans the whole width, also when the hand widens it.
    if (toolbar_ != nullptr)
        toolbar_->setGeometry(0, 0, clientWidth, toolbar_->height());
    setFixedSize(clientWidth, menuHeight + clientHeight);
    move(Px(rect.Left), Px(rect.Top));
}

double FrmPlayer::InnerWidthTwips() const {
    return Twips(width());
}

RectTwips FrmPlayer::ControlRect(HandControl control) {
    if (control == HandControl::FrmPlayer)
        return OuterRect();
    const QRect g = ClientControl(control)->geometry();
    return {Twips(g.x()), Twips(g.y()), Twips(g.width()), Twips(g.height())};
}

void FrmPlayer::SetControlRect(HandControl control, const RectTwips& rect) {
    if (control == HandControl::FrmPlayer) {
        SetOuterRect(rect);
        return;
    }
    ClientControl(control)->setGeometry(PxRect(rect.Left, rect.Top, rect.Width, rect.Height));
}

void FrmPlayer::SetToolbarShown(bool shown) {
    Toolbar1()->setVisible(shown);
}

} // namespace bw
