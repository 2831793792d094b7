#pragma once
// Boss trophies: a trophy's levels follow its win record, one data asset per trophy served at
// "TrophyData/<TrophyType>" from data/trophies.json. TrophyController lives with the main scene
// and loads the assets once; a won boss with a trophy opens the trophy win modal, which counts the
// win. The level is never stored: it is derived from the record each time.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bosses/BossType.h"
#include "engine/Object.h"
#include "events/SpecialEvent.h"
#include "progression/Record.h"
#include "progression/TrophyType.h"

class BossData;

// One level of a trophy: the wins it takes, the term of its title and its icon.
struct TrophyLevelData {
    int32_t WinRequirement = 0;
    std::string LevelLocalizePrefix;
    std::string TrophyIcon;
};

struct TrophyData {
    TrophyType Trophy = TrophyType::BunnyBoss;
    // The wins its levels follow: a boss trophy's is its boss's win record, filled in when the
    // asset loads.
    Record TrophyRecord = Record::BossWins;
    std::vector<TrophyLevelData> Levels;  // by rising WinRequirement
    bool IsBossTrophy = false;
    BossType Boss = BossType::Bunny;
    bool IsSeasonal = false;
    ::SpecialEvent SpecialEvent = ::SpecialEvent::None;

    // The last level whose requirement the wins meet (level 0 whatever its own); walks stop at the
    // first level not met.
    size_t currentTrophyLevelDataIndex() const;
    // Null without levels.
    const TrophyLevelData* CurrentTrophyLevelData() const;
    // The level after the current one, or the current one at the last level.
    const TrophyLevelData* NextLevelTrophyData() const;
    bool IsTrophyMaxed() const;
    // The wins stand exactly at the current level's requirement: this win reached it.
    bool IsNewTrophyLevel() const;
    // The way from the level below the current one (1 win at level 0) to the next level.
    float CurrentTrophyProgress() const;
    // The trophy's icon at its current level.
    std::string CurrentTrophySprite() const;
};

class TrophyController : public engine::Component {
public:
    static constexpr const char* kAssetPrefix = "TrophyData/";
    static constexpr const char* kIconFolder = "Sprites/Trophies/";

    static inline engine::Handle<TrophyController> Instance{};
    static inline std::map<TrophyType, TrophyData> TrophyDataCollection{};

    // The trophy's data; none for a trophy without an asset.
    static const TrophyData* FindTrophy(TrophyType trophy);
    // A boss with a trophy was beaten (its chest opened): the trophy win modal, then the trophy
    // achievements, which see the wins from before this fight. Nothing for a boss without one.
    static void BossWinCompleted(const BossData& bData);
    static void CheckAchievements();
    // Boss wins whose trophy modal is still to count them (it waits behind the boss chest's
    // opening, or has not slid in yet): the player's from the win on, so every save counts them in
    // their win records, and a quit or a kill before the modal counts loses none.
    static inline std::map<Record, int32_t> WinsToCount{};
    static void WinToCount(Record winRecord);
    // One win into its record now, no longer waiting.
    static void CountWin(Record winRecord);

    // Serves the assets and paints the level icons (again after a reset of the resources).
    static void RegisterResources();
    // Reads a document of the data file's form; every bad entry is logged with its place and left
    // out. `source` names the document in the log.
    static std::vector<TrophyData> ReadDocument(const std::string& text, const std::string& source);
    static void ResetForTests();

    void Awake() override;

protected:
    bool WantsUpdate() const override { return false; }
};
