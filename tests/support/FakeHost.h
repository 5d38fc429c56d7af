// A host that records every call of the rules and returns at once.
#pragma once

#include "core/Host.h"
#include "render/Surface.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bw {

// Thrown by FakeHost::EndProgram, so a test sees the program end.
struct ProgramEnded {};

class FakeHost : public Host {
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

    std::string status[4];
    std::map<HandPanel, std::string> captions;
    std::map<HandControl, RectTwips> rects;
    bool handVisible = false;
    bool handMinimized = false;
    bool toolbarShown = true;
    bool picPlayerEnabled = true;
    bool locked = false;
    int pauses = 0;
    double totalPause = 0;
    double screenWidthTwips = 640 * 15;
    double screenHeightTwips = 480 * 15;
    std::string nextSaveFile, nextOpenFile;
    // Run during each Pause, as a click would arrive while the game waits.
    std::function<void()> duringPause;
    // Run when the result window is waited for (the player's OK).
    std::function<void()> duringResult;

    NullSurface playField{640, 417};
    NullSurface player{242, 70};
    NullSurface boneyard{640 * 15, 345};
    NullSurface showTheBone{53, 84};
    NullSurface none;

    void SetStatus(int panel, const std::string& text) override;
    std::string Status(int panel) const override;
    void SetCaption(HandPanel panel, const std::string& text) override;
    std::string Caption(HandPanel panel) const override;
    void ShowHandWindow() override;
    void HideHandWindow() override;
    bool HandWindowMinimized() const override { return handMinimized; }
    double HandWindowInnerWidth() const override;
    RectTwips ControlRect(HandControl control) const override;
    void SetControlRect(HandControl control, const RectTwips& rect) override;
    void SetToolbarShown(bool shown) override;
    void EnablePicPlayer(bool enabled) override;
    double ScreenWidthTwips() const override { return screenWidthTwips; }
    double ScreenHeightTwips() const override { return screenHeightTwips; }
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
    void EndProgram() override;

    // Lines of the log that start with the prefix.
    std::vector<std::string> Calls(const std::string& prefix) const;
};

} // namespace bw
