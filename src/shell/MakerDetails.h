// SPDX-License-Identifier: GPL-3.0-or-later
// Who made the game, as the about box shows it: the name is the game's own,
// the e-mail and web lines come from the build settings. The texts are kept as
// character codes and put together at run time, so they do not stand in the
// program as plain text.
#pragma once

#include <span>
#include <string>

namespace bw {

struct MakerDetails {
    std::string Name;
    std::string EMail;
    std::string WebPage;
};

// The text whose characters have these codes.
std::string FromCharacterCodes(std::span<const int> codes);
// Built once at start-up, when the hand window loads.
MakerDetails BuildMakerDetails();
// The phrase after the title in the about box's first line, built when the
// about box loads.
std::string BuildCreditPhrase();

} // namespace bw
