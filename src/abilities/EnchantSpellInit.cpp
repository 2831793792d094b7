/*
 * Carries one cast of the spell from its flight onto the field to the next block change. Start
 * moves the object in and launches StartDelay, which subscribes to BlockChange, applies the bonus
 * and then plays the timed effects. DestroyOnBlockBreak undoes the subscription, the static
 * enchanted flag and the stat modifier before it destroys the object.
 */
#include "abilities/EnchantSpellInit.h"

#include "abilities/AbilityController.h"
#include "abilities/EnchantSpell.h"
#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Tween.h"
#include "fx/cameraAnimation.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockLevelManager.h"
#include "progression/Achievements.h"
#include "state/StatController.h"

namespace {
engine::Action BlockChangeHandler(EnchantSpellInit* e) { return {e, &EnchantSpellInit::DestroyOnBlockBreak}; }
} // namespace

void EnchantSpellInit::Start() {
    transform()->set_position({-5, -0.14f, -3.62f});
    engine::Tween::Move(gameObject(), {0, -1.2f, 0}, 1.0f);
    StartCoroutine(StartDelay());
}

void EnchantSpellInit::OnDestroy() {
    // After DestroyOnBlockBreak the flag is false and nothing is left to undo; only an object that
    // goes while still subscribed has to remove its handler.
    if (!subscribed_) return;
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->BlockChange.Remove(BlockChangeHandler(this));
}

engine::Routine EnchantSpellInit::StartDelay() {
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
        field->BlockChange.Add(BlockChangeHandler(this));
        subscribed_ = true;
    }
    if (const Ability* spell = AbilityController::GetAbility(AbilityType::EnchantSpell)) {
        const AbilityLevelStruct row = spell->GetAbilityStatsForCurrentLevel();
        // If the level's row has no AdditionalBlock, neither the flag nor the stat is touched,
        // though the effect still plays.
        if (auto it = row.AbilityStat.find(AbilityStatType::AdditionalBlock); it != row.AbilityStat.end()) {
            EnchantSpell::IsCurrentlyEnchanted = true;
            StatController::UpdatePlayerStat(Stat::BlockAdder, AbilityType::EnchantSpell, it->second);
        }
    }
    const BlockRef& front = BiomeController::CurrentBiome().currentBlock;
    if (front && BlockCatalog::IsBlockRare(front->BlockType))
        Achievements::UnlockSpecial(Achievements::SpecialAchievementEvent::EnchantRunicBlock, 0);
    // The bonus is set before this first wait, so a block broken during the flight is already
    // covered. The quake follows at 1.6 s and the loop at 1.8 s.
    co_await engine::WaitForSeconds{1.6f};
    if (cameraAnimation* cam = cameraAnimation::Current()) cam->TNTQuake(0.1f, 0.05f);
    co_await engine::WaitForSeconds{0.2f};
    if (audioSource && LoopingEffectShield) {
        audioSource->set_clip(LoopingEffectShield);
        audioSource->set_loop(true);
        audioSource->Play();
    }
}

void EnchantSpellInit::DestroyOnBlockBreak() {
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->BlockChange.Remove(BlockChangeHandler(this));
    subscribed_ = false;
    EnchantSpell::IsCurrentlyEnchanted = false;
    // The modifier is found by the same stat and origin it was added under in StartDelay, so the
    // two pairs must stay alike.
    StatController::RemoveStatModifier(Stat::BlockAdder, AbilityType::EnchantSpell);
    AudioManager::Play(ResourceManager::AudioLabel::EnchantBlockBreak, 0.0f);
    engine::Object::Destroy(gameObject());
}
