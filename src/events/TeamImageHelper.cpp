/*
 * Shows a team's logo and name by looking up the team's id in TeamManager and copying its image or
 * translated term into the widget. Both helpers refresh when enabled and when given a new id; a
 * logo may also follow the player's chosen team through a shared timer.
 */
#include "events/TeamImageHelper.h"

#include "core/TimerController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/TeamManager.h"

namespace {

// Null while no manager exists; callers then leave their widget as it was.
const TeamDefinition* Known(int32_t id) {
    const TeamManager* manager = TeamManager::Instance.get();
    return manager ? manager->GetTeamDefinitionForID(id) : nullptr;
}

} // namespace

// ---- the logo ----

void TeamImageHelper::Show(int32_t teamId) {
    // Leaves TeamID alone, so a logo following the chosen team returns to its own id when enabled
    // again, until the next check.
    const TeamDefinition* team = Known(teamId);
    engine::Image* image = TeamImageInstance.get();
    if (!team || !image) return;
    image->sprite = team->image;
    image->color = engine::Color::White();
}

void TeamImageHelper::UpdateImage() { Show(TeamID); }

void TeamImageHelper::UpdateImage(int32_t newTeamId) {
    TeamID = newTeamId;
    UpdateImage();
}

void TeamImageHelper::CheckTeamUpdate() {
    const int32_t chosen = TeamManager::TeamSelectedSaveData.lastTeamSelected;
    // Zero means no team chosen yet, so the present logo stays.
    if (chosen != 0) Show(chosen);
}

void TeamImageHelper::OnEnable() { UpdateImage(); }

void TeamImageHelper::Start() {
    if (UseCurrentTeamStat) TimerController::AddStartTimer(kTimer, 0, 1, true, engine::Action(this, &TeamImageHelper::CheckTeamUpdate));
}

// The timer is shared: the other logos keep it running.
void TeamImageHelper::OnDestroy() { TimerController::UnsubscribeToTimer(kTimer, engine::Action(this, &TeamImageHelper::CheckTeamUpdate)); }

// ---- the name ----

void TeamNameHelper::UpdateText() {
    const TeamDefinition* team = Known(TeamID);
    engine::Text* text = TeamTextInstance.get();
    if (!team || !text) return;
    text->text = engine::LocalizationManager::GetTranslation(team->term);
}

void TeamNameHelper::UpdateText(int32_t newTeamId) {
    TeamID = newTeamId;
    UpdateText();
}

void TeamNameHelper::OnEnable() { UpdateText(); }
