#include "progression/Achievements.h"

#include <string>

#include "core/StandInCalls.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "platform/GameServices.h"
#include "platform/Service.h"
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

void Achievements::GetAchievement(AcIds id, bool Online) {
    TW_STAND_IN("Achievements.GetAchievement", std::string(engine::EnumName(id)) + (Online ? ", online" : ", offline"));
}

bool Achievements::AlreadyUnlocked(AcIds id) {
    TW_STAND_IN("Achievements.AlreadyUnlocked", engine::EnumName(id));
    const auto i = static_cast<size_t>(id);
    return i < GameData::achievementsEarned.size() && GameData::achievementsEarned[i];
}

void Achievements::ResetForTests() { AState = AchievementState::NotLoaded; }
