// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"
#include "shell/Help.h"
#include "shell/Zoom.h"
#include "store/FileStore.h"
#include "store/GameFolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
        Parser.setApplicationDescription(QStringLiteral(
            "Draw dominoes against the computer.\n\n"
            "The game starts full screen; F11 switches between full screen and a\n"
            "window, and the choice is kept in ~/.config/Bonewick/Bonewick.ini\n"
            "($XDG_CONFIG_HOME/Bonewick/Bonewick.ini). The players' roster and daily\n"
            "results lie in ~/.local/share/bonewick ($XDG_DATA_HOME/bonewick), or\n"
            "beside a game run from the folder it was built in.\n\n"
            "BONEWICK_ZOOM=N (1 to 16) magnifies every window N times instead of\n"
            "the factor chosen from the screen. See bonewick(6)."));
        // "-reverse" or "-style" is one option, as Qt reads it.
        Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }
};

// Qt's own options, as QApplication and its platforms read them: with one
// dash or two, those of the first list followed by their value (the three
// of the second list also as "-style=NAME"), those of the third alone.
constexpr std::array<std::string_view, 15> QtValueOptions = {"platform",
                                                             "platformpluginpath",
                                                             "platformtheme",
                                                             "plugin",
                                                             "qwindowgeometry",
                                                             "geometry",
                                                             "qwindowtitle",
                                                             "title",
                                                             "qwindowicon",
                                                             "icon",
                                                             "session",
                                                             "display",
                                                             "name",
                                                             "style",
                                                             "stylesheet"};
constexpr std::array<std::string_view, 3> QtValueOptionsWithEquals = {"style", "stylesheet",
                                                                      "qmljsdebugger"};
constexpr std::array<std::string_view, 6> QtFlagOptions = {"reverse", "widgetcount", "nograb",
                                                           "dograb",  "sync",        "testability"};

bool Among(auto list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// What the command line asks, read before Qt starts: Qt's own options are
// passed over (an option of Qt's that lacks its value is a mistake, which Qt
// would drop silently), the rest is the program's. Platform is the last
// -platform given, if any.
struct ArgumentReading {
    QString Problem;
    bool Help = false;
    bool Version = false;
    std::optional<std::string> Platform;
};

ArgumentReading ReadArguments(int argc, char* argv[]) {
    ArgumentReading reading;
    QStringList own{QStringLiteral("bonewick")};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view name = argument;
        if (name.starts_with("--") && name.size() > 2)
            name.remove_prefix(2);
        else if (name.starts_with("-") && !name.starts_with("--"))
            name.remove_prefix(1);
        else {
            own << QString::fromLocal8Bit(argv[i]);
            continue;
        }
        const size_t equals = name.find('=');
        if (equals != std::string_view::npos &&
            Among(QtValueOptionsWithEquals, name.substr(0, equals)))
            continue;
        if (Among(QtFlagOptions, name))
            continue;
        if (Among(QtValueOptions, name)) {
            if (i + 1 >= argc) {
                reading.Problem = QStringLiteral("option '%1' needs a value")
                                      .arg(QString::fromLocal8Bit(argument.data()));
                return reading;
            }
            if (name == "platform")
                reading.Platform = argv[i + 1];
            ++i;
            continue;
        }
        own << QString::fromLocal8Bit(argv[i]);
    }
    CommandLine line;
    if (!line.Parser.parse(own)) {
        reading.Problem = line.Parser.errorText().simplified();
        if (reading.Problem.endsWith(QLatin1Char('.')))
            reading.Problem.chop(1);
    } else if (!line.Parser.positionalArguments().isEmpty()) {
        reading.Problem = QStringLiteral("unexpected argument '%1'")
                              .arg(line.Parser.positionalArguments().constFirst());
    } else {
        reading.Help = line.Parser.isSet(line.Help);
        reading.Version = line.Parser.isSet(line.Version);
    }
    return reading;
}

void TellArgumentProblem(const QString& problem) {
    std::fprintf(stderr, "bonewick: %s (try 'bonewick --help')\n", qPrintable(problem));
}

// --help and --version answer before the game asks anything of the screen,
// so that they work where there is none.
void AnswerHelpOrVersion(const ArgumentReading& reading) {
    if (reading.Help) {
        // Without an application object Qt does not know the program's name.
        QString text = CommandLine().Parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("bonewick"));
        std::fputs(qPrintable(text), stdout);
        std::exit(0);
    }
    if (reading.Version) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
}

// What is left once Qt has taken its own options: anything but nothing is a
// mistake of the caller's, told in one line. Read before Qt starts too; this
// catches what a platform leaves that the reading before took for Qt's.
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
    TellArgumentProblem(problem);
    return false;
}

// The platforms that show the game on a screen the environment names: the
// X server of DISPLAY or the compositor of WAYLAND_DISPLAY. Qt's default is
// one of them; offscreen, vnc, eglfs and the like need neither. Without a
// screen Qt would abort with a message about reinstalling, so the player is
// told in one line what is missing instead.
bool NeedsDisplay(const std::optional<std::string>& platformOption) {
    std::string platforms;
    if (platformOption)
        platforms = *platformOption;
    else if (const char* variable = std::getenv("QT_QPA_PLATFORM"))
        platforms = variable;
    if (platforms.empty())
        return true;
    // "wayland;xcb" tries each in turn; "xcb:arguments" gives the platform
    // arguments of its own.
    size_t from = 0;
    while (from <= platforms.size()) {
        size_t to = platforms.find(';', from);
        if (to == std::string::npos)
            to = platforms.size();
        std::string_view entry = std::string_view(platforms).substr(from, to - from);
        entry = entry.substr(0, entry.find(':'));
        if (!entry.starts_with("xcb") && !entry.starts_with("wayland"))
            return false;
        from = to + 1;
    }
    return true;
}

bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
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
    const ArgumentReading reading = ReadArguments(argc, argv);
    AnswerHelpOrVersion(reading);
    WarnAboutZoomVariable();
    if (!reading.Problem.isEmpty()) {
        TellArgumentProblem(reading.Problem);
        return 2;
    }
    if (NeedsDisplay(reading.Platform) && !DisplayNamed()) {
        std::fputs("bonewick: no display: set DISPLAY or WAYLAND_DISPLAY\n", stderr);
        return 1;
    }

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
    // Not Qt's own choice: with no HOME it takes the root of the file system,
    // and it takes a relative XDG_DATA_HOME as it stands.
    const std::string dataHome = bw::UserDataHome();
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
    if (!app.Start()) {
        // Cancelled at the name chooser (or refused the screen): a folder
        // this start made is taken away again while it holds nothing but the
        // lock file the start's probe made.
        if (folder.Made) {
            fs::remove(fs::path(folder.Folder) / bw::FolderLockFileName, ec);
            fs::remove(folder.Folder, ec);
        }
        return 0;
    }
    return application.exec();
}
