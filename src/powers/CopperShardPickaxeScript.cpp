/*
 * Listens to the pickaxe power event from Start to OnDestroy and, at each Active state, starts a
 * coroutine that times the flash, the frost effect and the two sounds. A second, separate
 * component turns its own object in fixed steps fed by frame time and takes no notice of the
 * power.
 */
#include "powers/CopperShardPickaxeScript.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/FadeGUI.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataSettings.h"

using PPC = PickaxePowerController;

void CopperShardPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &CopperShardPickaxeScript::CheckPowerState));
}

void CopperShardPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &CopperShardPickaxeScript::CheckPowerState));
}

void CopperShardPickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(initEffect());
}

engine::Routine CopperShardPickaxeScript::initEffect() {
    co_await engine::WaitForSeconds{kFlashAfter};
    FadeGUI::FadeIn(kFlashIn, engine::Color::White());
    co_await engine::WaitForSeconds{kFlashIn};
    FadeGUI::FadeOut(kFlashOut);
    if (GameData::gfxQualitySetting > 0 && FrostEffect) engine::Object::Instantiate(*FrostEffect);
    AudioManager::Play(frozenSound);
    AudioManager::Play(frozenEndSound, kThawSoundDelay);
}

void CopperShardPickaxeRotation::Update() {
    const double step = engine::Time::fixedDeltaTime;
    if (step <= 0) return;
    // The cap bounds how many steps one long frame can cause.
    pending_ += std::min(engine::Time::deltaTime, engine::Time::maximumDeltaTime);
    engine::Transform* t = transform();
    // The remainder carries over: with a 0.02 s step, a 0.05 s frame turns twice and keeps 0.01 s.
    // The 1e-9 still counts a step that rounding left a hair short.
    while (pending_ + 1e-9 >= step) {
        // Time is used up even while rotation is off, so switching it on brings no burst of late
        // turns.
        pending_ -= step;
        if (isRotating) t->localRotation = t->localRotation * engine::Quaternion::Euler(speed.x, speed.y, speed.z);
    }
}
