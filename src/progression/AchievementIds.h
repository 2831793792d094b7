/*
 * Lists each achievement once, as a name with its number, and expands the list into an enum inside
 * a struct that has no data. The list is a macro that takes another macro and applies it to each
 * pair in turn, so names and values have this one source. The numbers serve as array indices,
 * which is why they run from 0 to 96 without a gap.
 */
#pragma once
// The achievements' ids, for code that names them without the achievements themselves (the
// player state sizes its arrays by them). Achievements derives from this, so Achievements::AcIds
// is the same type.
#include <cstdint>

#include "engine/Enum.h"

// A new entry goes at the end with the next number, here 97. Earned flags are kept by position, so
// inserting or renumbering would move a player's flags to other achievements. AcDict sizes its
// table by the number of entries and indexes it by value, so a gap would push the highest value
// past the end. Renaming has effects too, since the platform id and the translation term are both
// built from the name.
#define TW_ACHIEVEMENTS_AC_IDS_MEMBERS(X) \
    X(TwentyFiveBlocks, 0) \
    X(OneHundredBlocks, 1) \
    X(OneThousandBlocks, 2) \
    X(TenThousandBlocks, 3) \
    X(HundredThousandBlocks, 4) \
    X(OneMillionBlocks, 5) \
    X(HundredPicks, 6) \
    X(OneThousandPicks, 7) \
    X(TenThousandPicks, 8) \
    X(HundredThousandPicks, 9) \
    X(OneMillionPicks, 10) \
    X(TenMillionPicks, 11) \
    X(HundredMillionPicks, 12) \
    X(OneBillionPicks, 13) \
    X(TenBillionPicks, 14) \
    X(BiomeUnlockDesert, 15) \
    X(BiomeUnlockSnow, 16) \
    X(BiomeUnlockCave, 17) \
    X(BiomeUnlockNether, 18) \
    X(TruePicks500, 19) \
    X(TruePicks1000, 20) \
    X(TruePicks10000, 21) \
    X(OneHundredLapis, 22) \
    X(OneHundredEndStone, 23) \
    X(PumpkinPickaxe, 24) \
    X(StonePickaxe, 25) \
    X(IronPickaxe, 26) \
    X(GoldPickaxe, 27) \
    X(DiamondPickaxe, 28) \
    X(EmeraldPickaxe, 29) \
    X(RubyPickaxe, 30) \
    X(GlassPickaxeBreak, 31) \
    X(FirePickaxe, 32) \
    X(AllCorePickaxes, 33) \
    X(AllClothArmor, 34) \
    X(AllLeatherArmor, 35) \
    X(AllChainArmor, 36) \
    X(AllIronArmor, 37) \
    X(AllGoldArmor, 38) \
    X(AllDiamondArmor, 39) \
    X(AllEmeraldArmor, 40) \
    X(AllRubyArmor, 41) \
    X(TNT, 42) \
    X(PPS100, 43) \
    X(PPS500, 44) \
    X(PPS1000, 45) \
    X(PPS2500, 46) \
    X(FirstChest, 47) \
    X(HundredChest, 48) \
    X(FirstCreeper, 49) \
    X(FiftyCreepers, 50) \
    X(OnFireFirstTime, 51) \
    X(HarvestEvent, 52) \
    X(WinterEvent, 53) \
    X(SpecialCandyWinter, 54) \
    X(CollectBothSpongeAndStarfish, 55) \
    X(BiomeUnlockMesa, 56) \
    X(BiomeUnlockJungle, 57) \
    X(BiomeUnlockOcean, 58) \
    X(BiomeUnlockMoon, 59) \
    X(FindCheese, 60) \
    X(CraftAsteroidKey, 61) \
    X(PrestigeFirstTime, 62) \
    X(PrestigeEighthTime, 63) \
    X(TNTOnBedrockBlock, 64) \
    X(DrillUse500Times, 65) \
    X(Get10000CritHitsPotion, 66) \
    X(MultiplyRunicBlockEnchant, 67) \
    X(HalloweenEvent, 68) \
    X(LaunchFireworks, 69) \
    X(LuckyEvent, 70) \
    X(BunnyDefeatEggHuntEvent, 71) \
    X(ExplodeABed, 72) \
    X(FindRareBlockWithAbility, 73) \
    X(BakedPotato, 74) \
    X(Furnace5000Blocks, 75) \
    X(TheEndUnlock, 76) \
    X(MarsUnlock, 77) \
    X(TwilightForestUnlock, 78) \
    X(VolcanoUnlock, 79) \
    X(RudaviduvOrav, 80) \
    X(ListenToSonosMusic, 81) \
    X(DrinkAllPotionsAtOnce, 82) \
    X(CreateObsidianBucket, 83) \
    X(Anvil1000Blocks, 84) \
    X(PPS20000, 85) \
    X(Picks100Billion, 86) \
    X(LegendaryArtifactOf25OrMore, 87) \
    X(HaveAllTheBooks, 88) \
    X(InfinityScrollUnlock, 89) \
    X(AtomicFurnaceDuplicateBlock, 90) \
    X(PurchaseItemDiscounted, 91) \
    X(SnowBallCreeps, 92) \
    X(SnoMonBuilder, 93) \
    X(RememberPearl, 94) \
    X(TrophyHunter, 95) \
    X(SonoOneShot, 96)

// The enum's underlying type is int32_t, the same type in which CompletePendingAC takes an id and
// AcIDforAchievementString gives one back.
struct AchievementIds {
    // The value is the index into GameData::achievementsEarned and GachievementsEarned.
    TW_NESTED_ENUM(AcIds, int32_t, TW_ACHIEVEMENTS_AC_IDS_MEMBERS)
};
