/*
 * Answers the HUD's questions from the balance, the scene or a replaceable hook, with a fixed
 * fallback when that source has nothing. Hooks and events are static, so they outlast a scene
 * until they are replaced or reset.
 */
#include "ui/HUDLinks.h"

#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "items/GearStoreItem.h"
#include "mining/TapClickArea.h"
#include "state/GameBalance.h"
#include "state/GameData.h"

bool HUDLinks::HasBiomeCost(Biomes biome) {
    const auto& costs = GameBalance::gameBalance->BiomeCost;
    return costs.find(biome) != costs.end();
}

// A biome without a price gets a default ItemCost; HasBiomeCost tells the two apart. Both need
// gameBalance to be set.
ItemCost HUDLinks::ScaledBiomeCost(Biomes biome, int32_t) {
    const auto& costs = GameBalance::gameBalance->BiomeCost;
    auto it = costs.find(biome);
    return it == costs.end() ? ItemCost{} : it->second;
}

engine::Rect HUDLinks::TouchClickLocation() {
    if (TapClickArea::s_instance) return TapClickArea::s_instance->area;
    // A 1000 by 2000 screen gives x 100, y 500, width 800, height 1000, centred both ways.
    const auto w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    return {0.1f * w, 0.25f * h, 0.8f * w, 0.5f * h};
}

void HUDLinks::UpdateGearStoreItem(GearStoreItem&) {}

void HUDLinks::OpenURL(const std::string& url) { engine::Debug::Log("Open in the browser: " + url); }

// Calling an empty std::function throws, so each wrapper tests its hook first.
bool HUDLinks::CallIsUpgradableNow(Pickaxe p) { return IsUpgradableNow && IsUpgradableNow(p); }
BlockIndex HUDLinks::CallGetPurchaseBlock(Pickaxe p) { return GetPurchaseBlock ? GetPurchaseBlock(p) : BlockIndex::Dirt; }
int32_t HUDLinks::CallGetBlockCost(Pickaxe p) { return GetBlockCost ? GetBlockCost(p) : 0; }
int32_t HUDLinks::CallGetNumReadyChests() { return GetNumReadyChests ? GetNumReadyChests() : 0; }
bool HUDLinks::CallCanPrestige() { return CanPrestige && CanPrestige(); }
bool HUDLinks::CallSubscriberLookOn() { return SubscriberLookOn && SubscriberLookOn(); }

// A hook or event added to the class belongs here too, or it carries over into the next test.
void HUDLinks::ResetForTests() {
    IsUpgradableNow = nullptr;
    GetPurchaseBlock = nullptr;
    GetBlockCost = nullptr;
    GetNumReadyChests = nullptr;
    CanPrestige = nullptr;
    SubscriberLookOn = nullptr;
    for (auto* e : {&PickaxeUpgraded, &PickaxeSwitched, &OnChestReadyEvent, &OnChestOpenEvent, &PrestigeEvent,
                    &SubscriberLookChanged})
        e->Clear();
}
