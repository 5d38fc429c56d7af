// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FrmTab1.h"
#include "board/Game.h"
#include "board/GamePoints.h"
#include "board/Text.h"
#include "kit/Fonts.h"
#include "kit/FrmControls.h"
#include "kit/OwnerWindow.h"
#include "kit/QtSurface.h"
#include "kit/WindowStyle.h"
#include "render/Painters.h"
#include "render/Views.h"
#include "store/GameHistory.h"
#include "store/PlayingConditions.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>

namespace bw {

namespace {

// The dialog's fixed size in twips; the constructor turns it into pixels with Px for setFixedSize.
constexpr double WidthTwips = 5625;
constexpr double HeightTwips = 3330;
// Index of the page shown first among the eight pages the constructor builds; 7 is the last, the
// page Build3DLook fills.
constexpr int FirstPage = 7; // "3D-Look"
// Load makes the history box exactly this many text lines high, shrinking its font where needed.
constexpr int HistoryLines = 5;
// Width of the sunken frame PictureBox draws; the drawing surface is inset by it on every side, so
// a 100-pixel-wide frame leaves a 96-pixel-wide surface.
constexpr int PictureBorderPx = 2;

// Background of both history boxes, the history itself and today's games, set as their palette's
// Base colour.
const QColor BoxColor = HistoryBoxOrange();

// The long panel texts: TextPanel and the delay page's label shrink their font until each fits the
// room above its choices.
const char* const ScoreText =
    "A Round is completed when someone Plays all their Bones or when neither can play and the "
    "total value One's Bones determine the Score of the Round.  The Score is cumulative until "
    "someone reaches a predetermined value (selected below) where the Game is concluded and a "
    "Winner is declared.  Select \"Reset Each Game\" to treat each Round as an independent "
    "Game, that is, the Scores are reset to Zero at the conclusion of each Round.";
const char* const RecordText =
    "This Selection is for creating a history file of your Wins and Losses.  If you play "
    "often, this feature can provide you with an idea how you progress against the Computer.  "
    "Keep in mind that the Computer always plays at the same level, it does not improve as a "
    "Human does.";
const char* const LevelText =
    "The Novice Mode is for people who don't play Dominos very much.  The Computer will give "
    "you an easy game.  The Expert Mode is for people who play often or are good at playing "
    "Dominos.  The Computer will be a formidable opponent.";
const char* const DelayText =
    "This Timer induces a Delay between when You Play a Domino and when the Computer Plays a "
    "Domino.  The Delay is from 0 to 5 Seconds.  Move the Slider and the Time of Delay will be "
    "displayed in the adjacent box.";
const char* const DepthText =
    "The User can Select the 3 Dimensional look of each Domino.  The Narrow selection provides "
    "a minimal 3D look while a Wide selection provides a distinct 3D look.";
const char* const EachRestartsText =
    "Each game is started by the Player and the Computer each making a selection.  The higher "
    "of the two selections will draw the first 7 Bones and place the Set Bone.";
const char* const WinnerRestartsText = "The Winner of the Present Game will Start the Next Game.";

// Every caption and panel text of the dialog passes through here and is taken as UTF-8.
QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// A panel with its text along the top, above the choices placed in it from
// choicesTop (twips inside the panel) down.
QLabel* TextPanel(QWidget* page, const char* name, const char* text, double left, double top,
                  double width, double height, double choicesTop) {
    // The panel's own text sits at its top, centred; the choices are placed later as children of
    // the same panel.
    QLabel* panel = MakePanel3D(page, name, Q(text), left, top, width, height);
    panel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    panel->setMargin(4);
    // The text may use the panel's width less margin and frame on both sides, and its height down
    // to choicesTop less the top inset and 2 more pixels, so the last line ends above the first
    // choice.
    const int inset = panel->margin() + panel->frameWidth();
    FitFont(panel, panel->text(), panel->width() - 2 * inset, Px(choicesTop) - inset - 2);
    return panel;
}

// The default height of 270 twips is one option row; callers give only the left, top and width.
QRadioButton* PlaceOption(QWidget* parent, const char* name, const char* text, double left,
                          double top, double width, double height = 270) {
    QRadioButton* option = MakeOption(parent, name, Q(text));
    PlaceTwips(option, left, top, width, height);
    return option;
}

// A picture box with the sunken border of its kind around its drawing surface.
SurfaceWidget* PictureBox(QWidget* page, const char* name, double unitsPerPixel, double left,
                          double top, double width, double height) {
    // The frame is the widget placed on the page; the drawing surface is its child, so the frame's
    // border shows around it.
    auto* border = new QFrame(page);
    border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    border->setLineWidth(PictureBorderPx);
    PlaceTwips(border, left, top, width, height);
    // The palette is made with TwipsPerPixel units and the sample domino with 1.0; the value is
    // passed on to the surface widget unchanged.
    auto* picture = new SurfaceWidget(unitsPerPixel, border);
    picture->setObjectName(Q(name));
    picture->setGeometry(PictureBorderPx, PictureBorderPx, border->width() - 2 * PictureBorderPx,
                         border->height() - 2 * PictureBorderPx);
    // The picture keeps what is drawn on it even before its page is first shown.
    picture->surface().Resize(picture->width(), picture->height());
    return picture;
}

} // namespace

// The dialog is made and loaded on the first call only; every call, the first included, then runs
// ShowDialog, which refreshes what may have changed since the last opening.
void ShowConditionsDialog(Game& game, ConditionsDialogLinks& links) {
    if (!links.dialog) {
        // Loaded at the first opening; it then lives as long as the program.
        links.dialog = new FrmTab1(game, links.playField, links.lendShowTheBone);
        // Load runs once, before the first ShowDialog, and fills the parts that are read only at
        // that point, such as the history and the initial option states.
        links.dialog->Load();
    }
    links.dialog->ShowDialog();
}

// The window flags give a title bar on a fixed-size dialog; closeEvent refuses any close, so the
// dialog goes away only through Leave.
FrmTab1::FrmTab1(Game& game, QWidget* playField, std::function<void(Surface*)> lendShowTheBone,
                 QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      game_(game), playField_(playField), lendShowTheBone_(std::move(lendShowTheBone)) {
    setObjectName(QStringLiteral("FrmTab1"));
    setFixedSize(Px(WidthTwips), Px(HeightTwips));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, FormGrey());
    setPalette(pal);
    setFont(SansSerif(8.25, false));

    // The page order here matches the Build calls below, page 0 to page 7.
    tab1_ = new TabControl({Q("Game History"), Q("Select Colors"), Q("Record Games"),
                            Q("Level of Play"), Q("A New Game"), Q("Game Score"), Q("Game Delay"),
                            Q("3D-Look")},
                           4, this);
    tab1_->setObjectName(QStringLiteral("Tab1"));
    PlaceTwips(tab1_, 0, 30, 5640, 3285);

    BuildGameHistory(tab1_->page(0));
    BuildSelectColors(tab1_->page(1));
    BuildRecordGames(tab1_->page(2));
    BuildLevelOfPlay(tab1_->page(3));
    BuildNewGame(tab1_->page(4));
    BuildGameScore(tab1_->page(5));
    BuildGameDelay(tab1_->page(6));
    Build3DLook(tab1_->page(7));
    // Choices are connected only after every page is built, so the design states set with
    // setChecked in the Build methods do not write into the game state.
    tab1_->setCurrentIndex(FirstPage);
    ConnectChoices();

    // The sample domino's surface is lent to the owner through the callback; the destructor lends
    // nullptr so the holder drops it when the dialog goes.
    if (lendShowTheBone_)
        lendShowTheBone_(&showTheBone_->surface());
    FollowGameWindowsLock();
}

FrmTab1::~FrmTab1() {
    if (lendShowTheBone_)
        lendShowTheBone_(nullptr);
}

// The position is turned into seconds by DelayOfSliderPosition and formatted by FloatText, the
// same text the delay panel shows.
void FrmTab1::NameDelaySlider(int position) {
    // A reader hears the delay in seconds, as the panel beside the slider
    // shows it, not the slider's bare position.
    slider1_->setAccessibleName(
        QStringLiteral("Delay: %1 seconds")
            .arg(QString::fromStdString(FloatText(DelayOfSliderPosition(position)))));
}

// Return or Enter clicks the focused push button, and acts as OK when no button has the focus;
// every other key is handled as usual.
void FrmTab1::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        Ok();
}

