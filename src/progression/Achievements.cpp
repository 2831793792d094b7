// The achievements: earning, the checks by family, then the reports to the game services.
//   ---- tables ----        the tiers and the maps from pickaxes, biomes and events
//   ---- earning ----       GetAchievement and the calls that end in it
//   ---- the checks ----    what the timers, the progress events and the features run
//   ---- game services ---- sign-in, the report, the views and the leaderboards
#include "progression/Achievements.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <set>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/SkillController.h"
#include "core/GameLogic.h"
#include "events/SpecialEvent.h"
#include "items/PPSEquipment.h"
#include "items/SeasonalGear.h"
#include "engine/LegacyArithmetic.h"
#include "engine/ui/Localization.h"
#include "mining/BiomeItem.h"
#include "mining/BlockIndex.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "platform/GameServices.h"
#include "platform/Service.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataTypes.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"

using Id = Achievements::AcIds;

// ---- tables ----

namespace {

platform::GameServices& Platform() { return platform::Service<platform::GameServices>::Get(); }

// The bound is inclusive, as the checks compare with >=. The order of the rows in a table matters
// wherever a check stops at the first tier reached.
struct Tier {
    double atLeast;
    Id achievement;
};

// Every tier reached is earned.
constexpr Tier kPickTiers[] = {
    {100.0, Id::HundredPicks},         {1e3, Id::OneThousandPicks},       {1e4, Id::TenThousandPicks},
    {1e5, Id::HundredThousandPicks},   {1e6, Id::OneMillionPicks},        {1e7, Id::TenMillionPicks},
    {1e8, Id::HundredMillionPicks},    {1e9, Id::OneBillionPicks},        {1e10, Id::TenBillionPicks},
    {1e11, Id::Picks100Billion},
};
// Highest first: only the highest tier reached is looked at.
constexpr Tier kSwingTiers[] = {{1e4, Id::TruePicks10000}, {1e3, Id::TruePicks1000}, {500.0, Id::TruePicks500}};
// Highest first, because PPSUnlock stops at the first tier reached: a value of 1200 looks at
// PPS1000 and not at PPS500 or PPS100.
constexpr Tier kPPSTiers[] = {
    {20000.0, Id::PPS20000}, {2500.0, Id::PPS2500}, {1000.0, Id::PPS1000}, {500.0, Id::PPS500}, {100.0, Id::PPS100},
};
// Highest first; every tier reached is earned.
constexpr Tier kBlockLadder[] = {
    {1e6, Id::OneMillionBlocks},    {1e5, Id::HundredThousandBlocks}, {1e4, Id::TenThousandBlocks},
    {1e3, Id::OneThousandBlocks},   {100.0, Id::OneHundredBlocks},    {25.0, Id::TwentyFiveBlocks},
};
// The lowest level of the first four pieces of gear.
constexpr std::pair<int32_t, Id> kArmorSets[] = {
    {1, Id::AllClothArmor}, {3, Id::AllLeatherArmor},  {6, Id::AllChainArmor},    {7, Id::AllIronArmor},
    {8, Id::AllGoldArmor},  {9, Id::AllDiamondArmor},  {10, Id::AllEmeraldArmor}, {12, Id::AllRubyArmor},
};
// A pickaxe without a row, such as Wood or Candy, has no unlock achievement of its own, but
// PickaxeUnlock still runs its other checks for it.
constexpr std::pair<Pickaxe, Id> kPickaxeToAcId[] = {
    {Pickaxe::Stone, Id::StonePickaxe},     {Pickaxe::Iron, Id::IronPickaxe}, {Pickaxe::Gold, Id::GoldPickaxe},
    {Pickaxe::Diamond, Id::DiamondPickaxe}, {Pickaxe::Emerald, Id::EmeraldPickaxe},
    {Pickaxe::Ruby, Id::RubyPickaxe},       {Pickaxe::Fire, Id::FirePickaxe}, {Pickaxe::Pumpkin, Id::PumpkinPickaxe},
};
// EventBiomeUnlock takes the first matching row, so a biome needs one row at most; without one it
// earns nothing.
constexpr std::pair<Biomes, Id> kBiomeUnlocks[] = {
    {Biomes::Desert, Id::BiomeUnlockDesert}, {Biomes::Snow, Id::BiomeUnlockSnow},
    {Biomes::Cave, Id::BiomeUnlockCave},     {Biomes::Nether, Id::BiomeUnlockNether},
    {Biomes::Mesa, Id::BiomeUnlockMesa},     {Biomes::Jungle, Id::BiomeUnlockJungle},
    {Biomes::Ocean, Id::BiomeUnlockOcean},   {Biomes::Moon, Id::BiomeUnlockMoon},
    {Biomes::Mars, Id::MarsUnlock},          {Biomes::Volcano, Id::VolcanoUnlock},
    {Biomes::TwilightForest, Id::TwilightForestUnlock}, {Biomes::TheEnd, Id::TheEndUnlock},
};
// Creeper has no row because UnlockSpecial settles it by its count before it looks here. An event
// that is not found asks for nothing.
constexpr std::pair<Achievements::SpecialAchievementEvent, Id> kSpecialEvents[] = {
    {Achievements::SpecialAchievementEvent::GlassPickBreak, Id::GlassPickaxeBreak},
    {Achievements::SpecialAchievementEvent::OnFireFirst, Id::OnFireFirstTime},
    {Achievements::SpecialAchievementEvent::TNT, Id::TNT},
    {Achievements::SpecialAchievementEvent::CandyPickaxeonCandyBlock, Id::SpecialCandyWinter},
    {Achievements::SpecialAchievementEvent::TNTAbilityOnBedrock, Id::TNTOnBedrockBlock},
    {Achievements::SpecialAchievementEvent::EnchantRunicBlock, Id::MultiplyRunicBlockEnchant},
    {Achievements::SpecialAchievementEvent::BunnyDefeat, Id::BunnyDefeatEggHuntEvent},
    {Achievements::SpecialAchievementEvent::TrophyCount, Id::TrophyHunter},
};

// What a season asks for: each listed item at a level above 0, each listed treasure, and the
// pickaxe if one is named. The treasures pointer is followed without a check, so unlike items it
// must not be null.
struct SeasonalSet {
    SpecialEvent season;
    const std::vector<SeasonalItem>* items;  // null: none asked for
    const std::vector<SeasonalTreasure>* treasures;
    std::optional<Pickaxe> pickaxe;
    Id achievement;
};
// The rows hold the addresses of the SeasonalGear lists and not copies, so the lists are read as
// they stand when a check runs, and the order in which static objects are built does not matter.
const SeasonalSet kSeasonalSets[] = {
    {SpecialEvent::Harvest, &SeasonalGear::SeasonHarvest_Items, &SeasonalGear::SeasonHarvest_Treasures, Pickaxe::Pumpkin,
     Id::HarvestEvent},
    {SpecialEvent::Winter, &SeasonalGear::SeasonWinter_Items, &SeasonalGear::SeasonWinter_Treasures, Pickaxe::Candy,
     Id::WinterEvent},
    {SpecialEvent::Halloween, nullptr, &SeasonalGear::SeasonHalloween_Treasures, std::nullopt, Id::HalloweenEvent},
    {SpecialEvent::Lucky, nullptr, &SeasonalGear::SeasonLucky_Treasures, std::nullopt, Id::LuckyEvent},
};

constexpr AbilityType kPotions[] = {AbilityType::CritChancePotion, AbilityType::LuckPotion, AbilityType::PotionOfStrength,
                                    AbilityType::PPSBoostPotion, AbilityType::AllStatBoostPotion};

// The lifetime count of a block; arrays of a damaged or old save may be short.
template <class E>
int32_t At(const GameData::IntArray& array, E e) {
    // A negative value becomes a very large size_t, fails the bounds test and reads as 0.
    const auto i = static_cast<size_t>(e);
    return i < array.size() ? array[i] : 0;
}
template <class E>
bool At(const GameData::BoolArray& array, E e) {
    // Past the end of a short array a flag reads as false, so an achievement there counts as not
    // earned.
    const auto i = static_cast<size_t>(e);
    return i < array.size() && array[i];
}
template <class E>
void Set(GameData::BoolArray& array, E e) {
    // An index past the end is dropped; the array is not grown here.
    const auto i = static_cast<size_t>(e);
    if (i < array.size()) array[i] = true;
}

// The services' ids are opaque to the game. The local services accept any, so ours follow the
// names (every achievement has one and no two share it); a store build puts the console's ids
// here, one per achievement in the enumeration's order.
constexpr const char* kAchievementIdPrefix = "tw.achievement.";

// The table is built on the first call and kept, with the enum value as index; TNT, for example,
// becomes "tw.achievement.TNT". PlatformId reads it forwards and AcIDforAchievementString searches
// it backwards.
const std::array<std::string, engine::EnumCount<Id>()>& AcDict() {
    static const auto table = [] {
        std::array<std::string, engine::EnumCount<Id>()> ids;
        for (Id id : engine::EnumValues<Id>()) ids[static_cast<size_t>(id)] = kAchievementIdPrefix + std::string(engine::EnumName(id));
        return ids;
    }();
    return table;
}

// The term of an achievement's name: "ACHIEVEMENTS/" and its name in capitals.
std::string AchievementTerm(Id id) {
    std::string term = "ACHIEVEMENTS/";
    // Only the letters a to z change, while capitals and digits pass through: FirstChest gives
    // "ACHIEVEMENTS/FIRSTCHEST" and PPS100 keeps its form.
    for (char c : engine::EnumName(id)) term += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return term;
}

void LogAchievementError(const std::string& type, const std::string& error) {
    Analytics::LogEvent(AnalyticsEvent::Error, {{"content", std::string("Achievement")}, {"type", type}, {"error", error}});
}

// With Online false an achievement already earned returns early in GetAchievement, so the checks
// below can be repeated as often as their callers like without reporting twice.
void Ask(Id id) { Achievements::GetAchievement(id, false); }

// Every tier in `tiers` (highest first) that `value` reaches, or only the first one reached.
template <size_t N>
void AskTiers(const Tier (&tiers)[N], double value, bool highestOnly) {
    for (const Tier& t : tiers) {
        // The negated comparison also skips NaN, for which >= is false. A value of 1500 on
        // kBlockLadder asks for the tiers at 1000, 100 and 25; on kSwingTiers with highestOnly it
        // asks for TruePicks1000 alone.
        if (!(value >= t.atLeast)) continue;
        Ask(t.achievement);
        if (highestOnly) return;
    }
}

} // namespace

