// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given to the saved-game reader either open to a game that saves
// and reads back to the same game, or are refused with a reason; nothing else.
#include "store/SavedGame.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bw::GameState running;
    const bw::SavedGameRead read = bw::ReadSavedGame(bytes, running);
    if (!read.game) {
        if (read.problem.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    const std::string again = bw::WriteSavedGame(read.game->state, read.game->hand);
    const bw::SavedGameRead reread = bw::ReadSavedGame(again, running);
    if (!reread.game)
        std::abort();
    if (bw::WriteSavedGame(reread.game->state, reread.game->hand) != again)
        std::abort();
    return 0;
}
