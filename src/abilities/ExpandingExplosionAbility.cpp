/*
 * Starts the potato effect and blocks the screens' taps while it lasts. ActivateAbility registers
 * the click block, creates the effect and passes it the level's tap power. The block must be
 * released once on whichever path ends the effect: here when the potato can't be created, through
 * CompleteAbility after the explosion, or directly through the static ReleaseScreens.
 */
#include "abilities/ExpandingExplosionAbility.h"

#include <string>

#include "abilities/AbilityTables.h"
#include "abilities/ExpandingObject.h"
#include "bosses/MobControllerNew.h"
#include "core/ResourceManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "events/EventController.h"
#include "state/GameDataInventory.h"
#include "ui/UIScreenManager.h"

using namespace ability_tables;

ExpandingExplosionAbility::ExpandingExplosionAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Potato, ::Rarity::Epic, 15);
    FillLevelTable({{AbilityStatType::Duration, Steps(20, 5, 2)},
                    {AbilityStatType::PotatoTapPower, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7}}},
                   Join({kCards15Early, Repeat(12000, 5)}));
    Duration = 5;
    BaseDuration = 1;  // each activation takes the row's Duration
}

bool ExpandingExplosionAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->RegisterClickBlockSource(kClickBlockSource);
    auto tmpl = engine::Resources::Load<engine::Template>(kTemplatePath);
    engine::GameObject* effect = tmpl ? engine::GameObject::Instantiate(*tmpl) : nullptr;
    // The component may sit on a child of the template's root, so the whole hierarchy is searched.
    // An effect without one counts as a failure and is destroyed below.
    ExpandingObject* potato = effect ? effect->GetComponentInChildren<ExpandingObject>() : nullptr;
    if (!potato) {
        engine::Debug::LogError(std::string("Potato: no template ") + kTemplatePath);
        if (effect) engine::Object::Destroy(effect);
        // No potato exists to release the block later, so it has to happen here or the screens
        // would stay blocked.
        ReleaseScreens();
        return true;
    }
    const float power = GetAbilityStatTypeValue(AbilityStatType::PotatoTapPower);
    // A value of 0 becomes 1, since taps that add nothing could never make the potato grow.
    potato->TapPower = power == 0 ? 1.0f : power;
    return true;
}

void ExpandingExplosionAbility::CompleteAbility() {
    if (EventController::ACTIVE_SEASON == SpecialEvent::Harvest) {
        // One random count serves both the inventory and the drop animation, so the player sees
        // the amount that was added.
        const int32_t n = ResourceManager::rand.Next(5, 10);
        GameData::AddBlockToInventory(BlockIndex::MashedPotatoes, n, false, 1);
        MobControllerNew::BlockDropAnimation(BlockIndex::MashedPotatoes, n, {0, 0});
    }
    ReleaseScreens();
}

void ExpandingExplosionAbility::ReleaseScreens() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kClickBlockSource);
}