void FrmTab1::BuildGameHistory(QWidget* page) {
    // Tops are given relative to the page and turned into page coordinates by the tab control.
    auto at = [this](double top) { return tab1_->PageTopTwips(top); };
    lblDate_ = MakePanel3D(page, "LblDateGameHistory", Q("Date"), 1110, at(825), 615, 255);
    lblWins_ = MakePanel3D(page, "LblWinsGameHistory", Q("Wins"), 2100, at(825), 615, 255);
    lblLosses_ = MakePanel3D(page, "LblLossesGameHistory", Q("Losses"), 3375, at(825), 735, 255);

    text1_ = new QPlainTextEdit(page);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFont(SansSerif(8.25, false));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each entry of the history stands on a line of its own.
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette boxPal = text1_->palette();
    boxPal.setColor(QPalette::Base, BoxColor);
    boxPal.setColor(QPalette::Text, Qt::black);
    text1_->setPalette(boxPal);
    // This text stays until Load reads a history or a reason why it cannot be read.
    text1_->setPlainText(Q(NoHistoryText) + QChar('\n'));
    PlaceTwips(text1_, 855, at(1110), 3495, 735);
    // A reader is told what the rows are: the history by date, under the
    // headings the screen shows above them.
    text1_->setAccessibleName(Q("Game history: Date, Wins, Losses"));
    // The filter and the textChanged signal both call PutHistoryBack, so a key press or any other
    // edit is undone at once.
    text1_->installEventFilter(this);
    connect(text1_, &QPlainTextEdit::textChanged, this, [this] { PutHistoryBack(); });

    text2_ = new QLineEdit(page);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setPalette(boxPal);
    text2_->setText(Q(NoGamesTodayText));
    PlaceTwips(text2_, 855, at(2010), 3480, 300);
    text2_->setAccessibleName(Q("Today's games: Wins, Losses"));

    auto* ok = MakeButton(page, "ComOKGameHistory", Q("&OK"), 2010, at(2520));
    connect(ok, &QPushButton::clicked, this, &FrmTab1::Ok);
}

