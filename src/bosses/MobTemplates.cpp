/*
 * Builds mobs and their end effects in code and registers the builders under template paths.
 * BuildMob takes size and look from the kind's catalogue entry and wires the renderer and collider
 * into the MobGameObject. BuildBurst animates a child object and lets a reward function add a
 * component to the root. Register ties them to the paths, one for each value of MobType and one
 * for each row of Effects().
 */
#include "bosses/MobTemplates.h"

#include <functional>
#include <string>

#include "bosses/BossArt.h"
#include "bosses/MobData.h"
#include "bosses/MobGameObject.h"
#include "bosses/MobItemRolls.h"
#include "engine/Enum.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "fx/CameraController.h"

using namespace engine;

namespace {

constexpr float kMobDepth = -1.0f;  // in front of the block and the boss

// Returns null for a kind without a catalogue entry; BuildMob then uses a 0.8 by 0.8 collider, the
// default layer and the renderer's own look.
std::shared_ptr<MobData> KindOf(MobType type) {
    for (const auto& d : MobData::Catalogue())
        if (d->MobType == type) return d;
    return nullptr;
}

GameObject* BuildMob(Transform* parent, MobType type) {
    const auto d = KindOf(type);
    GameObject* root = GameObject::Create(std::string(EnumName(type)), parent);
    root->tag = MobGameObject::kTag;
    // A boss's mobs are the mob camera's, which draws them over the main camera's picture.
    if (d && d->IsABossMob) root->layer = CameraController::kMobLayer;
    root->transform()->localPosition = {0, 0, kMobDepth};
    auto* collider = root->AddComponent<BoxCollider2D>();
    collider->size = d ? d->Size : Vector2{0.8f, 0.8f};
    auto* shape = root->AddComponent<MeshRenderer>();
    // The mob's own picture (MobGameObject switches it to the hit picture and back).
    if (d && !d->MobDefaultTexture.empty()) shape->sprite = d->MobDefaultTexture.front();
    else if (d) shape->color = d->DefaultColor;
    auto* mob = root->AddComponent<MobGameObject>();
    mob->MobSpriteRenderer = shape;
    mob->thisCollider = collider;
    return root;
}

// A burst that grows and fades where the mob died; the reward, if any, rides on the root.
GameObject* BuildBurst(Transform* parent, const std::string& name, Color color, float rootLifetime,
                       const std::function<void(GameObject*)>& reward) {
    // Two objects with separate lifetimes: the child is the picture and goes after 0.6 s, while
    // the root stays for rootLifetime, so a reward can outlast the burst it came with.
    GameObject* root = GameObject::Create(name, parent);
    GameObject* burst = GameObject::Create("Burst", root->transform());
    burst->transform()->localScale = {0.4f, 0.4f, 1};
    auto* shape = burst->AddComponent<MeshRenderer>();
    shape->color = color;
    shape->sprite = BossArt::kBurst;
    // The tween's callback holds a handle and not the raw pointer, so an update after the renderer
    // is gone does nothing.
    Handle<MeshRenderer> look(shape);
    Tween::Scale(burst, {1.4f, 1.4f, 1}, MobTemplates::kBurstSeconds).setEase(Ease::OutCubic);
    Tween::Value(burst, 1.0f, 0.0f, MobTemplates::kBurstSeconds).setOnUpdate([look](float a) {
        if (MeshRenderer* r = look.get()) r->color.a = a;
    });
    Object::Destroy(burst, MobTemplates::kBurstSeconds);
    if (reward) reward(root);
    Object::Destroy(root, rootLifetime);
    return root;
}

// One row of the effects table: the name completes the template path, the lifetime is the root's
// in seconds, and a null reward means the effect is just the picture.
struct EffectLook {
    const char* name;
    Color color;
    float lifetime;
    std::function<void(GameObject*)> reward;
};

// Scalar and tag are set after AddComponent, so the burst depends on Start running later than this
// call; otherwise it would see the defaults.
void ArmorBurst(GameObject* root, int32_t scalar, const char* tag) {
    auto* explode = root->AddComponent<ArmorCreepExplode>();
    explode->AdditionalBlockScalar = scalar;
    explode->ArmorCreepTag = tag;
}

// The table is static because the builders made in Register keep references to its rows and run
// long after Register has returned.
const std::vector<EffectLook>& Effects() {
    static const std::vector<EffectLook> effects = {
        {"Poof", {1, 1, 1, 0.9f}, MobTemplates::kBurstSeconds, nullptr},
        {"ChestCreep", {0.95f, 0.75f, 0.25f, 0.9f}, 1.0f, [](GameObject* r) { r->AddComponent<CreepChestMobItemRoll>(); }},
        {"BunnyCreep", {1, 0.85f, 0.9f, 0.9f}, 1.0f, [](GameObject* r) { r->AddComponent<CreepBunnyMobItemRoll>(); }},
        {"IronCreep", {0.75f, 0.75f, 0.8f, 0.9f}, 1.0f, [](GameObject* r) { ArmorBurst(r, 1, "IronCreep"); }},
        {"GoldCreep", {1, 0.85f, 0.2f, 0.9f}, 1.0f, [](GameObject* r) { ArmorBurst(r, 2, "GoldCreep"); }},
        {"DiamondCreep", {0.45f, 0.9f, 0.95f, 0.9f}, 1.0f, [](GameObject* r) { ArmorBurst(r, 3, "DiamondCreep"); }},
        {"Ocelot", {0.95f, 0.7f, 0.2f, 0.9f}, OcelotActivated::kBuffSeconds + 1, [](GameObject* r) { r->AddComponent<OcelotActivated>(); }},
    };
    return effects;
}

} // namespace

void MobTemplates::Register() {
    // The kind is captured by value, since the loop variable is gone by the time a template is
    // built.
    for (MobType type : EnumValues<MobType>())
        Resources::RegisterTemplate(kPathPrefix + std::string(EnumName(type)), [type](Transform* parent) { return BuildMob(parent, type); });
    for (const EffectLook& e : Effects())
        Resources::RegisterTemplate(kEffectsPrefix + std::string(e.name), [&e](Transform* parent) {
            return BuildBurst(parent, e.name, e.color, e.lifetime, e.reward);
        });
}
