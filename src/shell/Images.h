// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program carries inside itself: the seven toolbar images of
// ImageList1 and the program's icon.
#pragma once

#include <QIcon>

namespace bw {

inline constexpr int ImageListCount = 7;

// Image 1..7 of ImageList1, in toolbar order; a null icon for any other index.
QIcon ToolbarImage(int index);
QIcon ProgramIcon();
// Where the pictures lie among the program's resources.
QString ToolbarImagePath(int index);
QString ProgramIconPath();

} // namespace bw
