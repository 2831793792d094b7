/*
 * Ties each chest kind to a drop record and decides which record an opening reads. The constructor
 * copies one record per kind into ChestDropsBySize through RecordOf, and GetDropData then picks
 * between the override, that map and a built-in copy. IsIAP, IsFree and CanGrantRunicOverride are
 * worked out from the current size, and IsFree from the override too, so both must be set before a
 * roll step asks. ClearRoll empties the results of the previous opening.
 */
#include "chests/ChestDrops.h"

#include <limits>

#include "chests/ChestKinds.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using E = ChestEnumsDropData;

// The record each kind opens with, where it is not the record of the kind's own name.
ChestDropData E::* RecordOf(ChestSize kind) {
    // The answer is a pointer to member, not a record, so it can be applied to whichever
    // ChestEnumsDropData the caller holds.
    switch (kind) {
#define TW_SAME_NAME(name) \
    case ChestSize::name: return &E::name;
        TW_SAME_NAME(iron) TW_SAME_NAME(silver) TW_SAME_NAME(free) TW_SAME_NAME(diamond) TW_SAME_NAME(supermagical)
        TW_SAME_NAME(ender) TW_SAME_NAME(gold) TW_SAME_NAME(tutorial) TW_SAME_NAME(bvxcode) TW_SAME_NAME(pumpkin)
        TW_SAME_NAME(pumpkin_free) TW_SAME_NAME(winter_free) TW_SAME_NAME(preabilitytutorial) TW_SAME_NAME(picksink)
        TW_SAME_NAME(eastersmall) TW_SAME_NAME(easter_free) TW_SAME_NAME(bossrush) TW_SAME_NAME(bossrush_free)
        TW_SAME_NAME(bossrush_premium) TW_SAME_NAME(mlparty) TW_SAME_NAME(mlparty_free) TW_SAME_NAME(mlparty_premium)
        TW_SAME_NAME(pickaxechest) TW_SAME_NAME(heart_free) TW_SAME_NAME(lucky_free)
#undef TW_SAME_NAME
    case ChestSize::gold_premium: return &E::goldPremium;
    case ChestSize::diamond_premium: return &E::diamondPremium;
    case ChestSize::supermagical_premium: return &E::supermagicalPremium;
    case ChestSize::pumpkin_premium: return &E::pumpkinPremium;
    case ChestSize::harvest_small: return &E::turkey;
    case ChestSize::harvest_premium: return &E::turkeyPremium;
    case ChestSize::harvest_free: return &E::turkey_free;
    case ChestSize::winter_small: return &E::winter;
    case ChestSize::winter_premium: return &E::winterPremium;
    case ChestSize::easterlarge: return &E::easterPremium;
    case ChestSize::meatloaf: return &E::boss_meatloaf;
    case ChestSize::riptide: return &E::boss_riptide;
    case ChestSize::gorg: return &E::boss_gorg;
    case ChestSize::adalae: return &E::boss_adalae;
    case ChestSize::bole: return &E::boss_bole;
    case ChestSize::qpid: return &E::boss_qpid;
    case ChestSize::bunny: return &E::boss_bunny;
    case ChestSize::radiv: return &E::boss_radiv;
    case ChestSize::paper: return &E::boss_paper;
    case ChestSize::chronos: return &E::boss_chronos;
    case ChestSize::sono: return &E::boss_sono;
    case ChestSize::frankpie: return &E::boss_frankpie;
    case ChestSize::spookywitch: return &E::boss_spookyadalae;
    case ChestSize::qpidheart: return &E::boss_qpid_heart;
    case ChestSize::riptidelucky: return &E::boss_riptide_lucky;
    case ChestSize::heartsmall: return &E::heart_small;
    case ChestSize::heartlarge: return &E::heart_premium;
    case ChestSize::heartlargeprize: return &E::heart_large_prize;
    case ChestSize::luckysmall: return &E::lucky_small;
    case ChestSize::luckylarge: return &E::lucky_large;
    case ChestSize::luckyxlarge: return &E::lucky_x_large;
    }
    // A kind without a case above opens with the iron record, so the constructor has something to
    // store for it.
    return &E::iron;
}

// Built on the first call and kept apart from the balance tables, so a balance document that drops
// a kind cannot remove it here.
const ChestDrops& BuiltIn() {
    static const ChestDrops defaults;
    return defaults;
}

} // namespace

// The records are copied: a later change to a named record does not reach ChestDropsBySize, which
// is what the roll reads.
ChestDrops::ChestDrops() {
    ChestDropsBySize.reserve(engine::EnumCount<ChestSize>());
    for (ChestSize kind : engine::EnumValues<ChestSize>()) ChestDropsBySize[kind] = chestDropDataDefinitions.*RecordOf(kind);
}

// The pointer leads into the map itself, so don't keep it across a change to the tables.
const ChestDropData* ChestDrops::FindDropData(ChestSize kind) const {
    auto it = ChestDropsBySize.find(kind);
    return it == ChestDropsBySize.end() ? nullptr : &it->second;
}

const ChestDropData& ChestDrops::GetDropData() const {
    if (overrideDropData) return *overrideDropData;
    if (const ChestDropData* record = FindDropData(size)) return *record;
    engine::Debug::LogWarning("The drop tables hold no record for the chest " + std::string(engine::EnumName(size)) +
                              "; it opens with its built-in record");
    // The dereference relies on the constructor having stored a record for each kind that
    // EnumValues lists.
    return *BuiltIn().FindDropData(size);
}

// The inputs of a roll (size, overrideDropData, paidPickaxe) and the biome block lists are left as
// they are. Paired lists such as generatedBlocks and blockQuantity must be emptied together,
// because they are matched by position.
void ChestDrops::ClearRoll() {
    generatedBlocks.clear();
    blockQuantity.clear();
    genPPScompanion.reset();
    genSeasonalItem.reset();
    genChestTreasure.reset();
    genSeasonalTreasure.reset();
    genPickaxe.reset();
    runicDrop.reset();
    genArtifacts.clear();
    generatedAbilities.clear();
    abilityQuantity.clear();
    specificSeasonalGearDrops.clear();
    resetPapaKlawzTimer = false;
    skillPointsDrop.reset();
    enderPearlDrop.reset();
    genEggBundleCount = 0;
}

bool ChestDrops::IsIAP() const { return ChestKinds::IsIAPChest(size); }
// With an override set this is false even for a free kind, so GenBlockQuantities keeps its
// multiplier at 1 and rollBlocks adds no guaranteed rare block.
bool ChestDrops::IsFree() const {
    return (ChestKinds::IsFreeChest(size) || size == ChestSize::bvxcode) && !overrideDropData;
}
bool ChestDrops::CanGrantRunicOverride() const { return size == ChestSize::heartlargeprize; }

void ChestSeasonalGearDropData::RollDropAmount() {
    // Range leaves out its upper bound, so 1 is added to make maxDrop reachable: 2 and 4 become
    // Range(2, 5) and give 2, 3 or 4. At the largest int32_t the addition would overflow, so there
    // the bound is passed unchanged.
    dropAmount = maxDrop < std::numeric_limits<int32_t>::max() ? engine::Random::Range(minDrop, maxDrop + 1) : engine::Random::Range(minDrop, maxDrop);
}
