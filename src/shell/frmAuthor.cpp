// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmAuthor.h"
#include "kit/Fonts.h"
#include "kit/WindowStyle.h"

#include <QGuiApplication>
#include <QScreen>

namespace bw {

namespace {

constexpr double BoxWidthTwips = 4890;
constexpr double BoxHeightTwips = 3510;
constexpr double Command1TopTwips = 3050;
constexpr double Command1WidthTwips = 855;
constexpr double Command1HeightTwips = 330;
// The rose colour is read once, when the file's statics are made, and every about box shares it.
const QColor BoxColor = AboutBoxRose();

// A transparent label sized to its text, its top-left corner at a place in
// twips.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, double left, double top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    // Without a background of its own the label lets the box's rose colour show through.
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(Px(left), Px(top));
    // Sizing comes after the move and the plain-text format, so the label's size fits the text it
    // really shows.
    label->adjustSize();
    return label;
}

} // namespace

frmAuthor::frmAuthor(const MakerDetails& maker, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAuthor"));
    setWindowTitle(ProgramTitleText());
    setFont(SansSerif(8.25, true));
    // Without auto-fill the palette's Window colour below would never be painted.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BoxColor);
    setPalette(pal);
    setFixedSize(Px(BoxWidthTwips), Px(BoxHeightTwips));

    const QString credit = QString::fromStdString(BuildCreditPhrase());
    // Slots 0 to 5 hold Label1 to Label6, which is why Label(n) reads slot n - 1.
    labels_[0] =
        MakeLabel(this, "Label1", ProgramTitleText() + QLatin1Char(' ') + credit, 240, 135);
    labels_[1] = MakeLabel(this, "Label2", QString::fromStdString(maker.Name), 1680, 405);
    labels_[2] = MakeLabel(this, "Label3", QStringLiteral("Version 3.0"), 1680, 675);
    labels_[3] = MakeLabel(this, "Label4", QStringLiteral("November 2, 1996"), 1650, 930);

    frame1_ = new QGroupBox(QStringLiteral("Internet Information"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(PxRect(240, 1170, 4335, 1035));
    // These places are counted from the group box's corner, not the dialog's.
    labels_[4] = MakeLabel(frame1_, "Label5", QString::fromStdString(maker.EMail), 120, 330);
    labels_[5] = MakeLabel(frame1_, "Label6", QString::fromStdString(maker.WebPage), 120, 660);

    command1_ = new QPushButton(QStringLiteral("&OK"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setFont(SansSerif(8.25, false));
    command1_->setDefault(true);
    // The button starts at the left edge; showEvent moves it to the middle.
    command1_->setGeometry(PxRect(0, Command1TopTwips, Command1WidthTwips, Command1HeightTwips));
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);

    // Centred on the screen at load.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Adding the screen's own x and y keeps the box centred on a primary screen that does not
        // start at the origin.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void frmAuthor::showEvent(QShowEvent* event) {
    // The OK button is centred across the box each time it is shown.
    command1_->move((width() - command1_->width()) / 2, command1_->y());
    QDialog::showEvent(event);
}

} // namespace bw
