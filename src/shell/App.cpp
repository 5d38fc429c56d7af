#include "shell/App.h"
#include "core/HandWindowLayout.h"
#include "core/PlayerTurn.h"
#include "core/Startup.h"
#include "opponent/FrmWinner.h"
#include "shell/Accessibility.h"
#include "shell/Fonts.h"
#include "shell/FrmDominos.h"
#include "shell/FrmPlayer.h"
#include "shell/PlayKeys.h"
#include "shell/QtStacking.h"
#include "shell/WindowStyle.h"
#include "store/GameFolder.h"
#include "store/frmTitle.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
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

App::App(AppOptions options) : options_(std::move(options)), random_(MakeRandom()) {
    game_ = std::make_unique<Game>(host_, *random_);
    game_->ProgramFolder = options_.ProgramFolder;
    game_->HelpFolder = options_.HelpFolder;
    playField_ = std::make_unique<FrmDominos>();
    hand_ = std::make_unique<FrmPlayer>(*game_);
    host_.SetWindows(playField_.get(), hand_.get());
    // The hand window and every dialog stay above the full-screen field (the
    // hand window's own tie is made in Start, once the field is painted).
    SetGameWindows(playField_.get(), hand_.get());
    // Minimising the hand window hides the play field; restoring shows it.
    hand_->SetPlayField(playField_.get());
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

    // The game from the keyboard, in either game window.
    auto* keys = new PlayKeyFilter(*game_, hand_.get());
    hand_->installEventFilter(keys);
    playField_->installEventFilter(keys);
    NameGameWindows(*playField_, *hand_, *game_);
}

App::~App() = default;

bool App::Start() {
    GameState& s = game_->state;
    QScreen* screen = QGuiApplication::primaryScreen();

    // 1-2. The caption; the generator was seeded from the clock when made.
    playField_->setWindowTitle(ProgramTitleText());
    // 2-6. The window over the whole screen, the strip, the field.
    playField_->LayOut(screen->geometry());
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
    // The window system's full-screen state: at the corner, above panels and
    // docks, under any window manager; the geometry set above is the same
    // place for a bare X server.
    playField_->showFullScreen();

    // 8-12. Start values and the first round.
    SetStartValues(*game_);
    // The pick's prompt names the player: until there is a name it waits.
    host_.SetStatus(1, "");

    // 13. Who is playing. The chooser is built once the field is on the
    // screen, so that its making does not hold up the first picture; it
    // shows over the field a moment later.
    WaitForFirstPaint(playField_->PicPlayField());
    // The hand window is tied above the field before it is first shown; its
    // window in the window system is made then, not before the first picture.
    KeepAboveGameWindows(hand_.get());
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
    return true;
}

} // namespace bw
