#pragma once
// The registry of the seventeen biomes and the one gate through which the biome in play changes.
// Nearly all of it is class-wide and usable before the main scene exists (start-up calls Init in
// the loading scene, the save loader hands over the saved biome); the scene instance adds the
// design assets, the block grouping and the biome timer.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "mining/Biome.h"
#include "mining/BiomeData.h"
#include "mining/BiomeTimer.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "state/OrderedMap.h"

#define TW_TIME_OF_DAY_MEMBERS(X) X(Day, 0) X(Night, 1)
TW_ENUM(TimeOfDay, int32_t, TW_TIME_OF_DAY_MEMBERS)

class BiomeController : public engine::Component {
public:
    static constexpr const char* kTimerName = "BiomeController";
    static constexpr const char* kDayNightTimerName = "CheckDayNight";
    // Local hours 6 to 17 are day, the rest night.
    static constexpr int kFirstDayHour = 6, kFirstNightHour = 18;

    static inline TimeOfDay m_CurrentTimeOfDay = TimeOfDay::Day;
    static inline std::map<Biomes, std::shared_ptr<BiomeData>> BiomeDataDict{};
    static inline bool OverrideOppositeTimeOfDay = false;
    static inline bool hasBiomeInit = false;
    static inline engine::Event<> DayNightChange{};
    static inline engine::Event<> BlockMaterialUpdate{};
    static inline engine::Event<> BiomeChange{};
    static inline engine::SingleInstance<BiomeController> Instance;
    // One live Biome per value, in value order, made once and never replaced.
    static OrderedMap<Biomes, Biome>& BiomeCollection();
    static inline OrderedMap<Biomes, std::vector<BlockIndex>> BlockBiomeAffiliationDict{};
    static inline std::vector<BlockIndex> SpecialBlocks{};
    static inline std::vector<BlockIndex> MythicalBlocks{};
    static inline std::vector<BlockIndex> SeasonalBlocks{};
    static inline std::vector<BlockIndex> SoulBlocks{};
    static inline BlockRef DawnStone{};
    static inline BlockRef DuskStone{};
    static inline Biomes HighestUnlockableBiome = Biomes::TheEnd;
    static inline Biomes biomeFromSaveData = Biomes::Plain;
    // Set while a power has taken the player through other biomes (perhaps locked ones): the biome
    // it brings them back to, which a save records in place of the one shown, so that a quit
    // mid-power does not leave the player there.
    static inline std::optional<Biomes> powerReturnBiome;

    // Makes Plain the current biome, as at start-up.
    static void Init();
    // The biome in play. The first read in the main scene applies the saved biome.
    static Biome& CurrentBiome();
    static TimeOfDay CurrentTimeOfDay() { return m_CurrentTimeOfDay; }
    // Raises DayNightChange only when the value differs.
    static void SetCurrentTimeOfDay(TimeOfDay value);
    // The one switching operation: a locked biome is refused unless forced; the current biome is
    // only rebuilt; with the effect the switch happens behind the transition.
    static void SetBiome(Biomes biomeRequested, bool shouldUseEffect, bool force, bool isUnlock);
    static void SetBiomeDataFromSave(Biomes biomeRequested);
    // The highest regular biome reached by an unbroken run of unlocked biomes from Plain.
    static Biomes TopBiomeUnlocked();
    // Wasteland, Sky, RudaviduvOrav and Lucky: entered only by a forced switch.
    static bool IsBiomeSpecialNonCannon(Biomes biome) {
        return biome >= Biomes::Wasteland && biome <= Biomes::Lucky;
    }
    // The biome's live object; null for a value outside the collection.
    static Biome* GetBiomeData(Biomes biomeRequested);
    static void SignalBlockMaterialUpdate() { BlockMaterialUpdate.Invoke(); }
    // ---- time-limited visits: one timer per biome, counting down in real seconds, also while
    // away; an entry is replaced, never removed ----
    static inline OrderedMap<Biomes, BiomeTimer> BiomeDurations{};
    // Starts a timed visit (the caller then switches there with force) and counts it.
    static void SetupTimeLimitedBiome(Biomes biomes, int32_t timeSeconds);
    // The visit ends at the next check; not counted as a new visit.
    static void ResetTimeLimiteBiomes(Biomes biomes);
    // Seconds left, 0 without a timer; below 0 once run out.
    static int32_t GetTimeRemainingBiome(Biomes biomes);
    // The time away lowers every timer by the seconds passed (a visit past its end is closed by
    // the next check).
    static void UpdateTimers(int32_t timePassed);
    static std::vector<BiomeTimer> SerializeBiomeTimers();
    // Replaces every timer; an entry for a biome this build does not know is dropped.
    static void DeserializeBiomeTimers(const std::vector<BiomeTimer>& timers);
    // The "BiomeController" timer: one second off every timer; a run-out visit of the biome in
    // play goes back to Plain.
    void CheckBiomeTimers();

    // ---- day and night ----
    // The "CheckDayNight" timer: the device's local hour decides (inverted by the override).
    void CheckDayNight();
    static TimeOfDay TimeOfDayAt(engine::DateTime local);
    // The Twilight Forest holds the stone of the time of day and not the other.
    void UpdateBlocksBasedOnDayNightCycle();

    std::shared_ptr<BiomeData> GetBiomeScriptableObjectData(Biomes biomes) const;
    std::shared_ptr<BiomeData> GetCurrentBiomeData() const;
    std::vector<BlockIndex>& GetBlockAffiliationsForBiome(Biomes p_biome);
    void AssignBiomeAffiliations();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Every class-wide member back to its first-use state (fresh biomes included).
    static void ResetForTests();

protected:
    bool WantsUpdate() const override { return false; }

private:
    static void SetBiomeEffect(Biomes biomeRequested, bool force, bool isUnlock);
    static void ApplySavedBiome();
    static std::shared_ptr<BiomeData> DataFor(Biomes biome);
    static inline Biome* _currentBiome = nullptr;
};
