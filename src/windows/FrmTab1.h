// SPDX-License-Identifier: GPL-3.0-or-later
// The game-conditions dialog.
#pragma once

#include "store/ColorPalette.h"
#include "store/PlayingConditions.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace bw {

struct Game;
class FrmTab1;
class Surface;
class SurfaceWidget;
class TabControl;

// What the dialog needs of the game's other windows, handed in by whoever
// makes it: the play-field window whose lock it follows, and where the
// surface of its sample domino is lent to the host, so that the painters draw
// on it. Either may be left empty.
struct ConditionsDialogLinks {
    QPointer<QWidget> playField;
    std::function<void(Surface*)> lendShowTheBone;
    // The dialog once it has been loaded; it then lives as long as the program.
    QPointer<FrmTab1> dialog;
};

// Shows the dialog without waiting for it to close (loads it the first time).
void ShowConditionsDialog(Game& game, ConditionsDialogLinks& links);

// The tabbed dialog in which the player changes the settings. Every choice
// takes effect at once; the OK buttons redraw the game, and two pages have a
// Cancel button that undoes that page's changes. It is loaded once and then
// hidden and shown again, and it is locked whenever the game windows are.
class FrmTab1 : public QWidget {
    Q_OBJECT
public:
    FrmTab1(Game& game, QWidget* playField, std::function<void(Surface*)> lendShowTheBone,
            QWidget* parent = nullptr);
    ~FrmTab1() override;

    Game& game() const { return game_; }
    TabControl* Tab1() const { return tab1_; }

    // The first opening's loading steps, then the steps of every showing.
    void Load();
    void ShowDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // No close box: the dialog is left only through its buttons.
    void closeEvent(QCloseEvent* event) override;
    // Enter presses the push button that has the focus, as Space does, and
    // OK from anywhere else.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void NameDelaySlider(int position);
    void BuildGameHistory(QWidget* page);
    void BuildSelectColors(QWidget* page);
    void BuildRecordGames(QWidget* page);
    void BuildLevelOfPlay(QWidget* page);
    void BuildNewGame(QWidget* page);
    void BuildGameScore(QWidget* page);
    void BuildGameDelay(QWidget* page);
    void Build3DLook(QWidget* page);
    void ConnectChoices();
    void FollowGameWindowsLock();

    void RefreshToday();
    void SetSliderFromDelay();
    void ChooseDepthOption();
    void PutHistoryBack();
    ColorTarget Target() const;

    void Ok();
    void CancelDelay();
    void CancelColors();
    void Leave();

    Game& game_;
    TabControl* tab1_;
    // Game History
    QLabel* lblDate_;
    QLabel* lblWins_;
    QLabel* lblLosses_;
    QPlainTextEdit* text1_;
    QLineEdit* text2_;
    QString historyText_; // as shown in Text1; empty when there is no history
    // Select Colors
    QRadioButton* optPlayfield_;
    QRadioButton* optDomFace_;
    QRadioButton* optDomSpots_;
    QRadioButton* optDomOutline_;
    SurfaceWidget* palette_;
    SurfaceWidget* showTheBone_;
    double paletteMouseX_ = 0; // the last pointer place over the palette, twips
    float paletteMouseY_ = 0;
    // Record Games, Level of Play, A New Game
    QRadioButton* optYesRecord_;
    QRadioButton* optNoRecord_;
    QRadioButton* optNovice_;
    QRadioButton* optExpert_;
    QRadioButton* optMaster_;
    QRadioButton* optEachRestarts_;
    QRadioButton* optWinnerRestarts_;
    // Game Score: Reset Each Game, 100, 200, 300, 400
    QRadioButton* optScore_[ScoreChoices];
    // Game Delay
    QSlider* slider1_;
    QLabel* lblGameDelay_;
    bool settingSlider_ = false;
    // 3D-Look
    QRadioButton* optDepth1_;
    QRadioButton* optDepth2_;

    // The copies taken at each showing, which the Cancel buttons restore.
    ConditionsAtOpening atOpening_;
    // The points the target last chosen has started afresh, until it closes.
    PointsSetAside pointsAside_;

    QPointer<QWidget> playField_; // the game window whose lock the dialog follows
    std::function<void(Surface*)> lendShowTheBone_;
};

} // namespace bw