void FrmTab1::BuildSelectColors(QWidget* page) {
    auto at = [this](double top) { return tab1_->PageTopTwips(top); };
    // The group box inside the panel holds the four target options; none is checked here, so
    // Target gives None until one is chosen.
    QLabel* panel = MakePanel3D(page, "SSPanel6", QString(), 255, at(810), 2310, 1770);
    auto* frame = new QGroupBox(Q("Make Your Selection Here"), panel);
    frame->setObjectName(QStringLiteral("SSFrame1"));
    PlaceTwips(frame, 105, 75, 2100, 1620);
    // The caption stays on one line.
    QFont caption = frame->font();
    // The caption's font is shrunk a quarter point at a time until the title fits the frame's
    // width less 12 pixels, or the font reaches 6 points.
    while (QFontMetrics(caption).horizontalAdvance(frame->title()) > frame->width() - 12 &&
           caption.pointSizeF() > 6.0)
        caption.setPointSizeF(caption.pointSizeF() - 0.25);
    frame->setFont(caption);
    optPlayfield_ = PlaceOption(frame, "OptColorsPlayfield", "Playfield", 150, 330, 1850);
    optDomFace_ = PlaceOption(frame, "OptColorsDomFace", "Domino Face", 150, 630, 1850);
    optDomSpots_ = PlaceOption(frame, "OptColorsDomSpots", "Domino Spots", 150, 930, 1850);
    optDomOutline_ = PlaceOption(frame, "OptColorsDomOutline", "Domino Outline", 150, 1230, 1850);

    palette_ = PictureBox(page, "PicColorPallette", TwipsPerPixel, 2775, at(1050), 1260, 1260);
    // Each mouse move records the position; a click then uses the last recorded position.
    connect(palette_, &SurfaceWidget::mouseMoved, this, [this](double x, double y) {
        paletteMouseX_ = x;
        paletteMouseY_ = static_cast<float>(y);
    });
    connect(palette_, &SurfaceWidget::clicked, this, [this] {
        // PaletteClick reports whether a colour was set; the sample domino is redrawn only then.
        if (PaletteClick(game_.state, Target(), paletteMouseX_, paletteMouseY_))
            DrawColorPreview(game_);
    });

    showTheBone_ = PictureBox(page, "PicShowTheBone", 1.0, 4425, at(1020), 800, 1260);
    // A double click on the sample domino puts back the default appearance and shows it.
    connect(showTheBone_, &SurfaceWidget::doubleClicked, this, [this] {
        SetDefaultAppearance(game_.state);
        DrawColorPreview(game_);
    });

    auto* ok = MakeButton(page, "ComOKColors", Q("&OK"), 1230, at(2670));
    connect(ok, &QPushButton::clicked, this, &FrmTab1::Ok);
    auto* cancel = MakeButton(page, "ComCancelColors", Q("&Cancel"), 3060, at(2670));
    // Cancel on this page puts back only the colours, from the copy ShowDialog took at opening.
    connect(cancel, &QPushButton::clicked, this, &FrmTab1::CancelColors);
}

