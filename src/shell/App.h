// SPDX-License-Identifier: GPL-3.0-or-later
// The program: its windows, its host and the game, started in the order of
// the play-field window's Load handler.
#pragma once

#include "board/Game.h"
#include "shell/QtHost.h"
#include "windows/FrmTab1.h"

#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bw {

class FrmDominos;
class FrmPlayer;

struct AppOptions {
    std::string ProgramFolder;
    // Why the game's files cannot be recorded, or locked, in ProgramFolder:
    // told once, before the name chooser.
    std::string FolderProblem;
    std::string FolderLockProblem;
    std::string HelpFolder;
    // The screen's logical dots per inch; the real screen's when not given.
    std::optional<double> DotsPerInch;
    // Whether a refused density shows its message box (a test answers it).
    bool ShowDensityMessage = true;
    // Who is playing; the name chooser unless a test answers for it.
    std::function<bool(Game&)> ChooseName;
    // Full screen, or a window of the layout's size (F11 switches).
    bool FullScreen = true;
    // Keeps the player's choice for the next start, when given.
    std::function<void(bool)> RememberFullScreen;
};

class App {
public:
    explicit App(AppOptions options);
    ~App();

    // Runs the Load handler. False means the program is to end now: the
    // density was refused or the name chooser was cancelled.
    bool Start();

    Game& game() { return *game_; }
    QtHost& host() { return host_; }
    FrmDominos* playField() { return playField_.get(); }
    FrmPlayer* hand() { return hand_.get(); }

    // F11: full screen or a normal window holding the layout, the hand
    // window still inside; kept for the next start.
    void ToggleFullScreen();
    bool FullScreen() const { return fullScreen_; }

private:
    // Where the game's window stands: the screen, or a window of 640 x 480
    // layout pixels in the middle of the screen's free area.
    QRect WindowPlace() const;
    void LayOutGameWindow();
    void ShowGameWindow();

    AppOptions options_;
    bool fullScreen_ = true;
    // Set once the player is chosen and the hand window shown.
    bool started_ = false;
    QtHost host_;
    // Seeded from the clock, or from BONEWICK_SEED when a test set it.
    std::unique_ptr<Random> random_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<FrmDominos> playField_;
    std::unique_ptr<FrmPlayer> hand_;
    ConditionsDialogLinks conditions_;
};

} // namespace bw
