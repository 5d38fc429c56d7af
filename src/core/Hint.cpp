// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Hint.h"

#include "board/Board.h"
#include "board/Text.h"
#include "core/Matching.h"
#include "core/PlayerTurn.h"
#include "render/Views.h"

namespace bw {

namespace {

bool OnLine(const GameState& s) {
    return s.GameStatus == StatusPlayerTurn && !s.RoundEnding && s.DominoLeftCount > 0;
}

bool AnyFits(const GameState& s) {
    return HandFitsLine(s.PlayerDominos, s.PlayerCount, s.LeftEnd(), s.RightEnd());
}

bool CanStillDraw(const GameState& s) {
    return BoneyardHasDomino(s) && s.PlayerCount < HandLimit;
}

const char* EndsWords(EndsFitted ends) {
    switch (ends) {
    case FitsLeft:
        return "the left end";
    case FitsRight:
        return "the right end";
    case FitsBoth:
        return "either end";
    case FitsNeither:
        break;
    }
    return "";
}

bool ShowsAdvice(const Game& game) {
    const GameState& s = game.state;
    const std::string shown = game.host.Status(1);
    return shown == s.PlayerName + DrawAdvice || shown == s.PlayerName + CantPlayAdvice;
}

} // namespace

bool CanHint(const Game& game) {
    return OnLine(game.state) && game.pausing == 0;
}

std::string StuckAdvice(const GameState& s) {
    if (!OnLine(s) || AnyFits(s))
        return {};
    return s.PlayerName + (CanStillDraw(s) ? DrawAdvice : CantPlayAdvice);
}

std::string HintText(const GameState& s) {
    if (!OnLine(s))
        return {};
    std::string text;
    for (int i = 1; i <= s.PlayerCount; ++i) {
        const EndsFitted ends = EndsFittedBy(s, i);
        if (ends == FitsNeither)
            continue;
        text += text.empty() ? "Hint: " : "; ";
        text += "domino " + Str(i) + ", " +
                DominoText(s.PlayerDominos[1][i], s.PlayerDominos[2][i]) + ", fits " +
                EndsWords(ends);
    }
    if (text.empty())
        return StuckAdvice(s);
    return text + ".";
}

void ShowHint(Game& game) {
    if (!CanHint(game))
        return;
    const GameState& s = game.state;
    const std::string advice = StuckAdvice(s);
    if (!advice.empty()) {
        // A new prompt is said as it shows; advice already standing is said
        // again, since the player asked.
        if (game.host.Status(1) == advice)
            game.host.Announce(advice);
        else
            SetStatus(game, 1, advice);
        return;
    }
    game.hintShown = true;
    PaintHintMarks(game);
    game.host.Announce(HintText(s));
}

void AdviseIfStuck(Game& game) {
    if (!CanHint(game))
        return;
    // Whatever the prompt says (to click a domino, to select one after a game
    // was opened, that the computer cannot play or is thinking), with nothing
    // that fits it cannot be obeyed.
    const std::string advice = StuckAdvice(game.state);
    if (advice.empty() || game.host.Status(1) == advice)
        return;
    SetStatus(game, 1, advice);
}

void RefreshAdvice(Game& game) {
    // A host no one watches shows no advice to refresh.
    if (game.unwatched || !ShowsAdvice(game))
        return;
    const GameState& s = game.state;
    const std::string advice = StuckAdvice(s);
    const std::string now = advice.empty() ? YourTurnPrompt(s.PlayerName) : advice;
    if (now == game.host.Status(1))
        return;
    SetStatus(game, 1, now);
}

} // namespace bw
