/*
 * A repeating timer tries to place a shard; destroying a shard shortens one cooling ability's
 * cooldown and replays the reload effect on that ability's button. The shard callback is static
 * and works through the controllers, so it does not depend on this component still being there.
 */
#include "mining/GuantletOfFireScript.h"

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "bosses/BossControllerNew.h"
#include "core/GameLogic.h"
#include "core/TimerController.h"
#include "mining/MythicalBlockController.h"
#include "mining/MythicalMachineTemplates.h"

using namespace engine;

void GuantletOfFireScript::Start() {
    TimerController::AddStartTimer(GuantletTimer, 5.0f, 20.0f, true, Action(this, &GuantletOfFireScript::SpawnChildShard));
}

void GuantletOfFireScript::OnDestroy() {
    TimerController::StopAndUnsubscribe(GuantletTimer, Action(this, &GuantletOfFireScript::SpawnChildShard));
}

void GuantletOfFireScript::SpawnChildShard() {
    if (!AbilityController::AnyAbilityOnCooldown() || BossControllerNew::BossActive) return;
    if (MythicalMachineTemplates::PlaceShard(shardChildObject, Action(&GuantletOfFireScript::onDestroyChildCallback)))
        ++shardCount;
}

void GuantletOfFireScript::onDestroyChildCallback() {
    // Every cooldown may have ended since the shard was placed; the shard then gives nothing.
    if (!AbilityController::AnyAbilityOnCooldown()) return;
    const int32_t slot = AbilityController::GetRandomAbilityOnCooldown();
    // Keeps both lookups by slot below within 0 to MAX_ABILITY_SLOTS - 1.
    if (slot < 0 || slot >= AbilityController::MAX_ABILITY_SLOTS) return;
    Handle<GameObject> effect;
    if (UIAbilityScreen* screen = UIAbilityScreen::Instance())
        if (UIAbilityButton* button = screen->abilitybuttons[static_cast<size_t>(slot)].get())
            effect = button->ReloadParticleEffect;
    if (GameObject* go = effect.get()) {
        go->SetActive(false);
        go->SetActive(true);  // the effect starts again
    }
    // At machine level 3 the cut is 5 + 3 = 8 seconds; a slot without an ability gets none.
    if (Ability* ability = AbilityController::AbilitiesEquipped[static_cast<size_t>(slot)])
        ability->ReduceCoolDownBySeconds(CurrentCooldownReductionPerShard +
                                         MythicalBlockController::GetLevel(MythicalPPSItemType::FabledGuantletOfFire));
    // GameLogic hosts the delay because a static method has no component to run it on. The lambda
    // captures the handle, not the raw pointer, so the effect is looked up again after the 5
    // seconds.
    if (GameLogic* host = GameLogic::Instance())
        host->StartCoroutineWithDelay([effect] {
            if (GameObject* go = effect.get()) go->SetActive(false);
        }, 5.0f);
}
