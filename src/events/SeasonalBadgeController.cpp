#include "events/SeasonalBadgeController.h"

#include "core/StandInCalls.h"
#include "state/GameData.h"

void SeasonalBadgeController::Init() { TW_STAND_IN("SeasonalBadgeController.Init"); }
void SeasonalBadgeController::Deserialize(const std::vector<EventBadgeSaveData>& /*badges*/) {
    TW_STAND_IN("SeasonalBadgeController.Deserialize");
}

std::string SeasonalBadgeController::GenerateHashString(const std::vector<EventBadgeSaveData>& badges) {
    std::string out;
    for (const auto& b : badges)
        out += std::to_string(b.uniqueId) + std::string(engine::EnumName(b.specialEvent)) + std::to_string(b.level) +
               std::to_string(b.missionsCompleted);
    return out;
}

void SeasonalBadgeController::ResetData() { GameData::eventBadges.clear(); }
void SeasonalBadgeController::OnSpecialEventUpdate() { TW_STAND_IN("SeasonalBadgeController.OnSpecialEventUpdate"); }

bool SeasonalBadgeController::HasUncollectedRewards() {
    for (const EventBadgeSaveData& b : GameData::eventBadges)
        if (!b.collected) return true;
    return false;
}
