// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"
#include "board/HandWindowLayout.h"
#include "core/Hint.h"
#include "core/PlayerTurn.h"
#include "core/Startup.h"
#include "kit/Fonts.h"
#include "kit/OwnerWindow.h"
#include "kit/WindowStyle.h"
#include "render/HandWindowPlace.h"
#include "render/Views.h"
#include "shell/Accessibility.h"
#include "shell/FrmDominos.h"
#include "shell/FrmPlayer.h"
#include "shell/PlayKeys.h"
#include "store/GameFolder.h"
#include "windows/FrmWinner.h"
#include "windows/frmTitle.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

namespace bw {

namespace {

std::unique_ptr<Random> MakeRandom() {
    if (const auto seed = ParseSeed(std::getenv(SeedVariable)))
        return std::make_unique<FixedSeedRandom>(*seed);
    return std::make_unique<ClockRandom>();
}

// Waits until the widget has been painted once, or a moment at most: a
// window that is never exposed (no screen, or one hidden at once) must not
// hold up the game. Keys and clicks wait for the next event loop.
void WaitForFirstPaint(QWidget* widget) {
    if (!widget->isVisible())
        return;
    QEventLoop loop;
    struct PaintWatch : QObject {
        explicit PaintWatch(QEventLoop& loop) : loop_(loop) {}
        bool eventFilter(QObject*, QEvent* event) override {
            // Ends the wait once this painting is done and on its way.
            if (event->type() == QEvent::Paint)
                QMetaObject::invokeMethod(&loop_, &QEventLoop::quit, Qt::QueuedConnection);
            return false;
        }
        QEventLoop& loop_;
    } watch(loop);
    widget->installEventFilter(&watch);
    constexpr int LongestWaitMs = 500;
    QTimer::singleShot(LongestWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    widget->removeEventFilter(&watch);
}

} // namespace

App::App(AppOptions options)
    : options_(std::move(options)), fullScreen_(options_.FullScreen), random_(MakeRandom()) {
    game_ = std::make_unique<Game>(host_, *random_);
    game_->ProgramFolder = options_.ProgramFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    game_->SavedGamesFolder =
        (QFileInfo(documents).isDir() ? documents : QDir::homePath()).toStdString();
    game_->HelpFolder = options_.HelpFolder;
    playField_ = std::make_unique<FrmDominos>();
    // The hand window is a panel of the play field, above the board; every
    // other window is tied to the play field, the game's one window.
    hand_ = std::make_unique<FrmPlayer>(*game_, playField_.get());
    host_.SetWindows(playField_.get(), hand_.get());
    SetGameWindow(playField_.get());
    // Closing the game's window by the desktop's own means (Alt+F4, its
    // close item) is the hand window's close box: the exit command.
    playField_->SetOnClose([this] { hand_->close(); });
    // The settings dialog follows the play field's lock and lends its sample
    // domino to the host.
    conditions_.playField = playField_.get();
    conditions_.lendShowTheBone = [this](Surface* surface) { host_.SetShowTheBone(surface); };
    HandCommands commands = HandCommands::Real();
    commands.ChangeConditions = [this](Game& game) { ShowConditionsDialog(game, conditions_); };
    hand_->SetCommands(std::move(commands));

    GameState& s = game_->state;
    SurfaceWidget* field = playField_->PicPlayField();
    QObject::connect(field, &SurfaceWidget::mouseMoved, [&s](double x, double y) {
        s.MouseX = x;
        s.MouseY = static_cast<float>(y);
    });
    QObject::connect(field, &SurfaceWidget::clicked, [this] { PlayFieldClick(*game_); });
    SurfaceWidget* strip = playField_->PicBoneyard();
    QObject::connect(strip, &SurfaceWidget::mouseMoved,
                     [&s](double x, double) { s.BoneyardMouseX = x; });
    QObject::connect(strip, &SurfaceWidget::clicked, [this] { BoneyardClick(*game_); });

    // A prompt that the player cannot follow is followed, a while later, by
    // what to do instead. The wait starts again whenever the prompt changes,
    // and when the player closes a message box, after which the prompt is
    // read again (the computer's full hand hands the turn over so, with its
    // prompt unchanged); it never holds the game up.
    auto* advice = new QTimer(playField_.get());
    advice->setSingleShot(true);
    advice->setInterval(AdviceDelayMs);
    QObject::connect(playField_.get(), &FrmDominos::promptChanged, advice,
                     qOverload<>(&QTimer::start));
    host_.SetAfterMessageBox([advice] { advice->start(); });
    QObject::connect(advice, &QTimer::timeout, [this] { AdviseIfStuck(*game_); });

    // The game from the keyboard, in either game window, whatever holds the
    // keyboard there.
    auto* keys = new PlayKeyFilter(*game_, {playField_.get(), hand_.get()}, hand_.get());
    qApp->installEventFilter(keys);
    NameGameWindows(*playField_, *hand_, *game_);

    // F10 opens the menus, as Alt and a menu's letter do.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), playField_.get());
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, [this] { hand_->OpenMenus(); });

