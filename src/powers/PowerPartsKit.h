#pragma once
// The placeholder pieces the powers' model parts are made of: shapes and pictures over the block,
// lit shapes, particle emitters and short clips, all in the model's own frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockIndex.h"
#include "pickaxes/PickaxeModelView.h"

namespace engine {
class Animation;
class GameObject;
class Light;
class ParticleEmitter;
class Transform;
}
class PowerParticles;
class PowerShape;

// An effect object that goes again a while after each time it is shown (a flash, a burst).
class HideAfterShown : public engine::Component {
public:
    float seconds = 1.0f;

    void OnEnable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine HideLater();
};

// Runs its call each time its object is shown (a template's binding of an object to a behaviour).
class CallWhenShown : public engine::Component {
public:
    std::function<void()> call;

    void OnEnable() override {
        if (call) call();
    }

protected:
    bool WantsUpdate() const override { return false; }
};

namespace PowerPartsKit {
// The model stands at PickaxeModelView::kRestPosition: a child at minus that stands on the block.
inline constexpr engine::Vector3 kOverBlock{-PickaxeModelView::kRestPosition.x, -PickaxeModelView::kRestPosition.y, 0};
// Where a model's head is, in its own frame.
inline constexpr engine::Vector3 kHead{0.25f, 0.95f, 0};

// Shows or hides an optional part.
inline void SetShown(const engine::Handle<engine::GameObject>& part, bool on) {
    if (part) part->SetActive(on);
}

// A point in the unit disc from the engine's own generator (shakes are looks, not game draws).
engine::Vector2 InsideUnitCircle();

// A power that breaks blocks in its own way turns the default instant break off.
void OwnBreaking(engine::GameObject* model);
PowerShape* Shape(engine::GameObject* parent, const std::string& name, engine::Vector3 at, engine::Color color, engine::Vector2 size);
PowerShape* Picture(engine::GameObject* parent, const std::string& name, engine::Vector3 at, const std::string& sprite, float size);
// A light shown as a shape whose opacity follows it.
engine::Light* LitShape(engine::GameObject* parent, const std::string& name, engine::Vector3 at, engine::Color color,
                        engine::Vector2 size, float fullIntensity);
engine::ParticleEmitter* Emitter(engine::GameObject* parent, const std::string& name, std::vector<engine::Color> colours, int32_t count);
// An emitter over the block with the power's own settings, playing at `rate`.
PowerParticles* Particles(engine::GameObject* parent, const std::string& name, std::vector<engine::Color> colours, float rate);
// The model's clip player (made on first use); a clip of `length` seconds under `name`.
engine::Animation* Clips(engine::GameObject* model);
void AddClip(engine::Animation* player, const std::string& name, float length);
// A shape that starts hidden and goes `seconds` after each showing.
PowerShape* Flash(engine::GameObject* parent, const std::string& name, engine::Vector3 at, engine::Color color, engine::Vector2 size,
                  float seconds);
// The block kind's icon, or "" for a kind without a record.
std::string IconOf(BlockIndex block);
// Pulses the block's icon on the HUD, as a gain without a count.
void PulseBlockIcon(BlockIndex block);
} // namespace PowerPartsKit