void FrmTab1::BuildRecordGames(QWidget* page) {
    auto at = [this](double top) { return tab1_->PageTopTwips(top); };
    // choicesTop is 1140, the top of the two options below, so the text ends above them.
    QLabel* panel = TextPanel(page, "SSPanel3", RecordText, 525, at(960), 4275, 1500, 1140);
    optYesRecord_ = PlaceOption(panel, "OptYesRecordTodaysGames", "Yes, Record", 600, 1140, 1500);
    optNoRecord_ =
        PlaceOption(panel, "OptNoRecordTodaysGames", "No, Don't Record", 2250, 1140, 1900);
    // The design state; Load checks Yes when the setting is already on.
    optNoRecord_->setChecked(true);
    auto* ok = MakeButton(page, "ComRecordTodaysGames", Q("&OK"), 2055, at(2610));
    connect(ok, &QPushButton::clicked, this, &FrmTab1::Ok);
}

void FrmTab1::BuildLevelOfPlay(QWidget* page) {
    auto at = [this](double top) { return tab1_->PageTopTwips(top); };
    // Three levels do not fit one row of the panel at the system's font:
    // Master goes under Novice, and the text above makes room for it.
    QLabel* panel = TextPanel(page, "SSPanel4", LevelText, 630, at(990), 4245, 1395, 840);
    optNovice_ = PlaceOption(panel, "OptNovicePlayer", "Novice Mode", 600, 840, 1600);
    optExpert_ = PlaceOption(panel, "OptExpertPlayer", "Expert Mode", 2400, 840, 1600);
    optMaster_ = PlaceOption(panel, "OptMasterPlayer", "Master Mode", 600, 1095, 1600);
    // Novice is the design state; Load checks Expert or Master when the level is one of them.
    optNovice_->setChecked(true);
    auto* ok = MakeButton(page, "ComLevelPlayOK", Q("&OK"), 1965, at(2610));
    connect(ok, &QPushButton::clicked, this, &FrmTab1::Ok);
}

void FrmTab1::BuildNewGame(QWidget* page) {
    auto at = [this](double top) { return tab1_->PageTopTwips(top); };
    QLabel* panel = MakePanel3D(page, "SSPanel2", QString(), 630, at(990), 4170, 1485);
    optEachRestarts_ = new WrapOption(Q(EachRestartsText), panel);
    optEachRestarts_->setObjectName(QStringLiteral("OptEachRestartsGame"));
    PlaceTwips(optEachRestarts_, 150, 90, 3870, 870);
    optWinnerRestarts_ = new WrapOption(Q(WinnerRestartsText), panel);
    optWinnerRestarts_->setObjectName(QStringLiteral("OptWinnerRestartsGame"));
    PlaceTwips(optWinnerRestarts_, 150, 1020, 3870, 420);
    // Each option's font is fitted to its text width and its own height, so the long text wraps
    // within its place.
    for (WrapOption* option :
         {static_cast<WrapOption*>(optEachRestarts_), static_cast<WrapOption*>(optWinnerRestarts_)})
        FitFont(option, option->text(), option->TextWidth(), option->height());
    optEachRestarts_->setChecked(true);
    auto* ok = MakeButton(page, "ComOKStartingGame", Q("&OK"), 1965, at(2655));
    connect(ok, &QPushButton::clicked, this, &FrmTab1::Ok);
}

