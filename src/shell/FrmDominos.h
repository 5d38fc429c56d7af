// SPDX-License-Identifier: GPL-3.0-or-later
// The play-field window, the game's one window: in the window system's
// full-screen state, borderless, with the play field, the boneyard strip, the
// status bar and, above them, the hand window as a panel.
#pragma once

#include "kit/QtSurface.h"

#include <QLabel>
#include <QWidget>
#include <functional>

namespace bw {

class FrmDominos : public QWidget {
    Q_OBJECT
public:
    explicit FrmDominos(QWidget* parent = nullptr);

    // Places the window over the screen and lays out the strip and the field
    // (steps 2 to 6 of the Load handler).
    void LayOut(const QRect& screen);

    SurfaceWidget* PicPlayField() { return picPlayField_; }
    SurfaceWidget* PicBoneyard() { return picBoneyard_; }
    QLabel* LblBoneyard() { return lblBoneyard_; }
    QLabel* LBLComputer() { return lblComputer_; }
    QWidget* StatusBar1() { return statusBar_; }
    QLabel* Panel(int panel) { return panels_[panel - 1]; }
    void SetPanelText(int panel, const QString& text);
    // What closing the window by the desktop's means runs; the window stays.
    void SetOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }

signals:
    // Panel 1, the prompt, was given a text.
    void promptChanged();
    // The window was given a new size (by the game or the desktop) and its
    // strip, status bar and field were laid out for it.
    void resized();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutInside();
    void UpdateClock();
    void LayOutStatusBar();

    SurfaceWidget* picPlayField_;
    SurfaceWidget* picBoneyard_;
    QLabel* lblBoneyard_;
    QLabel* lblComputer_;
    QWidget* statusBar_;
    QLabel* panels_[4];
    std::function<void()> onClose_;
};

} // namespace bw
