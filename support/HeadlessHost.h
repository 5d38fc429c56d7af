// SPDX-License-Identifier: GPL-3.0-or-later
// The host the rules run on without any window: for the tests, self-play and
// the benchmarks. It keeps what the rules read back (status texts, captions,
// the places of the hand window's controls) and otherwise returns at once.
// Its surfaces draw nothing unless real ones are put in their place.
#pragma once

#include "board/Geometry.h"
#include "board/Host.h"
#include "render/RasterSurface.h"
#include "render/Surface.h"

#include <map>
#include <string>

namespace bw {

class HeadlessHost : public Host {
public:
    // A host that shows nothing is one no one watches (Host::ShowsNothing).
    explicit HeadlessHost(bool showsNothing = false);

    // Status panels 1..4.
    std::string status[5];
    std::map<HandControl, RectTwips> rects;
    bool handVisible = false;
    bool handMinimized = false;
    bool toolbarShown = true;
    bool picPlayerEnabled = true;
    bool locked = false;
    double screenWidthTwips = 640 * 15;
    double screenHeightTwips = 480 * 15;

    // The surfaces, as designed: they draw nothing but have their sizes.
    NullSurface playField{640, 417};
    NullSurface player{NarrowHandWidthPx, HandSurfaceHeightPx};
    NullSurface boneyard{640 * 15, 345};
    NullSurface showTheBone{53, 84};
    NullSurface none;

    // Puts surfaces that keep pixels in place of the four that draw nothing;
    // the hand's then follows the width the rules give PicPlayer.
    void UseRasterSurfaces(RasterSurface& field, RasterSurface& hand, RasterSurface& strip,
                           RasterSurface& sample);

    void SetStatus(int panel, const std::string& text) override;
    std::string Status(int panel) const override;
    bool ShowsNothing() const override { return showsNothing_; }
    void SetCaption(HandPanel panel, const std::string& text) override;
    std::string Caption(HandPanel panel) const override;
    void ShowHandWindow() override { handVisible = true; }
    void HideHandWindow() override { handVisible = false; }
    bool HandWindowMinimized() const override { return handMinimized; }
    double HandWindowInnerWidth() const override;
    RectTwips ControlRect(HandControl control) const override;
    void SetControlRect(HandControl control, const RectTwips& rect) override;
    void SetToolbarShown(bool shown) override { toolbarShown = shown; }
    void EnablePicPlayer(bool enabled) override { picPlayerEnabled = enabled; }
    double ScreenWidthTwips() const override { return screenWidthTwips; }
    double ScreenHeightTwips() const override { return screenHeightTwips; }
    void LockInput() override { locked = true; }
    void UnlockInput() override { locked = false; }
    void Pause(float) override {}
    void MessageBox(const std::string&, const std::string&, MessageIcon) override {}
    void ShowWinnerWindow(const std::string&, int) override {}
    void WaitForWinnerWindow() override {}
    Surface& GetSurface(SurfaceId id) override;
    std::string AskSaveFileName(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
        return {};
    }
    std::string AskOpenFileName(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
        return {};
    }
    void Announce(const std::string&) override {}
    // Ends the program by throwing ProgramEnded.
    void EndProgram() override;

private:
    const bool showsNothing_;
    // Indexed by SurfaceId.
    Surface* surfaces_[5];
    // Indexed by HandPanel. The rules set a caption a dozen times a round.
    std::string captions_[4];
    RasterSurface* rasterHand_ = nullptr;
};

// Thrown by EndProgram, so a test sees the program end.
struct ProgramEnded {};

// Surfaces with real pixels for a headless host, as the program's windows
// show them: for pixel checks and the redraw benchmark.
struct RasterSurfaces {
    // The play field's size in pixels; the strip runs along the same width.
    // The host's screen is as wide as the field.
    explicit RasterSurfaces(HeadlessHost& host, int fieldWidthPx = 640, int fieldHeightPx = 417);

    RasterSurface field;  // PicPlayField, pixels
    RasterSurface hand;   // PicPlayer, pixels; follows the width the rules give it
    RasterSurface strip;  // PicBoneyard, twips (15 to the pixel), 23 pixels high
    RasterSurface sample; // PicShowTheBone, pixels
};

} // namespace bw
