// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FrmPlayer.h"

#include "board/Game.h"
#include "board/HandWindowLayout.h"
#include "core/Hint.h"
#include "core/PlayerTurn.h"
#include "core/Undo.h"
#include "kit/Fonts.h"
#include "kit/OwnerWindow.h"
#include "kit/WindowStyle.h"
#include "opponent/ComputerTurn.h"
#include "round/Round.h"
#include "shell/DiagnosticViews.h"
#include "shell/Images.h"
#include "shell/MenuAccessibility.h"
#include "shell/frmAuthor.h"
#include "store/ExitCommand.h"
#include "store/SavedGame.h"
#include "windows/FrmTab1.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace bw {

namespace {

constexpr double ToolbarHeightTwips = DesignedRect(HandControl::Toolbar1).Height;
// The title bar's colours: the classic dark blue with white text.
const QColor CaptionBlue(0, 0, 128);
constexpr int ToolbarImagePx = 24;

// The diagnostic items, in the order the activation hides them.
constexpr const char* DiagnosticItems[] = {
    "mnuBoneyard",   "mnuComputersDominos", "mnuDominoLeftDominoRight",
    "mnuGameStstus", "mnuPlayerDominos",
};

QRect DesignedPxRect(HandControl control) {
    const RectTwips r = DesignedRect(control);
    return PxRect(r.Left, r.Top, r.Width, r.Height);
}

QLabel* MakePanel(QWidget* parent, const char* name, HandControl control) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    StylePanel3D(panel, QFrame::Sunken, true);
    panel->setGeometry(DesignedPxRect(control));
    return panel;
}

} // namespace

// The caption strip: the title, the minimise and close boxes; the window is
// dragged by it. Drawn by the game, so it has the same height and look on
// every desktop.
class HandCaption : public QWidget {
public:
    HandCaption(QWidget* parent, std::function<void()> minimise, std::function<void()> close,
                std::function<void()> dropped)
        : QWidget(parent), dropped_(std::move(dropped)) {
        setObjectName(QStringLiteral("Caption"));
        minimise_ = MakeBox("CaptionMinimise", QStyle::SP_TitleBarMinButton, std::move(minimise));
        close_ = MakeBox("CaptionClose", QStyle::SP_TitleBarCloseButton, std::move(close));
    }

    QToolButton* MinimiseBox() { return minimise_; }
    QToolButton* CloseBox() { return close_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), CaptionBlue);
        painter.setPen(Qt::white);
        painter.setFont(SansSerif(8.25, true));
        const QRect text(4, 0, minimise_->x() - 6, height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, parentWidget()->windowTitle());
    }

    void resizeEvent(QResizeEvent*) override {
        // Two boxes at the right end, square, two pixels in from the edges.
        const int side = std::max(8, height() - 4);
        close_->setGeometry(width() - 2 - side, 2, side, side);
        minimise_->setGeometry(close_->x() - 2 - side, 2, side, side);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        dragging_ = true;
        grabbedAt_ = event->globalPosition().toPoint() - parentWidget()->pos();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (dragging_)
            parentWidget()->move(event->globalPosition().toPoint() - grabbedAt_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !dragging_)
            return;
        dragging_ = false;
        // Let go, the window goes back inside the field if it was dragged out.
        if (dropped_)
            dropped_();
    }

private:
    QToolButton* MakeBox(const char* name, QStyle::StandardPixmap picture,
                         std::function<void()> run) {
        auto* box = new QToolButton(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setIcon(style()->standardIcon(picture, nullptr, box));
        box->setFocusPolicy(Qt::NoFocus);
        box->setAutoFillBackground(true);
        connect(box, &QToolButton::clicked, this, [run = std::move(run)] { run(); });
        return box;
    }

    std::function<void()> dropped_;
    QToolButton* minimise_;
    QToolButton* close_;
    bool dragging_ = false;
    QPoint grabbedAt_;
};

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

