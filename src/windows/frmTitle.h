// SPDX-License-Identifier: GPL-3.0-or-later
// The name chooser shown at start-up.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace bw {

struct Game;

// Shows the chooser modally. On OK the chosen player's settings are in place
// and the game redrawn; false means Cancel, and the program is to end.
bool RunNameChooser(Game& game);

// Who is playing: a name typed or chosen from the roster's list. It is left
// only through OK or Cancel.
class frmTitle : public QDialog {
    Q_OBJECT
public:
    explicit frmTitle(Game& game, QWidget* parent = nullptr);

    QComboBox* Combo1() const { return combo1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and the window system's close do nothing: there is no way out
    // but OK and Cancel.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void ListPlayers();
    void Ok();
    void Delete();
    void Cancel();

    Game& game_;
    QLabel* ssPanel1_;
    QComboBox* combo1_;
    QPushButton* comOK_;
    QPushButton* comDelete_;
    QPushButton* comCancel_;
};

} // namespace bw
