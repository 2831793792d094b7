/*
 * Switches a marker object on or off by what the player can afford at this moment. Enabling, an
 * added or spent block and, some frames later, a finished load all lead to CheckToSetTargetActive.
 * Nothing is cached between calls: the shared lists of GameData and PickaxeController are read
 * afresh, and the first gear item or pickaxe that qualifies ends the search. Listening starts in
 * OnEnable and ends only in OnDestroy, so a disabled component still updates its target.
 */
#include "store/StoreItemAvailablePip.h"

#include <algorithm>

#include "items/GearStoreItem.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "save/SaveSystem.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"

using namespace engine;

namespace {

bool StorePipBiomeOpen(Biomes b) {
    const auto i = static_cast<size_t>(EnumToInt(b));
    // A biome beyond the end of the list counts as closed; a negative value turns into a huge
    // index and is closed too.
    return i < GameData::biomesUnlocked.size() && GameData::biomesUnlocked[i];
}

// The biome of its affinity is open, or the one before it (never below the first), or it is one
// of the special biomes outside the main road.
bool StorePipBiomeWithinReach(Biomes affinity) {
    if (affinity == Biomes::Wasteland || affinity == Biomes::Sky || affinity == Biomes::RudaviduvOrav || affinity == Biomes::Lucky)
        return true;
    // Affinity 3 also accepts biome 2, while affinity 0 is clamped to 0 and so tests itself twice.
    const int32_t before = std::max(0, EnumToInt(affinity) - 1);
    return StorePipBiomeOpen(affinity) || StorePipBiomeOpen(static_cast<Biomes>(before));
}

} // namespace

void StoreItemAvailablePip::OnEnable() {
    Subscribe(true);
    CheckToSetTargetActive();
}

void StoreItemAvailablePip::OnDestroy() { Subscribe(false); }

void StoreItemAvailablePip::Subscribe(bool on) {
    const Delegate<void(BlockIndex, int32_t)> added(this, &StoreItemAvailablePip::OnBlockAdded);
    const Action spent(this, &StoreItemAvailablePip::CheckToSetTargetActive), loaded(this, &StoreItemAvailablePip::OnLoaded);
    // Removing first keeps one registration each, however often OnEnable runs.
    GameData::BlockAddedEvent.Remove(added);
    GameData::OnBlockSpentEvent.Remove(spent);
    SaveSystem::LoadCompletedEvent.Remove(loaded);
    if (!on) return;
    GameData::BlockAddedEvent.Add(added);
    GameData::OnBlockSpentEvent.Add(spent);
    SaveSystem::LoadCompletedEvent.Add(loaded);
}

void StoreItemAvailablePip::OnLoaded() { StartCoroutine(CheckAfterLoad()); }

Routine StoreItemAvailablePip::CheckAfterLoad() {
    for (int i = 0; i < kFramesAfterLoad; ++i) co_await NextFrame{};
    CheckToSetTargetActive();
}

void StoreItemAvailablePip::CheckToSetTargetActive() {
    GameObject* target = targetObject.get();
    if (!target) return;
    const bool show = (useGearBuy && CheckGear()) || (usePickaxeBuy && CheckPickaxes());
    if (target->activeSelf() != show) target->SetActive(show);
}

bool StoreItemAvailablePip::CheckGear() {
    for (const auto& item : GameData::GearStoreItemList)
        if (item && item->iCost && item->affordable() && !item->RunicPriced() && !item->skipped) return true;
    return false;
}

bool StoreItemAvailablePip::CheckPickaxes() {
    for (Pickaxe p : PickaxeController::PickaxeRenderOrder) {
        if (PickaxeController::IsUnlocked(p) || !PickaxeController::IsPurchasable(p) || PickaxeController::GetIsHidden(p) ||
            PickaxeController::GetIsComingSoon(p))
            continue;
        const BlockIndex block = PickaxeController::GetPurchaseBlock(p);
        if (block == BlockIndex::Runic) continue;
        const auto i = static_cast<size_t>(EnumIndexOf(block));
        // A block without an inventory slot counts as none held.
        const int32_t held = i < GameData::activeBlockInventory.size() ? GameData::activeBlockInventory[i] : 0;
        if (held < PickaxeController::GetBlockCost(p)) continue;
        if (StorePipBiomeWithinReach(PickaxeController::GetBiomeAffinity(p))) return true;
    }
    return false;
}