const std::string Achievements::leaderboardPPS = "tw.leaderboard.pps";
const std::string Achievements::leaderboardPicks = "tw.leaderboard.picks";
const std::string Achievements::leaderboardPicksBillions = "tw.leaderboard.picksbillions";
const std::string Achievements::leaderboardPrestige = "tw.leaderboard.prestige";

void Achievements::EnsureInitialised() {
    if (initialised_) return;
    // The flag is set before the work, so a call that comes back here while the setup is still
    // running returns at once instead of starting over.
    initialised_ = true;
    // The services' views name what they list, as a store's console would from its own entries.
    for (Id id : engine::EnumValues<Id>())
        Platform().SetDisplayName(AcDict()[static_cast<size_t>(id)], engine::LocalizationManager::GetTranslation(AchievementTerm(id)));
    for (const auto& [board, term] : {std::pair{&leaderboardPPS, "LEADERBOARDS/PPS"}, std::pair{&leaderboardPicks, "LEADERBOARDS/PICKS"},
                                      std::pair{&leaderboardPicksBillions, "LEADERBOARDS/PICKSBILLIONS"},
                                      std::pair{&leaderboardPrestige, "LEADERBOARDS/PRESTIGE"}})
        Platform().SetDisplayName(*board, engine::LocalizationManager::GetTranslation(term));
    Platform().Activate();
    // The full SignIn follows only when the silent one succeeds. These callbacks can raise
    // UserAchievementAuth but do not lower it.
    Platform().SignInSilently([](bool signedIn) {
        if (!signedIn) return;
        Platform().SignIn([](bool authenticated) {
            if (authenticated) GameData::UserAchievementAuth = true;
        });
    });
    const engine::Delegate<void(PickaxePowerController::PowerState)> check(&Achievements::CheckPickaxePower);
    // Removing first keeps the subscription single even if an equal one is already there.
    PickaxePowerController::PickaxePowerEvent.Remove(check);
    PickaxePowerController::PickaxePowerEvent.Add(check);
}

