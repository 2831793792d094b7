#pragma once
// The pickaxe catalogue and everything the game asks of it: one blueprint per pickaxe (built from
// the balance's numbers with the fixed pickaxe table laid over them), the rules that turn a
// blueprint and the player's level into damage, critical chance, rank, prices and upgrade tests,
// the player's pickaxes (unlocking, upgrading, equipping, favourites) and their pictures.
// Main thread only. The catalogue is built at first use and rebuilt whole whenever the balance or
// the special event changes; a blueprint kept across a rebuild is the old one.
//
// Sections: blueprint, catalogue, rules, the player's pickaxes, looks.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/Rarity.h"
#include "bosses/BossType.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "events/SpecialEvent.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"
#include "pickaxes/PickaxeDefinition.h"
#include "powers/SonoAudioTracks.h"
#include "state/OrderedMap.h"

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

// pickaxeStrTopRank (the damage and rank reference) is PickaxeReference's (PickaxeDefinition.h).
class PickaxeController : public PickaxeReference {
public:
    // ---- blueprint ----
    // Every fact about one pickaxe that is not the player's progress. Texts are localisation terms.
    class PickaxeBlueprint {
    public:
        explicit PickaxeBlueprint(Pickaxe p = Pickaxe::Wood);

        Pickaxe pickaxe;
        std::optional<std::string> description;  // absent until the table names it
        std::optional<std::string> lockedInfo;
        bool dropable = false;
        bool purchasable = false;
        BlockIndex currencyBlock{};
        int32_t blockCost = 0;
        int32_t dropTier = 0;
        int32_t strRank = 0;  // at level 1
        double baseDamage = 0.0;
        float critChance = 0.0f;  // at level 1, a fraction: 0.01 is 1 %
        float critChanceScalar = 0.01f;
        double critPicksBonusMultipler = 1.5;
        double critDamageBonusMultipler = 2.0;
        int32_t pickMultiplier = 1;
        std::string passivePowerText;
        std::string powerDescription = "PICKAXES/ONFIRE_POWERDESC";
        std::string powIconPath = "fire";
        bool isVanity = false;
        int32_t maxLevel;
        std::string designerName;
        bool specialTexture = false;
        bool specialGlowTexture = false;
        Biomes biomeAffinity{};
        bool seasonal = false;
        SpecialEvent season{};
        int32_t sortOrderIndex = 0;
        bool IsComingSoon = false;
        bool IsHidden = false;
        Rarity pickaxeRarity{};
        bool IsBossPickaxe = false;
        BossType bossType{};
    };

    // The entries of one build, in build order, and found by pickaxe without a search.
    class Catalogue {
    public:
        using Entry = std::shared_ptr<const PickaxeBlueprint>;
        const PickaxeBlueprint* find(Pickaxe p) const;
        std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
        std::vector<Entry>::const_iterator end() const { return entries_.end(); }
        size_t size() const { return entries_.size(); }
        void Add(Entry entry);

    private:
        std::vector<Entry> entries_;
        std::array<const PickaxeBlueprint*, 112> byValue_{};
    };

    // ---- catalogue ----
    static constexpr int32_t pickaxeGlowStart = 9;  // the last level without a glow
    static constexpr std::array<int32_t, 11> critLevelMap = {1, 2, 5, 10, 20, 40, 60, 80, 100, 200, 500};
    static const std::array<Pickaxe, 112> PickaxeRenderOrder;
    static const std::array<engine::Color, 7> pickaxeGlowTiers;
    static constexpr float pickaxeGlowMaxAlpha = 0.5f;
    static constexpr float pickaxeGlowAniDuration = 1.5f;
    static constexpr const char* imgPath = "Textures/Pickaxes/pickaxe_";
    static constexpr const char* powIconImgPath = "Textures/Pickaxes/PowerIcons/";

    // The equipped pickaxe; setActivePickaxe is its one gate in play.
    static inline Pickaxe ActivePickaxe = Pickaxe::Wood;
    // The music pickaxe's tracks the player has heard, each once, in the order first heard (saved).
    static inline std::vector<SonoAudioTrackIds::SonoAudioTracks> SonosTracksHeard{};
    // The favourite pickaxes (only true values); the save keeps their keys in this order.
    static inline OrderedMap<Pickaxe, bool> PickaxesFavorited{};
    // Raised after an upgrade has finished / after a pickaxe was equipped.
    static inline engine::Event<> PickaxeUpgraded{};
    // Moves on whenever an unlock, an upgrade or a new catalogue may change what can be upgraded
    // and for how much, so that a check kept from before knows it is out of date.
    static inline uint32_t ProgressVersion = 0;
    static inline engine::Event<> PickaxeSwitched{};

    // The catalogue in force; built at first use.
    static const Catalogue& pLevels();
    // Rebuilds it from the balance in force and the special event running now. A balance that
    // lacks a pickaxe leaves the catalogue in force, with a logged error.
    static void UpdatePickaxeStats();
    // Wood's base damage in the catalogue in force.
    static double baseDamage();

