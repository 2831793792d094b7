/*
 * Lists the mob kinds once, as rows of a macro that TW_ENUM turns into the MobType enum over
 * int32_t.
 */
#pragma once
// The tap-to-kill mob kinds.
#include <cstdint>

#include "engine/Enum.h"

// Each row pairs a name with its number, 0 to 31 without gaps. MobTemplates::Register walks these
// values and builds paths from the names, so a new row gets a template as well, and renaming Leaf
// would move "Mobs/Leaf". A kind also needs a catalogue entry to have its own size and look.
#define TW_MOB_TYPE_MEMBERS(X) \
    X(Creep, 0)                   \
    X(CreepBunny, 1)              \
    X(CreepAstronaut, 2)          \
    X(CreepChest, 3)              \
    X(Tumbleweed, 4)              \
    X(Guardian, 5)                \
    X(Starfish, 6)                \
    X(Ocelot, 7)                  \
    X(Asteroid, 8)                \
    X(GingerbreadMan, 9)          \
    X(CreepWitch, 10)             \
    X(Leaf, 11)                   \
    X(CreepTurkey, 12)            \
    X(TurkeyMob, 13)              \
    X(Potato, 14)                 \
    X(Discovery, 15)              \
    X(GingerbreadAstronaut, 16)   \
    X(IronCreep, 17)              \
    X(GoldCreep, 18)              \
    X(DiamondCreep, 19)           \
    X(CreepQPIDMatch1, 20)        \
    X(CreepQPIDMatch2, 21)        \
    X(CreepQPIDMatch3, 22)        \
    X(MeatloafCreep, 23)          \
    X(MeatloafAstronautCreep, 24) \
    X(CreepToyTundra, 25)         \
    X(CreepToyCave, 26)           \
    X(CreepToyForest, 27)         \
    X(CreepToyVolcano, 28)        \
    X(CreepHeart, 29)             \
    X(CreepHeartGolden, 30)       \
    X(LuckyCreep, 31)

TW_ENUM(MobType, int32_t, TW_MOB_TYPE_MEMBERS)