// ---- earning ----

void Achievements::GetAchievement(AcIds aCode, bool Online) {
    EnsureInitialised();
    const auto i = static_cast<size_t>(aCode);
    // With a short saved array an id past its end can be neither marked nor reported, so nothing
    // happens.
    if (i >= GameData::achievementsEarned.size()) return;
    // Online true is the way to send an achievement again: it passes this test although the flag
    // is already set.
    if (!Online && GameData::achievementsEarned[i]) return;
    // Earning is recorded locally before any report, so it does not depend on the services.
    // GachievementsEarned is set separately, once a report has succeeded.
    GameData::achievementsEarned[i] = true;
    if (GameData::UserAchievementAuth) {
        Task(std::nullopt, aCode);
        return;
    }
    // Without sign-in the popup appears only if AchievementPopUpReply is not set, at least seven
    // chests have been opened and no pickaxe power is running. The achievement is earned either
    // way.
    if (!GameData::AchievementPopUpReply && RecordsController::GetIntRecord(Record::ChestsOpened) >= 7 &&
        !PickaxePowerController::IsActive)
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(ScreenNames::AchievementPopup);
}

// An empty id counts as not earned.
bool Achievements::IsAchievementEarned(std::optional<AcIds> id) { return id && AlreadyUnlocked(*id); }

