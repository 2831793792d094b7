#include "bosses/BossTemplates.h"

#include <functional>
#include <string>

#include "bosses/BossHealthHelper.h"
#include "bosses/BossScript.h"
#include "bosses/BossType.h"
#include "bosses/ChronosBossScript.h"
#include "bosses/MeatloafBossScript.h"
#include "bosses/RandomEventHelper.h"
#include "bosses/UIBossTimer.h"
#include "engine/Camera.h"
#include "engine/Enum.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/OnMouseDownHelper.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

void BossTapArea::OnPointerDown(PointerEventData& data) {
    RaycastHit hit;
    if (!Physics::Raycast(CameraView::MainOrDefault().ScreenPointToRay(data.position), hit)) return;
    Handle<GameObject> target(hit.collider->gameObject());
    for (size_t i = 0; target && i < target->ComponentCount(); ++i) {
        Component* c = target->ComponentAt(i);
        if (c->IsAlive() && c->isActiveAndEnabled()) c->OnMouseDown();
    }
}

namespace {

// How each boss looks until its art exists.
struct BossLook {
    BossType boss;
    Color color;
    Vector3 size;
};
constexpr BossLook kLooks[] = {
    {BossType::Bunny, {0.95f, 0.95f, 0.95f, 1}, {1.8f, 2.2f, 1}},   {BossType::Witch, {0.45f, 0.2f, 0.6f, 1}, {1.8f, 2.6f, 1}},
    {BossType::Meatloaf, {0.6f, 0.3f, 0.18f, 1}, {2.6f, 1.8f, 1}},  {BossType::Riptide, {0.15f, 0.45f, 0.8f, 1}, {2.4f, 2, 1}},
    {BossType::QPID, {0.95f, 0.45f, 0.65f, 1}, {1.8f, 1.8f, 1}},    {BossType::BoleMole, {0.4f, 0.3f, 0.25f, 1}, {2.2f, 1.6f, 1}},
    {BossType::GORG, {0.3f, 0.55f, 0.25f, 1}, {2.6f, 2.6f, 1}},     {BossType::Radiv, {0.85f, 0.55f, 0.2f, 1}, {2, 2.2f, 1}},
    {BossType::Paper, {0.92f, 0.9f, 0.82f, 1}, {1.6f, 2.4f, 1}},    {BossType::Chronos, {0.3f, 0.7f, 0.85f, 1}, {2.2f, 2.2f, 1}},
    {BossType::Sono, {0.75f, 0.2f, 0.25f, 1}, {2, 2.4f, 1}},        {BossType::BdayMeatloaf, {0.8f, 0.4f, 0.5f, 1}, {2.6f, 1.8f, 1}},
    {BossType::SpookyWitch, {0.35f, 0.6f, 0.2f, 1}, {1.8f, 2.6f, 1}}, {BossType::FrankPie, {0.8f, 0.65f, 0.3f, 1}, {2.2f, 1.8f, 1}},
    {BossType::QPIDHeart, {0.95f, 0.25f, 0.4f, 1}, {1.8f, 1.8f, 1}}, {BossType::RipTideLucky, {0.2f, 0.7f, 0.35f, 1}, {2.4f, 2, 1}},
};

constexpr Vector3 kBossPlace{0, 0.4f, 0};
constexpr float kEndDelay = 1.2f;  // the end's look plays before the boss goes
constexpr int kTapDamage = 1;

BossScript* AddBehaviour(GameObject* root, BossType boss) {
    switch (boss) {
    case BossType::Meatloaf:
    case BossType::BdayMeatloaf: return root->AddComponent<MeatloafBossScript>();
    case BossType::Chronos: return root->AddComponent<ChronosBossScript>();
    default: return root->AddComponent<BossScript>();
    }
}

// The boss's own overlay: the tap catcher under the HUD widget, and the name on the shape.
Transform* BuildCanvas(GameObject* root, const std::string& name) {
    GameObject* ui = CreateUIObject("UI", root->transform());
    RectOf(ui)->SetAnchors({0, 0}, {1, 1});
    ui->AddComponent<Canvas>()->sortingOrder = BossTemplates::kCanvasSortingOrder;
    auto* scaler = ui->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {540, 960};
    scaler->matchWidthOrHeight = 0.5f;
    ui->AddComponent<GraphicRaycaster>();
    GameObject* catcher = ScreenTemplates::Panel(ui->transform(), "TapArea", 0, 0, 0, 0);
    RectOf(catcher)->SetAnchors({0, 0}, {1, 1});
    catcher->GetComponent<Image>()->color = Color::Clear();
    catcher->AddComponent<BossTapArea>();
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(ui->transform(), "BossLabel", "", 34));
    RectTransform* lr = RectOf(label);
    lr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    lr->sizeDelta = {420, 48};
    lr->anchoredPosition = {0, 30};  // on the shape
    label->GetComponent<Text>()->text = name;
    return ui->transform();
}

