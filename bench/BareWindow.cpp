// SPDX-License-Identifier: GPL-3.0-or-later
// A yardstick for the game's start-up: a bare Qt window over the screen with a
// status bar, and a small window with a menu bar and a toolbar, built the way
// the game builds its two windows, with no game behind them.
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    QWidget field(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
    field.setWindowTitle(QStringLiteral("Bonewick"));
    field.setGeometry(QGuiApplication::primaryScreen()->geometry());
    field.setAutoFillBackground(true);
    QPalette pal = field.palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    field.setPalette(pal);
    auto* status = new QWidget(&field);
    auto* row = new QHBoxLayout(status);
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(QStringLiteral("panel"), status);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        row->addWidget(panel);
    }
    status->setGeometry(0, field.height() - 24, field.width(), 24);

    QWidget hand(nullptr, Qt::Window);
    hand.setWindowTitle(QStringLiteral("Bonewick"));
    auto* menus = new QMenuBar(&hand);
    QMenu* game = menus->addMenu(QStringLiteral("&Game Conditions"));
    for (const char* item : {"&Open A Previous Game", "&Save The Present Game", "&Exit"})
        game->addAction(QString::fromLatin1(item));
    menus->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("About"));
    auto* tools = new QToolBar(&hand);
    for (int i = 0; i < 7; ++i)
        tools->addAction(QStringLiteral("%1").arg(i));
    menus->setGeometry(0, 0, 308, menus->sizeHint().height());
    tools->setGeometry(0, menus->height(), 308, 35);
    hand.resize(308, 173);

    field.show();
    hand.show();
    return application.exec();
}
