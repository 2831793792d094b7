/*
 * Builds the burst emitter as a template and runs each copy of it. The template leaves the
 * renderer off; EmitBlock dresses it in a material, turns it on and plays one burst, and Rest
 * turns it off again. Apart from that, each copy follows GameData's gravity through a subscription
 * held from Start to OnDestroy.
 */
#include "mining/BlockExplosionSpriteScript.h"

#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "mining/TapClickArea.h"
#include "state/GameDataSettings.h"

namespace {
// The gravity the bursts were made for.
constexpr float kBaseGravity = 9.8f;
} // namespace

void BlockExplosionSpriteScript::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("BlockSpriteExplosion", parent);
        auto* script = go->AddComponent<BlockExplosionSpriteScript>();
        script->thisParticleSystem = go->AddComponent<engine::ParticleEmitter>();
        script->thisParticleSystem->burstSpeed = 420.0f;
        script->thisParticleSystem->burstLifetime = 0.9f;
        go->AddComponent<engine::ParticleAnimator>()->colorAnimation = {engine::Color::White()};
        auto* renderer = go->AddComponent<engine::ParticleRenderer>();
        renderer->particleSize = 44.0f;
        renderer->set_enabled(false);
        script->thisParticleRenderer = renderer;
        return go;
    });
}

void BlockExplosionSpriteScript::Start() {
    // Removing first keeps this emitter to a single subscription if Start runs again.
    GameData::GravityChanged.Remove({this, &BlockExplosionSpriteScript::ApplyGravity});
    GameData::GravityChanged.Add({this, &BlockExplosionSpriteScript::ApplyGravity});
    // The event tells only of later changes, so the gravity already in force is applied here.
    ApplyGravity();
}

// The subscription holds a pointer to this component, so it has to go before the component does.
void BlockExplosionSpriteScript::OnDestroy() { GameData::GravityChanged.Remove({this, &BlockExplosionSpriteScript::ApplyGravity}); }

void BlockExplosionSpriteScript::ApplyGravity() {
    // A gravity of 4.9 gives a modifier of 0.5, so the burst falls half as hard.
    gravityValue = GameData::CurrentGravity / kBaseGravity;
    if (thisParticleSystem) thisParticleSystem->gravityModifier = gravityValue;
}

void BlockExplosionSpriteScript::EmitBlock(const BlockMaterial& materialToUse) {
    if (GameData::isBlockBreakDisabled || !thisParticleSystem || !thisParticleRenderer) return;
    // Each emitter has its own renderer, so one icon never shows on another's burst.
    thisParticleRenderer->sprite = materialToUse.texture;
    // A material without a picture bursts as squares of its colour.
    if (auto* colors = gameObject()->GetComponent<engine::ParticleAnimator>())
        colors->colorAnimation = {materialToUse.texture.empty() ? materialToUse.color : engine::Color::White()};
    thisParticleRenderer->area = TapClickArea::rectTransform();
    thisParticleRenderer->set_enabled(true);
    thisParticleSystem->Emit(kIcons);
}

void BlockExplosionSpriteScript::Rest() {
    if (thisParticleRenderer) thisParticleRenderer->set_enabled(false);
}
