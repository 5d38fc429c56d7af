// SPDX-License-Identifier: GPL-3.0-or-later
// Our own help viewer: a top-level window that shows the help file, an HTML
// page, and closes with Escape, Ctrl+W or its close box.
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace bw {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the file's contents page. A file that cannot be read shows no
    // window; the result says whether the viewer is open.
    bool OpenContents(const QString& path);
    QTextBrowser* Browser() { return browser_; }

signals:
    // The viewer's window has gone (closed by the user or by the program).
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QTextBrowser* browser_;
};

} // namespace bw
