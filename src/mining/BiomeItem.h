/*
 * Defines the biome items as one macro list of names and fixed values, from which TW_ENUM makes
 * the BiomeItem enumeration. The list is the single place to edit: whatever is generated from it
 * follows, so a name and its value cannot drift apart. The values run from 0 to 85 without gaps.
 */
#pragma once
// The biome items of the gear store (picks-per-second items bought per biome). The name is also
// the picture name and the analytics value.
#include <cstdint>

#include "engine/Enum.h"

// X is the name of a macro that the user of the list passes in, and it is applied once to each
// row. Values are written out, so moving a row does not renumber it; a new item takes the next
// free value, 86. Every row but the last ends in a backslash, so adding one at the end means
// giving the present last row a backslash too. A line comment inside the list would swallow all
// the rows after it.
#define TW_BIOME_ITEM_MEMBERS(X) \
    X(CarrotOnStick, 0)          \
    X(Paper, 1)                  \
    X(ClayPot, 2)                \
    X(PumpkinSpice, 3)           \
    X(HeadScarf, 4)              \
    X(CactusShield, 5)           \
    X(WaterCanteen, 6)           \
    X(Binoculars, 7)             \
    X(Snowball, 8)               \
    X(SnowCone, 9)               \
    X(IceSculpture, 10)          \
    X(WinterGloves, 11)          \
    X(MiningLamp, 12)            \
    X(IronBucket, 13)            \
    X(GoldClock, 14)             \
    X(SiftingPan, 15)            \
    X(NetherWart, 16)            \
    X(BlazeRod, 17)              \
    X(NetherStar, 18)            \
    X(ObsidianAmulet, 19)        \
    X(JungleSpear, 20)           \
    X(Lead, 21)                  \
    X(AncientMap, 22)            \
    X(HardenedClayBowl, 23)      \
    X(TopazIdol, 24)             \
    X(DandelionFlower, 25)       \
    X(OrchidFlower, 26)          \
    X(Coffee, 27)                \
    X(DinoEgg, 28)               \
    X(Seashell, 29)              \
    X(Starfish, 30)              \
    X(Harpoon, 31)               \
    X(DivingHelmet, 32)          \
    X(MagicConch, 33)            \
    X(SpaceHelmet, 34)           \
    X(TinFoilHat, 35)            \
    X(GoldenRecord, 36)          \
    X(AlienEgg, 37)              \
    X(Lantern, 38)               \
    X(SharpeningStone, 39)       \
    X(OpalAmulet, 40)            \
    X(Battery, 41)               \
    X(SolarPanel, 42)            \
    X(HydrogenTanks, 43)         \
    X(MartianStatue, 44)         \
    X(SatelliteDish, 45)         \
    X(LavaLamp, 46)              \
    X(LavaSkull, 47)             \
    X(ZeroRing, 48)              \
    X(SunBanner, 49)             \
    X(MoonBanner, 50)            \
    X(BrownMushroomSandwich, 51) \
    X(PurpurBowl, 52)            \
    X(ChorusBonsai, 53)          \
    X(ReactorCore, 54)           \
    X(SaltShaker, 55)            \
    X(HazmatSuit, 56)            \
    X(NuclearRod, 57)            \
    X(SkyRelic, 58)              \
    X(SkyMotherAmulet, 59)       \
    X(RainbowShell, 60)          \
    X(Balloon, 61)               \
    X(CursedLantern, 62)         \
    X(CursedSkull, 63)           \
    X(RezodivazStatue, 64)       \
    X(FossilizedInsect, 65)      \
    X(Scarf, 66)                 \
    X(SapphireAmulet, 67)        \
    X(SnorkelingMask, 68)        \
    X(LavaAmulet, 69)            \
    X(DreamCatcher, 70)          \
    X(DragonScale, 71)           \
    X(Amphora, 72)               \
    X(PhoenixEgg, 73)            \
    X(VolcanicPlant, 74)         \
    X(MushroomStew, 75)          \
    X(CursedKey, 76)             \
    X(CursedRod, 77)             \
    X(EnderiumFigurine, 78)      \
    X(DragonClaws, 79)           \
    X(PoppedChorusFruit, 80)     \
    X(DragonFigurine, 81)        \
    X(Hourglass, 82)             \
    X(PowerCell, 83)             \
    X(GreenMushroomMirror, 84)   \
    X(EyeOfGorgonzola, 85)

// The list is handed over by name, without arguments, and expanded inside TW_ENUM. Renaming an
// item here also changes its picture name and its analytics value.
TW_ENUM(BiomeItem, int32_t, TW_BIOME_ITEM_MEMBERS)