void WireChronos(ChronosBossScript* chronos, GameObject* root, GameObject* body) {
    chronos->onBossActivate.AddPersistentListener(chronos, &ChronosBossScript::CheckIntroMusic, "CheckIntroMusic");
    chronos->onBossActivate.AddPersistentListener(chronos, &ChronosBossScript::CheckPickaxeEquipped, "CheckPickaxeEquipped");
    chronos->onBossActivate.AddPersistentListener(chronos, &ChronosBossScript::StartBossSpinRoutine, "StartBossSpinRoutine");
    Handle<GameObject> shape(body);
    chronos->OnSpinAction.AddPersistentListener(chronos, "Spin", [shape] {
        if (GameObject* b = shape.get()) Tween::RotateZ(b, 360.0f, 0.8f).setEase(Ease::InOutQuad);
    });
    // Now and then a hit winds the clock down: time slows for a moment.
    auto* slowdown = root->AddComponent<RandomChanceEventHelper>();
    slowdown->ChanceToFireEvent = 0.1;
    slowdown->EventToFire.AddPersistentListener(chronos, &ChronosBossScript::OnClockSlowdown, "OnClockSlowdown");
    chronos->onBossHit.AddPersistentListener(slowdown, &RandomChanceEventHelper::RollChanceToFireEvent, "RollChanceToFireEvent");
}

void WireMeatloaf(MeatloafBossScript* meatloaf, GameObject* body) {
    meatloaf->onBossTimerTick.AddPersistentListener(meatloaf, &MeatloafBossScript::CheckForChatHalfHealthPassiveRoute,
                                                    "CheckForChatHalfHealthPassiveRoute");
    meatloaf->onBossTimerTick.AddPersistentListener(meatloaf, &MeatloafBossScript::CheckForPassivistRoute, "CheckForPassivistRoute");
    Handle<GameObject> shape(body);
    meatloaf->OnHalfTimerPacifist.AddPersistentListener(meatloaf, "Wobble", [shape] {
        if (GameObject* b = shape.get()) Tween::RotateZ(b, 12.0f, 0.25f).setLoopPingPong(2);
    });
    // Left alone, Meatloaf wanders off content: the fight ends without its loss reactions.
    meatloaf->OnPacifist.AddPersistentListener(meatloaf, "WanderOff", [meatloaf] {
        meatloaf->FadeBossTimer(0.5f);
        meatloaf->CleanUpBossWithDelay(kEndDelay);
    });
}

GameObject* BuildBoss(Transform* parent, BossType boss) {
    const std::string name(EnumName(boss));
    const BossLook* look = &kLooks[0];
    for (const BossLook& l : kLooks)
        if (l.boss == boss) look = &l;

    GameObject* root = GameObject::Create(name + "Boss", parent);
    root->transform()->localPosition = kBossPlace;
    BossScript* script = AddBehaviour(root, boss);
    auto* health = root->AddComponent<BossHealthHelper>();
    health->BossScriptInstance = script;

    GameObject* body = GameObject::Create("Body", root->transform());
    body->AddComponent<BoxCollider>()->size = look->size;
    auto* shape = body->AddComponent<MeshRenderer>();
    shape->color = look->color;
    auto* tap = body->AddComponent<OnMouseDownHelper>();
    tap->CallbackHit.AddPersistentListener(health, "DecrementBossHealth", [health] { health->DecrementBossHealth(kTapDamage); });

    script->UIParent = BuildCanvas(root, name);
    script->timerPrefab = Resources::Load<Template>(UIBossTimer::kTemplatePath);

    // The fight's wiring: the clock starts with the fight, a hit shakes the shape, death wins,
    // and either end plays its look before the boss goes.
    script->onBossActivate.AddPersistentListener(script, &BossScript::ShowBossTimer, "ShowBossTimer");
    Handle<GameObject> bodyHandle(body);
    health->OnHitCallback.AddPersistentListener(script, "onBossHit", [script] { script->onBossHit.Invoke(); });
    health->OnHitCallback.AddPersistentListener(body, "Shake", [bodyHandle] {
        GameObject* b = bodyHandle.get();
        if (b && !Tween::IsTweening(b)) Tween::Scale(b, {0.9f, 0.9f, 1}, 0.06f).setLoopPingPong(1);
    });
    health->DeathCallback.AddPersistentListener(script, "EndBossSuccess", [script] {
        if (!script->Success) script->EndBossSuccess();
    });
    script->onBossSuccess.AddPersistentListener(script, "Defeated", [script, shape] {
        shape->color = {1, 0.85f, 0.3f, 1};
        script->FadeBossTimer(0.5f);
        script->CleanUpBossWithDelay(kEndDelay);
    });
    script->onBossFailure.AddPersistentListener(script, "Escaped", [script, shape] {
        shape->color.a = 0.5f;
        script->FadeBossTimer(0.5f);
        script->CleanUpBossWithDelay(kEndDelay);
    });
    if (auto* chronos = ComponentCast<ChronosBossScript>(script)) WireChronos(chronos, root, body);
    if (auto* meatloaf = ComponentCast<MeatloafBossScript>(script)) WireMeatloaf(meatloaf, body);
    return root;
}

} // namespace

void BossTemplates::Register() {
    UIBossTimer::RegisterTemplate();
    for (BossType boss : EnumValues<BossType>())
        Resources::RegisterTemplate(kPathPrefix + std::string(EnumName(boss)),
                                    [boss](Transform* parent) { return BuildBoss(parent, boss); });
}
