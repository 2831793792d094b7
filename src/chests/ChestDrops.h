#pragma once
// All chest drop tables and the roller of chest openings; one lives in each balance record
// (GameBalance::gameBalance->ChestDef). The tables are built with the game's values and may be
// replaced by a balance document; they are only read afterwards. One opening's roll is held in
// the same object until the next and handed to GameData::handleChestDrops.
#include <cstdint>
#include <optional>
#include <vector>

#include "abilities/AbilityType.h"
#include "chests/ChestDropData.h"
#include "chests/ChestEnumsDropData.h"
#include "chests/ChestSize.h"
#include "events/SnomonDropData.h"
#include "items/ArtifactData.h"
#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"
#include "state/OrderedMap.h"
#include "state/Struts.h"

class ChestDrops {
public:
    // The drop tiers of pickaxe blueprints, abilities and records.
    static constexpr int32_t DROP_TIER_NORMAL = 0;
    static constexpr int32_t DROP_TIER_RUNIC_PURCHASE = 1;
    static constexpr int32_t DROP_TIER_ENDER = 2;

    // ---- The tables ----
    ChestEnumsDropData chestDropDataDefinitions;
    SnomonDropData snomonDropData;
    // The record each kind opens with; this, not the named records, is what the roll reads. A
    // balance document may leave kinds out.
    OrderedMap<ChestSize, ChestDropData> ChestDropsBySize;

    // The defaults: every kind mapped to its named record.
    ChestDrops();

    // The record of a kind; none when the tables leave the kind out.
    const ChestDropData* FindDropData(ChestSize kind) const;
    // What the current roll reads: the override when set, else the record of `size`; a kind the
    // tables leave out rolls with its built-in record (with a warning), so an opening never fails.
    const ChestDropData& GetDropData() const;

    // ---- One opening's roll ----
    ChestSize size = ChestSize::iron;
    // A record rolled instead of the size's own (the snowman's); cleared before every opening.
    std::optional<ChestDropData> overrideDropData;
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

    // Rolls one opening of the kind into the fields above.
    void CalculateRolls(ChestSize chestSize);

    // A premium chest's roll.
    bool IsIAP() const;
    bool IsFree() const;

private:
    void ClearRoll();
};
