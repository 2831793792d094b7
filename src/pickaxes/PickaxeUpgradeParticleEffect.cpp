/*
 * Runs the upgrade hologram from one coroutine, which moves a single number, the hologram's
 * GatherScale, through timed steps. DrawRing reads that number on each draw to size and fade two
 * discs around the model, so the animation and the drawing meet only there. Enabling the effect
 * publishes it through Drawn() and adds the draw layer; Start then finds the child scripts, places
 * the effect for the active pickaxe and starts the coroutine, which ends by destroying the object.
 */
#include "pickaxes/PickaxeUpgradeParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/AudioManager.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/HoloRotator.h"
#include "fx/HologramControlScript.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxeModelView.h"
#include "pickaxes/PickaxeScript.h"

using engine::Vector3;

namespace {

// Where the effect stands for the pickaxes whose models need it elsewhere than the template says.
struct Placement {
    Pickaxe pickaxe;
    Vector3 position;
    // Degrees, applied as local rotation; -14.75 and 345.25 mean the same turn. Empty keeps the
    // rotation the effect already has.
    std::optional<Vector3> euler;
    // Empty keeps the rotator's speed from the template, 100.
    std::optional<float> rotatorSpeedY;
};
// Looked up by pickaxe, first match wins, so a second row for the same pickaxe would have no
// effect. A pickaxe without a row stays where the template put it.
const Placement kPlacements[] = {
    {Pickaxe::Alien, {0.786f, -1.223f, -1.687f}, Vector3{343, 159, 13.53f}, 500},
    {Pickaxe::Bone, {0.85f, -1.03f, -1.66f}, Vector3{345, 147.278f, 357.9877f}, 300},
    {Pickaxe::Chest, {1.01f, -1.61f, -1.66f}, Vector3{336, 161, 2.7f}, 500},
    {Pickaxe::Torch, {1.26f, -1.223f, -1.687f}, Vector3{344.7979f, 157.6927f, 18.24069f}, 500},
    {Pickaxe::Lightning, {0.52f, -1.09f, -1.66f}, Vector3{345, 147.278f, 357.9877f}, 500},
    {Pickaxe::Laser, {0.6f, -1.13f, -2.833f}, Vector3{332, 161, 2.7f}, 300},
    {Pickaxe::MythicHammer, {1.01f, -1.2f, -2}, Vector3{-14.75f, 147.15f, -1.93f}, 300},
    {Pickaxe::Coral, {0.629f, -1.156f, -1.66f}, Vector3{345, 147.278f, 357.9877f}, std::nullopt},
    {Pickaxe::PaintBrush, {0.55f, -1.12f, -1.755f}, std::nullopt, std::nullopt},
    {Pickaxe::Yogg, {0.55f, -1.12f, -1.755f}, std::nullopt, std::nullopt},
    {Pickaxe::FlameHammer, {1.08f, -1.67f, -1.755f}, Vector3{-14.806f, 181.86f, -2.012f}, 300},
    {Pickaxe::MagicWand, {0.89f, -1.49f, -1.755f}, std::nullopt, std::nullopt},
    {Pickaxe::XmasTree, {1.46f, -1.97f, -1.755f}, std::nullopt, std::nullopt},
    {Pickaxe::Turbine, {0.987f, -1.588f, -1.838f}, std::nullopt, std::nullopt},
    {Pickaxe::Fork, {1.09f, -1.55f, -1.838f}, std::nullopt, 300},
};

// The steps of the ring: from, to, and how the share of the way grows per second of frame time.
struct Step {
    // The share runs from 0 to 1, so a step lasts 1 / perSecond: 0.2 s for the burst, 2 s for the
    // spread.
    float from, to, perSecond;
};
constexpr Step kTorchOpen{1, 5, 1 / 0.05f};
constexpr Step kGather{1, 0.5f, 1 / 0.05f};
constexpr Step kBurst{0.5f, 6, 1 / 0.2f};
constexpr Step kSpread{6, 50, 0.5f};
// Seconds, except the last, which is a rotator speed. With the steps they add up to 2.9 + 0.05 +
// 0.2 + 2 + 2 + 0.5 = 7.65 s, and the torch's opening adds 0.05 s.
constexpr float kBeforeGather = 2.9f, kLinger = 2.0f, kRemoveAfter = 0.5f, kLingerSpeedY = 25;

void PlayIf(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) AudioManager::Play(clip);
}

// DrawRing is a plain function with no object of its own, so it finds its effect through this one
// shared handle. The effect enabled last is the one drawn.
engine::Handle<PickaxeUpgradeParticleEffect>& Drawn() {
    static engine::Handle<PickaxeUpgradeParticleEffect> shown;
    return shown;
}

void DrawRing(engine::DrawList& list) {
    PickaxeUpgradeParticleEffect* fx = Drawn().get();
    HologramControlScript* holo = fx ? fx->hControlScript.get() : nullptr;
    engine::Rect model;
    float angle = 0;
    if (!holo || !PickaxeModelView::Placement(model, angle)) return;
    const float scale = std::max(0.0f, holo->GatherScale);
    // At scale 1 the radius is 0.6 of the model's longer side, so the disc reaches a little past
    // it; a negative scale counts as 0.
    const float r = std::max(model.width, model.height) * 0.6f * scale;
    const engine::Vector2 c = model.center();
    // Fainter as it spreads, so the last spread fades over the whole screen.
    const float alpha = 0.45f / std::max(1.0f, scale / 1.5f);
    // Alpha stays at 0.45 up to scale 1.5, then drops: 0.1125 at scale 6 and 0.0135 at scale 50.
    list.Emplace(engine::DrawCommand::Kind::Pie, {c.x - r, c.y - r, 2 * r, 2 * r}, {0, 1, 1, alpha});
    const float inner = r * 0.8f;
    list.Emplace(engine::DrawCommand::Kind::Pie, {c.x - inner, c.y - inner, 2 * inner, 2 * inner}, {0, 1, 1, alpha * 0.6f});
}

