/*
 * ChestPickaxeScript rolls on each tap or swing, and a win adds a yield modifier that the next
 * block change takes away. ChestPickaxe is independent of it: while enabled it redraws the chest
 * and handle whenever the model announces a texture update, and a repeating routine started in
 * Start now and then plays the closing clip.
 */
#include "powers/ChestPickaxeScript.h"

#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Delegate.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeScript.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"

using HitHandler = engine::Delegate<void(double, const std::string&, bool, double)>;

// ---- the bonus ----

void ChestPickaxeScript::Start() {
    GameData::TouchPickEvent.Add(HitHandler(this, &ChestPickaxeScript::RollForSingleBlockDouble));
    GameData::SwingPickEvent.Add(HitHandler(this, &ChestPickaxeScript::RollForSingleBlockDouble));
    blockChange_.Start(engine::Action(this, &ChestPickaxeScript::CheckBlockBreakEvent));
}

void ChestPickaxeScript::OnDestroy() {
    GameData::TouchPickEvent.Remove(HitHandler(this, &ChestPickaxeScript::RollForSingleBlockDouble));
    GameData::SwingPickEvent.Remove(HitHandler(this, &ChestPickaxeScript::RollForSingleBlockDouble));
    blockChange_.Stop();
    // A pending bonus never outlives the pickaxe.
    StatController::RemoveStatModifier(Stat::BlockAdder, Pickaxe::Chest);
}

// The tap and swing events follow the hit, so a won roll raises the next block's yield.
void ChestPickaxeScript::RollForSingleBlockDouble(double, const std::string&, bool, double) {
    // The modifier is filed under BlockAdder and Pickaxe::Chest, the same pair both removals use;
    // a different key here would leave the bonus in place for good.
    if (ResourceManager::rand.NextDouble() <= kBonusChance) StatController::UpdatePlayerStat(Stat::BlockAdder, Pickaxe::Chest, 1.0f);
}

// Runs at each block change, whether a bonus is pending or not, so a won bonus does not carry over
// to later blocks.
void ChestPickaxeScript::CheckBlockBreakEvent() { StatController::RemoveStatModifier(Stat::BlockAdder, Pickaxe::Chest); }

// ---- the look ----

std::string ChestPickaxe::LevelTexturePath(int32_t tier) { return kLevelTexturePath + std::to_string(tier) + "_model"; }

void ChestPickaxe::Start() {
    SetChestPickaxeTexture();
    // An animation assigned beforehand is kept; otherwise the children are searched.
    if (!chestAnimations) chestAnimations = engine::Handle<engine::Animation>(gameObject()->GetComponentInChildren<engine::Animation>(true));
    StartCoroutine(Every(kEverySeconds, kEverySeconds));
}

void ChestPickaxe::OnEnable() {
    // pScript has to be set by the time the component is enabled, or texture updates go unheard
    // until it is enabled again.
    if (PickaxeScript* model = pScript.get()) model->TextureUpdateEvent.Add(engine::Action(this, &ChestPickaxe::SetChestPickaxeTexture));
}

void ChestPickaxe::OnDisable() {
    if (PickaxeScript* model = pScript.get()) model->TextureUpdateEvent.Remove(engine::Action(this, &ChestPickaxe::SetChestPickaxeTexture));
}

void ChestPickaxe::SetChestPickaxeTexture() {
    const int32_t tier = PickaxeController::GetWrapAroundLevelForGlow(PickaxeController::GetLevel(Pickaxe::Chest));
    // Tier 3, for example, gives "Model/Chests/large/pickaxe_levels/pickaxe_chest_3_model".
    const std::string path = LevelTexturePath(tier);
    // Load only tests that the picture exists here; SetTexture is given the path, not the loaded
    // image.
    if (chestTexure && engine::Resources::Load<engine::Texture2D>(path)) chestTexure->SetTexture(kMainTexture, path);
    if (handleTexture) {
        if (std::shared_ptr<engine::Texture2D> image = PickaxeController::GetModelImage(Pickaxe::Chest))
            handleTexture->SetTexture(kMainTexture, image->name);
    }
}

void ChestPickaxe::AnimateOpenCloseChest() { StartCoroutine(BeginAnimation()); }

engine::Routine ChestPickaxe::Every(float first, float period) {
    co_await engine::WaitForSeconds{first};
    for (;;) {
        // Starts a routine of its own, so the wait inside BeginAnimation does not stretch the
        // 20-second period.
        AnimateOpenCloseChest();
        co_await engine::WaitForSeconds{period};
    }
}

engine::Routine ChestPickaxe::BeginAnimation() {
    // A roll of 0.25 plays the clip and one of 0.7 ends the routine. At one roll every 20 seconds,
    // the chest shuts about once in 67 seconds on average.
    if (ResourceManager::rand.NextDouble() > kCloseChance) co_return;
    if (chestAnimations) chestAnimations->Play(kCloseClip);
    co_await engine::WaitForSeconds{kCloseWait};
}
