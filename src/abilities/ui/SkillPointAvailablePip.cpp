/*
 * Polls three static controller checks from a coroutine and switches a target object to match the
 * answer. OnEnable starts the loop and OnDisable stops it; routine_ keeps its id, where 0 means no
 * loop is running, so a repeated OnEnable starts no second one.
 */
#include "abilities/ui/SkillPointAvailablePip.h"

#include "abilities/AbilityController.h"
#include "abilities/SkillController.h"
#include "items/ArtifactController.h"
#include "ui/UIHUDController.h"

bool SkillPointAvailablePip::ShouldShow() const {
    UIHUDController* hud = UIHUDController::Instance.get();
    if (hud && hud->IsMenuDisabled(UIHUDController::MenuButtonDisabledState::Player)) return false;
    return (showForSkill && SkillController::CanPurchaseSkillPoint()) ||
           (showForAbility && AbilityController::HasAbilityUpgrade()) ||
           (showForArtifact && ArtifactController::hasNewArtifact());
}

void SkillPointAvailablePip::Check() {
    engine::GameObject* target = targetGameobject.get();
    // A target that is gone skips this pass only; the loop looks again next time.
    if (!target) return;
    const bool show = ShouldShow();
    if (target->activeSelf() != show) target->SetActive(show);
}

void SkillPointAvailablePip::OnEnable() {
    if (routine_ == 0) routine_ = StartCoroutine(CheckEverySecond());
}

void SkillPointAvailablePip::OnDisable() {
    if (routine_ != 0) StopCoroutine(routine_);
    routine_ = 0;
}

engine::Routine SkillPointAvailablePip::CheckEverySecond() {
    for (;;) {
        Check();
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}
