/*
 * Stores a level bonus for the next ability and runs the effects that show it waiting.
 * ActivateAbility writes NextAbilityBuffedLevel and subscribes SetBuffParticleEffect to the
 * activation event. That handler reads the level afresh at each event: above zero the buff still
 * waits, so the sparkles and the loop start; otherwise it has been taken, so the handler plays the
 * closing effects, returns the audio source and unsubscribes. heldSource links the handler with
 * the sound routine.
 */
#include "abilities/BuffAbility.h"

#include "abilities/AbilityTables.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "engine/Audio.h"
#include "engine/LegacyArithmetic.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "state/GameDataSettings.h"

using namespace ability_tables;

BuffAbility::BuffAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Buffer, ::Rarity::Epic, 5);
    FillLevelTable({{AbilityStatType::BufferLevel, Steps(5, 1, 1)}}, {1, 20, 250, 1000, 5000});
    dropTier = 2;
    BaseDuration = 0.25f;
    Duration = 0.25f;
}

namespace {
// Builds an equal handler on each call, from the same object and method, so Remove finds what Add
// registered.
engine::Delegate<void(int32_t)> UseHandler(BuffAbility* b) { return {b, &BuffAbility::SetBuffParticleEffect}; }
} // namespace

// The event is static and can outlive this ability, so a handler left on it would point to a
// destroyed object.
BuffAbility::~BuffAbility() { AbilityController::OnAbilityActivated.Remove(UseHandler(this)); }

bool BuffAbility::ActivateAbility() {
    BufferIntro = engine::Resources::Load<engine::AudioClip>("Audio/Buffer/BufferIntro");
    BufferLoop = engine::Resources::Load<engine::AudioClip>("Audio/Buffer/BufferLoop");
    BufferUse = engine::Resources::Load<engine::AudioClip>("Audio/Buffer/BufferUse");
    // Both conditions are needed: a level still pending from this Buffer refuses the press, while
    // one that has dropped to 0 lets it through.
    if (AbilityController::LastAbilityUsed == this && AbilityController::NextAbilityBuffedLevel > 0) {
        RaiseFailureEvent("ABILITY/ABILITY_BUFF_ALREADY_ACTIVATED");
        return false;
    }
    // The pending level is written only after the base activation succeeds, so a refused press
    // changes neither it nor the subscription.
    if (!Ability::ActivateAbility()) return false;
    AbilityController::NextAbilityBuffedLevel =
        engine::legacy::TruncToInt32(GetAbilityStatTypeValue(AbilityStatType::BufferLevel));
    // Keeps a single subscription even if the handler of an earlier buff is still connected.
    AbilityController::OnAbilityActivated.Remove(UseHandler(this));
    AbilityController::OnAbilityActivated.Add(UseHandler(this));
    return true;
}

void BuffAbility::SetBuffParticleEffect(int32_t abilityIndex) {
    const int32_t pending = AbilityController::NextAbilityBuffedLevel;
    UIAbilityScreen* strip = UIAbilityScreen::Instance();
    if (strip) {
        for (size_t i = 0; i < strip->abilitybuttons.size(); ++i) {
            UIAbilityButton* button = strip->abilitybuttons[i].get();
            // Buttons and equipped abilities are matched by slot index. The equipped list may be
            // shorter than the strip, and the slots beyond its end are skipped.
            const Ability* inSlot = i < AbilityController::AbilitiesEquipped.size() ? AbilityController::AbilitiesEquipped[i] : nullptr;
            if (!button || !button->BuffParticleEffect || !inSlot || !inSlot->IsUnlocked() || GameData::gfxQualitySetting <= 0)
                continue;
            button->BuffParticleEffect->SetActive(pending > 0);
        }
    }
    // From here on the two cases part: a waiting buff returns early, and abilityIndex matters only
    // once the buff has been taken.
    if (pending > 0) {
        if (GameLogic* root = GameLogic::Instance()) root->StartCoroutine(playBufferAudioEffects(this));
        return;
    }
    if (BufferUse) AudioManager::Play(BufferUse, 0.0f);
    // The index comes from the event, so it is checked against the strip before use; an index
    // outside it shows no burst, but the sound and the cleanup still happen.
    if (strip && GameData::gfxQualitySetting > 0 && abilityIndex >= 0 &&
        abilityIndex < static_cast<int32_t>(strip->abilitybuttons.size())) {
        if (UIAbilityButton* button = strip->abilitybuttons[static_cast<size_t>(abilityIndex)].get(); button && button->BuffUsedEffect) {
            button->BuffUsedEffect->SetActive(true);
            if (auto* particles = button->BuffUsedEffect->GetComponent<engine::ParticleEmitter>()) particles->Emit(32);
        }
    }
    if (heldSource) AudioManager::ReturnInterruptableAudioSource(heldSource.get());
    // Clearing the handle tells a routine still in its wait not to start the loop, and lets the
    // next buff fetch a source of its own.
    heldSource = nullptr;
    AbilityController::OnAbilityActivated.Remove(UseHandler(this));
}

engine::Routine BuffAbility::playBufferAudioEffects(BuffAbility* buffer) {
    if (buffer->BufferIntro) AudioManager::Play(buffer->BufferIntro, 0.0f);
    // A source already held means the loop was set up by an earlier event, so a further event
    // during the same buff plays only the intro.
    if (buffer->heldSource) co_return;
    engine::AudioSource* source = AudioManager::GetInterruptableAudioSource();
    // Stored before the wait, so that a buff taken within the 0.75 seconds can already give the
    // source back. If no source was available, the routine ends without a loop.
    buffer->heldSource = source;
    if (source) {
        source->set_clip(buffer->BufferLoop);
        source->set_loop(true);
    }
    co_await engine::WaitForSeconds{0.75f};
    // The buff may have been taken meanwhile, and the source given back.
    if (engine::AudioSource* held = buffer->heldSource.get(); held && held == source) held->Play();
}
