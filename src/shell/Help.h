// SPDX-License-Identifier: GPL-3.0-or-later
// The help operations of the hand window: where the help file lies, opening
// its contents in our help viewer, waiting until the viewer is closed, and
// closing the viewer when the program no longer needs it.
#pragma once

#include "shell/HelpViewer.h"

#include <QPointer>
#include <memory>
#include <string>

namespace bw {

// The help file, an HTML page, lies beside the program under this name.
inline constexpr const char* HelpFileName = "BONEWI~1.HLP";

// The folder, a separator and the file name; a folder that already ends with
// the separator gets no second one.
std::string HelpFilePath(const std::string& folder);

class Help {
public:
    Help();
    ~Help();

    // Help requests are made on behalf of this window, and the help file is
    // the one in the program's folder.
    void InitHelp(QWidget* window, const std::string& programFolder);
    // Opens the help file's contents page in the viewer. A file that cannot
    // be read opens no window.
    void ShowHelpContents();
    // Closes the viewer if it is open.
    void QuitHelp();
    // Whether the viewer's window is open.
    bool ViewerOpen() const;
    // Returns when the viewer's window is gone (at once when none is open).
    // Window events go on being handled; the wait sleeps until the viewer
    // reports that it closed, it never spins.
    void WaitForViewer();

    QWidget* HelpWindow() const { return helpWindow_; }
    const std::string& HelpFile() const { return helpFile_; }
    HelpViewer* Viewer() const { return viewer_.get(); }

private:
    QPointer<QWidget> helpWindow_;
    std::string helpFile_;
    std::unique_ptr<HelpViewer> viewer_;
};

} // namespace bw
