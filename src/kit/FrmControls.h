// SPDX-License-Identifier: GPL-3.0-or-later
// Controls shared by the name chooser and the game-conditions dialog: 3-D
// panels, buttons and option buttons placed in twips, an option whose long
// caption wraps, and a tab control with its pages in rows.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

namespace bw {

inline constexpr double ButtonWidthTwips = 1095;
inline constexpr double ButtonHeightTwips = 375;

// Places a control at a place and size given in twips.
void PlaceTwips(QWidget* widget, double left, double top, double width, double height);

// A raised 3-D panel showing a text, or nothing.
QLabel* MakePanel3D(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width, double height);
// A button; it is never a default button, so Enter never presses it.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, double left,
                        double top, double width = ButtonWidthTwips,
                        double height = ButtonHeightTwips);
// Makes the widget's font smaller, in quarter points down to 6 points, until
// the text wrapped to the width fits the height: the fonts of the system are
// wider than the ones the windows were laid out for.
void FitFont(QWidget* widget, const QString& text, int widthPx, int heightPx);
QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& text);

// An option button whose caption wraps onto as many lines as it needs.
class WrapOption : public QRadioButton {
public:
    WrapOption(const QString& text, QWidget* parent);
    // The width the caption wraps to, beside the indicator.
    int TextWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// A tab control: the tabs in rows above the pages, the page's controls placed
// in twips from the top-left corner of the whole control, tabs included. A
// reader knows the tabs' strip as a list of page tabs, each named by its
// caption and selected while its page shows.
class TabControl : public QWidget {
    Q_OBJECT
public:
    TabControl(const QStringList& captions, int tabsPerRow, QWidget* parent);
    ~TabControl() override;

    int count() const { return static_cast<int>(tabs_.size()); }
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QWidget* page(int index) const { return pages_[static_cast<size_t>(index)]; }
    QAbstractButton* tab(int index) const { return tabs_[static_cast<size_t>(index)]; }
    // The strip the tabs stand in.
    QWidget* TabStrip() const { return strip_; }
    // Where a control placed at a top in twips of the control lies on its page.
    double PageTopTwips(double controlTop) const;

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    void TellReaderOfSwitch(int from);

    std::vector<QPushButton*> tabs_;
    std::vector<QWidget*> pages_;
    QWidget* strip_;
    QWidget* frame_;
    int tabsPerRow_;
    int current_ = -1;
};

} // namespace bw