// The hologram's shape: points on a ring in the model's plane, one world unit out.
std::shared_ptr<engine::Mesh> RingMesh() {
    // Built on first use and shared by every effect afterwards, so changing its points for one
    // would change them for all.
    static const std::shared_ptr<engine::Mesh> ring = [] {
        auto mesh = std::make_shared<engine::Mesh>();
        constexpr int kPoints = 48;
        for (int i = 0; i < kPoints; ++i) {
            // Point 12 of 48 is a quarter turn, about (0, 1, 0). The loop stops before 48, which
            // would repeat point 0.
            const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kPoints;
            mesh->vertices.push_back({std::cos(a), std::sin(a), 0});
        }
        return mesh;
    }();
    return ring;
}

} // namespace

void PickaxeUpgradeParticleEffect::OnEnable() {
    // Set before the layer is added, so the first draw already finds this effect.
    Drawn() = this;
    layer_ = engine::Graphics::AddLayer(kLayerOrder, DrawRing);
}

void PickaxeUpgradeParticleEffect::OnDisable() {
    engine::Graphics::RemoveLayer(layer_);
    layer_ = -1;
}

void PickaxeUpgradeParticleEffect::Start() {
    hControlScript = gameObject()->GetComponentInChildren<HologramControlScript>(true);
    hRotatorScript = gameObject()->GetComponentInChildren<HoloRotator>(true);
    // Needs the rotator found just above, since a row may change its speed.
    PlaceForActivePickaxe();
    StartCoroutine(StartEffectExpand());
}

void PickaxeUpgradeParticleEffect::PlaceForActivePickaxe() {
    const Pickaxe active = PickaxeController::ActivePickaxe;
    const auto* place = std::find_if(std::begin(kPlacements), std::end(kPlacements),
                                     [active](const Placement& p) { return p.pickaxe == active; });
    if (place == std::end(kPlacements)) return;
    transform()->set_position(place->position);
    if (place->euler) transform()->localRotation = engine::Quaternion::Euler(place->euler->x, place->euler->y, place->euler->z);
    if (place->rotatorSpeedY)
        if (HoloRotator* rotator = hRotatorScript.get()) rotator->speedY = *place->rotatorSpeedY;
    if (active == Pickaxe::Torch) {
        // Only the torch's effect becomes a child of the model. It is placed first, while still
        // under its old parent; if neither lookup finds a model, it stays there.
        engine::GameObject* model = PickaxeScript::PickaxeInScene.get();
        if (!model) model = engine::GameObject::Find("Pickaxe");
        if (model) transform()->SetParent(model->transform(), true);
    }
}

engine::Routine PickaxeUpgradeParticleEffect::StartEffectExpand() {
    PlayIf(upgradeInitAudioEffect);
    PlayIf(fadeOutAudioEffect);
    // The scale is set before the share grows, so each step ends one frame short of its end.
    auto run = [this](Step s) -> engine::Routine {
        // With 0.05 s frames the burst sets 0.5, 1.875, 3.25 and 4.625. Even a frame longer than
        // the whole step sets the starting value once, because t is tested before it grows.
        for (float t = 0; t < 1; t += engine::Time::deltaTime * s.perSecond) {
            if (HologramControlScript* holo = hControlScript.get()) holo->GatherScale = engine::Mathf::Lerp(s.from, s.to, t);
            co_await engine::WaitForEndOfFrame{};
        }
    };
    if (PickaxeController::ActivePickaxe == Pickaxe::Torch) co_await run(kTorchOpen);
    // The torch waits here near the scale its opening reached; the gather then starts again from
    // 1.
    co_await engine::WaitForSeconds{kBeforeGather};
    co_await run(kGather);
    PlayIf(upgradeWoosh);
    co_await run(kBurst);
    // Slows the turning for the linger and the spread, whatever speed the row or the template
    // gave.
    if (HoloRotator* rotator = hRotatorScript.get()) rotator->speedY = kLingerSpeedY;
    co_await engine::WaitForSeconds{kLinger};
    co_await run(kSpread);
    engine::Object::Destroy(gameObject(), kRemoveAfter);
}

void PickaxeUpgradeParticleEffect::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PickaxeGO_Controller::kUpgradeEffectPath, [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("PickaxeUpgradeEffect", parent);
        // Added before the Hologram child exists, which is why the child scripts are looked up in
        // Start and not when the component is created.
        root->AddComponent<PickaxeUpgradeParticleEffect>();
        engine::GameObject* holo = engine::GameObject::Create("Hologram", root->transform());
        // Its particles gather on a ring around the pickaxe as the ring closes, then spread with it.
        auto* particles = holo->AddComponent<engine::ParticleSystem>();
        particles->startColor = {0.4f, 1, 1, 0.85f};
        particles->particleSize = 5;
        auto* control = holo->AddComponent<HologramControlScript>();
        control->SourceMeshObject = RingMesh();
        control->ParticleSpeed = 4;
        holo->AddComponent<HoloRotator>()->speedY = 100;
        return root;
    });
}