bool Achievements::AlreadyUnlocked(AcIds id) { return At(GameData::achievementsEarned, id); }

// Takes a raw number, so the range is checked before the cast: -1 or 97 is ignored while the enum
// has 97 entries. Online is true, so an achievement already earned is reported again.
void Achievements::CompletePendingAC(int32_t acidInt) {
    if (acidInt < 0 || static_cast<size_t>(acidInt) >= engine::EnumCount<AcIds>()) return;
    GetAchievement(static_cast<AcIds>(acidInt), true);
}

void Achievements::UnlockSpecial(SpecialAchievementEvent event, int32_t creeperCount) {
    // A count of 49 asks for FirstCreeper and 50 for FiftyCreepers; one call asks for one of them,
    // not both.
    if (event == SpecialAchievementEvent::Creeper) return Ask(creeperCount < 50 ? Id::FirstCreeper : Id::FiftyCreepers);
    for (const auto& [e, id] : kSpecialEvents)
        if (e == event) return Ask(id);
}

// ---- the checks ----

void Achievements::EventTotalPick(double lifetimePicks) {
    // Lowest first, so the reports go out in the order the tiers were passed.
    for (const Tier& t : kPickTiers)
        if (lifetimePicks >= t.atLeast) Ask(t.achievement);
}

// Only the highest tier reached is asked for: 1500 swings ask for TruePicks1000 and leave
// TruePicks500 to an earlier call, made when the total was still between 500 and 1000.
void Achievements::EventTruePick(double lifetimeSwings) { AskTiers(kSwingTiers, lifetimeSwings, true); }

