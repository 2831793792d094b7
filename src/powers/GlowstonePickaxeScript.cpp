/*
 * Swaps the scene's light for the pickaxe's own glow and back again. Active plays the charge
 * sound, fades the master light to nothing and, a second later, raises the glow; End runs both
 * fades the other way without the wait. The glow fade is a coroutine on this script, while the
 * scene's fade belongs to MasterLightScript.
 */
#include "powers/GlowstonePickaxeScript.h"

#include "core/AudioManager.h"
#include "engine/Components.h"
#include "engine/Time.h"
#include "fx/MasterLightScript.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

void GlowstonePickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &GlowstonePickaxeScript::CheckPowerEvent));
}

void GlowstonePickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &GlowstonePickaxeScript::CheckPowerEvent));
    // A pickaxe destroyed in mid-power gets no End, and the scene would stay dark without this
    // reset.
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
}

void GlowstonePickaxeScript::CheckPowerEvent(PPC::PowerState state) {
    MasterLightScript* light = MasterLightScript::Instance.get();
    if (state == PPC::PowerState::Active) {
        AudioManager::Play(flashCharge);
        if (light) light->FadeLightIntensity(1.0f, 0.0f, false);
        StartCoroutine(fadeGlowStone(0.0f, kGlow, true));
    } else if (state == PPC::PowerState::End) {
        StartCoroutine(fadeGlowStone(kGlow, 0.0f, false));
        if (light) light->FadeLightIntensity(0.0f, 1.0f, false);
    }
}

engine::Routine GlowstonePickaxeScript::fadeGlowStone(float startIntensity, float endIntensity, bool shouldWait) {
    // Only the rise waits, which gives the scene a second to darken before the glow appears.
    if (shouldWait) co_await engine::WaitForSeconds{1.0f};
    // Stops at the first frame that reaches the end, without writing it: the last step stands.
    for (float t = 0; t < 1.0f; t += engine::Time::deltaTime) {
        // A linear blend over one second: halfway through the rise it gives 0 + (3 - 0) * 0.5 =
        // 1.5. The light is tested on each frame, as it may vanish during the fade.
        if (glowStoneLight) glowStoneLight->intensity = startIntensity + (endIntensity - startIntensity) * t;
        co_await engine::NextFrame{};
    }
}
