// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Settings.h"

#include <algorithm>

namespace bw {

// Every row's default is written over the member initialisers; PlayAtMasterLevel has no row and
// keeps its initial False.
PlayerSettings::PlayerSettings() {
    for (const SettingDescriptor& d : SettingDescriptors)
        SetDefault(d, *this);
}

double SettingValue(const SettingDescriptor& d, const PlayerSettings& s) {
    // Through a float, the 0.6 default reads back as about 0.6000000238.
    return d.Kind == SettingKind::Delay ? static_cast<double>(s.*d.Seconds)
                                        : static_cast<double>(s.*d.Word);
}

void SetSettingValue(const SettingDescriptor& d, PlayerSettings& s, double value) {
    // No range check here: a Word value is truncated towards zero, 2.7 giving 2; HoldsAllowedValue
    // is what tells an allowed value.
    if (d.Kind == SettingKind::Delay)
        s.*d.Seconds = static_cast<float>(value);
    else
        s.*d.Word = static_cast<int16_t>(value);
}

bool HoldsAllowedValue(const SettingDescriptor& d, const PlayerSettings& s) {
    switch (d.Kind) {
    case SettingKind::Truth:
        return IsTruthValue(s.*d.Word);
    case SettingKind::Whole:
        // Choices win over the range: GameScore 150 is refused though it lies between 0 and 400.
        if (!d.Choices.empty())
            return std::ranges::find(d.Choices, s.*d.Word) != d.Choices.end();
        return s.*d.Word >= d.Min && s.*d.Word <= d.Max;
    case SettingKind::Delay:
        // Not a number is outside the range, as is either infinity.
        return s.*d.Seconds >= static_cast<float>(d.Min) &&
               s.*d.Seconds <= static_cast<float>(d.Max);
    }
    // Reached only by a SettingKind outside the three listed.
    return false;
}

void CopySetting(const SettingDescriptor& d, const PlayerSettings& from, PlayerSettings& to) {
    if (d.Kind == SettingKind::Delay)
        to.*d.Seconds = from.*d.Seconds;
    else
        to.*d.Word = from.*d.Word;
}

void SetDefault(const SettingDescriptor& d, PlayerSettings& s) {
    SetSettingValue(d, s, d.Default);
}

} // namespace bw