void Achievements::AchievementEventBlock(double lifetimeBlocks) {
    // The single-block checks read the stored totals, while the ladder uses the figure the caller
    // passes in.
    const GameData::IntArray& total = GameData::totalBlockInventory;
    if (At(total, BlockIndex::Endstone) > 100) Ask(Id::OneHundredEndStone);
    if (At(total, BlockIndex::Cheese) >= 1) Ask(Id::FindCheese);
    if (At(total, BlockIndex::Lapis) >= 100) Ask(Id::OneHundredLapis);
    // The ladder tops out at a million: a larger total earns all of it.
    AskTiers(kBlockLadder, lifetimeBlocks, false);
}

// Reads the active inventory and not the totals, so all four books must be held at the same
// moment. The first one lacking ends the check.
void Achievements::BookItemsCheck() {
    for (BlockIndex book : {BlockIndex::Book, BlockIndex::CursedBook, BlockIndex::MagicalBook, BlockIndex::EnchantedBook})
        if (At(GameData::activeBlockInventory, book) < 1) return;
    Ask(Id::HaveAllTheBooks);
}

// Checks more than its name says: gear sets, PPS tiers, the store discount skill, biome items and
// seasonal sets all run from this one call, and only the tiers use ppsValue.
void Achievements::PPSUnlock(double ppsValue) {
    int32_t lowestGear = std::numeric_limits<int32_t>::max();
    // A piece beyond the end of a short array counts as level 0, which is below the lowest set, so
    // no armor achievement is asked for.
    for (int32_t piece = 0; piece < 4; ++piece) lowestGear = std::min(lowestGear, At(GameData::ppsEquipmentLevels, piece));
    // Levels 7, 7, 9 and 10 have a lowest of 7, which asks for the cloth, leather, chain and iron
    // sets.
    for (const auto& [level, id] : kArmorSets)
        if (lowestGear >= level) Ask(id);

    for (const Tier& t : kPPSTiers) {
        if (!(ppsValue >= t.atLeast)) continue;
        if (!AlreadyUnlocked(t.achievement)) Ask(t.achievement);
        // The break stands outside the earned test, so once the highest tier reached is earned,
        // the lower ones are not looked at either.
        break;
    }
    // The flag is tested first, which spares the skill lookup once this is earned.
    if (!AlreadyUnlocked(Id::PurchaseItemDiscounted) && SkillController::IsSkillUnlocked(SkillType::StoreDiscount))
        Ask(Id::PurchaseItemDiscounted);
    BiomeItemCheck();
    EventSeason();
}

void Achievements::BiomeItemCheck() {
    EventAsteroidKeyCheck();
    SpongeAndStarfishCheck();
}

// The key's achievement is decided by the PowerCell entry of biomeItems.
void Achievements::EventAsteroidKeyCheck() {
    if (At(GameData::biomeItems, BiomeItem::PowerCell) > 0) Ask(Id::CraftAsteroidKey);
}

// Uses the totals, so the two blocks need not be held at the same time.
void Achievements::SpongeAndStarfishCheck() {
    const GameData::IntArray& total = GameData::totalBlockInventory;
    if (At(total, BlockIndex::Sponge) >= 1 && At(total, BlockIndex::Starfishshard) >= 1) Ask(Id::CollectBothSpongeAndStarfish);
}

// Does not ask whether a season is running, only what the player owns, so a set can be completed
// at any time.
void Achievements::EventSeason() {
    for (const SeasonalSet& set : kSeasonalSets) {
        if (AlreadyUnlocked(set.achievement)) continue;
        // A null list asks for nothing, and all_of is also true for an empty one, so both leave
        // the decision to the other two conditions.
        const bool items = !set.items || std::all_of(set.items->begin(), set.items->end(), [](SeasonalItem item) {
            return At(GameData::seasonalItemLevels, item) > 0;
        });
        const bool treasures = std::all_of(set.treasures->begin(), set.treasures->end(),
                                           [](SeasonalTreasure t) { return At(GameData::seasonalTreasures, t); });
        const bool pickaxe = !set.pickaxe || PickaxeController::IsUnlocked(*set.pickaxe);
        if (items && treasures && pickaxe) Ask(set.achievement);
    }
}

