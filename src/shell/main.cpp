// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"
#include "shell/Help.h"
#include "shell/Zoom.h"
#include "store/GameFolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#ifndef BONEWICK_DATA_DIR
#error "BONEWICK_DATA_DIR names the folder of the installed game's read-only data"
#endif

namespace {

// The program's own options. Qt's options (-platform, -style and the like)
// are not among them: QApplication takes those out of the arguments itself.
struct CommandLine {
    QCommandLineParser Parser;
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};

    CommandLine() {
        Parser.addOption(Help);
        Parser.addOption(Version);
        Parser.setApplicationDescription(
            QStringLiteral("Draw dominoes against the computer.\n\n"
                           "BONEWICK_ZOOM=N (1 to 16) magnifies every window N times instead of\n"
                           "the factor chosen from the screen. See bonewick(6)."));
        // "-reverse" or "-style" is one option, as Qt reads it.
        Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }
};

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// --help and --version answer before the game asks anything of the screen,
// so that they work where there is none.
void AnswerHelpOrVersion(int argc, char* argv[]) {
    CommandLine line;
    line.Parser.parse(Arguments(argc, argv));
    if (line.Parser.isSet(line.Help)) {
        // Without an application object Qt does not know the program's name.
        QString text = line.Parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("bonewick"));
        std::fputs(qPrintable(text), stdout);
        std::exit(0);
    }
    if (line.Parser.isSet(line.Version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
}

// What is left once Qt has taken its own options: anything but nothing is a
// mistake of the caller's, told in one line.
bool ArgumentsUnderstood(const QStringList& arguments) {
    CommandLine line;
    QString problem;
    if (!line.Parser.parse(arguments)) {
        problem = line.Parser.errorText().simplified();
        if (problem.endsWith(QLatin1Char('.')))
            problem.chop(1);
    } else if (!line.Parser.positionalArguments().isEmpty())
        problem = QStringLiteral("unexpected argument '%1'")
                      .arg(line.Parser.positionalArguments().constFirst());
    if (problem.isEmpty())
        return true;
    std::fprintf(stderr, "bonewick: %s (try 'bonewick --help')\n", qPrintable(problem));
    return false;
}

// A zoom the variable cannot give is said once; the game then chooses its
// zoom from the screen, as without the variable.
void WarnAboutZoomVariable() {
    const char* zoom = std::getenv(bw::ZoomVariable);
    if (zoom != nullptr && *zoom != '\0' && !bw::ParseZoom(zoom))
        std::fprintf(stderr, "bonewick: ignoring %s=%s: the zoom is a whole number from 1 to %d\n",
                     bw::ZoomVariable, zoom, bw::LargestZoom);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Bonewick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BONEWICK_VERSION));
    AnswerHelpOrVersion(argc, argv);
    WarnAboutZoomVariable();

    // Every window magnified by a whole factor chosen from the screen; Qt
    // takes the factor only before the application exists.
    bw::XConnection screenAsked = bw::ApplyZoom(argc, argv);
    // The game draws in software: on Wayland, shared-memory buffers spare it
    // loading the graphics driver's libraries, half its memory.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"))
        qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
    QApplication application(argc, argv);
    screenAsked.reset();
    if (!ArgumentsUnderstood(QCoreApplication::arguments()))
        return 2;
    // The hand window is the last window standing; the exit command ends the
    // program, not the closing of a window.
    application.setQuitOnLastWindowClosed(false);

    // Run from its build folder, the game finds its help file beside itself,
    // and keeps the roster and the daily results there too. Installed, the
    // help file lies in the data folder fixed at build time, and the player's
    // files go to the user's data folder: the folder of the executable is
    // shared with other games and not the game's to write, even for root.
    namespace fs = std::filesystem;
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    const std::string dataHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    std::error_code ec;
    const bool besideProgram = fs::exists(fs::path(programFolder) / bw::HelpFileName, ec);
    bw::AppOptions options;
    options.HelpFolder = besideProgram ? programFolder : std::string(BONEWICK_DATA_DIR);
    // The roster and the daily results lie beside a program run from the
    // folder it was built in, otherwise in the user's data folder: an
    // installed game never writes into its installation.
    const bw::GameFolderChoice folder =
        bw::ChooseGameFolder(programFolder, BONEWICK_BUILD_FOLDER, dataHome);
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
