#include "progression/Achievements.h"

#include <string>

#include "core/StandInCalls.h"
#include "state/GameData.h"

namespace {
void Note(const char* call, double value) {
    StandInCalls::Record(std::string(call) + "(" + std::to_string(static_cast<int64_t>(value)) + ")");
}
} // namespace

void Achievements::InitPlatform() {
    StandInCalls::Record("Achievements.InitPlatform");
    GameData::UserAchievementAuth = platformSignedIn;
}

void Achievements::Authenticate(const std::function<void()>& followUpTask, const std::function<void()>& /*workerTask*/,
                                std::optional<AcIds> /*achievement*/) {
    StandInCalls::Record("Achievements.Authenticate");
    if (!platformSignedIn) return;  // the platform's sign-in would start here
    GameData::UserAchievementAuth = true;
    AState = AchievementState::Loaded;
    if (followUpTask) followUpTask();
}

void Achievements::CompletePendingAC(int32_t achievementIndex) {
    StandInCalls::Record("Achievements.CompletePendingAC(" + std::to_string(achievementIndex) + ")");
}

void Achievements::EventTotalPick(double lifetimePicks) { Note("Achievements.EventTotalPick", lifetimePicks); }
void Achievements::EventTruePick(double lifetimeSwings) { Note("Achievements.EventTruePick", lifetimeSwings); }
void Achievements::AchievementEventBlock(double lifetimeBlocks) { Note("Achievements.AchievementEventBlock", lifetimeBlocks); }
void Achievements::BookItemsCheck() { StandInCalls::Record("Achievements.BookItemsCheck"); }

void Achievements::ResetForTests() {
    AState = AchievementState::NotLoaded;
    platformSignedIn = false;
}