    // One field of a pickaxe's entry (a value that names no pickaxe reads as a blank blueprint).
    static const PickaxeBlueprint& GetBlueprint(Pickaxe p);
    static Rarity GetRarity(Pickaxe p) { return GetBlueprint(p).pickaxeRarity; }
    static Biomes GetBiomeAffinity(Pickaxe p) { return GetBlueprint(p).biomeAffinity; }
    static SpecialEvent GetSeason(Pickaxe p) { return GetBlueprint(p).season; }
    static bool isSeasonal(Pickaxe p) { return GetBlueprint(p).seasonal; }
    static bool IsBossPickaxe(Pickaxe p) { return GetBlueprint(p).IsBossPickaxe; }
    static bool isVanity(Pickaxe p) { return GetBlueprint(p).isVanity; }
    static bool GetVanityInfo(Pickaxe p) { return GetBlueprint(p).isVanity; }
    static bool HasSpecialTexture(Pickaxe p) { return GetBlueprint(p).specialTexture; }
    static bool HasSpecialGlowTexture(Pickaxe p) { return GetBlueprint(p).specialGlowTexture; }
    static bool IsPurchasable(Pickaxe p) { return GetBlueprint(p).purchasable; }
    static bool GetIsComingSoon(Pickaxe p) { return GetBlueprint(p).IsComingSoon; }
    static bool GetIsHidden(Pickaxe p) { return GetBlueprint(p).IsHidden; }
    static const std::string& GetDesignerName(Pickaxe p) { return GetBlueprint(p).designerName; }
    static int32_t GetRenderOder(Pickaxe p) { return GetBlueprint(p).sortOrderIndex; }
    static double GetCritPicksBonus(Pickaxe p) { return GetBlueprint(p).critPicksBonusMultipler; }
    static double GetCritDamageBonus(Pickaxe p) { return GetBlueprint(p).critDamageBonusMultipler; }
    static int32_t GetPickMult(Pickaxe p) { return GetBlueprint(p).pickMultiplier; }
    static bool IsAnUpgradablePickaxe(Pickaxe p) { return GetBlueprint(p).maxLevel > 1; }
    // -1 for a pickaxe the catalogue has no entry for.
    static int32_t GetDropTier(Pickaxe p);

    // Texts in the current language.
    static std::string GetName(Pickaxe p);
    static std::string GetFlavorText(Pickaxe p);
    static std::string GetPassivePowerText(Pickaxe p);
    static std::string GetPickaxePowerText(Pickaxe p);
    static std::string GetLockedInfo(Pickaxe p);

    // A boss pickaxe whose soul block no boss of the current rotation rewards: it cannot be earned now.
    static bool GetIsDisabledBoss(Pickaxe p);

    static void SignalPickaxeUpgradeEvent();
    static void SignalPickaxeSwitchEvent();

    // ---- rules ----
    // Damage, critical chance (a fraction) and strength rank at the player's level of the pickaxe,
    // and at a given level. A vanity pickaxe answers with the stats pickaxe of the level.
    static double GetDamage(Pickaxe p);
    static double _getDamage(Pickaxe p, int32_t level);
    static float GetCritChance(Pickaxe p);
    static float _getCritChance(Pickaxe p, int32_t level);
    static int32_t GetStrRank(Pickaxe p);
    static int32_t _getStrRank(Pickaxe p, int32_t level);
    // The pickaxe whose stats a vanity pickaxe borrows at `level`: among the owned pickaxes with
    // stats of their own that reach the level, the one of highest rank (the first in catalogue
    // order on a tie), the level falling back one at a time until one qualifies. Writes the level
    // found back; Wood, with the level unchanged, when none qualifies at level 1.
    static Pickaxe _getVanityStatsPickaxeForLevel(int32_t& level);

    // The strength and critical texts ("36", "2.5%"), green for a vanity pickaxe.
    static void GetStrAndCritStrings(Pickaxe p, std::string& strength, std::string& critical);
    static void GetNextLvlStrAndCritStrings(Pickaxe p, std::string& strength, std::string& critical);
    static void _getStrCritStrings(Pickaxe p, int32_t level, std::string& strength, std::string& critical);
    static std::string _getCritString(Pickaxe p, int32_t level);

    // The owned pickaxe with stats of its own of the highest rank; Wood when none. Cached.
    static Pickaxe GetBestPickaxe();
    static Pickaxe CachedBestPick();
    static double GetMaxDamage();
    // The highest level among the owned pickaxes with stats of their own; 0 when none.
    static int32_t _getMaxLevelPickaxeLevel();

    static bool IsUpgradableNow(Pickaxe p);
    static bool IsUpgradableToLevel(Pickaxe p, int32_t level);
    static bool VanityPickUpgradeCheck(Pickaxe p);
    static bool IsMaxLevel(Pickaxe p);

