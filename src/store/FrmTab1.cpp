// Stand-in until the game-conditions dialog is built.
#include "store/FrmTab1.h"

namespace bw {

void ShowConditionsDialog(Game&) {}

} // namespace bw