void Achievements::PickaxeUnlock(Pickaxe pickaxe) {
    for (const auto& [p, id] : kPickaxeToAcId)
        if (p == pickaxe) Ask(id);
    if (!AlreadyUnlocked(Id::AllCorePickaxes)) {
        bool all = true;
        // The core pickaxes are those whose enum values lie from Wood to Ruby, so a value added
        // between them becomes a requirement too. The loop stops at the first locked one.
        for (int32_t p = static_cast<int32_t>(Pickaxe::Wood); all && p <= static_cast<int32_t>(Pickaxe::Ruby); ++p)
            all = !PickaxeController::IsLocked(static_cast<Pickaxe>(p));
        if (all) Ask(Id::AllCorePickaxes);
    }
    // Some seasonal sets require a pickaxe, so unlocking Pumpkin or Candy may be the last step of
    // one.
    EventSeason();
}

void Achievements::EventChest(int32_t chestsOpened) { Ask(chestsOpened <= 100 ? Id::FirstChest : Id::HundredChest); }

void Achievements::EventBiomeUnlock(Biomes biome) {
    for (const auto& [b, id] : kBiomeUnlocks)
        if (b == biome) return Ask(id);
}

// The two tests are independent, so a level of 8 or more asks for both achievements in one call.
void Achievements::EventPrestigeCheck() {
    if (PrestigeController::Level >= 1) Ask(Id::PrestigeFirstTime);
    if (PrestigeController::Level >= 8) Ask(Id::PrestigeEighthTime);
}

void Achievements::EventFurnaceCheck() {
    if (RecordsController::GetIntRecord(Record::FurnaceCrafts) >= 5000) Ask(Id::Furnace5000Blocks);
    if (RecordsController::GetIntRecord(Record::FurnaceDupes) >= 1) Ask(Id::AtomicFurnaceDuplicateBlock);
}

void Achievements::EventAbilityPotionsCheck() {
    int inUse = 0;
    // A potion whose ability is not found adds nothing. The count is of potions in use at this
    // moment, so the check has to run while they are still active.
    for (AbilityType potion : kPotions)
        if (const Ability* a = AbilityController::GetAbility(potion))
            inUse += a->CurrentAbilityState() == Ability::AbilityState::InUse ? 1 : 0;
    if (inUse > 3) Ask(Id::DrinkAllPotionsAtOnce);
}

void Achievements::EventAbilityUsage() {
    const Ability* drill = AbilityController::GetAbility(AbilityType::Drill);
    // Without a Drill ability this test is passed over and the potion counter is still checked.
    if (drill && drill->Usages >= 500) Ask(Id::DrillUse500Times);
    if (GameData::AbilityPotionCritHitCounter >= 10000.0f) Ask(Id::Get10000CritHitsPotion);
}

void Achievements::SonoMusicCheck() {
    const auto& heard = PickaxeController::SonosTracksHeard;
    // The set removes repeats: one track heard three times counts once, so three different tracks
    // are needed.
    if (std::set(heard.begin(), heard.end()).size() > 2) Ask(Id::ListenToSonosMusic);
}

// Called by PickaxePowerEvent after EnsureInitialised has subscribed it. Activation with any
// pickaxe asks for OnFireFirstTime, while LaunchFireworks also needs Firework to be the active
// one.
void Achievements::CheckPickaxePower(PickaxePowerController::PowerState state) {
    if (state != PickaxePowerController::PowerState::Active) return;
    Ask(Id::OnFireFirstTime);
    if (PickaxeController::ActivePickaxe == Pickaxe::Firework) Ask(Id::LaunchFireworks);
}

// ---- game services ----

void Achievements::InitPlatform() {
    EnsureInitialised();
    // Takes over the service's present state, so unlike the callbacks in EnsureInitialised it can
    // also lower the flag.
    GameData::UserAchievementAuth = Platform().IsSignedIn();
}

