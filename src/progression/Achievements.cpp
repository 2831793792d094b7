#include "progression/Achievements.h"

#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "core/StandInCalls.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "platform/GameServices.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "state/GameData.h"

namespace {
// Lifetime picks pass huge values; the old runtime's truncating cast, never an undefined one.
std::string Whole(double value) { return std::to_string(engine::legacy::TruncToInt64(value)); }
} // namespace

namespace {
platform::GameServices& Platform() { return platform::Service<platform::GameServices>::Get(); }
} // namespace

void Achievements::InitPlatform() {
    TW_STAND_IN("Achievements.InitPlatform");
    GameData::UserAchievementAuth = Platform().IsSignedIn();
}

void Achievements::Authenticate(const std::function<void()>& followUpTask, const std::function<void()>& /*workerTask*/,
                                std::optional<AcIds> /*achievement*/) {
    TW_STAND_IN("Achievements.Authenticate");
    Platform().SignIn([followUpTask](bool signedIn) {
        if (!signedIn) return;
        GameData::UserAchievementAuth = true;
        AState = AchievementState::Loaded;
        if (followUpTask) followUpTask();
    });
}

void Achievements::AuthenticateCallback(const std::function<void(bool)>& callback) {
    Platform().SignIn([callback](bool signedIn) {
        if (signedIn) {
            GameData::UserAchievementAuth = true;
            AState = AchievementState::Loaded;
        }
        if (callback) callback(signedIn);
    });
}

void Achievements::CompletePendingAC(int32_t achievementIndex) {
    TW_STAND_IN("Achievements.CompletePendingAC", std::to_string(achievementIndex));
}

void Achievements::EventTotalPick(double lifetimePicks) { TW_STAND_IN("Achievements.EventTotalPick", Whole(lifetimePicks)); }
void Achievements::EventTruePick(double lifetimeSwings) { TW_STAND_IN("Achievements.EventTruePick", Whole(lifetimeSwings)); }
void Achievements::AchievementEventBlock(double lifetimeBlocks) {
    TW_STAND_IN("Achievements.AchievementEventBlock", Whole(lifetimeBlocks));
}
void Achievements::BookItemsCheck() { TW_STAND_IN("Achievements.BookItemsCheck"); }

void Achievements::PPSUnlock(double) { TW_STAND_IN("Achievements.PPSUnlock"); }
void Achievements::PickaxeUnlock(Pickaxe pickaxe) {
    TW_STAND_IN("Achievements.PickaxeUnlock", std::string(engine::EnumName(pickaxe)));
}
void Achievements::EventSeason() { TW_STAND_IN("Achievements.EventSeason"); }
void Achievements::EventChest(int32_t chestsOpened) { TW_STAND_IN("Achievements.EventChest", std::to_string(chestsOpened)); }
void Achievements::UnlockSpecial(AcIds id, int32_t /*creeperCount*/) {
    TW_STAND_IN("Achievements.UnlockSpecial", std::string(engine::EnumName(id)));
}

void Achievements::GetAchievement(AcIds id, bool Online) {
    TW_STAND_IN("Achievements.GetAchievement", std::string(engine::EnumName(id)) + (Online ? ", online" : ", offline"));
}

bool Achievements::AlreadyUnlocked(AcIds id) {
    TW_STAND_IN("Achievements.AlreadyUnlocked", engine::EnumName(id));
    const auto i = static_cast<size_t>(id);
    return i < GameData::achievementsEarned.size() && GameData::achievementsEarned[i];
}

void Achievements::UnlockSpecial(SpecialAchievementEvent event, int32_t creeperCount) {
    TW_STAND_IN("Achievements.UnlockSpecial", engine::EnumName(event));
    switch (event) {
    case SpecialAchievementEvent::GlassPickBreak: GetAchievement(AcIds::GlassPickaxeBreak, false); break;
    case SpecialAchievementEvent::OnFireFirst: GetAchievement(AcIds::OnFireFirstTime, false); break;
    case SpecialAchievementEvent::Creeper:
        GetAchievement(creeperCount < 50 ? AcIds::FirstCreeper : AcIds::FiftyCreepers, false);
        break;
    case SpecialAchievementEvent::TNT: GetAchievement(AcIds::TNT, false); break;
    case SpecialAchievementEvent::CandyPickaxeonCandyBlock: GetAchievement(AcIds::SpecialCandyWinter, false); break;
    case SpecialAchievementEvent::TNTAbilityOnBedrock: GetAchievement(AcIds::TNTOnBedrockBlock, false); break;
    case SpecialAchievementEvent::EnchantRunicBlock: GetAchievement(AcIds::MultiplyRunicBlockEnchant, false); break;
    case SpecialAchievementEvent::BunnyDefeat: GetAchievement(AcIds::BunnyDefeatEggHuntEvent, false); break;
    case SpecialAchievementEvent::TrophyCount: GetAchievement(AcIds::TrophyHunter, false); break;
    }
}

void Achievements::EventAbilityPotionsCheck() {
    TW_STAND_IN("Achievements.EventAbilityPotionsCheck");
    constexpr AbilityType kPotions[] = {AbilityType::CritChancePotion, AbilityType::LuckPotion, AbilityType::PotionOfStrength,
                                        AbilityType::PPSBoostPotion, AbilityType::AllStatBoostPotion};
    int inUse = 0;
    for (AbilityType potion : kPotions)
        if (const Ability* a = AbilityController::GetAbility(potion))
            inUse += a->CurrentAbilityState() == Ability::AbilityState::InUse ? 1 : 0;
    if (inUse > 3) GetAchievement(AcIds::DrinkAllPotionsAtOnce, false);
}

void Achievements::EventFurnaceCheck() {
    if (RecordsController::GetIntRecord(Record::FurnaceCrafts) > 4999) GetAchievement(AcIds::Furnace5000Blocks, true);
    if (RecordsController::GetIntRecord(Record::FurnaceDupes) > 0) GetAchievement(AcIds::AtomicFurnaceDuplicateBlock, true);
}

void Achievements::EventAbilityUsage() {
    TW_STAND_IN("Achievements.EventAbilityUsage");
    const Ability* drill = AbilityController::GetAbility(AbilityType::Drill);
    if (drill && drill->Usages > 499) GetAchievement(AcIds::DrillUse500Times, false);
    if (GameData::AbilityPotionCritHitCounter >= 10000.0f) GetAchievement(AcIds::Get10000CritHitsPotion, false);
}

void Achievements::ResetForTests() { AState = AchievementState::NotLoaded; }
