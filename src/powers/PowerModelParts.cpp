#include "powers/PowerModelParts.h"

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Components.h"
#include "engine/Resources.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeModelView.h"
#include "pickaxes/PickaxePowerObjectScript.h"
#include "powers/CursedPickaxeScript.h"
#include "powers/DivinePickaxeScript.h"
#include "powers/ExponentialBlockBreakEffect.h"
#include "powers/PotOfGoldPickaxeScript.h"
#include "powers/PowerShape.h"
#include "powers/PumpkinPickaxeScript.h"
#include "powers/YoggPickaxeScript.h"
#include "powers/glassPickaxe.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The model stands at PickaxeModelView::kRestPosition: a child at minus that stands on the block.
constexpr Vector3 kOverBlock{-PickaxeModelView::kRestPosition.x, -PickaxeModelView::kRestPosition.y, 0};

// A power that breaks blocks in its own way turns the default instant break off.
void OwnBreaking(GameObject* model) {
    if (auto* power = model->GetComponentInChildren<PickaxePowerObjectScript>(true)) power->instantBlockBreak = false;
}

PowerShape* Shape(GameObject* model, const std::string& name, Vector3 at, engine::Color color, engine::Vector2 size) {
    GameObject* go = GameObject::Create(name, model->transform());
    go->transform()->localPosition = at;
    auto* shape = go->AddComponent<PowerShape>();
    shape->color = color;
    shape->size = size;
    return shape;
}

std::string IconOf(BlockIndex block) {
    const auto& dict = BlockLevelManager::BlockDataDict();
    auto it = dict.find(block);
    return it != dict.end() && it->second ? it->second->Icon : std::string();
}

// ---- Divine ----
constexpr float kDivineLaserXs[] = {-1.35f, -1.0f, -0.65f};
constexpr float kDivineIntroSeconds = 1.0f, kDivineLaserCue = 0.4f;

void DivineParts(GameObject* model) {
    OwnBreaking(model);
    auto* divine = model->AddComponent<DivinePickaxeScript>();
    auto* player = model->AddComponent<engine::Animation>();
    player->playAutomatically = false;
    auto intro = std::make_shared<engine::AnimationClip>();
    intro->length = kDivineIntroSeconds;
    engine::Handle<DivinePickaxeScript> h(divine);
    intro->AddEvent({.time = kDivineLaserCue, .functionName = "StartDivineLaser", .call = [h] {
                         if (h) h->StartDivineLaser();
                     }});
    player->AddClip(intro, "DivineIntro");
    auto outro = std::make_shared<engine::AnimationClip>();
    outro->length = kDivineIntroSeconds;
    player->AddClip(outro, "DivineOutro");
    divine->IntroAnimation = player;
    divine->AnimationIntroClip = "DivineIntro";
    divine->AnimationOutroClip = "DivineOutro";
    for (size_t i = 0; i < std::size(kDivineLaserXs); ++i) {
        PowerShape* line = Shape(model, "DivineLaser" + std::to_string(i), {kDivineLaserXs[i], 0, 0}, {1, 0.9f, 0.45f, 0.85f}, {});
        line->kind = PowerShape::Kind::Beam;
        line->width = 2.0f;
        line->widthMultiplier = 0.0f;
        divine->DivineLaserLineRenderers.emplace_back(line);
    }
}

// ---- Cursed ----
void CursedParts(GameObject* model) {
    OwnBreaking(model);
    auto* breaker = model->AddComponent<ExponentialBlockBreakEffect>();
    auto* cursed = model->AddComponent<CursedPickaxeScript>();
    cursed->ExpontentialBreakEffect = breaker;
    cursed->BlockRequirementLevel = {0, 10, 50, 250};
    cursed->SpeedLevel = {20.0f, 60.0f, 150.0f, 360.0f};
    cursed->BreakLimitLevel = {5, 6, 8, 10};
    PowerShape* book = Shape(model, "CursedBook", {0.25f, 0.95f, 0}, {1, 1, 1, 1}, {0.45f, 0.45f});
    book->sprite = IconOf(BlockIndex::CursedBook);
    cursed->CursedBookRotationSpeed = book->gameObject()->AddComponent<RotateOverTime>();
    PowerShape* skull = Shape(model, "CursedSkull", kOverBlock + Vector3{0, 0.25f, 0}, {0.85f, 0.1f, 0.2f, 0.85f}, {0.1f, 0.1f});
    skull->gameObject()->SetActive(false);
    cursed->CursedSkull = skull->gameObject();
    auto haze = std::make_shared<engine::Template>();
    haze->build = [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("CurseEffect", parent);
        go->transform()->localPosition = kOverBlock;
        auto* shape = go->AddComponent<PowerShape>();
        shape->color = {0.35f, 0.0f, 0.45f, 0.35f};
        shape->size = {2.6f, 2.6f};
        return go;
    };
    cursed->CursedEffectToInstantiate = haze;
}

