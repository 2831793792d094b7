#pragma once
// The achievements. The catalogue of ids lives here: the player state keeps one earned flag per
// id. Not built yet (stand-ins): the sign-in goes to the installed game services; reporting and
// the checks are only noted, and whether one is earned is read from the saved flags; the
// abilities' checks and the special events already name the achievement they would grant
// (through the noted GetAchievement).
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Enum.h"
#include "pickaxes/Pickaxe.h"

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

#define TW_ACHIEVEMENTS_SPECIAL_ACHIEVEMENT_EVENT_MEMBERS(X) \
    X(GlassPickBreak, 0) \
    X(OnFireFirst, 1) \
    X(Creeper, 2) \
    X(TNT, 3) \
    X(CandyPickaxeonCandyBlock, 4) \
    X(TNTAbilityOnBedrock, 5) \
    X(EnchantRunicBlock, 6) \
    X(BunnyDefeat, 7) \
    X(TrophyCount, 8)

class Achievements {
public:
    // The value is the index into GameData::achievementsEarned and GachievementsEarned.
    TW_NESTED_ENUM(AcIds, int32_t, TW_ACHIEVEMENTS_AC_IDS_MEMBERS)
    // One-off events that features report; each stands for one achievement.
    TW_NESTED_ENUM(SpecialAchievementEvent, int32_t, TW_ACHIEVEMENTS_SPECIAL_ACHIEVEMENT_EVENT_MEMBERS)

    enum class AchievementState { NotLoaded, Loaded, Error };
    static inline AchievementState AState = AchievementState::NotLoaded;
    // Sets GameData::UserAchievementAuth to whether the game-services user is signed in.
    static void InitPlatform();
    // Signs in to the installed game services; signed in, marks the user signed in, the state
    // loaded and runs the follow-up task.
    static void Authenticate(const std::function<void()>& followUpTask = {},
                             const std::function<void()>& workerTask = {}, std::optional<AcIds> achievement = {});
    // Signs in like Authenticate and hands the result, signed in or not, to the callback.
    static void AuthenticateCallback(const std::function<void(bool)>& callback);
    static void CompletePendingAC(int32_t achievementIndex);
    static void EventTotalPick(double lifetimePicks);
    static void EventTruePick(double lifetimeSwings);
    static void AchievementEventBlock(double lifetimeBlocks);
    static void BookItemsCheck();
    // Grants the picks-per-second and gear-set achievements that the value and the gear reach.
    static void PPSUnlock(double ppsValue);
    // The pickaxe's own achievement, and the all-core-pickaxes one when due.
    static void PickaxeUnlock(Pickaxe pickaxe);
    // The seasonal collection achievements.
    static void EventSeason();
    // The first-chest achievement (at most 100 chests opened) or the hundred-chests one.
    static void EventChest(int32_t chestsOpened);
    // The achievement of a special deed (such as TNT).
    static void UnlockSpecial(AcIds id, int32_t creeperCount);
    // Grants one achievement once; not Online, a later grant of an earned one is ignored.
    static void GetAchievement(AcIds id, bool Online);
    // The saved earned flag of an achievement.
    static bool AlreadyUnlocked(AcIds id);
    // Grants the achievement an event stands for (the creeper's by the count of creepers).
    static void UnlockSpecial(SpecialAchievementEvent event, int32_t creeperCount);
    // More than three potions in use at once.
    static void EventAbilityPotionsCheck();
    // The drill's uses and the critical hits made under the critical potion.
    static void EventAbilityUsage();
    // The furnace's two achievements, from its lifetime records.
    static void EventFurnaceCheck();

    static void ResetForTests();
};
