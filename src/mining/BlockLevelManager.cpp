#include "mining/BlockLevelManager.h"

#include "core/StandInCalls.h"

void BlockLevelManager::Awake() {
    if (Instance && Instance != this && Instance->IsAlive()) return;
    Instance = this;
}

void BlockLevelManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BlockLevelManager::BlockLevelHit(double damage, bool passiveHit, const std::string& blockTag) {
    StandInCalls::Record("BlockLevelManager.BlockLevelHit(" + std::to_string(damage) + (passiveHit ? ", passive" : "") +
                         (blockTag.empty() ? "" : ", " + blockTag) + ")");
}
