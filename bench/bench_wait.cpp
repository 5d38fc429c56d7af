// SPDX-License-Identifier: GPL-3.0-or-later
// Processor time of the game's real windows while the game waits: started as
// the program starts them (the player chosen without the chooser), then
//
//   bench_wait idle    the event loop with nothing to do
//   bench_wait pause   inside Pause, input locked, as in the computer's turn
//   bench_wait winner  the result window shown and waited for, closed by a
//                      timer at the end
//
// each for --seconds S (10 by default), after a second for the windows to
// settle. Prints "cpu_seconds: ..." and "cpu_percent: ..." (of one core),
// taken with getrusage over the whole process, every thread included.
#include "board/Game.h"
#include "opponent/ResultTexts.h"
#include "opponent/RoundEnd.h"
#include "shell/App.h"
#include "shell/QtHost.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

[[noreturn]] void Usage(const char* program) {
    std::fprintf(stderr, "usage: %s idle|pause|winner [--seconds S]\n", program);
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    if (argc < 2)
        Usage(argv[0]);
    const std::string mode = argv[1];
    if (mode != "idle" && mode != "pause" && mode != "winner")
        Usage(argv[0]);
    float seconds = 10;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = static_cast<float>(std::atof(argv[++i]));
        else
            Usage(argv[0]);
    }

    // A program folder of its own: the game reads and writes nothing there
    // unless it is left through the exit command, which this never runs.
    std::string folder =
        (std::filesystem::temp_directory_path() / "bonewick-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        return 1;

    bw::AppOptions options;
    options.ProgramFolder = folder;
    options.ChooseName = [](bw::Game& game) {
        game.state.PlayerName = "Bench";
        return true;
    };
    bw::App app(options);
    if (!app.Start())
        return 1;
    bw::Game& game = app.game();

    // The windows are shown, exposed and painted.
    bw::PauseEventLoop(1);

    const auto wallStart = std::chrono::steady_clock::now();
    const double processorStart = ProcessorSeconds();
    if (mode == "idle") {
        // A loop of its own: quitting the application would close the hand
        // window, and closing it is the exit command.
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    } else if (mode == "pause") {
        bw::LockInput(game);
        bw::Pause(game, seconds);
        bw::UnlockInput(game);
    } else {
        // OK is clicked, as it were, when the time is up.
        QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("FrmWinner") && window->isVisible())
                    window->close();
        });
        // The longest text: the player reached the target.
        bw::GameState& s = game.state;
        s.GameScore = 100;
        s.PlayerPoints = 104;
        s.ComputerPoints = 62;
        bw::AnnounceResult(game, bw::ResultText(bw::ResultId::G1, s, "5-3", "6-1"),
                           bw::ResultWidth(bw::ResultId::G1));
    }
    const double processor = ProcessorSeconds() - processorStart;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    std::printf("wall_seconds: %.2f\n", wall);
    std::printf("cpu_seconds: %.3f\n", processor);
    std::printf("cpu_percent: %.2f\n", 100.0 * processor / wall);
    std::fflush(stdout);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // The windows and the game go with the process, as when the game ends.
    std::_Exit(0);
}
