/*
 * Follows the power's events and hooks into taps and swings only between Active and End. Two
 * handlers are hooked up then: one rolls for the wolf, the other plays and spawns the slashes. The
 * light is faded out and back around them. OnDestroy undoes all of it too, because a component
 * destroyed in mid-power no longer receives the End event.
 */
#include "powers/BonePickaxePower.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Delegate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "fx/MasterLightScript.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "ui/GUI_imagePulse.h"

using PPC = PickaxePowerController;
using HitHandler = engine::Delegate<void(double, const std::string&, bool, double)>;

namespace {
void SetLight(float from, float to) {
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(from, to, false);
}
} // namespace

void BonePickaxePower::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &BonePickaxePower::CheckPowerEvent));
}

void BonePickaxePower::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &BonePickaxePower::CheckPowerEvent));
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
    ListenToHits(&BonePickaxePower::CheckPickEvent, false);
    ListenToHits(&BonePickaxePower::SlashEffect, false);
}

// Removed first, so a handler is never held twice.
void BonePickaxePower::ListenToHits(void (BonePickaxePower::*handler)(double, const std::string&, bool, double), bool on) {
    // Built anew on each call, so removal depends on delegates comparing equal when they name the
    // same object and method.
    const HitHandler h(this, handler);
    GameData::TouchPickEvent.Remove(h);
    GameData::SwingPickEvent.Remove(h);
    if (!on) return;
    GameData::TouchPickEvent.Add(h);
    GameData::SwingPickEvent.Add(h);
}

void BonePickaxePower::CheckPowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        ListenToHits(&BonePickaxePower::CheckPickEvent, true);
        InitEffect();
    } else if (state == PPC::PowerState::End) {
        EndEffect();
        ListenToHits(&BonePickaxePower::CheckPickEvent, false);
    }
}

void BonePickaxePower::InitEffect() {
    AudioManager::Play(wolfHowl);
    SetLight(1.0f, 0.0f);
    ListenToHits(&BonePickaxePower::SlashEffect, true);
}

void BonePickaxePower::EndEffect() {
    // Starts from 0, the level InitEffect faded to, so the light comes back without a jump.
    SetLight(0.0f, 1.0f);
    ListenToHits(&BonePickaxePower::SlashEffect, false);
}

void BonePickaxePower::CheckPickEvent(double, const std::string&, bool, double) {
    // A roll at or below the chance wins: with a chance of 0.02, 0.015 awards the wolf and 0.3
    // returns.
    if (GameData::BONE_CHANCE_WOLFPPS < ResourceManager::rand.NextDouble()) return;
    AudioManager::Play(ResourceManager::AudioLabel::BoneAward);
    if (auto* pulse = engine::ComponentCast<GUI_imagePulse>(ResourceManager::imagePulse.get())) pulse->showIndicator(kWolfPicture);
    // The award comes before the recalculation, so the new chance can take it into account.
    GameData::AwardUnlockablePPSItem(Struts::PPSCompanion::Wolf);
    // The chance falls as the wolf grows.
    GameData::recalculateDropChance(Struts::ItemType::Companion, static_cast<int32_t>(Struts::PPSCompanion::Wolf),
                                    GameData::BONE_CHANCE_WOLFPPS, GameData::BASE_BONE_CHANCE_WOLFPPS);
}

void BonePickaxePower::SlashEffect(double, const std::string&, bool, double) {
    // The index relies on Range leaving out its upper end: with 3 clips it must give 0 to 2. An
    // empty list skips the sound but not the slash.
    if (!slashEffects.empty())
        AudioManager::Play(slashEffects[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(slashEffects.size())))]);
    // Each hit spawns its own slash, which is removed after kSlashLifetime, so quick taps can have
    // several on screen at once.
    if (slashEffectPrefab) engine::Object::Destroy(engine::Object::Instantiate(*slashEffectPrefab, transform()), kSlashLifetime);
}
