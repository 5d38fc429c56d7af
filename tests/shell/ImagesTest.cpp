// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures are embedded in the program, not in the tests: check that the
// names the windows ask for are the files the resource list embeds, and that
// each is a picture of the right size.
#include "shell/Images.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace bw {
namespace {

const QString Assets = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../assets/");

QSet<QString> EmbeddedFiles() {
    QFile qrc(Assets + QStringLiteral("bonewick.qrc"));
    if (!qrc.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(qrc.readAll());
    QSet<QString> files;
    static const QRegularExpression file(QStringLiteral("<file>([^<]+)</file>"));
    for (auto it = file.globalMatch(text); it.hasNext();)
        files.insert(it.next().captured(1));
    return files;
}

void ExpectEmbeddedPicture(const QString& resource, QSize size) {
    ASSERT_TRUE(resource.startsWith(QStringLiteral(":/"))) << resource.toStdString();
    const QString file = resource.mid(2);
    EXPECT_TRUE(EmbeddedFiles().contains(file)) << file.toStdString();
    const QImage image(Assets + file);
    EXPECT_FALSE(image.isNull()) << file.toStdString();
    EXPECT_EQ(image.size(), size) << file.toStdString();
}

TEST(Images, EveryToolbarImageAndTheIconAreEmbeddedPictures) {
    QSet<QString> paths;
    for (int i = 1; i <= ImageListCount; ++i) {
        const QString path = ToolbarImagePath(i);
        paths.insert(path);
        ExpectEmbeddedPicture(path, QSize(24, 24));
    }
    EXPECT_EQ(paths.size(), ImageListCount) << "seven different images";
    EXPECT_TRUE(ToolbarImagePath(0).isEmpty());
    EXPECT_TRUE(ToolbarImagePath(ImageListCount + 1).isEmpty());
    ExpectEmbeddedPicture(ProgramIconPath(), QSize(48, 48));
}

} // namespace
} // namespace bw
