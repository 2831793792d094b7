/*
 * Breaks blocks one after another while the power lasts, until enough rare ones have turned up.
 * The power event starts the Hunt routine, and the block listener counts what appears and raises
 * ShouldStopBreakingBlocks, the flag through which both it and the End state stop the loop. The
 * looping sound uses a borrowed audio source that goes back once, either when the hunt ends or in
 * OnDestroy.
 */
#include "powers/RadioactivePickaxeScript.h"

#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Delegate.h"
#include "mining/Biome.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

void RadioactivePickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &RadioactivePickaxeScript::CheckPowerEvent));
    blockChange_.Start(engine::Action(this, &RadioactivePickaxeScript::CheckRareBlock));
}

void RadioactivePickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &RadioactivePickaxeScript::CheckPowerEvent));
    blockChange_.Stop();
    if (InterruptableAudioSource) AudioManager::ReturnInterruptableAudioSource(InterruptableAudioSource);
    InterruptableAudioSource = nullptr;
}

void RadioactivePickaxeScript::CheckPowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        // The listener runs from Start on and counts between powers too, so the counters and the
        // flag must be cleared before Hunt first reads them.
        currentCounter = 0;
        rareCounter = 0;
        ShouldStopBreakingBlocks = false;
        StartCoroutine(Hunt());
    } else if (state == PPC::PowerState::End) {
        // The power ran out first: the hunt ends at its next step.
        ShouldStopBreakingBlocks = true;
    }
}

void RadioactivePickaxeScript::CheckRareBlock() {
    const BlockRef& now = BiomeController::CurrentBiome().currentBlock;
    // Past maxCap any block counts as rare, so an unlucky hunt still ends. With a cap of 10, the
    // changes see 0 to 10 first and the twelfth is the first to count this way.
    const bool rare = (PPC::IsActive && now && BlockLevelManager::IsBlockRare(now->BlockType)) || currentCounter > maxCap;
    // The && raises rareCounter for rare blocks only.
    if (rare && ++rareCounter >= MinimumRareCount) ShouldStopBreakingBlocks = true;
    ++currentCounter;
}

engine::Routine RadioactivePickaxeScript::Hunt() {
    if (!InterruptableAudioSource) InterruptableAudioSource = AudioManager::GetInterruptableAudioSource();
    if (engine::AudioSource* source = InterruptableAudioSource) {
        source->set_clip(RadioactiveSoundEffect);
        source->set_loop(true);
        source->Play();
    }
    // The flag is read only here, so one raised during the wait still lets that last break happen.
    while (!ShouldStopBreakingBlocks) {
        co_await engine::WaitForSeconds{kSecondsBetweenBreaks};
        BlockLevelManager::BreakBlocks(1, 0.0f, false, "", false);
    }
    AudioManager::Play(FoundARareBlockEffect);
    if (InterruptableAudioSource) AudioManager::ReturnInterruptableAudioSource(InterruptableAudioSource);
    // Cleared so that OnDestroy does not return the same source twice.
    InterruptableAudioSource = nullptr;
    // Reached after a find and after End alike; a find thus cuts short the time the power had
    // left.
    PPC::CurrentDuration = 0.0f;
}
