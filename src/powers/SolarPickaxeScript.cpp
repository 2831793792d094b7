/*
 * Builds up charges over several powers and then spends them on a status effect, for the Solar and
 * the Lunar pickaxe alike. The base class handles the power event and works on the charge count
 * through Charges(), a reference to the static of the derived class, so each twin keeps its own
 * count across models. Spend and CheckChargesEffects are the twins' own parts. Setting
 * PPC::CurrentDuration to 0 is how a power is cut short, both after charging and when no dial is
 * due.
 */
#include "powers/SolarPickaxeScript.h"

#include "abilities/StatusEffectController.h"
#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "engine/CameraShaker.h"
#include "engine/Resources.h"
#include "fx/MasterLightScript.h"
#include "fx/OverTimeMovers.h"
#include "pickaxes/PickaxePowerController.h"
#include "save/SaveSystem.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kSolarPickaxeScriptShakeMagnitude = 1.0f, kSolarPickaxeScriptShakeRoughness = 5.0f, kSolarPickaxeScriptShakeIn = 4.0f, kSolarPickaxeScriptShakeOut = 0.5f;
constexpr engine::Vector3 kSolarPickaxeScriptShakeMove{0.4f, 0.15f, 0};
} // namespace

// ---- the shared charge ----
void ChargedStatusPickaxeScript::Start() {
    CheckChargesEffects();
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &ChargedStatusPickaxeScript::CheckPickaxePower));
    // Loading a save can change the static count after the model has started, so the spin is
    // worked out again then.
    SaveSystem::LoadCompletedEvent.Add(engine::Action(this, &ChargedStatusPickaxeScript::CheckChargesEffects));
}

void ChargedStatusPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &ChargedStatusPickaxeScript::CheckPickaxePower));
    SaveSystem::LoadCompletedEvent.Remove(engine::Action(this, &ChargedStatusPickaxeScript::CheckChargesEffects));
    // The light may still be changed if the model goes before LightBack has done its work.
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
}

void ChargedStatusPickaxeScript::CheckPickaxePower(PPC::PowerState state) {
    if (state != PPC::PowerState::Active) return;
    // With 3 charges needed, the first three powers raise the count from 0 to 3 and the fourth
    // spends them. The spin table therefore needs four entries, for counts 0 to 3.
    if (Charges() < ChargesNeededToActivateStatusEffect) {
        ++Charges();
        CheckChargesEffects();
        Restart(BuildUpPowerEffect);
        PPC::CurrentDuration = 0;
        return;
    }
    Spend();
}

void ChargedStatusPickaxeScript::Restart(const engine::Handle<engine::GameObject>& effect) {
    if (!effect) return;
    // Switching off first makes the effect begin again even if it is still active from the last
    // power.
    effect->SetActive(false);
    effect->SetActive(true);
}

void ChargedStatusPickaxeScript::FadeLight(float from, float to) {
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(from, to, false);
}

void ChargedStatusPickaxeScript::Shake() {
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(kSolarPickaxeScriptShakeMagnitude, kSolarPickaxeScriptShakeRoughness, kSolarPickaxeScriptShakeIn, kSolarPickaxeScriptShakeOut, kSolarPickaxeScriptShakeMove, {});
}

engine::Routine ChargedStatusPickaxeScript::LightBack(float from) {
    co_await engine::WaitForSeconds{kLightBackAfter};
    FadeLight(from, 1.0f);
}

// Both parameters are taken by value, so the coroutine keeps its own copy of the callable across
// the wait; a reference could dangle by the time it resumes.
engine::Routine ChargedStatusPickaxeScript::After(float seconds, std::function<void()> call) {
    co_await engine::WaitForSeconds{seconds};
    call();
}

// Must run after SetStatusEffect, because the readiness check has to count the buff that this
// power has just granted.
void ChargedStatusPickaxeScript::SummonDialOrEnd() {
    if (!SolarPickaxeScript::IsDialReady()) {
        PPC::CurrentDuration = 0;
        return;
    }
    if (DialTemplate) engine::Object::Instantiate(*DialTemplate, transform());
}

// ---- Solar ----
bool SolarPickaxeScript::IsDialReady() {
    return StatusEffectController::IsStatusEffectActive(StatusSource::LunarPickaxe) &&
           StatusEffectController::IsStatusEffectActive(StatusSource::SolarPickaxe);
}

void SolarPickaxeScript::CheckChargesEffects() {
    // The sign is tested before the cast, since a negative count would turn into a huge index.
    if (!rotationOverTime || CurrentCharges < 0 || static_cast<size_t>(CurrentCharges) >= SpeedZLevels.size()) return;
    rotationOverTime->rotatePerSecond.z = SpeedZLevels[static_cast<size_t>(CurrentCharges)];
}

void SolarPickaxeScript::Spend() {
    FadeLight(1.0f, kBright);
    StartCoroutine(LightBack(kBright));
    // The spin jumps to twice the top charge speed, so a last entry of 90 gives 180. It stays
    // there for three seconds because the count is cleared below without a call to
    // CheckChargesEffects.
    if (rotationOverTime && !SpeedZLevels.empty()) rotationOverTime->rotatePerSecond.z = 2 * SpeedZLevels.back();
    Restart(PickaxePowerEffect);
    AudioManager::Play(Rumble);
    Shake();
    StatusEffectController::SetStatusEffect(StatusSource::SolarPickaxe, kStatusSeconds, true);
    CurrentCharges = 0;
    // On the game's root object: the spin goes back even when the model went meanwhile (then
    // there is nothing to turn back).
    engine::Handle<SolarPickaxeScript> self(this);
    // Reads the count when it runs rather than now, so a charge gained in the meantime shows at
    // its proper speed.
    auto spinBack = [self] {
        if (self) self->CheckChargesEffects();
    };
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(spinBack, kSpinBackAfter);
    else StartCoroutine(After(kSpinBackAfter, spinBack));
    SummonDialOrEnd();
}

// ---- Lunar ----
void LunarPickaxeScript::CheckChargesEffects() {
    if (!rotationOverTime || CurrentCharges < 0 || static_cast<size_t>(CurrentCharges) >= SpeedLevels.size()) return;
    rotationOverTime->rotatePerSecond = SpeedLevels[static_cast<size_t>(CurrentCharges)];
}

void LunarPickaxeScript::Spend() {
    FadeLight(1.0f, kDark);
    StartCoroutine(LightBack(kDark));
    AudioManager::Play(Rumble);
    Shake();
    Restart(PickaxePowerEffect);
    StatusEffectController::SetStatusEffect(StatusSource::LunarPickaxe, kStatusSeconds, true);
    CurrentCharges = 0;
    // Unlike Solar, there is no burst of speed: the spin drops to that of zero charges at once.
    CheckChargesEffects();
    SummonDialOrEnd();
}
