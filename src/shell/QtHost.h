// SPDX-License-Identifier: GPL-3.0-or-later
// The host of the real program: the rules' calls on real windows.
#pragma once

#include "board/Host.h"
#include "render/Surface.h"

#include <QString>
#include <functional>
#include <memory>

namespace bw {

class FrmDominos;
class FrmPlayer;
class WinnerWindow;

class QtHost : public Host {
public:
    QtHost();
    ~QtHost() override;

    void SetWindows(FrmDominos* playField, FrmPlayer* hand) {
        playField_ = playField;
        hand_ = hand;
    }
    void SetWinnerWindow(std::unique_ptr<WinnerWindow> winner);
    // The sample domino of the game-conditions dialog, once it exists.
    void SetShowTheBone(Surface* surface) { showTheBone_ = surface; }
    // What EndProgram does; the program ends the process at once.
    void SetEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }
    // Run each time the player has closed a message box: the prompt on show
    // is read again from there.
    void SetAfterMessageBox(std::function<void()> after) { afterMessageBox_ = std::move(after); }

    void SetStatus(int panel, const std::string& text) override;
    std::string Status(int panel) const override;
    void SetCaption(HandPanel panel, const std::string& text) override;
    std::string Caption(HandPanel panel) const override;
    void ShowHandWindow() override;
    void HideHandWindow() override;
    bool HandWindowMinimized() const override;
    double HandWindowInnerWidth() const override;
    RectTwips ControlRect(HandControl control) const override;
    void SetControlRect(HandControl control, const RectTwips& rect) override;
    void SetToolbarShown(bool shown) override;
    void EnablePicPlayer(bool enabled) override;
    double ScreenWidthTwips() const override;
    double ScreenHeightTwips() const override;
    void LockInput() override;
    void UnlockInput() override;
    void Pause(float seconds) override;
    void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
    void ShowWinnerWindow(const std::string& message, int widthPx) override;
    void WaitForWinnerWindow() override;
    Surface& GetSurface(SurfaceId id) override;
    std::string AskSaveFileName(const std::string& title, const std::string& defaultExt,
                                const std::string& filter,
                                const std::string& initialFolder) override;
    std::string AskOpenFileName(const std::string& title, const std::string& defaultExt,
                                const std::string& filter,
                                const std::string& initialFolder) override;
    void Announce(const std::string& text) override;
    void EndProgram() override;

private:
    FrmDominos* playField_ = nullptr;
    FrmPlayer* hand_ = nullptr;
    std::unique_ptr<WinnerWindow> winner_;
    Surface* showTheBone_ = nullptr;
    NullSurface none_;
    std::function<void()> endProgram_;
    std::function<void()> afterMessageBox_;
};

// Waits the given time while window events go on; events are handled at least
// once, even for 0 seconds. The wait sleeps; it never spins.
void PauseEventLoop(float seconds);

// Game texts end lines with a lone CR; Qt shows a line feed.
QString DisplayText(const std::string& text);

} // namespace bw