// Runs the callback with the given task and achievement once the player is signed in: at once if
// that is already so, otherwise when SignIn answers. If sign-in is refused, the callback is not
// called.
void Achievements::Authenticate(const Callback& callback, std::optional<WorkerTask> task, std::optional<AcIds> achievement) {
    EnsureInitialised();
    if (Platform().IsSignedIn()) {
        GameData::UserAchievementAuth = true;
        AState = AchievementState::Loaded;
        Load(callback, task, achievement);
        return;
    }
    // While the answer is pending the flag is down, so an achievement earned in the meantime is
    // marked locally and does not go to Task.
    GameData::UserAchievementAuth = false;
    // The arguments are captured by copy because the answer may come after this function has
    // returned.
    Platform().SignIn([callback, task, achievement](bool signedIn) {
        GameData::UserAchievementAuth = signedIn;
        if (!signedIn) return;
        AState = AchievementState::Loaded;
        Load(callback, task, achievement);
    });
}

// Tells the caller the outcome either way, where Authenticate calls back only on success. A
// refusal leaves UserAchievementAuth as it was.
void Achievements::AuthenticateCallback(const std::function<void(bool)>& callback) {
    EnsureInitialised();
    Platform().SignIn([callback](bool signedIn) {
        if (signedIn) {
            GameData::UserAchievementAuth = true;
            AState = AchievementState::Loaded;
        }
        if (callback) callback(signedIn);
    });
}

// Task and View hand themselves over as the callback, which is how each of them is entered a
// second time with its arguments filled in. An empty callback is skipped.
void Achievements::Load(const Callback& callback, std::optional<WorkerTask> task, std::optional<AcIds> achievement) {
    if (callback) callback(task, achievement);
}

// Reports one achievement in two passes. GetAchievement calls it without a task; if signed in, it
// calls itself through Load with WorkerTask::SignIn, and that second pass makes the report. If
// signed out while UserAchievementAuth is still set, it goes through Authenticate, which returns
// here with the same arguments after sign-in.
void Achievements::Task(std::optional<WorkerTask> task, std::optional<AcIds> achievement) {
    EnsureInitialised();
    platform::GameServices& services = Platform();
    // No sign-in is started from here while a pickaxe power runs. The achievement stays earned
    // locally, with its GachievementsEarned flag not yet set.
    if (PickaxePowerController::IsActive && !services.IsSignedIn()) return;
    try {
        if (services.IsSignedIn()) {
            const std::string id = achievement ? PlatformId(*achievement) : std::string();
            // The id is empty when no achievement was given or its value lies outside the table.
            // Past this line the optional is known to hold a value, which the dereference below
            // relies on.
            if (id.empty()) return LogAchievementError("Error", "Not in Dict");
            if (!task) return Load(&Achievements::Task, WorkerTask::SignIn, achievement);
            const AcIds reported = *achievement;
            services.ReportProgress(id, 100.0, [reported](bool ok) {
                if (!ok) return;  // the periodic re-report tries again
                Set(GameData::GachievementsEarned, reported);
                Analytics::LogEvent(AnalyticsEvent::AchievementUnlocked,
                                    {{"achievement_id", std::string(engine::EnumName(reported))}});
            });
        } else if (GameData::UserAchievementAuth) {
            Authenticate(&Achievements::Task, task, achievement);
        }
    } catch (const std::exception& e) {
        LogAchievementError("Exception", e.what());
        // With the flag lowered, later achievements are only marked locally until the flag is
        // raised again.
        GameData::UserAchievementAuth = false;
    }
}

