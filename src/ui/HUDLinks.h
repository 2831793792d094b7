#pragma once
// The HUD's calls into features that are built elsewhere: the pickaxe catalogue, the chest slots,
// prestige, the biome prices, the gear store rows, the browser and the
// subscriber look. Each call goes through here so that the HUD works, and can be tested, before
// those features exist; the stand-ins below say what each does until then. The hooks are plain
// functions that the features (or tests) replace; the events are raised by their owners.
#include <cstdint>
#include <functional>
#include <string>

#include "chests/ItemCost.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"

class GearStoreItem;

class HUDLinks {
public:
    // ---- pickaxes ----
    // Stand-ins: no pickaxe is upgradable; the purchase block is Dirt and the cost 0.
    static inline std::function<bool(Pickaxe)> IsUpgradableNow;
    static inline std::function<BlockIndex(Pickaxe)> GetPurchaseBlock;
    static inline std::function<int32_t(Pickaxe)> GetBlockCost;
    // Raised by the pickaxe catalogue after an upgrade finished / a pickaxe was equipped.
    static inline engine::Event<> PickaxeUpgraded{};
    static inline engine::Event<> PickaxeSwitched{};

    // ---- chests ----
    // Stand-in: no chest is ready.
    static inline std::function<int32_t()> GetNumReadyChests;
    static inline engine::Event<> OnChestReadyEvent{};
    static inline engine::Event<> OnChestOpenEvent{};

    // ---- prestige ----
    // Stand-in: prestige is never possible.
    static inline std::function<bool()> CanPrestige;
    static inline engine::Event<> PrestigeEvent{};

    // ---- biome prices ----
    static bool HasBiomeCost(Biomes biome);
    // Stand-in: the balance's base price, not yet raised for prestige levels.
    static ItemCost ScaledBiomeCost(Biomes biome, int32_t prestigeLevel);

    // ---- the legacy frame ----
    // The tap rectangle of the legacy frame (screen pixels, top-left origin). Stand-in: the mining
    // field's tap area when it is in the scene, else the middle of the screen, 0.8 of its width
    // and half its height.
    static engine::Rect TouchClickLocation();

    // ---- others ----
    // Stand-in: the gear store rows refresh themselves with their screens; nothing to do yet.
    static void UpdateGearStoreItem(GearStoreItem& item);
    // Stand-in: notes the address in the log (there is no browser to hand it to).
    static void OpenURL(const std::string& url);
    // The store's subscriber look; off until the store keeps a subscription.
    static inline std::function<bool()> SubscriberLookOn;
    static inline engine::Event<> SubscriberLookChanged{};

    // Calls with a stand-in answer when the hook is empty.
    static bool CallIsUpgradableNow(Pickaxe p);
    static BlockIndex CallGetPurchaseBlock(Pickaxe p);
    static int32_t CallGetBlockCost(Pickaxe p);
    static int32_t CallGetNumReadyChests();
    static bool CallCanPrestige();
    static bool CallSubscriberLookOn();

    static void ResetForTests();
};
