// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Help.h"

#include <QEventLoop>

namespace bw {

std::string HelpFilePath(const std::string& folder) {
    if (!folder.empty() && folder.back() == '/')
        return folder + HelpFileName;
    return folder + "/" + HelpFileName;
}

Help::Help() = default;
Help::~Help() = default;

void Help::InitHelp(QWidget* window, const std::string& programFolder) {
    helpWindow_ = window;
    helpFile_ = HelpFilePath(programFolder);
}

void Help::ShowHelpContents() {
    if (!viewer_)
        viewer_ = std::make_unique<HelpViewer>();
    viewer_->OpenContents(QString::fromStdString(helpFile_));
}

void Help::QuitHelp() {
    if (ViewerOpen())
        viewer_->close();
}

bool Help::ViewerOpen() const {
    return viewer_ && viewer_->isVisible();
}

void Help::WaitForViewer() {
    while (ViewerOpen()) {
        QEventLoop loop;
        QObject::connect(viewer_.get(), &HelpViewer::closed, &loop, &QEventLoop::quit);
        // A loop that cannot run (the application is quitting) ends the wait
        // rather than turning it into a busy loop.
        if (loop.exec() != 0)
            break;
    }
}

} // namespace bw