void FrmTab1::BuildGameScore(QWidget* page) {
    auto at = [this](double top) { return tab1_->PageTopTwips(top); };
    QLabel* panel = TextPanel(page, "SSPanel1", ScoreText, 195, at(795), 5070, 1785, 1440);
    const char* names[5] = {"Opt0GameScore", "Opt200GameScore", "Opt300GameScore",
                            "Opt400GameScore", "Opt500GameScore"};
    const char* captions[5] = {"Reset Each Game", "100", "200", "300", "400"};
    const double lefts[5] = {120, 2130, 2880, 3630, 4380};
    // Index i pairs optScore_[i] with ScoreChoiceValues[i] in ConnectChoices and with
    // ScoreChoiceOf in ShowDialog; the first option is wider for its longer caption.
    for (int i = 0; i < ScoreChoices; ++i)
        optScore_[i] =
            PlaceOption(panel, names[i], captions[i], lefts[i], 1440, i == 0 ? 1950 : 660);
    // Design state: the second option, captioned "100".
    optScore_[1]->setChecked(true);
    auto* ok = MakeButton(page, "ComOKGameScore", Q("&OK"), 2025, at(2670));
    connect(ok, &QPushButton::clicked, this, &FrmTab1::Ok);
}

void FrmTab1::BuildGameDelay(QWidget* page) {
    auto at = [this](double top) { return tab1_->PageTopTwips(top); };
    QLabel* panel = MakePanel3D(page, "SSPanel9", QString(), 390, at(870), 4590, 1590);
    slider1_ = new QSlider(Qt::Horizontal, panel);
    slider1_->setObjectName(QStringLiteral("Slider1"));
    // The slider runs from DelaySliderFirst to DelaySliderLast in steps of one, five per page; its
    // value becomes seconds through DelayOfSliderPosition.
    slider1_->setRange(DelaySliderFirst, DelaySliderLast);
    slider1_->setSingleStep(1);
    slider1_->setPageStep(5);
    slider1_->setTickPosition(QSlider::TicksBelow);
    slider1_->setTickInterval(1);
    PlaceTwips(slider1_, 105, 135, 3435, 540);
    // The slider is named at once for its starting position, before any value change could name
    // it.
    NameDelaySlider(slider1_->value());
    // Shows the delay in seconds; SetSliderFromDelay and the slider's handler keep it current.
    lblGameDelay_ = MakePanel3D(panel, "LBLGameDelay", QString(), 3765, 165, 585, 510);
    lblGameDelay_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblGameDelay_->setFont(SansSerif(9.75, true));
    auto* text = new QLabel(Q(DelayText), panel);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PlaceTwips(text, 105, 735, 4380, 810);
    FitFont(text, text->text(), text->width(), text->height());

    auto* ok = MakeButton(page, "ComOKDelayTimer", Q("&OK"), 900, at(2610));
    connect(ok, &QPushButton::clicked, this, &FrmTab1::Ok);
    auto* cancel = MakeButton(page, "ComCancelDelayTimer", Q("&Cancel"), 2910, at(2595));
    // Cancel on this page puts back only the delay, from the copy taken at opening.
    connect(cancel, &QPushButton::clicked, this, &FrmTab1::CancelDelay);
}

void FrmTab1::Build3DLook(QWidget* page) {
    auto at = [this](double top) { return tab1_->PageTopTwips(top); };
    QLabel* panel = TextPanel(page, "SSPanel5", DepthText, 345, at(1185), 4710, 1230, 840);
    optDepth1_ = PlaceOption(panel, "OptDepth1", "Narrow", 1000, 840, 1400);
    optDepth2_ = PlaceOption(panel, "OptDepth2", "Wide", 2800, 840, 1400);
    auto* ok = MakeButton(page, "ComOK_Depth", Q("&OK"), 1815, at(2565));
    connect(ok, &QPushButton::clicked, this, &FrmTab1::Ok);
}

