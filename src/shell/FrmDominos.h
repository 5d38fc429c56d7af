// The play-field window: in the window system's full-screen state, borderless,
// with the play field, the boneyard strip and the status bar.
#pragma once

#include "shell/QtSurface.h"

#include <QLabel>
#include <QWidget>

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

private:
    void UpdateClock();
    void LayOutStatusBar();

    SurfaceWidget* picPlayField_;
    SurfaceWidget* picBoneyard_;
    QLabel* lblBoneyard_;
    QLabel* lblComputer_;
    QWidget* statusBar_;
    QLabel* panels_[4];
};

} // namespace bw
