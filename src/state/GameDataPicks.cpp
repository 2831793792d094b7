#include "state/GameData.h"

// Picks per second are not computed yet: gear, items and treasures earn nothing so far, and the
// stats that bend the income only announce their change here.
void GameData::updatePPS() {}