namespace {

// The "Open A Previous Game" command: the open hands back once the game is in
// place and shown, and a game saved while the computer was to play goes on
// with the computer's turn there and then.
void OpenGameCommand(Game& game) {
    if (OpenGame(game) == AfterOpen::ComputerPlays)
        ComputerTurn(game);
}

} // namespace

HandCommands HandCommands::Real() {
    HandCommands c;
    c.OpenGame = OpenGameCommand;
    c.SaveGame = bw::SaveGame;
    c.RestartRound = bw::RestartRound;
    // The settings dialog follows the game windows, which the App hands it.
    c.CantPlay = bw::CantPlay;
    c.ToolBar = ToolBarCommand;
    c.Hint = ShowHint;
    c.Undo = UndoMove;
    c.Exit = ExitCommand;
    return c;
}

// A panel inside the play-field window, above the board: it stands where the
// game puts it and above the field on every desktop, with no window manager
// to ask. Without a parent (in tests) it is a window of its own.
FrmPlayer::FrmPlayer(Game& game, QWidget* parent)
    : QWidget(parent), game_(game), commands_(HandCommands::Real()), maker_(BuildMakerDetails()) {
    setObjectName(QStringLiteral("FrmPlayer"));
    setWindowTitle(ProgramTitleText());
    // Hidden until the start-up shows it, also when the field is shown.
    hide();
    caption_ = new HandCaption(
        this, [this] { MinimiseBox(); }, [this] { close(); },
        [this] { KeepHandWindowOnScreen(game_); });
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
    lblPlayerName_->setGeometry(DesignedPxRect(HandControl::LblPlayerName));
    lblPlayerName_->adjustSize(); // sized to its text

    picPlayer_ = new SurfaceWidget(1.0, client_);
    picPlayer_->setObjectName(QStringLiteral("PicPlayer"));
    picPlayer_->setGeometry(DesignedPxRect(HandControl::PicPlayer));
    picPlayer_->surface().SetBackColor(Rgb{255, 224, 192});
    picPlayer_->surface().SetDrawWidth(2);

    panels_[0] = MakePanel(client_, "LBLPlayerSelected", HandControl::LBLPlayerSelected);
    panels_[1] = MakePanel(client_, "LBLComputerSelected", HandControl::LBLComputerSelected);
    panels_[2] = MakePanel(client_, "LBLPlayerScore", HandControl::LBLPlayerScore);
    panels_[3] = MakePanel(client_, "LBLComputerScore", HandControl::LBLComputerScore);

    BuildMenus();

    // The menu bar is measured when the window is first shown (see event());
    // until then the caption takes the whole frame's height.
    const RectTwips designed = DesignedRect(HandControl::FrmPlayer);
    client_->setGeometry(0, FrameHeightPx(), Px(designed.Width), Px(HandWindowClientHeightTwips));
    caption_->setGeometry(0, 0, Px(designed.Width), FrameHeightPx());
    setFixedSize(Px(designed.Width), FrameHeightPx() + Px(HandWindowClientHeightTwips));
    move(Px(designed.Left), Px(designed.Top));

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
    // Before the menus are made, so a reader is shown their visible items only.
    ExposeVisibleMenuItems();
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
    // The keys are shown beside the captions; the game window takes them.
    AddItem(game, "mnuHint", QStringLiteral("Hint\tH"), run(&HandCommands::Hint));
    AddItem(game, "mnuUndo", QStringLiteral("Undo\tCtrl+Z"), run(&HandCommands::Undo));
    AddItem(game, "mnuExit", QStringLiteral("&Exit"), run(&HandCommands::Exit));
    connect(game, &QMenu::aboutToShow, this, [this] { UpdateHintAndUndo(); });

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
        if (QWidget* widget = toolbar_->widgetForAction(action)) {
            widget->setObjectName(name);
            // A picture alone says nothing to a reader: the button is read
            // by its tooltip.
            if (button.ToolTip != nullptr)
                widget->setAccessibleName(QString::fromLatin1(button.ToolTip));
        }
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
        menuBar_->setGeometry(0, CaptionHeight(), width(), MenuHeight());
        menuBar_->setVisible(true);
        // Menus open with Alt and a letter, or F10; see eventFilter().
        menuBar_->installEventFilter(this);
    }
    return menuBar_;
}