void FrmTab1::ConnectChoices() {
    GameState& s = game_.state;
    // The setter runs only when an option becomes checked, so the option that is unchecked as
    // another takes its place does nothing. Each setter writes straight into the game state, so a
    // choice takes effect at once and OK only redraws.
    auto choose = [this](QRadioButton* option, auto set) {
        connect(option, &QRadioButton::toggled, this, [set](bool chosen) {
            if (chosen)
                set();
        });
    };
    for (int i = 0; i < ScoreChoices; ++i)
        choose(optScore_[i], [this, i] {
            // pointsAside_ is passed to ChooseGameScore; ShowDialog and Leave reset it to empty.
            ChooseGameScore(game_, ScoreChoiceValues[static_cast<size_t>(i)], pointsAside_);
        });
    choose(optWinnerRestarts_, [&s] { s.WinnerRestartsGame = True; });
    choose(optEachRestarts_, [&s] { s.WinnerRestartsGame = False; });
    choose(optYesRecord_, [&s] { s.RecordTodaysGames = True; });
    choose(optNoRecord_, [&s] { s.RecordTodaysGames = False; });
    choose(optMaster_, [&s] { SetLevel(s, Level::Master); });
    choose(optExpert_, [&s] { SetLevel(s, Level::Expert); });
    choose(optNovice_, [&s] { SetLevel(s, Level::Novice); });
    choose(optDepth1_, [&s] { s.DominoDepth = NarrowDominoDepth; });
    choose(optDepth2_, [&s] { s.DominoDepth = WideDominoDepth; });
    // The accessible name follows every position; the delay is written only when the user moves
    // the slider.
    connect(slider1_, &QSlider::valueChanged, this, [this, &s](int position) {
        NameDelaySlider(position);
        // settingSlider_ is set while SetSliderFromDelay shows the stored delay, so that showing
        // does not rewrite GameDelay from the slider's position.
        if (settingSlider_)
            return;
        s.GameDelay = DelayOfSliderPosition(position);
        lblGameDelay_->setText(QString::fromStdString(FloatText(s.GameDelay)));
    });
}

void FrmTab1::FollowGameWindowsLock() {
    // The game locks its windows while it acts on its own (the computer's
    // turn); an OK here meanwhile would redraw the board under it.
    if (!playField_)
        return;
    // The play field is watched for enabled changes, and its present state is copied at once.
    playField_->installEventFilter(this);
    setEnabled(playField_->isEnabled());
}

// The filter only watches and mirrors; it returns the base result, so every event still reaches
// its widget.
bool FrmTab1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == playField_ && event->type() == QEvent::EnabledChange)
        setEnabled(playField_->isEnabled());
    if (watched == text1_ && event->type() == QEvent::KeyPress)
        PutHistoryBack();
    return QWidget::eventFilter(watched, event);
}

void FrmTab1::closeEvent(QCloseEvent* event) {
    // Closing from the title bar or the system is refused; the dialog leaves only through OK or
    // Cancel.
    event->ignore();
}

