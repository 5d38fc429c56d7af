// Stand-ins until the computer plays and rounds are scored for real.
#include "opponent/ComputerTurn.h"
#include "opponent/RoundEnd.h"

namespace bw {

// Hands the turn straight back to the player without placing a domino; a status other than the
// computer's turn is left as it is.
void ComputerTurn(Game& game) {
    if (game.state.GameStatus == StatusComputerTurn)
        game.state.GameStatus = StatusPlayerTurn;
}
void PlayLeftByFirstHalf(Game&) {}
void PlayLeftBySecondHalf(Game&) {}
void PlayRightByFirstHalf(Game&) {}
void PlayRightBySecondHalf(Game&) {}
void CheckRoundEnd(Game&) {}
void GameOver(Game&) {}
// The text and width are kept in the state as well as shown, and the call returns only once
// WaitForWinnerWindow does.
void AnnounceResult(Game& game, const std::string& text, int width) {
    game.state.WinnerMessage = text;
    game.state.WinnerMessageWidth = static_cast<int16_t>(width);
    game.host.ShowWinnerWindow(text, width);
    game.host.WaitForWinnerWindow();
}

} // namespace bw