void FrmPlayer::OpenMenus() {
    if (!isVisible() || !isEnabled())
        return;
    MenuBar()->setActiveAction(menus_[0]->menuAction());
}

bool FrmPlayer::eventFilter(QObject* watched, QEvent* event) {
    // A menu closed with Escape, or a command run from one, can leave the
    // menu bar holding the keyboard, where a plain letter would open a menu:
    // H the Help menu instead of the hint. With none of its menus open it
    // takes no key but Escape, which ends its highlight; any other key makes
    // it let go. The game's own keys never reach it (see PlayKeyFilter).
    if (watched == menuBar_ && event->type() == QEvent::KeyPress &&
        QApplication::activePopupWidget() == nullptr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool modifierAlone = key == Qt::Key_Alt || key == Qt::Key_Control ||
                                   key == Qt::Key_Shift || key == Qt::Key_Meta;
        if (key != Qt::Key_Escape && !modifierAlone) {
            menuBar_->clearFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QAction* FrmPlayer::MenuItem(const QString& name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

void FrmPlayer::UpdateHintAndUndo() {
    items_[QStringLiteral("mnuHint")]->setEnabled(CanHint(game_));
    items_[QStringLiteral("mnuUndo")]->setEnabled(CanUndo(game_));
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
        OpenOverGameWindow(&about);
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
        LayOutFrame(width());
        setWindowIcon(ProgramIcon());
        size_t index = 0;
        for (const ToolbarButton& button : Toolbar1Buttons) {
            if (button.Key != nullptr)
                ToolbarAction(static_cast<int>(index) + 1)->setIcon(ToolbarImage(button.Image));
            ++index;
        }
    }
    // Shown, or the game's window activated, counts as the window's own
    // activation; the game's window losing the keyboard as its own losing it.
    if (event->type() == QEvent::WindowActivate ||
        (event->type() == QEvent::Show && !event->spontaneous()))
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

void FrmPlayer::MinimiseBox() {
    // The game's one window goes to the taskbar, field and all; the player
    // brings it back from there. Nothing waits for the window system to
    // report the new state: some never do.
    window()->showMinimized();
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
    return menuMeasured_ ? std::min(MenuBar()->sizeHint().height(), FrameHeightPx() - 8) : 0;
}

// The outer sizes the layouts give include the caption and the menu bar above
// the client (HandWindowFrameHeightTwips). The window draws its own caption,
// as high as is left of these once the menu bar has its height, so the outer
// size is the layouts' own.
int FrmPlayer::FrameHeightPx() {
    return Px(HandWindowFrameHeightTwips);
}

int FrmPlayer::CaptionHeight() {
    return FrameHeightPx() - MenuHeight();
}

void FrmPlayer::LayOutFrame(int width) {
    const int captionHeight = CaptionHeight();
    caption_->setGeometry(0, 0, width, captionHeight);
    if (menuBar_ != nullptr)
        menuBar_->setGeometry(0, captionHeight, width, MenuHeight());
}

QToolButton* FrmPlayer::CaptionBox(bool close) {
    return close ? caption_->CloseBox() : caption_->MinimiseBox();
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
    // The caption and menu bar are the window's own: its geometry is the
    // outer rectangle.
    const QRect g = geometry();
    return {Twips(g.x()), Twips(g.y()), Twips(g.width()), Twips(g.height())};
}

void FrmPlayer::SetOuterRect(const RectTwips& rect) {
    const int width = std::max(1, Px(rect.Width));
    const int clientHeight = std::max(1, Px(rect.Height) - FrameHeightPx());
    LayOutFrame(width);
    client_->setGeometry(0, FrameHeightPx(), width, clientHeight);
    // The toolbar spans the whole width, also when the hand widens it.
    if (toolbar_ != nullptr)
        toolbar_->setGeometry(0, 0, width, toolbar_->height());
    setFixedSize(width, FrameHeightPx() + clientHeight);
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
