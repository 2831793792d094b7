#pragma once
// All chest drop tables and the roller of chest openings; one lives in each balance record
// (GameBalance::gameBalance->ChestDef). The tables are built with the game's values and may be
// replaced by a balance document; they are only read afterwards. One opening's roll is held in
// the same object until the next and handed to GameData::handleChestDrops. A roll draws only from
// the game's three seeded generators, so one seed and one player state give one roll. Main thread.
// The tables are ChestDrops.cpp, which the balance may hold; the roll, which reaches the rest of
// the game, is ChestDropsRoll.cpp and ChestDropsBlocks.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/AbilityType.h"
#include "chests/ChestDropData.h"
#include "chests/ChestEnumsDropData.h"
#include "chests/ChestSize.h"
#include "events/SnomonDropData.h"
#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"
#include "state/OrderedMap.h"
#include "state/Struts.h"

class ArtifactData;

#define TW_CHEST_DROP_TYPE_MEMBERS(X)                                                               \
    X(Block, 0) X(RareBlock, 1) X(PPSItem, 2) X(Pickaxe, 3) X(Treasure, 4) X(Ability, 5) X(Artifact, 6) \
    X(Runic, 7) X(SpecificBlock, 8) X(SeasonalItem, 9) X(SeasonalSpecial, 10) X(SeasonalTimer, 11)       \
    X(SkillPoints, 12) X(EnderPearls, 13) X(Mythical, 14)

class ChestDrops {
public:
    // The kinds of drop one opening walks through, in a shuffled order.
    TW_NESTED_ENUM(DropType, int32_t, TW_CHEST_DROP_TYPE_MEMBERS)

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
    // The pickaxe a bought pickaxe chest was bought for, given while locked; unset, the offer's
    // featured pickaxe of the moment. Set before every opening.
    std::optional<Pickaxe> paidPickaxe;
    std::vector<BlockIndex> generatedBlocks;
    std::vector<int32_t> blockQuantity;  // the count of each generated block
    std::optional<Struts::PPSCompanion> genPPScompanion;
    std::optional<SeasonalItem> genSeasonalItem;
    std::optional<Struts::ChestTreasure> genChestTreasure;
    std::optional<SeasonalTreasure> genSeasonalTreasure;
    std::optional<Pickaxe> genPickaxe;
    std::optional<int32_t> runicDrop;
    std::vector<std::shared_ptr<ArtifactData>> genArtifacts;  // rolled by ArtifactController::GenerateNewArtifact
    std::vector<AbilityType> generatedAbilities;
    std::vector<int32_t> abilityQuantity;  // the cards of each generated ability
    std::vector<ChestSeasonalGearDropData> specificSeasonalGearDrops;
    bool resetPapaKlawzTimer = false;
    std::optional<int32_t> skillPointsDrop;
    std::optional<int32_t> enderPearlDrop;
    int32_t genEggBundleCount = 0;

    // Per biome, the blocks chests can give, rebuilt by every roll (block-data order).
    std::map<Biomes, std::vector<BlockIndex>> BiomeCommonBlockDict;
    std::map<Biomes, std::vector<BlockIndex>> BiomeRareBlockDict;

    // Rolls one opening of the kind into the fields above.
    void CalculateRolls(ChestSize chestSize);
    // Rebuilds the block lists of the balance in force and returns its rare blocks of the biomes
    // from Plain up to `biome` (the daily reward shows them).
    static std::vector<BlockIndex> RareBlocks_UpToBiome(Biomes biome);

    // A premium chest's roll.
    bool IsIAP() const;
    // A free chest (or a code's chest) rolled with its own record: the player's chest stats apply.
    bool IsFree() const;
    bool CanGrantRunicOverride() const;
    // What the roll has produced so far; a restricted record stops at its MAX_DROPS.
    int32_t numGenereatedItems() const;

    void UpdateBlockLists();

    // The last roll on one line ("Wood x12, Drill x1 card, runic 1, ..."), for logs.
    std::string Describe() const;

private:
    void ClearRoll();
    void RollInOrder();
    void RollBlocksOnly();

    // ---- the steps (ChestDropsRoll.cpp) ----
    void rollPPSItem();
    void rollPickAxe();
    void PrunePickaxeDrops(std::vector<Pickaxe>& list) const;
    void rollTreasure();
    void rollAbility();
    void rollArtifact();
    void rollRunic();
    void rollSeasonalItems();
    void rollEggBundles();
    void rollSeasonalTimer();
    void rollSkillPoints();
    void rollEnder();

    // ---- the block step (ChestDropsBlocks.cpp) ----
    void rollBlocks();
    void rollMythicalBlocks();
    std::vector<BlockIndex> CommonBlocks_From(Biomes b) const;
    std::vector<BlockIndex> RareBlocks_From(Biomes b) const;
    std::vector<BlockIndex> CommonBlocks_UpTo(Biomes b) const;
    std::vector<BlockIndex> RareBlocks_UpTo(Biomes b) const;
    void RemoveIneligibleBlocks(std::vector<BlockIndex>& list) const;
    BlockIndex GenCommonBlock();
    BlockIndex GenRareBlock(std::optional<Biomes> bound = std::nullopt);
    int32_t GenFutureBiome() const;
    BlockIndex GenFutureRareBlock();
    BlockIndex GenFutureCommonBlock();
    void GenBlockQuantities();
    void ShuffleBlockArray();
};
