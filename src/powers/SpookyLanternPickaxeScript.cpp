/*
 * Keeps a static count of powers used and shows that many lantern fires, so the count survives a
 * change of model. CheckPowerState raises the count at Active and CheckLanternState turns it into
 * fires, or into the green fire once it passes the limit. That green power sets
 * shouldResetPickaxePower, which CleanUp reads at End to start ResetCooldown. Separately, the side
 * lanterns' sprites follow the pickaxe's level, at Start and after each upgrade.
 */
#include "powers/SpookyLanternPickaxeScript.h"

#include "core/AudioManager.h"
#include "engine/Camera.h"
#include "engine/Application.h"
#include "engine/ui/Localization.h"
#include "fx/MasterLightScript.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/PowerParticles.h"
#include "powers/PowerPartsKit.h"
#include "powers/PowerShape.h"
#include "ui/GUI_pointsHUD.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kResetDelay = 1.0f, kResetTextSeconds = 2.0f;

void Fade(float from, float to, bool reset) {
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(from, to, reset);
}
} // namespace

void SpookyLanternPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &SpookyLanternPickaxeScript::CheckPowerState));
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &SpookyLanternPickaxeScript::UpdateLanternTextures));
    // A new model is built with its fires hidden, so the fires already earned are shown again from
    // the static count.
    CheckLanternState();
    UpdateLanternTextures();
}

void SpookyLanternPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &SpookyLanternPickaxeScript::CheckPowerState));
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &SpookyLanternPickaxeScript::UpdateLanternTextures));
    // Once unsubscribed, this object no longer hears End, so a light dimmed by a running power is
    // put back here.
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
}

void SpookyLanternPickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        // Counted before the check, so the first power already shows one fire.
        ++SpookyLanternCount;
        CheckLanternState();
        Fade(1.0f, kDimmed, false);
    } else if (state == PPC::PowerState::End) {
        CleanUp();
    }
}

void SpookyLanternPickaxeScript::ResetLanternState() {
    SpookyLanternCount = 0;
    for (const auto& fire : LanternFires) PowerPartsKit::SetShown(fire, false);
}

void SpookyLanternPickaxeScript::CheckLanternState() {
    // With a limit of 3, powers one to three fall through to the loop below; the fourth makes the
    // count 4 and burns green. The reset sets the count to 0, so the power after that lights the
    // first lantern again.
    if (SpookyLanternCount > kLanternsBeforeGreen) {
        ResetLanternState();
        // Only remembered here, since the cooldown can be skipped no sooner than the power's end.
        shouldResetPickaxePower = true;
        PowerPartsKit::SetShown(GreenFire, true);
        if (FireParticleSystem) FireParticleSystem->SetMaterial(GreenFireMaterial);
        AudioManager::Play(LanternSpookAudioClip);
        return;
    }
    // Fire i needs a count of at least i + 1: a count of 2 shows fires 0 and 1 and hides fire 2.
    for (size_t i = 0; i < LanternFires.size(); ++i) PowerPartsKit::SetShown(LanternFires[i], SpookyLanternCount >= static_cast<int32_t>(i) + 1);
}

void SpookyLanternPickaxeScript::CleanUp() {
    if (shouldResetPickaxePower) {
        // Lowered before the coroutine starts, so one green power resets one cooldown and the next
        // End is an ordinary one.
        shouldResetPickaxePower = false;
        StartCoroutine(ResetCooldown());
    } else {
        AudioManager::Play(LightTorchAudioClip);
    }
    Fade(kDimmed, 1.0f, true);
    // Done after every power, green or not; after an ordinary one the green fire is already
    // hidden.
    PowerPartsKit::SetShown(GreenFire, false);
    if (FireParticleSystem) FireParticleSystem->SetMaterial(NormalFireMaterial);
}

engine::Routine SpookyLanternPickaxeScript::ResetCooldown() {
    co_await engine::WaitForSeconds{kResetDelay};
    if (GUI_pointsHUD* hud = GUI_pointsHUD::Instance.get()) {
        const engine::Camera* cam = engine::Camera::main();
        const float seen = cam ? cam->WorldToScreenPoint(transform()->position()).y : 0.0f;
        // The height is flipped for the HUD: on a screen 1000 high, a pickaxe at 700 puts the text
        // at 300. Without a camera, seen is 0 and the text goes to the full height.
        const float h = static_cast<float>(engine::Screen::height);
        hud->displayPickPlus(engine::LocalizationManager::GetTranslation(kCooldownResetTerm), false, false,
                             engine::Vector2{static_cast<float>(engine::Screen::width) / 2, h - seen}, kResetTextSeconds);
    }
    // Outside the HUD test, so the cooldown ends even when there is no HUD to show the text.
    PPC::SetState(PPC::PowerState::CooldownComplete);
    AudioManager::Play(CooldownRefresh);
}

void SpookyLanternPickaxeScript::UpdateLanternTextures() {
    // Ten looks repeat with the level: level 1 gives step 0, level 10 gives 9 and level 11 gives 0
    // again. Level 0 gives -1, as the remainder keeps its sign in C++, and must be turned away
    // before the cast to size_t makes it huge.
    const int32_t step = (PickaxeController::GetLevel(PickaxeController::ActivePickaxe) - 1) % 10;
    if (step < 0) return;
    const auto u = static_cast<size_t>(step);
    // Each side checks its own list and renderer, so one missing side does not stop the other.
    if (u < SideLanternLeft.size() && LeftLanternRenderer) LeftLanternRenderer->sprite = SideLanternLeft[u];
    if (u < SideLanternRight.size() && RightLanternRenderer) RightLanternRenderer->sprite = SideLanternRight[u];
}