    // Whatever size the game's window is given, by F11 or by the desktop,
    // the board is drawn again over it and the hand window takes its place.
    QObject::connect(playField_.get(), &FrmDominos::resized, [this] {
        if (!started_)
            return;
        RedrawGame(*game_);
        PlaceHandWindowForPhase(*game_);
    });

    // F11 wherever the keyboard is in the game's window.
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), playField_.get());
    f11->setContext(Qt::WindowShortcut);
    QObject::connect(f11, &QShortcut::activated, [this] { ToggleFullScreen(); });
}

QRect App::WindowPlace() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (fullScreen_)
        return screen->geometry();
    QRect place(0, 0, 640, 480);
    place.moveCenter(screen->availableGeometry().center());
    return place;
}

void App::LayOutGameWindow() {
    playField_->setMinimumSize(0, 0);
    playField_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect place = WindowPlace();
    playField_->LayOut(place);
    // In a window, the board's own size: the desktop may not stretch it.
    if (!fullScreen_)
        playField_->setFixedSize(place.size());
}

void App::ShowGameWindow() {
    // The window system's full-screen state: at the corner, above panels
    // and docks, under any window manager; the geometry set before is the
    // same place for a bare X server. Else a normal window with the
    // desktop's frame.
    if (fullScreen_)
        playField_->showFullScreen();
    else
        playField_->showNormal();
}

void App::ToggleFullScreen() {
    fullScreen_ = !fullScreen_;
    // The frame comes and goes with the flag. Set the usual way, it would
    // hide the window and show it again at once, and an X window manager
    // that withdraws the hidden window late (a busy openbox) then drops the
    // full-screen state the window is shown with. On X the window system is
    // told the flags in place instead, the window staying up. On Wayland
    // (sway) the window stayed full screen that way; there the usual way
    // works.
    const Qt::WindowFlags flags =
        playField_->windowFlags().setFlag(Qt::FramelessWindowHint, fullScreen_);
    if (QWindow* window = playField_->windowHandle();
        window != nullptr && playField_->isVisible() && QGuiApplication::platformName() == "xcb") {
        playField_->overrideWindowFlags(flags);
        window->setFlags(flags);
    } else {
        playField_->setWindowFlags(flags);
    }
    LayOutGameWindow();
    ShowGameWindow();
    // The board is drawn again over the area's new size, and the hand window
    // takes its place in it (again when the desktop confirms the size).
    RedrawGame(*game_);
    PlaceHandWindowForPhase(*game_);
    if (options_.RememberFullScreen)
        options_.RememberFullScreen(fullScreen_);
}

App::~App() = default;

bool App::Start() {
    GameState& s = game_->state;
    QScreen* screen = QGuiApplication::primaryScreen();

    // 1-2. The caption; the generator was seeded from the clock when made.
    playField_->setWindowTitle(ProgramTitleText());
    // 2-6. The window over the whole screen (or the layout's size in a
    // window, as the player last chose), the strip, the field.
    if (!fullScreen_)
        playField_->setWindowFlag(Qt::FramelessWindowHint, false);
    LayOutGameWindow();
    StripLabels labels;
    labels.InnerHeight = Twips(playField_->PicBoneyard()->height());
    labels.LblBoneyardWidth = Twips(playField_->LblBoneyard()->width());
    labels.LblComputerLeft = Twips(playField_->LBLComputer()->x());
    labels.LblComputerWidth = Twips(playField_->LBLComputer()->width());
    SetStripGeometry(s, labels);

    // 7. The game is drawn for 15 twips to the pixel and nothing else.
    const double dpi = options_.DotsPerInch.value_or(screen->logicalDotsPerInchX());
    if (!DensityAccepted(dpi)) {
        if (options_.ShowDensityMessage) {
            QMessageBox box(QMessageBox::Critical, QString::fromLatin1(DensityTitle),
                            DisplayText(DensityMessage()), QMessageBox::Ok);
            box.exec();
        }
        return false;
    }

    playField_->PicPlayField()->surface().SetBackColor(PaletteColor(s.PlayfieldColor));
    ShowGameWindow();

    // 8-12. Start values and the first round.
    SetStartValues(*game_);
    // The pick's prompt names the player: until there is a name it waits.
    host_.SetStatus(1, "");

    // 13. Who is playing. The chooser is built once the field is on the
    // screen, so that its making does not hold up the first picture; it
    // shows over the field a moment later.
    WaitForFirstPaint(playField_->PicPlayField());
    // A folder where nothing can be recorded is told now, not when the
    // player leaves after a whole session.
    TellGameFolderProblems(
        *game_, {options_.ProgramFolder, options_.FolderProblem, options_.FolderLockProblem});
    if (!(options_.ChooseName ? options_.ChooseName(*game_) : RunNameChooser(*game_)))
        return false;

    // 14-16. The hand window, the result window (hidden), the toolbar layout.
    host_.ShowHandWindow();
    host_.SetWinnerWindow(LoadWinnerWindow(*game_, playField_.get()));
    ApplyToolbarLayout(*game_);
    started_ = true;
    return true;
}

} // namespace bw
