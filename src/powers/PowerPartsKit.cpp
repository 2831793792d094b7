/*
 * Builds the effect objects of the powers' models out of a few small helpers that rest on each
 * other. Picture, LitShape and Flash all start from Shape and add a sprite, a light or a timer,
 * and Particles wraps Emitter with the power's own settings. New objects become children of the
 * given parent, so positions are in its frame. The pointers handed back are for further setup, as
 * the objects belong to the scene.
 */
#include "powers/PowerPartsKit.h"

#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Components.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "mining/BlockLevelManager.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxePowerObjectScript.h"
#include "powers/PowerParticles.h"
#include "powers/PowerShape.h"
#include "ui/GUI_imagePulse.h"

using engine::GameObject;

void HideAfterShown::OnEnable() { StartCoroutine(HideLater()); }

// `seconds` is read when the wait starts, so changing it during a showing affects only the next
// one.
engine::Routine HideAfterShown::HideLater() {
    co_await engine::WaitForSeconds{seconds};
    gameObject()->SetActive(false);
}

namespace PowerPartsKit {

// Draws points in the square around the disc until one falls inside, about four tries in five.
// This spreads them evenly, where a random angle and radius would crowd the centre.
engine::Vector2 InsideUnitCircle() {
    for (;;) {
        const float x = engine::Random::value() * 2 - 1, y = engine::Random::value() * 2 - 1;
        if (x * x + y * y <= 1) return {x, y};
    }
}

void OwnBreaking(GameObject* model) {
    if (auto* power = model->GetComponentInChildren<PickaxePowerObjectScript>(true)) power->instantBlockBreak = false;
}

PowerShape* Shape(GameObject* parent, const std::string& name, engine::Vector3 at, engine::Color color, engine::Vector2 size) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->localPosition = at;
    auto* shape = go->AddComponent<PowerShape>();
    shape->color = color;
    shape->size = size;
    return shape;
}

PowerShape* Picture(GameObject* parent, const std::string& name, engine::Vector3 at, const std::string& sprite, float size) {
    PowerShape* shape = Shape(parent, name, at, {1, 1, 1, 1}, {size, size});
    shape->sprite = sprite;
    return shape;
}

// The alpha of `color` is the brightest the shape gets: with 0.6 and a fullIntensity of 2, a light
// at intensity 1 shows at 0.3.
engine::Light* LitShape(GameObject* parent, const std::string& name, engine::Vector3 at, engine::Color color, engine::Vector2 size,
                        float fullIntensity) {
    PowerShape* shape = Shape(parent, name, at, color, size);
    auto* light = shape->gameObject()->AddComponent<engine::Light>();
    auto* look = shape->gameObject()->AddComponent<PowerLightLook>();
    look->light = light;
    look->shape = shape;
    look->fullIntensity = fullIntensity;
    look->maxAlpha = color.a;
    return light;
}

engine::ParticleEmitter* Emitter(GameObject* parent, const std::string& name, std::vector<engine::Color> colours, int32_t count) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* emitter = go->AddComponent<engine::ParticleEmitter>();
    emitter->particleCount = count;
    go->AddComponent<engine::ParticleAnimator>()->colorAnimation = std::move(colours);
    // The area is read once, when the emitter is built; it does not follow the block rectangle
    // afterwards.
    go->AddComponent<engine::ParticleRenderer>()->area = TapClickArea::BlockRect();
    return emitter;
}

PowerParticles* Particles(GameObject* parent, const std::string& name, std::vector<engine::Color> colours, float rate) {
    engine::ParticleEmitter* emitter = Emitter(parent, name, std::move(colours), 1);
    auto* particles = emitter->gameObject()->AddComponent<PowerParticles>();
    // Set before SetRate, whose refresh does nothing without an emitter. That refresh also
    // replaces the count of 1 passed above.
    particles->emitter = emitter;
    particles->SetRate(rate);
    return particles;
}

engine::Animation* Clips(GameObject* model) {
    auto* player = model->GetComponent<engine::Animation>();
    // Only a player made here has automatic play turned off; one already on the model keeps its
    // setting.
    if (!player) {
        player = model->AddComponent<engine::Animation>();
        player->playAutomatically = false;
    }
    return player;
}

// The clip gets a length and no curves, so it gives the model's timing and moves nothing by
// itself.
void AddClip(engine::Animation* player, const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = length;
    player->AddClip(clip, name);
}

PowerShape* Flash(GameObject* parent, const std::string& name, engine::Vector3 at, engine::Color color, engine::Vector2 size,
                  float seconds) {
    PowerShape* shape = Shape(parent, name, at, color, size);
    shape->gameObject()->AddComponent<HideAfterShown>()->seconds = seconds;
    // Hidden last, once `seconds` is set, so the next SetActive(true) runs OnEnable and starts the
    // countdown with the right time.
    shape->gameObject()->SetActive(false);
    return shape;
}

std::string IconOf(BlockIndex block) {
    const auto& dict = BlockLevelManager::BlockDataDict();
    auto it = dict.find(block);
    return it != dict.end() && it->second ? it->second->Icon : std::string();
}

void PulseBlockIcon(BlockIndex block) {
    if (auto* pulse = engine::ComponentCast<GUI_imagePulse>(ResourceManager::imagePulse.get())) pulse->ShowIndicatorSprite(IconOf(block), 0);
}

} // namespace PowerPartsKit
