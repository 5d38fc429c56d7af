// SPDX-License-Identifier: GPL-3.0-or-later
// A host that records every call of the rules and returns at once.
#pragma once

#include "HeadlessHost.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bw {

// The headless host someone watches, which also records what the rules ask of
// it. FakeHost::EndProgram throws ProgramEnded.
class FakeHost : public HeadlessHost {
public:
    FakeHost();

    // Every call, in order, as a short line ("Pause 1.5", "Status1 text", ...).
    std::vector<std::string> log;
    // Only the status texts set, in order, per panel.
    std::vector<std::string> statusHistory[4];
    struct Message {
        std::string text, title;
        MessageIcon icon;
    };
    std::vector<Message> messages;
    struct Result {
        std::string text;
        int width;
    };
    std::vector<Result> results;

    // What was told a screen reader, in order.
    std::vector<std::string> announcements;
    // Whether a new text in panel 1 is told a screen reader too, as the game's
    // window does. Off, a test sees only what the rules announce themselves.
    bool saysNewPrompts = false;

    std::map<HandPanel, std::string> captions;
    int pauses = 0;
    double totalPause = 0;
    std::string nextSaveFile, nextOpenFile;
    // Run during each Pause, as a click would arrive while the game waits.
    std::function<void()> duringPause;
    // Run when the result window is waited for (the player's OK).
    std::function<void()> duringResult;

    void SetStatus(int panel, const std::string& text) override;
    std::string Status(int panel) const override;
    void SetCaption(HandPanel panel, const std::string& text) override;
    std::string Caption(HandPanel panel) const override;
    void ShowHandWindow() override;
    void HideHandWindow() override;
    void EnablePicPlayer(bool enabled) override;
    void LockInput() override;
    void UnlockInput() override;
    void Pause(float seconds) override;
    void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
    void ShowWinnerWindow(const std::string& message, int widthPx) override;
    void WaitForWinnerWindow() override;
    std::string AskSaveFileName(const std::string& title, const std::string& defaultExt,
                                const std::string& filter,
                                const std::string& initialFolder) override;
    std::string AskOpenFileName(const std::string& title, const std::string& defaultExt,
                                const std::string& filter,
                                const std::string& initialFolder) override;
    void Announce(const std::string& text) override;
    void EndProgram() override;

    // Lines of the log that start with the prefix.
    std::vector<std::string> Calls(const std::string& prefix) const;
};

} // namespace bw
