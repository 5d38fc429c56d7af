// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/FrmControls.h"
#include "kit/Accessible.h"
#include "kit/Fonts.h"
#include "kit/WindowStyle.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace bw {

namespace {

constexpr double TabRowTwips = 360;

} // namespace

void PlaceTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(PxRect(left, top, width, height));
}

QLabel* MakePanel3D(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width, double height) {
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(QString::fromLatin1(name));
    StylePanel3D(panel, QFrame::Raised, false);
    panel->setWordWrap(true);
    panel->setTextFormat(Qt::PlainText);
    PlaceTwips(panel, left, top, width, height);
    return panel;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, double left,
                        double top, double width, double height) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFont(SansSerif(8.25, false));
    PlaceTwips(button, left, top, width, height);
    return button;
}

void FitFont(QWidget* widget, const QString& text, int widthPx, int heightPx) {
    QFont font = widget->font();
    constexpr double SmallestPoints = 6.0;
    while (font.pointSizeF() > SmallestPoints) {
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, widthPx, 100000), Qt::TextWordWrap, text);
        if (needed.height() <= heightPx)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    widget->setFont(font);
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& text) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(QString::fromLatin1(name));
    option->setFont(SansSerif(8.25, false));
    return option;
}

WrapOption::WrapOption(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    setFont(SansSerif(8.25, false));
}

namespace {

constexpr int IndicatorGap = 5;

} // namespace

int WrapOption::TextWidth() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    return width() - indicator.right() - IndicatorGap;
}

void WrapOption::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    // The indicator stands beside the first line of the caption.
    const int lineHeight = fontMetrics().height();
    indicator.moveTop(std::max(0, (lineHeight - indicator.height()) / 2));
    QStyleOptionButton indicatorOption = option;
    indicatorOption.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicatorOption);
    const QRect textRect = rect().adjusted(indicator.right() + IndicatorGap, 0, 0, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect =
            painter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapOption::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

namespace {

const QString TabStripName = QStringLiteral("TabStrip");

// A tab as a reader knows it: a page tab named by its caption, selected while
// its page shows; its action switches to the page as a click does.
class PageTabAccessible : public ScreenAccessible {
public:
    explicit PageTabAccessible(QAbstractButton* tab)
        : ScreenAccessible(tab, QAccessible::PageTab) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Tab()->accessibleName().isEmpty())
            return WithoutMnemonic(Tab()->text());
        return ScreenAccessible::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = ScreenAccessible::state();
        s.selectable = true;
        s.selected = Tab()->isChecked(); // the tab of the page on show
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + ScreenAccessible::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Tab()->click(); // nothing while the window is locked, as for a click
        else
            ScreenAccessible::doAction(name);
    }

private:
    QAbstractButton* Tab() const { return static_cast<QAbstractButton*>(widget()); }
};

// The strip as a reader knows it: the list of the page tabs, in the order of
// their captions whatever the stacking of the tabs.
class PageTabListAccessible : public ScreenAccessible {
public:
    PageTabListAccessible(QWidget* strip, const TabControl* control)
        : ScreenAccessible(strip, QAccessible::PageTabList), control_(control) {}

    int childCount() const override { return control_->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= control_->count())
            return nullptr;
        return QAccessible::queryAccessibleInterface(control_->tab(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < control_->count(); ++i)
            if (child != nullptr && child->object() == control_->tab(i))
                return i;
        return -1;
    }
    // The point is the screen's, as the tabs' places are.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < control_->count(); ++i)
            if (QAccessibleInterface* tab = child(i); tab->rect().contains(x, y))
                return tab;
        return nullptr;
    }

private:
    const TabControl* control_; // the strip's parent, which deletes it first
};

// The control of a tab strip, or nothing for any other object.
const TabControl* ControlOfStrip(const QObject* strip) {
    if (strip == nullptr || strip->objectName() != TabStripName)
        return nullptr;
    return qobject_cast<const TabControl*>(strip->parent());
}

QAccessibleInterface* TabFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    if (const TabControl* control = ControlOfStrip(object))
        return new PageTabListAccessible(static_cast<QWidget*>(object), control);
    if (auto* tab = qobject_cast<QAbstractButton*>(object); tab && ControlOfStrip(tab->parent()))
        return new PageTabAccessible(tab);
    return nullptr;
}

} // namespace