    // The block paid to buy the pickaxe and per upgrade level, and how many.
    static BlockIndex GetPurchaseBlock(Pickaxe p);
    static int32_t GetBlockCost(Pickaxe p);
    static bool IsAffordable(Pickaxe p);
    static bool CanUpgradeWithPicks(Pickaxe p);
    // The picks price of the next level; +infinity for a pickaxe not upgraded with picks.
    static double PickUpgradeCost(Pickaxe p);
    static double _pickUpgradeCost(Pickaxe p, int32_t level);

    // Lists and completeness tests, in catalogue order.
    static std::vector<Pickaxe> GetDropables();
    static std::vector<Pickaxe> GetUpgradables();
    static bool HasUnlockedADropablePickaxe();
    static bool AllBiomePickaxesUnlocked();
    static bool AllStorePickaxesUnlocked();
    static bool AllNormalChestPickaxesUnlocked();
    static bool AllDroppablePickaxesUnlocked();

    // ---- the player's pickaxes ----
    // The player's level of the pickaxe: 0 while locked, and for a value the levels do not hold.
    static int32_t GetLevel(Pickaxe p);
    static bool IsUnlocked(Pickaxe p) { return GetLevel(p) > 0; }
    static bool IsLocked(Pickaxe p) { return !IsUnlocked(p); }
    // Owns the pickaxe; with prestigeBump it arrives at (at least) the level of the player's best
    // pickaxe with stats of its own. Levels never go down.
    static void UnlockPickaxe(Pickaxe p, bool prestigeBump);
    // Raises the level when the pickaxe may take a level now (the payers test the target first).
    static void UpgradePickaxe(Pickaxe p, int32_t numOfLevels, bool updateTextureNow);
    // Equips an owned pickaxe that is not coming soon and recomputes the hit values; false when refused.
    static bool setActivePickaxe(Pickaxe p);
    static bool IsFavorited(Pickaxe p);
    static void FavoritePickaxe(Pickaxe p);
    static void UnFavoritePickaxe(Pickaxe p);
    // Favourites every pickaxe of a saved list, in order, over what is already there.
    static void DeserializeFavoritePickaxeList(const std::vector<Pickaxe>& favourites);

    // ---- looks ----
    // The picture cache of every pickaxe, menu pictures at the player's levels.
    static inline std::map<Pickaxe, std::shared_ptr<engine::Sprite>> PickaxeSprites{};
    // Menu pictures of the pickaxes with a special texture.
    static inline std::map<Pickaxe, std::shared_ptr<engine::Sprite>> PickaxeSpecialGUISprites{};
    // Power icons by path: textures (an absent one too), sprites (only found ones).
    static inline std::map<std::string, std::shared_ptr<engine::Texture2D>> PickaxePowTextures{};
    static inline std::map<std::string, std::shared_ptr<engine::Sprite>> PickaxePowSprites{};
    // The strength and critical symbols ("Textures/GUI/str-icon", "Textures/GUI/crit-icon").
    static std::shared_ptr<engine::Texture2D> PickaxeStrIcon();
    static std::shared_ptr<engine::Texture2D> PickaxeCritIcon();

    static void PreCachePickaxeSprites();
    // The path of the picture LoadSprite gives (the images of the screens name pictures by path).
    static std::string PicturePath(Pickaxe p, std::optional<int32_t> level, bool gui);
    // The picture at a level (the player's level when absent); never cached. A missing menu
    // picture falls back to the plain one.
    static std::shared_ptr<engine::Sprite> LoadSprite(Pickaxe p, std::optional<int32_t> level, bool gui);
    static std::shared_ptr<engine::Texture2D> LoadTexture(Pickaxe p, std::optional<int32_t> level, bool gui);
    static std::shared_ptr<engine::Sprite> GetPickaxeSprite(Pickaxe p, bool fresh, bool gui);
    static std::shared_ptr<engine::Texture2D> GetPickaxeTexture(Pickaxe p, bool fresh, bool gui);
    // The model's texture, loaded afresh.
    static std::shared_ptr<engine::Texture2D> GetModelImage(Pickaxe p);
    // The path of that texture, which the model's material names.
    static std::string ModelImagePath(Pickaxe p) { return PicturePath(p, std::nullopt, false); }
    // The picture level 1 to 9 of a level: the level up to 9, else level mod 9 with 0 read as 9.
    static int32_t GetWrapAroundLevelForGlow(int32_t level);
    static bool HasGlow(Pickaxe p);
    static engine::Color GetGlowColor(Pickaxe p);
    // The glow of a pickaxe at a level: white up to 9, else the tier of its block of nine levels.
    static engine::Color GlowColorForLevel(int32_t level);
    static std::string PowIconPath(Pickaxe p, bool outline);
    static std::shared_ptr<engine::Texture2D> GetPowIcon(Pickaxe p, bool outline);
    static std::shared_ptr<engine::Sprite> GetPowIconSprite(Pickaxe p, bool outline);

    // A fresh process's catalogue and state, no subscribers.
    static void ResetForTests();

private:
    static inline std::optional<Pickaxe> _cachedBestPick{};
};
