/*
 * Runs the Runic pickaxe's glow, its power animations and its explosion. Power events play the
 * intro and outro and switch swing tracking off and on between them. BlockExplosionEvent turns the
 * static build-up into broken blocks. Separately, an upgrade picks the glow texture for the new
 * tier, and Update pulses the strength of that same material for subscribers.
 */
#include "powers/RunicPickaxeScript.h"

#include <algorithm>

#include "engine/Animation.h"
#include "engine/Delegate.h"
#include "engine/Material.h"
#include "engine/Time.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "store/EliteSubController.h"

using PPC = PickaxePowerController;

void RunicPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &RunicPickaxeScript::CheckPowerState));
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &RunicPickaxeScript::UpdatePickaxeTexture));
    UpdatePickaxeTexture();
}

void RunicPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &RunicPickaxeScript::CheckPowerState));
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &RunicPickaxeScript::UpdatePickaxeTexture));
    // A model destroyed in mid-power no longer hears the End state, so the static flag is put back
    // here; otherwise swing tracking would stay off after the model is gone.
    PickaxeScript::ShouldTrackSwinging = true;
}

void RunicPickaxeScript::UpdatePickaxeTexture() {
    // Tiers count from 1 and the textures from 0: tier 3 takes entry 2.
    const int32_t tier = PickaxeController::GetWrapAroundLevelForGlow(PickaxeController::GetLevel(PickaxeController::ActivePickaxe));
    // A tier beyond the textures leaves the glow as it is.
    if (tier < 1 || static_cast<size_t>(tier) > RunicPickaxeTextureLevels.size() || !RunicGlowMaterial) return;
    RunicGlowMaterial->SetTexture(textureGlowName, RunicPickaxeTextureLevels[static_cast<size_t>(tier - 1)]);
    // Without a subscription Update writes no strength, so the glow stays at this zero.
    RunicGlowMaterial->SetFloat(textureStrengthName, 0.0f);
}

void RunicPickaxeScript::Update() {
    if (!EliteSubController::isSubscriber) return;
    if (RunicGlowMaterial)
        RunicGlowMaterial->SetFloat(textureStrengthName,
                                    ActiveRunicTweenRate.x + (ActiveRunicTweenRate.y - ActiveRunicTweenRate.x) * t);
    t += RateTweenPingPong * engine::Time::deltaTime;
    // Swapping the two ends turns the pulse round without a jump: with {0, 1} and a rate of 1, the
    // strength climbs for about a second, then falls for about a second. The strength is written
    // before t advances, so it never uses a t above 1.
    if (t > 1.0f) {
        std::swap(ActiveRunicTweenRate.x, ActiveRunicTweenRate.y);
        t = 0.0f;
    }
}

void RunicPickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        if (PickaxePowerAnimation) PickaxePowerAnimation->Play(IntroRunicPickaxe);
        PickaxeScript::ShouldTrackSwinging = false;
    } else if (state == PPC::PowerState::End) {
        if (PickaxePowerAnimation) PickaxePowerAnimation->Play(OutroRunicPickaxe);
        if (engine::GameObject* glow = RunicParticleSystemGlow.get()) glow->SetActive(false);
        PickaxeScript::ShouldTrackSwinging = true;
    }
}

void RunicPickaxeScript::BlockExplosionEvent() {
    // A build-up of 120 breaks 120 blocks, one of 20 breaks the minimum of 50; either way 50 is
    // left.
    const int32_t blocks = std::max(RunicBuildUpForPickaxeExplosion, MinBlocksToExplode);
    BlockLevelManager::BreakBlocks(blocks, 0.0f, true, kBlockTag, false);
    // What is left for the next power is the smallest explosion, not nothing.
    RunicBuildUpForPickaxeExplosion = MinBlocksToExplode;
}
