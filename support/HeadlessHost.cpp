// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadlessHost.h"

#include "board/Geometry.h"

#include <cmath>

namespace bw {

namespace {

// The strip and the hand as designed: a warm light orange.
constexpr Rgb DesignedBackground{255, 224, 192};

} // namespace

// Lists the surfaces in SurfaceId order, since GetSurface indexes surfaces_ by that id. Then seeds
// a rect for each control in HandControls, so ControlRect can read them back before the rules set
// any.
HeadlessHost::HeadlessHost(bool showsNothing)
    : showsNothing_(showsNothing), surfaces_{&none, &playField, &player, &boneyard, &showTheBone} {
    // The hand window as designed, toolbar shown, outer size as the rules set it.
    for (HandControl control : HandControls)
        rects[control] = DesignedRect(control);
}

// Only these four ids are replaced; the first entry keeps its NullSurface.
void HeadlessHost::UseRasterSurfaces(RasterSurface& field, RasterSurface& hand,
                                     RasterSurface& strip, RasterSurface& sample) {
    surfaces_[static_cast<int>(SurfaceId::PicPlayField)] = &field;
    surfaces_[static_cast<int>(SurfaceId::PicPlayer)] = &hand;
    surfaces_[static_cast<int>(SurfaceId::PicBoneyard)] = &strip;
    surfaces_[static_cast<int>(SurfaceId::PicShowTheBone)] = &sample;
    // Kept so SetControlRect can resize the hand's pixels when the rules give PicPlayer a new
    // size.
    rasterHand_ = &hand;
}

void HeadlessHost::SetStatus(int panel, const std::string& text) {
    // Panel numbers outside 1..4 are dropped: status[0] is never written.
    if (panel >= 1 && panel <= 4)
        status[panel] = text;
}

std::string HeadlessHost::Status(int panel) const {
    // Any panel outside 1..4 reads as an empty string rather than indexing past the array.
    return panel >= 1 && panel <= 4 ? status[panel] : std::string();
}

void HeadlessHost::SetCaption(HandPanel panel, const std::string& text) {
    captions_[static_cast<int>(panel)] = text;
}

std::string HeadlessHost::Caption(HandPanel panel) const {
    return captions_[static_cast<int>(panel)];
}

double HeadlessHost::HandWindowInnerWidth() const {
    // at() throws std::out_of_range if FrmPlayer has no rect.
    return rects.at(HandControl::FrmPlayer).Width;
}

RectTwips HeadlessHost::ControlRect(HandControl control) const {
    return rects.at(control);
}

void HeadlessHost::SetControlRect(HandControl control, const RectTwips& rect) {
    rects[control] = rect;
    if (control != HandControl::PicPlayer)
        return;
    // The NullSurface takes the exact fractional size, but the raster takes it rounded to whole
    // pixels. For example, if TwipsPerPixel is 15, a width of 3637 twips gives 242.47, so the
    // raster becomes 242 pixels wide.
    player.SetSize(rect.Width / TwipsPerPixel, rect.Height / TwipsPerPixel);
    if (rasterHand_ != nullptr)
        rasterHand_->Resize(static_cast<int>(std::lround(rect.Width / TwipsPerPixel)),
                            static_cast<int>(std::lround(rect.Height / TwipsPerPixel)));
}

Surface& HeadlessHost::GetSurface(SurfaceId id) {
    return *surfaces_[static_cast<int>(id)];
}

void HeadlessHost::EndProgram() {
    // Throwing unwinds straight out of the rules, so nothing after the end runs and a test can
    // catch ProgramEnded.
    throw ProgramEnded{};
}

// The strip alone works in twips, at 15 to the pixel. The host's screen width follows the field:
// 640 px gives 9600 twips.
RasterSurfaces::RasterSurfaces(HeadlessHost& host, int fieldWidthPx, int fieldHeightPx)
    : field(1.0, fieldWidthPx, fieldHeightPx),
      hand(1.0, static_cast<int>(NarrowHandWidthPx), static_cast<int>(HandSurfaceHeightPx)),
      strip(15.0, fieldWidthPx, 23), sample(1.0, 53, 84) {
    host.screenWidthTwips = fieldWidthPx * 15.0;
    field.SetBackColor(PaletteColor(PlayerSettings{}.PlayfieldColor));
    hand.SetBackColor(DesignedBackground);
    strip.SetBackColor(DesignedBackground);
    // Handed over last, once each raster has its background.
    host.UseRasterSurfaces(field, hand, strip, sample);
}

} // namespace bw
