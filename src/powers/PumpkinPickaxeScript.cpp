/*
 * Runs the night effect from the power controller's event: Active starts it, End reverses it. Both
 * directions go through RunAll, which starts one timed move for each light, the moon and the fog,
 * all built on Lerp. During Halloween a block listener also queues the candy transformation again
 * at every block change. Swing tracking is a static flag shared with the pickaxe, so whatever
 * turns it off here must turn it back on, even when the object is destroyed mid-power.
 */
#include "powers/PumpkinPickaxeScript.h"

#include "engine/Time.h"
#include "events/EventController.h"
#include "fx/MasterLightScript.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "powers/PotOfGoldPickaxeScript.h"

using PPC = PickaxePowerController;

PumpkinPickaxeScript::PumpkinPickaxeScript() : SpookCandyBlock(PotOfGoldPickaxeScript::MakeBlock(BlockIndex::SpookyCandy)) {}

void PumpkinPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &PumpkinPickaxeScript::CheckPowerState));
    ResetEffects();
}

void PumpkinPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &PumpkinPickaxeScript::CheckPowerState));
    // Swapped away mid-power, the candy waiting for the next block goes with it.
    if (blockChange_.listening()) BlockLevelManager::ClearBlockTransformations();
    blockChange_.Stop();
    ResetEffects();
    PickaxeScript::ShouldTrackSwinging = true;
}

void PumpkinPickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartEffect();
    else if (state == PPC::PowerState::End) EndEffect();
}

void PumpkinPickaxeScript::StartEffect() {
    PickaxeScript::ShouldTrackSwinging = false;
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(1.0f, kNightPercent, false);
    RunAll(true);
    if (EventController::ACTIVE_SEASON == SpecialEvent::Halloween) {
        SpookCandyBlock->UpdateStats();
        // The block already on the field gets its candy at once; the listener only covers the
        // changes after it.
        TransformBlock();
        blockChange_.Start(engine::Action(this, &PumpkinPickaxeScript::TransformBlock));
    }
}

void PumpkinPickaxeScript::EndEffect() {
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(kNightPercent, 1.0f, true);
    RunAll(false);
    // Done without asking the season again, so a Halloween that ends while the power runs leaves
    // no listener or candy behind.
    blockChange_.Stop();
    BlockLevelManager::ClearBlockTransformations();
    PickaxeScript::ShouldTrackSwinging = true;
}

// Puts the idle look back in one step, with no fade. Start uses it to set the scene and OnDestroy
// to clear it, and parts that are missing are skipped.
void PumpkinPickaxeScript::ResetEffects() {
    if (moonLight) {
        moonLight->intensity = moonLightMinIntensity;
        moonLight->transform()->localPosition = moonPosition;
    }
    if (pickaxeLight) pickaxeLight->intensity = pickaxeLightMinIntensity;
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
    SetLocalY(fogObject.get(), fogStartPosition);
}

void PumpkinPickaxeScript::TransformBlock() { BlockLevelManager::AddBlockTransformation(SpookCandyBlock); }

void PumpkinPickaxeScript::RunAll(bool toNight) {
    // A new phase takes over from moves still under way, so two never pull one object apart.
    StopAllCoroutines();
    // Swaps the ends for the way back: the fog goes from -3.4 to -0.31 at nightfall and from -0.31
    // to -3.4 after. Moves begin at these fixed ends, not at the current value, so one cut short
    // jumps to the other's start.
    auto way = [toNight](float idle, float night, float& from, float& to) {
        from = toNight ? idle : night;
        to = toNight ? night : idle;
    };
    float a, b;
    way(pickaxeLightMinIntensity, pickaxeLightMaxIntensity, a, b);
    StartCoroutine(fadeLight(pickaxeLight, a, b, kRate));
    way(moonLightMinIntensity, moonLightMaxIntensity, a, b);
    StartCoroutine(fadeLight(moonLight, a, b, kRate));
    way(moonStartPosition, moonEndPosition, a, b);
    StartCoroutine(moveMoon(a, b, kRate));
    way(fogStartPosition, fogEndPosition, a, b);
    StartCoroutine(moveFog(a, b, kRate));
}

// `rate` is a duration in seconds. At 1 with frames of 0.4 seconds, t goes 0.4, 0.8, 1.2, and the
// last step applies `end` itself. `apply` is taken by value because the coroutine outlives the
// function that called it.
engine::Routine PumpkinPickaxeScript::Lerp(float start, float end, float rate, std::function<void(float)> apply) {
    float t = 0;
    apply(start);
    while (t < 1) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime / rate;
        apply(t < 1 ? start + (end - start) * t : end);
    }
}

void PumpkinPickaxeScript::SetLocalY(engine::GameObject* go, float y) {
    if (go) go->transform()->localPosition.y = y;
}

engine::Routine PumpkinPickaxeScript::fadeLight(engine::Handle<engine::Light> light, float start, float end, float rate) {
    // The handle is captured by value and checked at each step, so a light destroyed during the
    // fade is simply skipped.
    return Lerp(start, end, rate, [light](float v) {
        if (light) light->intensity = v;
    });
}

engine::Routine PumpkinPickaxeScript::moveMoon(float start, float end, float rate) {
    return Lerp(start, end, rate, [moon = moonObject](float y) { SetLocalY(moon.get(), y); });
}

engine::Routine PumpkinPickaxeScript::moveFog(float start, float end, float rate) {
    return Lerp(start, end, rate, [fog = fogObject](float y) { SetLocalY(fog.get(), y); });
}
