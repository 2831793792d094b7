#pragma once
// All chest drop tables and the roller of chest openings. The tables themselves come with the
// chests; until then the record carries the written form of its tables as JSON text, so that a
// balance document's chest part is kept, written back and covered by its digest unchanged. One
// opening's roll is held in the same record and handed to GameData::handleChestDrops.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "abilities/AbilityType.h"
#include "chests/ChestSize.h"
#include "items/ArtifactData.h"
#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"
#include "state/Struts.h"

// One seasonal gear row picked by a chest: an item level or a treasure.
struct ChestSeasonalGearDropData {
    bool isItem = false;
    SeasonalItem itemEnum{};
    SeasonalTreasure treasureEnum{};
};

class ChestDrops {
public:
    // Compact JSON object text.
    std::string tablesJson = "{}";

    // ---- One opening's roll ----
    ChestSize size = ChestSize::iron;
    std::vector<BlockIndex> generatedBlocks;
    std::vector<int32_t> blockQuantity;  // the count of each generated block
    std::optional<Struts::PPSCompanion> genPPScompanion;
    std::optional<SeasonalItem> genSeasonalItem;
    std::optional<Struts::ChestTreasure> genChestTreasure;
    std::optional<SeasonalTreasure> genSeasonalTreasure;
    std::optional<Pickaxe> genPickaxe;
    std::optional<int32_t> runicDrop;
    std::vector<ArtifactData> genArtifacts;
    std::vector<AbilityType> generatedAbilities;
    std::vector<int32_t> abilityQuantity;  // the cards of each generated ability
    std::vector<ChestSeasonalGearDropData> specificSeasonalGearDrops;
    bool resetPapaKlawzTimer = false;
    std::optional<int32_t> skillPointsDrop;
    std::optional<int32_t> enderPearlDrop;
    int32_t genEggBundleCount = 0;

    // A premium chest's roll.
    bool IsIAP() const;
};
