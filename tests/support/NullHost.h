// A host that keeps only what the rules read back (captions, status texts,
// control places) and otherwise does nothing: no log, no pauses, surfaces
// that draw nothing. For self-play and benchmarks, where a recording host
// would cost more than the game itself.
#pragma once

#include "core/Host.h"
#include "render/Surface.h"

#include <cstring>
#include <string>

namespace bw {

// Thrown by NullHost::EndProgram.
struct NullHostEnded {};

class NullHost : public Host {
public:
    NullHost() {
        // The hand window as designed, toolbar shown.
        Rect(HandControl::FrmPlayer) = {2250, 4065, 4620, 2595};
        Rect(HandControl::Toolbar1) = {0, 0, 4620, 525};
        Rect(HandControl::LblPlayerName) = {870, 550, 1455, 195};
        Rect(HandControl::PicPlayer) = {480, 790, 3630, 1050};
        Rect(HandControl::LBLPlayerSelected) = {15, 840, 405, 330};
        Rect(HandControl::LBLComputerSelected) = {4185, 840, 405, 330};
        Rect(HandControl::LBLPlayerScore) = {30, 1455, 375, 330};
        Rect(HandControl::LBLComputerScore) = {4200, 1455, 375, 330};
    }

    std::string status[5];
    RectTwips rects[8];
    bool handVisible = true;
    bool locked = false;

    NullSurface playField{640, 417};
    NullSurface player{242, 70};
    NullSurface boneyard{640 * 15, 345};
    NullSurface showTheBone{53, 84};
    NullSurface none;

    RectTwips& Rect(HandControl c) { return rects[static_cast<int>(c)]; }

    void SetStatus(int panel, const std::string& text) override {
        if (panel >= 1 && panel <= 4)
            status[panel] = text;
    }
    std::string Status(int panel) const override {
        return panel >= 1 && panel <= 4 ? status[panel] : std::string();
    }
    bool ShowsNothing() const override { return true; }
    void SetCaption(HandPanel panel, const std::string& text) override {
        captions_[static_cast<int>(panel)].Set(text);
    }
    std::string Caption(HandPanel panel) const override {
        return captions_[static_cast<int>(panel)].Get();
    }
    void ShowHandWindow() override { handVisible = true; }
    void HideHandWindow() override { handVisible = false; }
    bool HandWindowMinimized() const override { return false; }
    double HandWindowInnerWidth() const override {
        return rects[static_cast<int>(HandControl::FrmPlayer)].Width;
    }
    RectTwips ControlRect(HandControl control) const override {
        return rects[static_cast<int>(control)];
    }
    void SetControlRect(HandControl control, const RectTwips& rect) override {
        Rect(control) = rect;
        if (control == HandControl::PicPlayer)
            player.SetSize(rect.Width / 15, rect.Height / 15);
    }
    void SetToolbarShown(bool) override {}
    void EnablePicPlayer(bool) override {}
    double ScreenWidthTwips() const override { return 640 * 15; }
    double ScreenHeightTwips() const override { return 480 * 15; }
    void LockInput() override { locked = true; }
    void UnlockInput() override { locked = false; }
    void Pause(float) override {}
    void MessageBox(const std::string&, const std::string&, MessageIcon) override {}
    void ShowWinnerWindow(const std::string&, int) override {}
    void WaitForWinnerWindow() override {}
    Surface& GetSurface(SurfaceId id) override {
        switch (id) {
        case SurfaceId::PicPlayField:
            return playField;
        case SurfaceId::PicPlayer:
            return player;
        case SurfaceId::PicBoneyard:
            return boneyard;
        case SurfaceId::PicShowTheBone:
            return showTheBone;
        case SurfaceId::None:
            break;
        }
        return none;
    }
    std::string AskSaveFileName(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
        return {};
    }
    std::string AskOpenFileName(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
        return {};
    }
    void EndProgram() override { throw NullHostEnded{}; }

private:
    // A panel's caption. The rules set one a dozen times a round and read it
    // back once, and what they set is nearly always nothing or a domino
    // ("3-5"): those are kept in place with fixed-size copies, anything else
    // as a string.
    class CaptionText {
    public:
        void Set(const std::string& text) {
            switch (text.size()) {
            case 0:
                size_ = 0;
                break;
            case DominoSize:
                std::memcpy(domino_, text.data(), DominoSize);
                size_ = DominoSize;
                break;
            default:
                SetOther(text);
                break;
            }
        }
        std::string Get() const {
            return size_ == Other ? other_ : std::string(domino_, static_cast<size_t>(size_));
        }

    private:
        void SetOther(const std::string& text) {
            other_ = text;
            size_ = Other;
        }

        static constexpr int DominoSize = 3;
        static constexpr int Other = -1;
        char domino_[DominoSize] = {};
        int size_ = 0; // 0, DominoSize, or Other: the text is other_
        std::string other_;
    };
    CaptionText captions_[4];
};

} // namespace bw
