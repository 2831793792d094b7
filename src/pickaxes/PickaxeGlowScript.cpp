/*
 * Colours a model's glowing parts and pulses their strength. Upgrade and switch events go through
 * CheckTextureUpdate, which refreshes the colour and the flag that lets Update copy the legacy
 * frame's pulse. Both values are written to shared materials, so renderers that use the same
 * material change together.
 */
#include "pickaxes/PickaxeGlowScript.h"

#include "core/ResourceManager.h"
#include "engine/Delegate.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "pickaxes/PickaxeController.h"
#include "ui/mainGUI.h"

void PickaxeGlowScript::Start() {
    SetStrength(0);
    SetTextureColorGlow();
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &PickaxeGlowScript::CheckTextureUpdate));
    PickaxeController::PickaxeSwitched.Add(engine::Action(this, &PickaxeGlowScript::CheckTextureUpdate));
    CheckTextureUpdate();
}

void PickaxeGlowScript::OnDestroy() {
    // Without these removals the events would keep callbacks to a component that no longer exists.
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &PickaxeGlowScript::CheckTextureUpdate));
    PickaxeController::PickaxeSwitched.Remove(engine::Action(this, &PickaxeGlowScript::CheckTextureUpdate));
}

void PickaxeGlowScript::CheckTextureUpdate() {
    colorGlow = PickaxeController::GetGlowColor(PickaxeController::ActivePickaxe);
    SetTextureColorGlow();
    glowEnabled = PickaxeController::HasGlow(PickaxeController::ActivePickaxe);
}

void PickaxeGlowScript::SetTextureColorGlow() {
    for (auto& r : baseRenderers)
        if (r && r->sharedMaterial) r->sharedMaterial->SetColor(textureColorName, colorGlow);
}

void PickaxeGlowScript::Update() {
    if (!glowEnabled) return;
    const mainGUI* frame = ResourceManager::mainGUI.get();
    // With no legacy frame there is no pulse to follow, and the strength drops to 0.
    SetStrength(frame ? frame->GlowAlphaLerp : 0.0f);
}

void PickaxeGlowScript::SetStrength(float strength) {
    for (auto& r : baseRenderers)
        if (r && r->sharedMaterial) r->sharedMaterial->SetFloat(textureStrengthName, strength);
}
