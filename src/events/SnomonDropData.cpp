/*
 * Fills the snowman drop records with their built-in values. The constructor starts from
 * ChestDropData's own defaults and sets selected fields on top, with GiveAll writing a record's
 * block rows and Badges using it to build the Cute, Rare and Epic records.
 */
#include "events/SnomonDropData.h"

#include <initializer_list>

#include "engine/Enum.h"
#include "mining/BlockIndex.h"

namespace {

using B = BlockIndex;

ChestBlockDrops Row(B block, int32_t weight, int32_t min, int32_t max) {
    return {engine::EnumToInt(block), weight, min, max};
}

// A snowman pays only the blocks of its rows, every row at once.
void GiveAll(ChestDropData& r, int32_t draws, std::initializer_list<ChestBlockDrops> rows) {
    // The lower and upper bound are the same, so the number of draws is fixed; each call here
    // passes its number of rows.
    r.SPECIFIC_BLOCK_MIN = draws;
    r.SPECIFIC_BLOCK_MAX = draws;
    r.SPECIFIC_BLOCK_DATA = rows;
    r.SPECIFIC_BLOCKS_GIVE_ALL = true;
}

// twigsMax caps the stockings and the twigs alike: Cute passes 5 and gets exactly 5 of each, Epic
// passes 15 and gets 5 to 15.
void Badges(ChestDropData& r, int32_t twigsMax) {
    r.SPECIFIC_BLOCK_DISPLAY_INDEX = engine::EnumToInt(B::Cherry);
    GiveAll(r, 3, {Row(B::StockingStuffers, 5, 5, twigsMax), Row(B::Twigs, 5, 5, twigsMax), Row(B::SnoMonPiece, 5, 1, 1)});
}

} // namespace

SnomonDropData::SnomonDropData() {
    for (ChestDropData* r : {&SnomonCute, &SnomonRare, &SnomonEpic, &SnomonLegendary, &SnomonPearlscent,
                             &SnomonCheddaringCheesemonger, &SnomonAccursedBookkeeper, &SnoMonEnderDrop, &SnoMonToyDrop})
        r->UNLOCK_DURATION = 15;
    Badges(SnomonCute, 5);
    Badges(SnomonRare, 10);
    Badges(SnomonEpic, 15);
    SnomonLegendary.SPECIFIC_BLOCK_DISPLAY_INDEX = engine::EnumToInt(B::Cherry);
    GiveAll(SnomonLegendary, 4,
            {Row(B::StockingStuffers, 5, 10, 30), Row(B::Twigs, 5, 10, 30), Row(B::SnoMonPiece, 5, 1, 1),
             Row(B::WinterJoy, 5, 10, 10)});
    // Equal minimum and maximum fix the amount at one pearl.
    SnomonPearlscent.ENDER_PEARLS_CHANCE = 1.0;
    SnomonPearlscent.ENDER_PEARLS_MIN = 1;
    SnomonPearlscent.ENDER_PEARLS_MAX = 1;
    GiveAll(SnomonCheddaringCheesemonger, 1, {Row(B::Runic, 5, 20, 20)});
    SnomonAccursedBookkeeper.SKILL_POINTS_MIN = 1;
    SnomonAccursedBookkeeper.SKILL_POINTS_MAX = 1;
    SnoMonEnderDrop.ENDER_PEARLS_CHANCE = 1.0;
    SnoMonEnderDrop.ENDER_PEARLS_MIN = 10;
    SnoMonEnderDrop.ENDER_PEARLS_MAX = 10;
    SnoMonPPSDrop.SEASONAL_GEAR_MIN = 1;
    SnoMonPPSDrop.SEASONAL_GEAR_MAX = 1;
    ChestSeasonalGearDropData ultron;
    ultron.isItem = false;
    ultron.treasureEnum = SeasonalTreasure::SnoMonUltronPPSItem;
    ultron.weight = 5;
    // The only entry of the list, so its weight has nothing to compete with.
    SnoMonPPSDrop.SEASONAL_GEAR_DATA = {ultron};
    GiveAll(SnoMonToyDrop, 1, {Row(B::SnoMonToy, 5, 10, 11)});
}
