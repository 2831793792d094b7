/*
 * Defines the seasonal treasures from one member list, which TW_ENUM turns into the enum. The
 * values index both the owned flags in GameData and the treasure table of SeasonalGear.
 */
#pragma once
// The seasonal treasures.
#include <cstdint>

#include "engine/Enum.h"

// The values run from 0 to 36 without a gap, in the same order as the table rows: WitchHat, 10, is
// the eleventh row. The names matter too, as they form the picture paths and the type sent to
// analytics.
#define TW_SEASONAL_TREASURE_MEMBERS(X) \
    X(PumpkinPie, 0)            \
    X(SnowGolem, 1)             \
    X(SantaHat, 2)              \
    X(MagicCrumbs, 3)           \
    X(CandyCorn, 4)             \
    X(LuckyAmulet, 5)           \
    X(CarrotCake, 6)            \
    X(BunnyEars, 7)             \
    X(Gravestone, 8)            \
    X(SkullCandle, 9)           \
    X(WitchHat, 10)             \
    X(FrankenpieMonster, 11)    \
    X(PecanPie, 12)             \
    X(CherryPie, 13)            \
    X(PeachPie, 14)             \
    X(LeafPile, 15)             \
    X(Cornucopia, 16)           \
    X(GreaterCornucopia, 17)    \
    X(HolidayTree, 18)          \
    X(PapaKlawzSuperBadge, 19)  \
    X(SnoMonStatue, 20)         \
    X(StuffedStocking, 21)      \
    X(Wreath, 22)               \
    X(CandyCane, 23)            \
    X(EggBasket, 24)            \
    X(BossRushRunic, 25)        \
    X(Airhorn, 26)              \
    X(Pinata, 27)               \
    X(BirthdayCake, 28)         \
    X(PartyHat, 29)             \
    X(MLPartyRunic, 30)         \
    X(SpookyGiftOfGoblins, 31)  \
    X(SnoMonUltronPPSItem, 32)  \
    X(HeartCandy, 33)           \
    X(PileOfCandy, 34)          \
    X(LuckyHorseShoe, 35)       \
    X(LuckyGoldenHorseShoe, 36)

TW_ENUM(SeasonalTreasure, int32_t, TW_SEASONAL_TREASURE_MEMBERS)
