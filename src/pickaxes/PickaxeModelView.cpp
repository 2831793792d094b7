/*
 * Draws the pickaxe in the scene as a flat sprite and builds the models it is drawn from.
 * RegisterModels ties a builder to each pickaxe's template path; the builder assembles the objects
 * in code and then runs the power parts set for that pickaxe, so SetPowerParts has to come before
 * the model is built. When the layer is drawn, Draw asks Placement to turn the model's transform
 * into a screen rectangle and an angle. The layer exists between OnEnable and OnDisable.
 */
#include "pickaxes/PickaxeModelView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/Enum.h"
#include "engine/Material.h"
#include "engine/Render.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/ParticleSystem.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxeGlowScript.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxePowerFireCamera.h"
#include "pickaxes/PickaxePowerParticleScript.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerObjectScript.h"
#include "pickaxes/PickaxeScript.h"

using engine::Vector3;

namespace {

// A model nearer the camera (negative z) draws larger, as a perspective view would.
constexpr float kDepthPerUnit = 0.35f;
// A model turned edge-on keeps a sliver, so it never vanishes mid-spin.
constexpr float kThinnest = 0.08f;
constexpr float kFireCameraDelay = 0.25f;

// Null for a missing or disabled renderer or one without a material, so Draw can use the material
// of any result without checking it again.
engine::Renderer* GraphicOf(engine::GameObject* model) {
    auto* r = model->GetComponentInChildren<engine::MeshRenderer>(false);
    return r && r->enabled() && r->sharedMaterial ? r : nullptr;
}

// A static inside the function is created on first use, so it is ready however early SetPowerParts
// is called. Entries start as null, meaning no extra parts.
std::array<PickaxeModelView::PowerParts, engine::EnumCount<Pickaxe>()>& PowerPartsOf() {
    static std::array<PickaxeModelView::PowerParts, engine::EnumCount<Pickaxe>()> parts{};
    return parts;
}

engine::GameObject* BuildModel(Pickaxe p, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(std::string(engine::EnumName(p)) + "Pickaxe", parent);
    root->transform()->localPosition = PickaxeModelView::kRestPosition;
    root->AddComponent<PickaxeScript>();
    engine::GameObject* graphic = engine::GameObject::Create("Graphic", root->transform());
    auto* mesh = graphic->AddComponent<engine::MeshRenderer>();
    mesh->drawShape = false;
    // Each built model gets a material of its own, so the glow written to it does not reach other
    // models. Its texture name starts empty, and Draw skips the model until one is set.
    mesh->sharedMaterial = std::make_shared<engine::Material>();
    mesh->sharedMaterial->name = std::string(engine::EnumName(p));
    root->AddComponent<PickaxeGlowScript>()->baseRenderers.emplace_back(mesh);
    engine::GameObject* power = engine::GameObject::Create("PickaxePowerObject", root->transform());
    power->AddComponent<PickaxePowerObjectScript>()->DurationInSeconds =
        static_cast<int32_t>(PickaxeModelView::kPowerDurationSeconds);
    power->AddComponent<PickaxePowerFireCamera>()->delayStartSeconds = kFireCameraDelay;
    // The power's sparks over the block (placed where the block stands when the model is made),
    // a white flash instead on low graphics quality.
    engine::GameObject* sparks = engine::GameObject::Create("PowerSparks", power->transform());
    auto* emitter = sparks->AddComponent<engine::ParticleEmitter>();
    emitter->particleCount = 24;
    sparks->AddComponent<engine::ParticleAnimator>()->colorAnimation = {{1, 0.85f, 0.2f, 1}, {1, 0.4f, 0.05f, 1}, {0, 1, 1, 1}};
    sparks->AddComponent<engine::ParticleRenderer>()->area = TapClickArea::BlockRect();
    auto* trigger = power->AddComponent<PickaxePowerParticleScript>();
    trigger->StateTrigger = {PickaxePowerController::PowerState::Active};
    trigger->FadeGUIOnLowQuality = true;
    // Runs last, so the callback receives a root that already has its graphic, power object and
    // sparks.
    if (PickaxeModelView::PowerParts parts = PowerPartsOf()[static_cast<size_t>(p)]) parts(root);
    return root;
}

void Draw(engine::DrawList& list) {
    engine::GameObject* model = PickaxeScript::PickaxeInScene.get();
    if (!model || !model->activeInHierarchy()) return;
    engine::Renderer* graphic = GraphicOf(model);
    if (!graphic || graphic->sharedMaterial->mainTexture.empty()) return;
    engine::Rect rect;
    float angle = 0;
    if (!PickaxeModelView::Placement(rect, angle)) return;
    const engine::Material& m = *graphic->sharedMaterial;
    if (const float glow = m.GetFloat(PickaxeGlowScript::kStrengthProperty); glow > 0) {
        engine::Color c = m.GetColor(PickaxeGlowScript::kColorProperty);
        c.a *= std::min(glow, 1.0f);
        // The halo reaches a quarter of the picture's width past every side: a picture 200 wide
        // gets a halo 300 wide. It is added before the picture so that it lies underneath.
        const float grow = rect.width * 0.25f;
        engine::DrawCommand& halo = list.Emplace(engine::DrawCommand::Kind::Sprite,
                                                 {rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow}, c);
        list.SetText(halo, PickaxeModelView::kGlowPicture);
        halo.rotationDeg = angle;
    }
    engine::DrawCommand& cmd = list.Emplace(engine::DrawCommand::Kind::Sprite, rect, m.color);
    list.SetText(cmd, m.mainTexture);
    cmd.rotationDeg = angle;
}

} // namespace

