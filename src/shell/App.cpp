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
#include "store/frmTitle.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace bw {

namespace {

// Lets the window system show the widget and the widget paint itself once,
// input held back until later, so the first frame does not wait for the
// windows and dialogs built after it. A widget that is never painted (no
// window system shows it) ends the wait after a second.
void WaitUntilPainted(QWidget* widget) {
    if (!widget->isVisible())
        return;
    class PaintWatch : public QObject {
    public:
        explicit PaintWatch(QEventLoop& loop) : loop_(loop) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                QMetaObject::invokeMethod(&loop_, &QEventLoop::quit, Qt::QueuedConnection);
            return false;
        }

    private:
        QEventLoop& loop_;
    };
    QEventLoop loop;
    PaintWatch watch(loop);
    widget->installEventFilter(&watch);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    widget->removeEventFilter(&watch);
}

} // namespace

App::App(AppOptions options) : options_(std::move(options)) {
    game_ = std::make_unique<Game>(host_, random_);
    game_->ProgramFolder = options_.ProgramFolder;
    game_->HelpFolder = options_.HelpFolder;
    playField_ = std::make_unique<FrmDominos>();
    hand_ = std::make_unique<FrmPlayer>(*game_);
    host_.SetWindows(playField_.get(), hand_.get());
    // Minimising the hand window hides the play field; restoring shows it.
    hand_->SetPlayField(playField_.get());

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
    playField_->setWindowTitle(QStringLiteral("Bonewick"));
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
    playField_->show();

    // 8-12. Start values and the first round.
    SetStartValues(*game_);
    // The field and its pick grid are on the screen before the rest is built.
    WaitUntilPainted(playField_->PicPlayField());

    // 13. Who is playing.
    if (!(options_.ChooseName ? options_.ChooseName(*game_) : RunNameChooser(*game_)))
        return false;

    // 14-16. The hand window, the result window (hidden), the toolbar layout.
    host_.ShowHandWindow();
    host_.SetWinnerWindow(LoadWinnerWindow(*game_, playField_.get()));
    ApplyToolbarLayout(*game_);
    return true;
}

} // namespace bw