TabControl::TabControl(const QStringList& captions, int tabsPerRow, QWidget* parent)
    : QWidget(parent), tabsPerRow_(tabsPerRow) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(TabFactory);
        return true;
    }();
    (void)factoryInstalled;

    frame_ = new QWidget(this);
    frame_->setObjectName(QStringLiteral("TabFrame"));
    // The tabs stand in a strip of their own, which a reader knows as the
    // list of the pages. It lies over the frame, so that the tab on show
    // covers the frame's edge below it, whichever it is; it paints nothing
    // itself.
    strip_ = new QWidget(this);
    strip_->setObjectName(TabStripName);
    for (int i = 0; i < captions.size(); ++i) {
        auto* tab = new QPushButton(captions[i], strip_);
        tab->setObjectName(QStringLiteral("Tab%1").arg(i));
        tab->setCheckable(true);
        tab->setAutoDefault(false);
        tab->setFocusPolicy(Qt::TabFocus);
        tab->setFont(SansSerif(8.25, false));
        tab->setStyleSheet(QStringLiteral(
            "QPushButton { background: rgb(192,192,192); border: 1px solid rgb(128,128,128);"
            " border-top-left-radius: 3px; border-top-right-radius: 3px; padding: 0px; }"
            "QPushButton:checked { background: rgb(224,224,224); border-bottom-color:"
            " rgb(224,224,224); font-weight: bold; }"));
        connect(tab, &QPushButton::clicked, this, [this, i] { setCurrentIndex(i); });
        tabs_.push_back(tab);

        auto* page = new QWidget(frame_);
        page->setObjectName(QStringLiteral("Page%1").arg(i));
        page->hide();
        pages_.push_back(page);
    }
    frame_->setAutoFillBackground(true);
    QPalette pal = frame_->palette();
    pal.setColor(QPalette::Window, FormGrey());
    frame_->setPalette(pal);
    frame_->setStyleSheet(QStringLiteral("#TabFrame { border: 1px solid rgb(128,128,128); }"));
    frame_->setAttribute(Qt::WA_StyledBackground);
    LayOut();
}

TabControl::~TabControl() {
    // The strip's interface asks this control for its tabs: the strip goes
    // while they are still here.
    delete strip_;
}

double TabControl::PageTopTwips(double controlTop) const {
    const int rows = (count() + tabsPerRow_ - 1) / tabsPerRow_;
    return controlTop - rows * TabRowTwips;
}

void TabControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count())
        return;
    for (int i = 0; i < count(); ++i) {
        tabs_[static_cast<size_t>(i)]->setChecked(i == index);
        pages_[static_cast<size_t>(i)]->setVisible(i == index);
    }
    if (current_ == index)
        return;
    const int from = current_;
    current_ = index;
    TellReaderOfSwitch(from);
    emit currentChanged(index);
}

void TabControl::TellReaderOfSwitch(int from) {
    QPushButton* to = tabs_[static_cast<size_t>(current_)];
    // A keyboard user on the tabs goes along to the page's tab (focus
    // tells a reader of it).
    if (QWidget* focused = window()->focusWidget();
        focused != nullptr && focused != to && focused->parentWidget() == strip_)
        to->setFocus(Qt::OtherFocusReason);
    if (!QAccessible::isActive())
        return;
    // A reader hears the old page's tab no longer selected and the new one
    // selected.
    if (from >= 0) {
        QAccessibleEvent unselected(tabs_[static_cast<size_t>(from)], QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&unselected);
    }
    QAccessibleEvent selected(to, QAccessible::Selection);
    QAccessible::updateAccessibility(&selected);
}

void TabControl::resizeEvent(QResizeEvent*) {
    LayOut();
}

void TabControl::LayOut() {
    const int rows = (count() + tabsPerRow_ - 1) / tabsPerRow_;
    const int rowHeight = Px(TabRowTwips);
    const int top = rows * rowHeight;
    // The tabs reach a pixel into the frame: the one on show hides the
    // frame's edge under it, the others draw an edge of the same grey there.
    // Each row lies over the row above it in the same way.
    strip_->setGeometry(0, 0, width(), top + 1);
    for (int i = 0; i < count(); ++i) {
        const int row = i / tabsPerRow_;
        const int column = i % tabsPerRow_;
        const int left = width() * column / tabsPerRow_;
        const int right = width() * (column + 1) / tabsPerRow_;
        tabs_[static_cast<size_t>(i)]->setGeometry(left, row * rowHeight, right - left,
                                                   rowHeight + 1);
    }
    frame_->setGeometry(0, top, width(), std::max(1, height() - top));
    for (QWidget* page : pages_)
        page->setGeometry(0, 0, frame_->width(), frame_->height());
    strip_->raise();
}

} // namespace bw
