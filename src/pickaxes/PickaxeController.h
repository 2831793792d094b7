#pragma once
// The pickaxe catalogue as far as hit values and the HUD need it: the equipped pickaxe and the
// blueprint of each pickaxe. Not built yet (stand-ins): levels, upgrades, unlocks and the live
// definitions with their powers and currencies come with the pickaxes; until then a pickaxe's
// damage and critical chance are its blueprint's, and upgrades are only answered about.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"
#include "powers/SonoPickaxeScript.h"
#include "state/OrderedMap.h"
#include "pickaxes/PickaxePowerController.h"  // the power state the hit values read

class PickaxeController {
public:
    // One pickaxe's definition. The game balance sets and writes only pickaxe, blockCost,
    // dropTier, baseDamage and critChance.
    class PickaxeBlueprint {
    public:
        explicit PickaxeBlueprint(Pickaxe p = Pickaxe::Wood) : pickaxe(p) {}

        Pickaxe pickaxe;
        int32_t blockCost = 0;
        int32_t dropTier = 0;
        double baseDamage = 0.0;
        float critChance = 0.0f;        // a fraction: 0.01 is 1 %
        float critChanceScalar = 0.01f;
        double critPicksMultiplier = 1.5;
        double critDamageMultiplier = 2.0;
        int32_t pickMultiplier = 1;
        std::string powerTextKey = "PICKAXES/ONFIRE_POWERDESC";
        std::string powerIcon = "fire";
    };

    static inline Pickaxe ActivePickaxe = Pickaxe::Wood;
    // The music pickaxe's tracks the player has heard, each once, in the order first heard (saved).
    static inline std::vector<SonoPickaxeScript::SonoAudioTracks> SonosTracksHeard{};
    // The favourite pickaxes; the save keeps their keys in the collection's order.
    static inline OrderedMap<Pickaxe, bool> PickaxesFavorited{};
    static void DeserializeFavoritePickaxeList(const std::vector<Pickaxe>& favourites);

    // ---- looks ----
    // Pictures: imgPath + lower-case name + "_" + texture level (1 to 9) [+ "_gui" for a menu picture].
    static constexpr const char* imgPath = "Textures/Pickaxes/pickaxe_";
    // The last level without a glow; the level textures repeat in blocks of nine above it.
    static constexpr int32_t pickaxeGlowStart = 9;
    static const std::array<engine::Color, 7> pickaxeGlowTiers;
    // The level itself up to 9, else level mod 9 with 0 read as 9 (10 gives 1, 18 gives 9).
    static int32_t GetWrapAroundLevelForGlow(int32_t level);
    // The glow of a pickaxe at that level: opaque white up to 9, else the tier of its block of
    // nine levels (10 to 18 tier 1, ..., 64 to 72 tier 0 again).
    static engine::Color GlowColorForLevel(int32_t level);
    // The Wood pickaxe's base damage.
    static double baseDamage();

    static double GetDamage(Pickaxe p);
    static float GetCritChance(Pickaxe p);
    static double GetCritDamageBonus(Pickaxe p);
    static double GetCritPicksBonus(Pickaxe p);
    static int32_t GetPickMult(Pickaxe p);
    // Rebuilds the live definitions from the balance in force.
    static void UpdatePickaxeStats();

    // ---- upgrades ----
    // Whether the pickaxe can take its next level now: owned, and its level below its cap (the
    // prestige level + 1). The catalogue's rules for vanity pickaxes are not built yet.
    static bool IsUpgradableNow(Pickaxe p);
    // The block paid for the pickaxe's next level: its live definition's currency.
    static BlockIndex GetPurchaseBlock(Pickaxe p);
    // Blocks per purchase or upgrade step: the blueprint's price.
    static int32_t GetBlockCost(Pickaxe p);
    // The currency of each pickaxe, as the catalogue will give it; Dirt for a pickaxe not listed.
    static inline std::map<Pickaxe, BlockIndex> purchaseBlocks{};

    // Raised after an upgrade has finished / after a pickaxe was equipped.
    static inline engine::Event<> PickaxeUpgraded{};
    static inline engine::Event<> PickaxeSwitched{};

    static void ResetForTests();
};
