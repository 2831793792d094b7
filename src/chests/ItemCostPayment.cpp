// Paying a price, which reaches the currencies' counters (items/) and the sound of a refusal: in
// a file of its own, so that the price itself (ItemCost.cpp) stays a unit the balance can hold.
#include "chests/ItemCost.h"

#include "core/AudioManager.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "state/GameDataInventory.h"

bool ItemCost::AttemptPurchase() {
    switch (currencyBlock) {
    case BlockIndex::ArtifactDust: return ArtifactDust::Spend(cost);
    case BlockIndex::EnderPearl: return EnderPearls::Spend(cost, "itemcost");
    case BlockIndex::Runic: return RunicDust::Spend(cost, "itemcost");
    default: break;
    }
    if (cost < 0 || GameData::GetBlockCount(currencyBlock) < cost) {
        AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
        return false;
    }
    GameData::RemoveBlockFromInventory(currencyBlock, cost);
    return true;
}
