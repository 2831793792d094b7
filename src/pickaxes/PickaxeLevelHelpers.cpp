// The two level-tier helpers of a pickaxe model: parts by tier and a texture by tier.
#include "engine/Delegate.h"
#include "engine/Material.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeLevelGameObjectHelper.h"
#include "pickaxes/PickaxeLevelMaterialHelper.h"

namespace {

// The tier comes from the equipped pickaxe, not from the model the helper sits on. Levels up to
// the glow start are their own tier and higher ones wrap: with a glow start of 5, level 7 is tier
// 2 and level 10 is tier 5.
int32_t ActiveTier() {
    return PickaxeController::GetWrapAroundLevelForGlow(PickaxeController::GetLevel(PickaxeController::ActivePickaxe));
}

} // namespace

void PickaxeLevelGameObjectHelper::Start() {
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &PickaxeLevelGameObjectHelper::UpdateLevelGameObjects));
    UpdateLevelGameObjects();
}

void PickaxeLevelGameObjectHelper::OnDestroy() {
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &PickaxeLevelGameObjectHelper::UpdateLevelGameObjects));
}

void PickaxeLevelGameObjectHelper::UpdateLevelGameObjects() {
    const int32_t tier = ActiveTier();
    // Stays 0 when no definition matches, so the step after the loop switches the first part back
    // on. It has to come after the loop, which switches off the parts of other tiers; an empty
    // list fails its size check.
    size_t shown = 0;
    for (size_t i = 0; i < LevelGameObjectDefinitions.size(); ++i) {
        const LevelToGameObject& d = LevelGameObjectDefinitions[i];
        if (d.Level == tier) shown = i;
        if (engine::GameObject* part = d.GameObjectInstance.get()) part->SetActive(d.Level == tier);
    }
    // No definition for the tier: the first part stands in for it.
    if (shown < LevelGameObjectDefinitions.size())
        if (engine::GameObject* part = LevelGameObjectDefinitions[shown].GameObjectInstance.get()) part->SetActive(true);
}

void PickaxeLevelMaterialHelper::Start() {
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &PickaxeLevelMaterialHelper::CheckPickaxeLevel));
    CheckPickaxeLevel();
}

void PickaxeLevelMaterialHelper::OnDestroy() {
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &PickaxeLevelMaterialHelper::CheckPickaxeLevel));
}

void PickaxeLevelMaterialHelper::CheckPickaxeLevel() {
    const int32_t tier = ActiveTier();
    // Tiers count from 1 and the list from 0: with three textures, tier 3 takes index 2, while
    // tiers 0 and 4 leave the material alone.
    if (!MaterialInstance || tier < 1 || static_cast<size_t>(tier - 1) >= LevelTextures.size()) return;
    MaterialInstance->mainTexture = LevelTextures[static_cast<size_t>(tier - 1)];
}