void FrmTab1::Load() {
    GameState& s = game_.state;
    // 1. Hide the hand window; the caption; centred on the screen.
    game_.host.HideHandWindow();
    setWindowTitle(Q("Change The Playing Conditions of Bonewick"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the primary screen at the dialog's fixed size.
    move(screen.x() + (screen.width() - width()) / 2,
         screen.y() + (screen.height() - height()) / 2);
    // 2-3. The palette and the sample domino.
    palette_->surface().SetBackColor(Rgb{192, 192, 192});
    DrawPalette(palette_->surface());
    DrawColorPreview(game_);
    // 4. The two-way choices; otherwise they keep their design states.
    if (s.WinnerRestartsGame == True)
        optWinnerRestarts_->setChecked(true);
    if (LevelOf(s) == Level::Expert)
        optExpert_->setChecked(true);
    if (LevelOf(s) == Level::Master)
        optMaster_->setChecked(true);
    if (s.RecordTodaysGames == True)
        optYesRecord_->setChecked(true);
    // 5. Five text lines high; the font is made smaller where the system's
    // would run the box into the today box below it.
    const int margins =
        2 * text1_->frameWidth() + 2 * static_cast<int>(text1_->document()->documentMargin());
    const int room = text2_->y() - text1_->y() - 1;
    QFont font = text1_->font();
    auto height = [&] { return HistoryLines * QFontMetrics(font).lineSpacing() + margins; };
    while (height() > room && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    text1_->setFont(font);
    text1_->setFixedHeight(height());
    // 6. Today's games, then the history; without one the rest is skipped.
    RefreshToday();
    // The history is read for the player named in the game state, from the program's folder.
    const HistoryRead history = ReadHistory(game_.ProgramFolder, s.PlayerName);
    // With no entries the rest of Load is skipped; ShowDialog sets the slider and the depth option
    // at every opening anyway.
    if (!history.Entries) {
        // A file that is there but cannot be read says why, instead of
        // claiming there is no information.
        if (!history.Problem.empty()) {
            historyText_ = QString::fromStdString(history.Problem);
            // A reason is a sentence, not a row of the table: it wraps.
            text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            text1_->setPlainText(historyText_);
        }
        return;
    }
    QStringList lines;
    for (const std::string& entry : *history.Entries)
        lines.push_back(QString::fromStdString(entry));
    // The kept text is what PutHistoryBack restores; it is joined without a final newline, as
    // setPlainText gives it back.
    historyText_ = lines.join(QChar('\n'));
    text1_->setPlainText(historyText_);
    // 7. The delay and the depth.
    SetSliderFromDelay();
    ChooseDepthOption();
}

// Runs at every opening, after Load on the first one.
void FrmTab1::ShowDialog() {
    GameState& s = game_.state;
    // 1. The depth; 2. today's games.
    ChooseDepthOption();
    RefreshToday();
    // 3. The copies the Cancel buttons go back to.
    atOpening_ = TakeConditionsAtOpening(s);
    // A fresh opening starts with nothing set aside for the target score.
    pointsAside_ = {};
    // 4. The slider and the delay display.
    SetSliderFromDelay();
    // 5. Hide the hand window.
    game_.host.HideHandWindow();
    // 6. The score option of GameScore; any other value leaves them as they are.
    if (const int choice = ScoreChoiceOf(s.GameScore); choice >= 0)
        optScore_[choice]->setChecked(true);
    ShowOverGameWindow(this);
}

void FrmTab1::RefreshToday() {
    // When TodayText gives nothing, the box keeps the text it has, at first NoGamesTodayText.
    if (const auto today = TodayText(game_.state.GamesWon, game_.state.GamesLost))
        text2_->setText(QString::fromStdString(*today));
}

void FrmTab1::SetSliderFromDelay() {
    // The label shows the stored delay itself, not the value of the slider position nearest to it.
    const float delay = game_.state.GameDelay;
    // Showing the delay on the slider does not change it.
    settingSlider_ = true;
    slider1_->setValue(DelaySliderPosition(delay));
    settingSlider_ = false;
    lblGameDelay_->setText(QString::fromStdString(FloatText(delay)));
}

void FrmTab1::ChooseDepthOption() {
    // A depth that is neither of the two values leaves both options as they are.
    if (game_.state.DominoDepth == NarrowDominoDepth)
        optDepth1_->setChecked(true);
    else if (game_.state.DominoDepth == WideDominoDepth)
        optDepth2_->setChecked(true);
}

void FrmTab1::PutHistoryBack() {
    // The history cannot be edited: whatever changes is put back at once.
    if (text1_->toPlainText() != historyText_)
        text1_->setPlainText(historyText_);
}

ColorTarget FrmTab1::Target() const {
    // Checked in the order Playfield, outline, face, spots; None when no option is checked.
    if (optPlayfield_->isChecked())
        return ColorTarget::Playfield;
    if (optDomOutline_->isChecked())
        return ColorTarget::DomOutline;
    if (optDomFace_->isChecked())
        return ColorTarget::DomFace;
    if (optDomSpots_->isChecked())
        return ColorTarget::DomSpots;
    return ColorTarget::None;
}

void FrmTab1::Ok() {
    // The choices are already in the game state; OK only redraws the game and leaves.
    RedrawGame(game_);
    Leave();
}

void FrmTab1::CancelDelay() {
    // Leaves without a redraw, after restoring only the delay.
    RestoreDelay(game_.state, atOpening_);
    Leave();
}

void FrmTab1::CancelColors() {
    // Leaves without a redraw, after restoring only the colours.
    RestoreColors(game_.state, atOpening_);
    Leave();
}

void FrmTab1::Leave() {
    // The target the dialog closes with stands: what it started afresh stays so.
    pointsAside_ = {};
    // The hand window that Load and ShowDialog hid is shown again as the dialog hides.
    hide();
    game_.host.ShowHandWindow();
}

} // namespace bw
