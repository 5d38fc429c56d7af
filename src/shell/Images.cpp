// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Images.h"

#include <QString>

namespace bw {

namespace {

// One picture per toolbar button that is not a separator, in toolbar order.
constexpr const char* ImageList1[ImageListCount] = {
    ":/toolbar/open.png",       ":/toolbar/save.png",     ":/toolbar/restart.png",
    ":/toolbar/conditions.png", ":/toolbar/cantplay.png", ":/toolbar/help.png",
    ":/toolbar/exit.png",
};

} // namespace

QString ToolbarImagePath(int index) {
    if (index < 1 || index > ImageListCount)
        return {};
    return QString::fromLatin1(ImageList1[index - 1]);
}

QString ProgramIconPath() {
    return QStringLiteral(":/bonewick.png");
}

QIcon ToolbarImage(int index) {
    const QString path = ToolbarImagePath(index);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QIcon ProgramIcon() {
    return QIcon(ProgramIconPath());
}

} // namespace bw