// ---- Block-changing powers ----
constexpr engine::Color kRainbow[] = {{0.9f, 0.2f, 0.2f, 0.8f}, {1, 0.6f, 0.1f, 0.8f}, {1, 0.95f, 0.2f, 0.8f},
                                      {0.3f, 0.85f, 0.3f, 0.8f}, {0.2f, 0.5f, 1, 0.8f}, {0.55f, 0.3f, 0.9f, 0.8f}};

void PotOfGoldParts(GameObject* model) {
    auto* pot = model->AddComponent<PotOfGoldPickaxeScript>();
    auto rainbow = std::make_shared<engine::Template>();
    rainbow->build = [](engine::Transform* parent) {
        GameObject* root = GameObject::Create("Rainbow", parent);
        root->transform()->localPosition = kOverBlock + Vector3{0, 1.15f, 0};
        for (size_t i = 0; i < std::size(kRainbow); ++i) {
            GameObject* band = GameObject::Create("Band" + std::to_string(i), root->transform());
            band->transform()->localPosition = {0, -0.09f * static_cast<float>(i), 0};
            auto* shape = band->AddComponent<PowerShape>();
            shape->color = kRainbow[i];
            shape->size = {2.2f - 0.12f * static_cast<float>(i), 0.09f};
        }
        return root;
    };
    pot->rainbowObjectToSpawnInToRotate = rainbow;
}

// A light shown as a shape whose opacity follows it.
engine::Light* LitShape(GameObject* parent, const std::string& name, Vector3 at, engine::Color color, engine::Vector2 size,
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

void PumpkinParts(GameObject* model) {
    auto* pumpkin = model->AddComponent<PumpkinPickaxeScript>();
    GameObject* night = GameObject::Create("Night", model->transform());
    night->transform()->localPosition = kOverBlock;
    // The moon waits below the screen and rises to above the block; its light falls on the whole
    // field as a blue veil.
    pumpkin->moonStartPosition = -4.5f;
    pumpkin->moonEndPosition = 1.55f;
    GameObject* moon = Shape(night, "Moon", {0, pumpkin->moonStartPosition, 0}, {0.95f, 0.95f, 0.8f, 1}, {0.5f, 0.5f})->gameObject();
    pumpkin->moonObject = moon;
    pumpkin->moonLight = LitShape(night, "MoonLight", {}, {0.05f, 0.08f, 0.3f, 0.45f}, {4.0f, 6.0f}, pumpkin->moonLightMaxIntensity);
    pumpkin->fogObject = Shape(night, "Fog", {0, pumpkin->fogStartPosition, 0}, {0.75f, 0.8f, 0.85f, 0.45f}, {3.2f, 1.4f})->gameObject();
    pumpkin->pickaxeLight = LitShape(model, "PickaxeLight", {}, {1, 0.55f, 0.1f, 0.35f}, {0.9f, 0.9f}, pumpkin->pickaxeLightMaxIntensity);
}

void YoggParts(GameObject* model) { model->AddComponent<YoggPickaxeScript>(); }

void GlassParts(GameObject* model) {
    auto* glass = model->AddComponent<glassPickaxe>();
    glass->glassBreakTexture = "Textures/Pickaxes/pickaxe_Glass_shattered";
}

} // namespace

void PowerModelParts::Register() {
    PickaxeModelView::SetPowerParts(Pickaxe::Divine, DivineParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Cursed, CursedParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Potofgold, PotOfGoldParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Pumpkin, PumpkinParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Yogg, YoggParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Glass, GlassParts);
}
