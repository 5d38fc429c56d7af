#include "shell/App.h"
#include "shell/Zoom.h"
#include "store/GameFolder.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    // Every window magnified by a whole factor chosen from the screen; Qt
    // takes the factor only before the application exists.
    bw::XConnection screenAsked = bw::ApplyZoom(argc, argv);
    QApplication application(argc, argv);
    screenAsked.reset();
    application.setApplicationName(QStringLiteral("Bonewick"));
    // The hand window is the last window standing; the exit command ends the
    // program, not the closing of a window.
    application.setQuitOnLastWindowClosed(false);

    bw::AppOptions options;
    options.HelpFolder = QCoreApplication::applicationDirPath().toStdString();
    // The roster and the daily results lie beside a program run from the
    // folder it was built in, otherwise in the user's data folder: an
    // installed game never writes into its installation.
    const bw::GameFolderChoice folder = bw::ChooseGameFolder(
        QCoreApplication::applicationDirPath().toStdString(), BONEWICK_BUILD_FOLDER,
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString());
    options.ProgramFolder = folder.Folder;
    options.FolderProblem = folder.Problem;
    options.FolderLockProblem = folder.LockProblem;
    // Full screen or in a window, as the player last chose (F11), from the
    // desktop's usual place for a program's settings.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Bonewick"),
                       QStringLiteral("Bonewick"));
    options.FullScreen = settings.value(QStringLiteral("window/fullScreen"), true).toBool();
    options.RememberFullScreen = [&settings](bool fullScreen) {
        settings.setValue(QStringLiteral("window/fullScreen"), fullScreen);
        settings.sync();
    };
    bw::App app(options);
    if (!app.Start())
        return 0;
    return application.exec();
}
