/*
 * Turns the power meter's events into a coroutine that stops or starts the effects. Start collects
 * the emitters and subscribes to one event: the state list comes first, and the transition list
 * counts only when that one is empty. An event asks whether its value is listed and hands the
 * answer to Trigger, which picks the flash or the emitters and ends with the sounds. Trigger waits
 * between its steps, so emitters are kept as handles and tested before use.
 */
#include "pickaxes/PickaxePowerParticleScript.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/ParticleSystem.h"
#include "fx/FadeGUI.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataSettings.h"

using PPC = PickaxePowerController;

namespace {
// The flash: half a second to white, half a second held, half a second back.
constexpr float kFlashFade = 0.5f, kFlashHold = 0.5f;
}

void PickaxePowerParticleScript::Start() {
    engine::GameObject* parent = particleSystemParent ? particleSystemParent.get() : gameObject();
    particleSystems.clear();
    for (engine::ParticleEmitter* e : parent->GetComponentsInChildren<engine::ParticleEmitter>(true)) particleSystems.emplace_back(e);
    // Without an emitter nothing is subscribed, so the flash and the sounds stay off too.
    if (particleSystems.empty()) return;
    if (!StateTrigger.empty()) {
        PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &PickaxePowerParticleScript::OnPowerState));
        subscribedStates_ = true;
        // Applies the state the meter is already in, which may have been announced before this
        // object started.
        OnPowerState(PPC::CurrentPowerState());
    } else if (!TransitionStateTrigger.empty()) {
        PPC::PickaxePowerTransitionEvent.Add(
            engine::Delegate<void(PPC::PowerStateTransition)>(this, &PickaxePowerParticleScript::OnPowerTransition));
        subscribedTransitions_ = true;
    }
}

void PickaxePowerParticleScript::OnDestroy() {
    if (subscribedStates_)
        PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &PickaxePowerParticleScript::OnPowerState));
    if (subscribedTransitions_)
        PPC::PickaxePowerTransitionEvent.Remove(
            engine::Delegate<void(PPC::PowerStateTransition)>(this, &PickaxePowerParticleScript::OnPowerTransition));
}

void PickaxePowerParticleScript::OnPowerState(PPC::PowerState state) {
    TriggerParticleSystem(std::find(StateTrigger.begin(), StateTrigger.end(), state) != StateTrigger.end());
}

void PickaxePowerParticleScript::OnPowerTransition(PPC::PowerStateTransition transition) {
    TriggerParticleSystem(std::find(TransitionStateTrigger.begin(), TransitionStateTrigger.end(), transition) !=
                          TransitionStateTrigger.end());
}

void PickaxePowerParticleScript::TriggerParticleSystem(bool turnOn) { StartCoroutine(Trigger(turnOn)); }

void PickaxePowerParticleScript::FadeGUIStart() { FadeGUI::FadeInWithHold(kFlashFade, kFlashHold, engine::Color::White()); }

engine::Routine PickaxePowerParticleScript::Trigger(bool turnOn) {
    if (!turnOn) {
        for (auto& e : particleSystems)
            if (e) e->emit = false;
        co_await engine::NextFrame{};
        co_return;
    }
    // Tested before the quality, so this flash comes at any setting and without the effect delay.
    if (FadeGUIOverload) {
        FadeGUIStart();
        PlaySounds();
        co_return;
    }
    if (GameData::gfxQualitySetting <= 1 && FadeGUIOnLowQuality) {
        co_await engine::WaitForSeconds{DelayEffectInSeconds};
        FadeGUIStart();
        PlaySounds();
        co_return;
    }
    for (size_t i = 0; i < particleSystems.size(); ++i) {
        // Read by index: a system that is already playing is passed over without a wait.
        if (!particleSystems[i] || particleSystems[i]->emit) continue;
        // The wait applies to each emitter: three silent ones with a delay of 0.5 start at 0.5,
        // 1.0 and 1.5 s, and the sounds follow the last.
        co_await engine::WaitForSeconds{DelayEffectInSeconds};
        if (engine::ParticleEmitter* e = particleSystems[i].get())
            if (!(DisableLevelUpOnLowQuality && GameData::gfxQualitySetting == 0)) e->emit = true;
    }
    PlaySounds();
    co_await engine::NextFrame{};
}

void PickaxePowerParticleScript::PlaySounds() {
    for (const auto& clip : PickaxePowerAudioClips)
        if (clip) AudioManager::Play(clip, DelayAudioInSeconds);
}
