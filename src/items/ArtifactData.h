#pragma once
// One artifact. Only its seed, power level, roll version, state and two flags are kept; its icon,
// name and boosts are rolled again from the seed every time it is made, loaded, upgraded or
// rerolled, so the same seed, level and version give the same artifact on every device and in
// every later build. Held by ArtifactController's list. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "abilities/AbilityType.h"
#include "abilities/Rarity.h"
#include "abilities/SkillType.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "items/SeededRandom.h"
#include "state/OrderedMap.h"

// One boost of an artifact: boost levels of a skill or of an ability.
template <class T>
struct ArtifactBoostData {
    T boostType{};
    int32_t amount = 0;
    bool operator==(const ArtifactBoostData&) const = default;
};

// An entry of the display list the rolls pick icon and name from.
struct ArtifactDisplayData {
    std::string icon;  // sprite path
    std::string localizeNameKey;
};

// The fixed pools the rolls draw from, in the order every stored artifact was rolled with.
struct ArtifactRollConstants {
    struct RarityEntry {
        AbilityType ability;
        Rarity rarity;
    };
    static const std::vector<AbilityType> abilityV3, abilityV3_7;
    static const std::vector<SkillType> skillV3, skillV420, skillV5;
    static const std::vector<RarityEntry> abilityV3Rarity, abilityV3_7Rarity;
};

class ArtifactData {
public:
    static constexpr const char* TAB_ARTIFACT = "ARTIFACT/";
    static constexpr int32_t CURR_CREATION_VERSION = 6;
    static constexpr int32_t STATE_INACTIVE = 0;
    static constexpr int32_t STATE_ACTIVE = 1;
    static constexpr int32_t POWER_LEVEL_COMMON = 5;
    static constexpr int32_t POWER_LEVEL_UNCOMMON = 10;
    static constexpr int32_t POWER_LEVEL_RARE = 20;
    // A skill or ability redrawn this often is taken as it stands.
    static constexpr int32_t kMaxRedraws = 26;

    int32_t originalListIndex = -1;  // the position before the latest sort; only the sort reads it
    int32_t basePowerLevel = 0;
    int32_t currState = STATE_INACTIVE;
    int32_t randomSeedValue = 0;
    int32_t creationVersion = CURR_CREATION_VERSION;
    std::string artifactIcon;
    std::string artifactNameKey;
    bool isNew = false;
    bool isLocked = false;
    engine::Event<> OnArtifactChange;

    ArtifactData();
    ArtifactData(const ArtifactData&) = delete;
    ArtifactData& operator=(const ArtifactData&) = delete;

    // Grants the level-25 achievement above 24, also for a level from a save or a chest. No roll.
    void SetBasePowerLevel(int32_t p_level);
    // Icon, name and boosts from the seed under the current version and level; the caller sets
    // those first.
    void RollArtifactStats(int32_t seed);
    // Pay in artifact dust; false, changing nothing, when it is short.
    bool TryUpgradeLevel();
    bool TryRerollStats();
    // A new seed under the current roll rules; level, state and flags stay.
    void RerollArtifactStats();

    int32_t UpgradeDustCost() const;
    int32_t RerollDustCost() const;
    int32_t TrashDustGain() const;
    Rarity GetRarity() const;
    std::string GetRarityString() const;
    engine::Color GetRarityColor() const;

    const OrderedMap<SkillType, int32_t>& skillBoostDict() const { return m_skillBoostDict; }
    const std::vector<ArtifactBoostData<SkillType>>& skillBoostList() const { return m_skillBoostList; }
    const OrderedMap<AbilityType, int32_t>& abilityBoost() const { return m_abilityBoostDict; }
    const std::vector<ArtifactBoostData<AbilityType>>& abilityBoostList() const { return m_abiltyBoostList; }

    // A new seed in [0, 2^31 - 1) from the engine's unseeded generator.
    static int32_t NewSeed();

private:
    void SkillDraw(const std::vector<SkillType>& pool);
    void AbilityDraw(const std::vector<AbilityType>& pool, const std::vector<ArtifactRollConstants::RarityEntry>& rarities,
                     int32_t filterLevel);

    OrderedMap<SkillType, int32_t> m_skillBoostDict;
    std::vector<ArtifactBoostData<SkillType>> m_skillBoostList;
    OrderedMap<AbilityType, int32_t> m_abilityBoostDict;
    std::vector<ArtifactBoostData<AbilityType>> m_abiltyBoostList;
    std::optional<SeededRandom> m_randomGen;  // generator A of the latest roll
};
