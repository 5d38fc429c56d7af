// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmAuthor.h"
#include "kit/Fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(MakerDetails, TextsAreBuiltFromTheirCharacterCodes) {
    const int codes[] = {66, 111, 110, 101, 32, 121, 97, 114, 100};
    // The expected text follows from the codes taken one character per code, in order.
    EXPECT_EQ(FromCharacterCodes(codes), "Bone yard");
    const MakerDetails maker = BuildMakerDetails();
    EXPECT_FALSE(maker.Name.empty());
    EXPECT_FALSE(BuildCreditPhrase().empty());
}

// The maker's contact lines must equal the build settings exactly, and none may contain a domain
// or name reserved for examples and testing, so a build left with placeholder values fails here.
TEST(MakerDetails, ContactLinesAreTheBuildSettingsAndNameNoPlaceholder) {
    const MakerDetails maker = BuildMakerDetails();
    EXPECT_EQ(maker.EMail, BONEWICK_TEST_CONTACT_EMAIL);
    EXPECT_EQ(maker.WebPage, BONEWICK_TEST_CONTACT_WEB);
    for (const std::string& line : {maker.EMail, maker.WebPage}) {
        EXPECT_FALSE(line.empty());
        for (const char* reserved :
             {"example.org", "example.com", "example.net", ".example", ".invalid", ".test"})
            EXPECT_EQ(line.find(reserved), std::string::npos) << line;
    }
}

TEST(frmAuthor, ShowsTheGameItsMakerAndVersionWhereDesigned) {
    // Details are given directly, so the labels below are checked against known text rather than
    // against the build's settings.
    const MakerDetails maker{"Ann Maker", "ann@example.org", "https://example.org/ann"};
    frmAuthor box(maker);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Bonewick"));
    EXPECT_EQ(box.size(), QSize(Px(4890), Px(3510)));
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(255, 128, 128));
    // The box offers no title-bar buttons; it is left through OK, as the next test does.
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinMaxButtonsHint);

    struct Expected {
        int label;
        QString text;
        double left, top;
    };
    // Each row gives a label's number, its exact text and its top-left corner in the design's
    // units before Px. Label 1 joins the game's name with the credit phrase, so its text is built
    // rather than written out.
    const Expected expected[] = {
        {1, QStringLiteral("Bonewick ") + QString::fromStdString(BuildCreditPhrase()), 240, 135},
        {2, QStringLiteral("Ann Maker"), 1680, 405},
        {3, QStringLiteral("Version 3.0"), 1680, 675},
        {4, QStringLiteral("November 2, 1996"), 1650, 930},
        {5, QStringLiteral("ann@example.org"), 120, 330},
        {6, QStringLiteral("https://example.org/ann"), 120, 660},
    };
    for (const Expected& e : expected) {
        QLabel* label = box.Label(e.label);
        EXPECT_EQ(label->objectName(), QStringLiteral("Label%1").arg(e.label));
        EXPECT_EQ(label->text(), e.text);
        EXPECT_EQ(label->pos(), QPoint(Px(e.left), Px(e.top))) << e.label;
        // The width must at least reach the size hint, so the text is not clipped whatever font
        // the platform picks.
        EXPECT_GE(label->width(), label->sizeHint().width()) << "sized to its text";
    }
    // Labels 5 and 6 sit inside Frame1, so their positions above are relative to the frame, not to
    // the box.
    EXPECT_EQ(box.Label(5)->parentWidget(), box.Frame1());
    EXPECT_EQ(box.Label(6)->parentWidget(), box.Frame1());
    EXPECT_EQ(box.Frame1()->title(), QStringLiteral("Internet Information"));
    EXPECT_EQ(box.Frame1()->geometry(), PxRect(240, 1170, 4335, 1035));
    EXPECT_EQ(box.Command1()->text(), QStringLiteral("&OK"));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The box is centred on the primary screen with integer division: for example a
    // 1920-pixel-wide screen and a 326-pixel box give x = (1920 - 326) / 2 = 797.
    EXPECT_EQ(box.pos(),
              QPoint((screen.width() - box.width()) / 2, (screen.height() - box.height()) / 2));
}

TEST(frmAuthor, OkIsCentredWhenShownAndClosesTheBox) {
    frmAuthor box(BuildMakerDetails());
    bool centred = false;
    // The shot runs only once exec() has started its loop and shown the box, so OK's geometry is
    // read after any layout done on showing. The click then ends exec().
    QTimer::singleShot(0, [&] {
        QPushButton* ok = box.Command1();
        centred = ok->x() == (box.width() - ok->width()) / 2 && ok->y() == Px(3050) &&
                  ok->size() == QSize(Px(855), Px(330));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // exec() returns only when the click ends the dialog. If the click did not close the box, this
    // call would block.
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_TRUE(centred);
    EXPECT_FALSE(box.isVisible());
}

} // namespace
} // namespace bw
