// Stand-ins until saved games are written and read.
#include "store/SavedGame.h"

namespace bw {

void SaveGame(Game&) {}
void OpenGame(Game&) {}

} // namespace bw
