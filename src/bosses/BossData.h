#pragma once
// What one boss is and gives: the data asset served at "ScriptableObjects/BossData/<BossType>",
// read once from data/bosses.json. A boss whose entry is missing or damaged has no asset; the
// rotation, the HUD and the quest rows then show nothing for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bosses/BossType.h"
#include "chests/ChestSize.h"
#include "core/AssetManager.h"
#include "events/SpecialEvent.h"
#include "mining/BlockIndex.h"
#include "progression/Record.h"
#include "progression/TrophyType.h"

class BossData : public engine::Asset {
public:
    static constexpr const char* kPathPrefix = "ScriptableObjects/BossData/";

    ::BossType BossType = ::BossType::Bunny;
    Record BossRecord = Record::BossWins;
    DelayedAsset BossPrefab;
    std::string BossIcon;  // sprite path
    ChestSize ChestToAward = ChestSize::iron;
    std::string localizedName;  // a finished text, not a term
    float TimerLimit = 60;
    int32_t TotalHealth = 10;
    std::vector<BlockIndex> RewardBlockTypes;
    bool HasTrophy = false;
    TrophyType Trophy = TrophyType::BunnyBoss;
    bool TrophyAlreadyExists = false;
    bool IsSeasonal = false;
    ::SpecialEvent SpecialEvent = ::SpecialEvent::None;
    bool HasTimer = true;

    // The trophy's icon at its current level; empty without a trophy.
    std::string CurrentTrophySprite() const;

    // Serves the entries of the data file under kPathPrefix (the loader reads the file on first use).
    static void RegisterLoader();
    // Reads a document of the data file's form into one asset per good entry; every bad entry is
    // logged with its place and left out. `source` names the document in the log.
    static std::vector<std::shared_ptr<BossData>> ReadDocument(const std::string& text, const std::string& source);
};
