#include "state/GameData.h"

void GameData::updatePPS() {}

void GameData::touchPick() {}
void GameData::truePick() {}
void GameData::laserPick() {}

void GameData::EarnPicks(double newPicks) {
    if (newPicks > 0) currentPicks += newPicks;
}

void GameData::SpendPicks(double cost) { currentPicks -= cost; }

void GameData::recalculateDropChance(Struts::ItemType, int32_t, double&, double) {}