// Works in two passes like Task. A call without an achievement goes to Authenticate, which comes
// back with TwentyFiveBlocks; that value is only a mark and is not reported. The second pass
// carries out the task.
void Achievements::View(std::optional<WorkerTask> task, std::optional<AcIds> achievement) {
    EnsureInitialised();
    // The second pass is marked by an achievement; a failing view is retried once, never in a
    // loop that would run the stack out while the services keep failing.
    static bool retrying = false;
    try {
        if (!achievement) return Authenticate(&Achievements::View, task, AcIds::TwentyFiveBlocks);
        platform::GameServices& services = Platform();
        if (!services.IsSignedIn() || !task) return;
        switch (*task) {
        case WorkerTask::getAchievement: break;
        case WorkerTask::SignIn:
            if (GameLogic* root = GameLogic::Instance()) root->AchievementCheck();
            break;
        case WorkerTask::ViewAchievements:
            // The caller has to raise ViewCallFromGUI beforehand. It is lowered before the view
            // opens, so one request opens one view.
            if (!ViewCallFromGUI) break;
            ViewCallFromGUI = false;
            services.ShowAchievementsUI();
            Analytics::LogEvent(AnalyticsEvent::AchievementUIOpen, {});
            break;
        case WorkerTask::ViewLeaderboards:
            if (!ViewCallFromGUI) break;
            ViewCallFromGUI = false;
            // Scores are sent before the view is opened, so that it can show the current ones.
            submitLeaderboards();
            services.ShowLeaderboardUI();
            Analytics::LogEvent(AnalyticsEvent::LeaderboardUIOpen, {});
            break;
        }
    } catch (const std::exception& e) {
        LogAchievementError("Exception", e.what());
        // The retry enters View again through Authenticate, and a failure in that nested call
        // finds the static flag set and ends here.
        if (retrying) return;
        retrying = true;
        Authenticate(&Achievements::View, task, AcIds::TwentyFiveBlocks);
        retrying = false;
    }
}

void Achievements::submitLeaderboards() {
    if (!GameData::UserAchievementAuth) return;
    platform::GameServices& services = Platform();
    const std::string& metadata = GameData::playfabID;
    // Scores are whole numbers; the old runtime truncates toward zero.
    const double picks = RecordsController::GetDoubleRecord(Record::LifetimePicks);
    // One of the two boards is used per call: 999,999,999 picks go in full to the first, while 2.5
    // billion are sent to the second as 2.
    if (picks < 1e9)
        services.ReportScore(leaderboardPicks, engine::legacy::TruncToInt64(picks), metadata, {});
    else
        services.ReportScore(leaderboardPicksBillions, engine::legacy::TruncToInt64(picks / 1e9), metadata, {});
    services.ReportScore(leaderboardPPS, engine::legacy::TruncToInt64(GameData::rawPPS), metadata, {});
    // A level of 0 sends nothing, so a player who has not yet prestiged is not entered on that
    // board.
    if (PrestigeController::Level >= 1) services.ReportScore(leaderboardPrestige, PrestigeController::Level, metadata, {});
}

// The reverse of PlatformId: the position in the table is the enum value. An unknown or empty id
// sets achievement to -1 and returns false, so the output is written in both cases.
bool Achievements::AcIDforAchievementString(const std::string& id, int32_t& achievement) {
    const auto& ids = AcDict();
    const auto it = std::find(ids.begin(), ids.end(), id);
    achievement = it == ids.end() || id.empty() ? -1 : static_cast<int32_t>(it - ids.begin());
    return achievement >= 0;
}

// A value outside the table gives an empty string, which Task logs as an error instead of
// reporting.
std::string Achievements::PlatformId(AcIds id) {
    const auto i = static_cast<size_t>(id);
    return i < AcDict().size() ? AcDict()[i] : std::string();
}

void Achievements::ResetForTests() {
    AState = AchievementState::NotLoaded;
    ViewCallFromGUI = false;
    // The event is touched only if EnsureInitialised has subscribed to it. With the flag cleared
    // afterwards, the next call sets everything up again; the earned flags in GameData are left as
    // they are.
    if (initialised_)
        PickaxePowerController::PickaxePowerEvent.Remove(
            engine::Delegate<void(PickaxePowerController::PowerState)>(&Achievements::CheckPickaxePower));
    initialised_ = false;
}
