// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the game's name, its maker, version and date of revision,
// and the maker's e-mail address and web page.
#pragma once

#include "shell/MakerDetails.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace bw {

class frmAuthor : public QDialog {
    Q_OBJECT
public:
    explicit frmAuthor(const MakerDetails& maker, QWidget* parent = nullptr);

    QLabel* Label(int n) { return labels_[n - 1]; }
    QGroupBox* Frame1() { return frame1_; }
    QPushButton* Command1() { return command1_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* labels_[6];
    QGroupBox* frame1_;
    QPushButton* command1_;
};

} // namespace bw
