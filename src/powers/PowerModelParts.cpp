#include "powers/PowerModelParts.h"

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Resources.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeModelView.h"
#include "pickaxes/PickaxePowerObjectScript.h"
#include "powers/CursedPickaxeScript.h"
#include "powers/DivinePickaxeScript.h"
#include "powers/ExponentialBlockBreakEffect.h"
#include "powers/PowerShape.h"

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

} // namespace

void PowerModelParts::Register() {
    PickaxeModelView::SetPowerParts(Pickaxe::Divine, DivineParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Cursed, CursedParts);
}