void PickaxeModelView::OnEnable() { layer_ = engine::Graphics::AddLayer(kLayerOrder, Draw); }

void PickaxeModelView::OnDisable() {
    engine::Graphics::RemoveLayer(layer_);
    layer_ = -1;
}

void PickaxeModelView::SetPowerParts(Pickaxe p, PowerParts parts) { PowerPartsOf()[static_cast<size_t>(p)] = parts; }

bool PickaxeModelView::HasPowerParts(Pickaxe p) { return PowerPartsOf()[static_cast<size_t>(p)] != nullptr; }

bool PickaxeModelView::Placement(engine::Rect& rect, float& angleDeg) {
    engine::GameObject* model = PickaxeScript::PickaxeInScene.get();
    if (!model) return false;
    const engine::Transform* t = model->transform();
    const engine::Rect block = TapClickArea::BlockRect();
    // One model unit is half the block's width on both axes: on a block 200 wide, a local x of 0.5
    // moves the picture 50 to the left.
    const float unit = block.width / 2;
    const Vector3 p = t->localPosition;
    // At z = 0 the size is unchanged, at z = -1 it is 1.35 times as large, and from z = 2 on it
    // stays at the lower limit of 0.3.
    const float depth = std::clamp(1.0f - p.z * kDepthPerUnit, 0.3f, 3.0f);
    const float size = block.width * kSizeOfBlock * depth;
    const engine::Quaternion q = t->localRotation;
    // The lengths of the turned x and y axes as seen on the screen give the foreshortening. A turn
    // of 60 degrees about y leaves the x axis 0.5 long, so the picture is half as wide; at 90
    // degrees the length is 0 and kThinnest takes over.
    const Vector3 ax = q.Rotate({1, 0, 0}), ay = q.Rotate({0, 1, 0});
    const float w = size * std::max(kThinnest, std::hypot(ax.x, ax.y));
    const float h = size * std::max(kThinnest, std::hypot(ay.x, ay.y));
    const engine::Vector2 centre = block.center();
    // Mirrored: the model's +x is the screen's left, and a turn counter-clockwise draws clockwise.
    const float cx = centre.x - p.x * unit, cy = centre.y - p.y * unit;
    rect = {cx - w / 2, cy - h / 2, w, h};
    // A roll of 30 degrees about z turns the x axis to (0.87, 0.5), and the picture is drawn at
    // -30.
    angleDeg = -std::atan2(ax.y, ax.x) * engine::Mathf::Rad2Deg;
    return true;
}

void PickaxeModelView::RegisterModels() {
    // The builder captures p by value because it is called long after the loop variable is gone.
    for (Pickaxe p : engine::EnumValues<Pickaxe>())
        engine::Resources::RegisterTemplate(PickaxeGO_Controller::ModelPath(p),
                                            [p](engine::Transform* parent) { return BuildModel(p, parent); });
}
