#include "shell/App.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Bonewick"));
    // The hand window is the last window standing; the exit command ends the
    // program, not the closing of a window.
    application.setQuitOnLastWindowClosed(false);

    bw::AppOptions options;
    options.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    bw::App app(options);
    if (!app.Start())
        return 0;
    return application.exec();
}
