// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a round and of a game: scoring, the result texts and the next
// round.
#pragma once

#include "board/Game.h"

#include <string>

namespace bw {

void CheckRoundEnd(Game& game);
// Which side reached the target score in the round just ended.
enum class GameWinner { Player, Computer };
// Announces the game the winner has just won and opens the next one. The
// winner is the side whose points reached the target in this round, whatever
// the other side's points say; the caller has counted the game already.
void GameOver(Game& game, GameWinner winner);
// Shows the text in the result window and returns once it is closed.
void AnnounceResult(Game& game, const std::string& text, int width);
} // namespace bw
