#include "bosses/BossTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "bosses/BoleMoleBossScript.h"
#include "bosses/BossArt.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossHealthHelper.h"
#include "bosses/BossScript.h"
#include "bosses/BossTemplateParts.h"
#include "bosses/BossType.h"
#include "bosses/ChronosBossScript.h"
#include "bosses/EditorEventUtility.h"
#include "bosses/FrankPieBossScript.h"
#include "bosses/GorgBossScript.h"
#include "bosses/MeatloafBossScript.h"
#include "bosses/PaperBossScript.h"
#include "bosses/QpidBossScript.h"
#include "bosses/RabbitBossScript.h"
#include "bosses/RadivBossScript.h"
#include "bosses/RandomEventHelper.h"
#include "bosses/RipTideBossScript.h"
#include "bosses/SonoBossScript.h"
#include "bosses/UIBossInstruction.h"
#include "bosses/UIBossTimer.h"
#include "bosses/WitchBoss.h"
#include "engine/Animation.h"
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
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/OnMouseDownHelper.h"
#include "ui/ScreenTemplates.h"
#include "ui/MainScreen.h"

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

GameObject* BossPiece(Transform* parent, const char* name, Vector3 localPosition, Vector3 size, Color color, bool tappable) {
    GameObject* piece = GameObject::Create(name, parent);
    piece->transform()->localPosition = localPosition;
    if (tappable) piece->AddComponent<BoxCollider>()->size = size;
    else piece->transform()->localScale = size;
    piece->AddComponent<MeshRenderer>()->color = color;
    return piece;
}

GameObject* BossPiece(Transform* parent, const char* name, Vector3 localPosition, Vector3 size, const std::string& picture, bool tappable) {
    GameObject* piece = BossPiece(parent, name, localPosition, size, Color::White(), tappable);
    piece->GetComponent<MeshRenderer>()->sprite = picture;
    return piece;
}

namespace {

// Each boss's shape: its picture covers it, at the same aspect.
struct BossLook {
    BossType boss;
    Vector3 size;
};
constexpr BossLook kLooks[] = {
    {BossType::Bunny, {1.8f, 2.2f, 1}},  {BossType::Witch, {1.3f, 1.7f, 1}},
    {BossType::Meatloaf, {2.6f, 1.8f, 1}},  {BossType::Riptide, {2.4f, 2, 1}},
    {BossType::QPID, {1.8f, 1.8f, 1}},  {BossType::BoleMole, {2.2f, 1.6f, 1}},
    {BossType::GORG, {2.0f, 1.3f, 1}},  {BossType::Radiv, {2, 2.2f, 1}},
    {BossType::Paper, {1.6f, 2.4f, 1}},  {BossType::Chronos, {2.2f, 2.2f, 1}},
    {BossType::Sono, {2, 2.4f, 1}},  {BossType::BdayMeatloaf, {2.6f, 1.8f, 1}},
    {BossType::SpookyWitch, {1.3f, 1.7f, 1}},  {BossType::FrankPie, {2.2f, 1.8f, 1}},
    {BossType::QPIDHeart, {1.8f, 1.8f, 1}},  {BossType::RipTideLucky, {2.4f, 2, 1}},
};

constexpr Vector3 kBossPlace{0, 0.4f, 0};
constexpr float kEndDelay = 1.2f;  // the end's look plays before the boss goes
// A lost fight stays a little longer, its box saying so, then fades as the boss goes.
constexpr float kLostDelay = 2.5f, kLostFade = 0.5f;
constexpr const char* kLostTerm = "BOSS/LOST";
constexpr int kTapDamage = 1;

BossScript* AddBehaviour(GameObject* root, BossType boss) {
    switch (boss) {
    case BossType::Meatloaf:
    case BossType::BdayMeatloaf: return root->AddComponent<MeatloafBossScript>();
    case BossType::Chronos: return root->AddComponent<ChronosBossScript>();
    case BossType::Riptide:
    case BossType::RipTideLucky: return root->AddComponent<RipTideBossScript>();
    case BossType::Radiv: return root->AddComponent<RadivBossScript>();
    case BossType::Sono: return root->AddComponent<SonoBossScript>();
    case BossType::BoleMole: return root->AddComponent<BoleMoleBossScript>();
    case BossType::Paper: return root->AddComponent<PaperBossScript>();
    case BossType::QPID:
    case BossType::QPIDHeart: return root->AddComponent<QpidBossScript>();
    case BossType::FrankPie: return root->AddComponent<FrankPieBossScript>();
    case BossType::Witch:
    case BossType::SpookyWitch: return root->AddComponent<WitchBoss>();
    case BossType::GORG: return root->AddComponent<GorgBossScript>();
    default: return root->AddComponent<BossScript>();
    }
}

// A full-screen canvas of a boss's over the main canvas.
GameObject* BossCanvas(Transform* parent) {
    GameObject* ui = CreateUIObject("UI", parent);
    RectOf(ui)->SetAnchors({0, 0}, {1, 1});
    ui->AddComponent<Canvas>()->sortingOrder = BossTemplates::kCanvasSortingOrder;
    CanvasScaler::AddFitting(ui);
    return ui;
}

// What a boss shows of its own over the field (the HUD widget, the instruction line, the fight's
// pieces) stands in one layer that spans the field: the whole screen upright, the field beside the
// menus in a landscape window, like the HUD's own layer.
Transform* FieldColumn(GameObject* ui) {
    GameObject* column = CreateUIObject("FieldColumn", ui->transform());
    RectOf(column)->StretchToParent();
    MainScreen::SpanHUDLayer(RectOf(column));
    return column->transform();
}

// The rush's widget, kept for the whole run: it stands where each boss's own widget would.
GameObject* BuildRushCanvas(Transform* parent) {
    GameObject* root = GameObject::Create("BossRushCanvas", parent);
    GameObject* ui = BossCanvas(root->transform());
    if (auto widget = Resources::Load<Template>(UIBossTimer::kTemplatePath)) UIBossTimer::CreateUnder(*widget, FieldColumn(ui));
    return root;
}

// The boss's own overlay: the tap catcher over the whole screen, under the layer over the field
// that holds the HUD widget (which names the boss) and the fight's own pieces.
Transform* BuildCanvas(GameObject* root, GameObject*& catcher) {
    GameObject* ui = BossCanvas(root->transform());
    ui->AddComponent<GraphicRaycaster>();
    catcher = ScreenTemplates::Panel(ui->transform(), "TapArea", 0, 0, 0, 0);
    RectOf(catcher)->SetAnchors({0, 0}, {1, 1});
    catcher->GetComponent<Image>()->color = Color::Clear();
    catcher->AddComponent<BossTapArea>();
    return FieldColumn(ui);
}

void WireChronos(ChronosBossScript* chronos, GameObject* root, GameObject* body, UIBossInstruction* instruction) {
    // Met for the first times, the fight draws the eye to what it asks.
    chronos->OnFirstTimeSeeingBoss.AddPersistentListener(instruction, "Pulse", [instruction] { instruction->Pulse(); });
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

// The box says the fight is lost, long enough to be read, and fades as the boss goes.
void SayLost(BossScript* script, UIBossInstruction* instruction, const char* term) {
    instruction->Show(term);
    instruction->Pulse();
    script->StartCoroutine([](Handle<BossScript> boss) -> Routine {
        co_await WaitForSeconds{kLostDelay - kLostFade};
        if (BossScript* b = boss.get()) b->FadeBossTimer(kLostFade);
    }(Handle<BossScript>(script)));
    script->CleanUpBossWithDelay(kLostDelay);
}

void WireMeatloaf(MeatloafBossScript* meatloaf, GameObject* body, UIBossInstruction* instruction) {
    meatloaf->onBossTimerTick.AddPersistentListener(meatloaf, &MeatloafBossScript::CheckForChatHalfHealthPassiveRoute,
                                                    "CheckForChatHalfHealthPassiveRoute");
    meatloaf->onBossTimerTick.AddPersistentListener(meatloaf, &MeatloafBossScript::CheckForPassivistRoute, "CheckForPassivistRoute");
    Handle<GameObject> shape(body);
    meatloaf->OnHalfTimerPacifist.AddPersistentListener(meatloaf, "Wobble", [shape] {
        if (GameObject* b = shape.get()) Tween::RotateZ(b, 12.0f, 0.25f).setLoopPingPong(2);
    });
    // Left alone, Meatloaf wanders off content: the fight ends without its loss reactions.
    meatloaf->OnPacifist.AddPersistentListener(meatloaf, "WanderOff",
                                               [meatloaf, instruction] { SayLost(meatloaf, instruction, "BOSS/LOST_WANDERED_OFF"); });
}

// Radiv's food: what it is worth to the dog (its picture is named after it), how fast it falls.
struct RadivFood {
    const char* name;
    int32_t value;
    float fallSpeed;
};
constexpr RadivFood kRadivFoods[] = {
    {"Steak", 3, 0.9f},
    {"Sausage", 2, 1.0f},
    {"Biscuit", 1, 1.2f},
    {"Chocolate", -3, 1.1f},  // bad for dogs
};
constexpr const char* kRadivFoodPath = "Bosses/RadivFood/";
constexpr const char* kRadivCatchPath = "Bosses/RadivCatch";
constexpr float kRadivDrop = 6.0f, kRadivFallSeconds = 3.0f;  // from the top of the field to below it
constexpr float kRadivFoodX[] = {-2.2f, -1.1f, 0, 1.1f, 2.2f};

// A piece falls through the field; a click on it feeds it to the dog, one that falls out is gone.
GameObject* BuildRadivFood(Transform* parent, const RadivFood& kind) {
    GameObject* food = GameObject::Create(std::string(kind.name), parent);
    auto* script = food->AddComponent<RadivFallingFoodScript>();
    script->HealthValueImpact = kind.value;
    script->FallSpeed = kind.fallSpeed;
    GameObject* body = GameObject::Create("Piece", food->transform());
    body->AddComponent<BoxCollider>()->size = {0.7f, 0.7f, 0.7f};
    body->AddComponent<MeshRenderer>()->sprite = BossArt::PartPath("Radiv", kind.name);
    script->ChildTransform = body->transform();
    Handle<GameObject> self(food);
    auto* tap = body->AddComponent<OnMouseDownHelper>();
    tap->CallbackHit.AddPersistentListener(script, "OnFoodEaten", [script, self] {
        script->OnFoodEaten();
        if (GameObject* f = self.get()) Object::Destroy(f);
    });
    auto* fall = food->AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = kRadivFallSeconds;
    clip->sample = [](GameObject* go, float t) { go->transform()->Find("Piece")->localPosition.y = -kRadivDrop * t / kRadivFallSeconds; };
    clip->AddEvent({kRadivFallSeconds, "", [self] {
                        if (GameObject* f = self.get()) Object::Destroy(f);
                    }});
    fall->AddClip(clip, script->animationBegin);
    fall->clip = clip;
    fall->Play(script->animationBegin);
    script->AnimationInstance = fall;
    return food;
}

// Where a piece was eaten: a flash that goes by itself.
GameObject* BuildRadivCatch(Transform* parent) {
    GameObject* flash = GameObject::Create("RadivCatch", parent);
    auto* look = flash->AddComponent<MeshRenderer>();
    look->color = {1, 0.95f, 0.6f, 0.8f};
    look->sprite = BossArt::kBurst;
    flash->transform()->localScale = {0.8f, 0.8f, 1};
    Tween::Scale(flash, {1.6f, 1.6f, 1}, 0.3f);
    Object::Destroy(flash, 0.3f);
    return flash;
}

void WireRadiv(RadivBossScript* radiv, GameObject* root, BossHealthHelper* health, OnMouseDownHelper* tap) {
    radiv->HealthHelperInstance = health;
    for (const RadivFood& kind : kRadivFoods) radiv->FoodPrefabs.push_back(Resources::Load<Template>(kRadivFoodPath + std::string(kind.name)));
    radiv->OnCatchParticleEffect = Resources::Load<Template>(kRadivCatchPath);
    // The food falls from above the dog, nearer the player than the dog, so a click takes the food.
    for (float x : kRadivFoodX) {
        GameObject* place = GameObject::Create("FoodPosition", root->transform());
        place->transform()->localPosition = {x, 3.2f, -1.0f};
        radiv->FoodPositions.emplace_back(place->transform());
    }
    // Taps on the dog do nothing: it is fed, not hit. It starts empty.
    EditorEventUtility::RemoveAllPersistentListeners(tap->CallbackHit);
    radiv->onBossActivate.AddPersistentListener(radiv, "Hungry", [radiv, health] { health->SetBossHealth(0); });
    radiv->onBossActivate.AddPersistentListener(radiv, &RadivBossScript::StartSpawningOfFood, "StartSpawningOfFood");
    radiv->OnFullHealth.AddPersistentListener(radiv, "Full", [radiv] {
        if (radiv->Success) return;
        radiv->DestroyAllFood();
        radiv->EndBossSuccess();
    });
    radiv->onBossFailure.AddPersistentListener(radiv, &RadivBossScript::DestroyAllFood, "DestroyAllFood");
}

// Paper's patterns, as drawn (y up). The beginner pool is plain strokes; the advanced one adds
// turns and closed shapes. Each pool holds more patterns than one fight's cards.
std::shared_ptr<GesturePattern> Pattern(const char* name, std::vector<Vector2> points) {
    return std::make_shared<GesturePattern>(GesturePattern{name, std::move(points)});
}
std::vector<std::shared_ptr<GesturePattern>> BeginnerPatterns() {
    return {Pattern("Line", {{0, 0}, {1, 0}}),          Pattern("Drop", {{0, 1}, {0, 0}}),
            Pattern("V", {{0, 1}, {0.5f, 0}, {1, 1}}),   Pattern("Caret", {{0, 0}, {0.5f, 1}, {1, 0}}),
            Pattern("L", {{0, 1}, {0, 0}, {0.7f, 0}})};
}
std::vector<std::shared_ptr<GesturePattern>> AdvancedPatterns() {
    std::vector<Vector2> circle;
    for (int i = 0; i <= 24; ++i) {
        const float a = Mathf::PI * 2 * static_cast<float>(i) / 24.0f;
        circle.push_back({std::sin(a), std::cos(a)});
    }
    return {Pattern("Z", {{0, 1}, {1, 1}, {0, 0}, {1, 0}}),
            Pattern("N", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}),
            Pattern("W", {{0, 1}, {0.25f, 0}, {0.5f, 1}, {0.75f, 0}, {1, 1}}),
            Pattern("M", {{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}}),
            Pattern("Triangle", {{0.5f, 1}, {0, 0}, {1, 0}, {0.5f, 1}}),
            Pattern("Square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}),
            Pattern("Check", {{0, 0.5f}, {0.3f, 0}, {1, 1}}),
            Pattern("Circle", std::move(circle))};
}
constexpr const char* kPaperCardPath = "Bosses/PaperCard";

// A card: a sheet with the pattern drawn on it.
GameObject* BuildPaperCard(Transform* parent) {
    GameObject* card = ScreenTemplates::Panel(parent, "GestureCard", 0, 0, 100, 100);
    card->GetComponent<Image>()->color = Color::White();
    card->GetComponent<Image>()->sprite = BossArt::PartPath("Paper", "Card");
    card->GetComponent<Image>()->raycastTarget = false;
    GameObject* view = CreateUIObject("Pattern", card->transform());
    RectOf(view)->StretchToParent();
    view->AddComponent<GesturePatternView>();
    return card;
}

void WirePaper(PaperBossScript* paper, Transform* ui, Transform* screen, BossHealthHelper* health, OnMouseDownHelper* tap) {
    paper->BeginnerGesturePatterns = BeginnerPatterns();
    paper->AdvancedGesturePatterns = AdvancedPatterns();
    paper->ChildGestureViewPrefab = Resources::Load<Template>(kPaperCardPath);
    // Drawings are made anywhere on the screen, over the tap catcher; Paper itself takes no taps.
    EditorEventUtility::RemoveAllPersistentListeners(tap->CallbackHit);
    GameObject* area = ScreenTemplates::Panel(screen, "DrawArea", 0, 0, 0, 0);
    RectOf(area)->SetAnchors({0, 0}, {1, 1});
    area->GetComponent<Image>()->color = Color::Clear();
    auto* recognizer = area->AddComponent<GestureRecognizer>();
    recognizer->set_enabled(false);
    paper->RecognizerInstance = recognizer;

    // Under the field, clear of the boss's bar, above the tries.
    GameObject* cards = ScreenTemplates::Panel(ui, "Cards", 0, 240, 330, 110, false);
    RectOf(cards)->SetAnchors({0.5f, 0}, {0.5f, 0});
    RectOf(cards)->pivot = {0.5f, 0};
    auto* grid = cards->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {12, 12};
    grid->set_enabled(false);
    paper->GridLayoutGroup = grid;
    paper->ChildGestureViewRoot = cards->transform();

    GameObject* strokes = ScreenTemplates::Panel(ui, "PencilStrokes", 0, 190, 240, 40, false);
    RectOf(strokes)->SetAnchors({0.5f, 0}, {0.5f, 0});
    for (int i = 0; i < 3; ++i) {
        GameObject* stroke = ScreenTemplates::Panel(strokes->transform(), "Stroke" + std::to_string(i), -80.0f + 80.0f * i, 0, 60, 10);
        stroke->GetComponent<Image>()->color = Color::White();
        stroke->GetComponent<Image>()->sprite = BossArt::PartPath("Paper", "Pencil");
        stroke->GetComponent<Image>()->raycastTarget = false;
        paper->PencilStrokes.emplace_back(stroke->GetComponent<Image>());
    }

    paper->onBossActivate.AddPersistentListener(paper, &PaperBossScript::SpawnGestures, "SpawnGestures");
    paper->OnGestureSpawnComplete.AddPersistentListener(recognizer, "Enable", [recognizer] { recognizer->set_enabled(true); });
    // A card drawn: it goes, its pattern with it, the tries come back and Paper takes its share of
    // the health. A drawing that matches no card costs a try; the last try lost loses the fight.
    recognizer->OnRecognized.Add(Delegate<void(const GesturePattern&)>::Keyed(paper, 1, [paper, health, recognizer](const GesturePattern& drawn) {
        const int32_t cards = std::max<int32_t>(1, static_cast<int32_t>(paper->CurrentGesturesSpawned.size()));
        for (auto& c : paper->CurrentGesturesSpawned) {
            GameObject* card = c.get();
            auto* view = card ? card->GetComponentInChildren<GesturePatternView>(true) : nullptr;
            if (view && view->pattern.get() == &drawn && card->activeSelf()) card->SetActive(false);
        }
        std::erase_if(recognizer->patterns, [&drawn](const auto& p) { return p.get() == &drawn; });
        paper->RestoreAllStrokeImages();
        health->DecrementBossHealth(paper->TotalBossHealth / cards);
    }));
    recognizer->OnNotRecognized.Add(Delegate<void()>::Keyed(paper, 2, [paper] {
        paper->StrikeOnePencilStroke();
        if (paper->StrokesRemain == 0 && !paper->Success) paper->EndBossFailure();
    }));
    for (auto* end : {&paper->onBossSuccess, &paper->onBossFailure})
        end->AddPersistentListener(recognizer, "Disable", [recognizer] { recognizer->set_enabled(false); });
}

const BossLook& LookOf(BossType boss) {
    for (const BossLook& l : kLooks)
        if (l.boss == boss) return l;
    return kLooks[0];
}

GameObject* BuildBoss(Transform* parent, BossType boss) {
    const std::string name(EnumName(boss));
    const BossLook* look = &LookOf(boss);

    GameObject* root = GameObject::Create(name + "Boss", parent);
    root->transform()->localPosition = kBossPlace;
    BossScript* script = AddBehaviour(root, boss);
    auto* health = root->AddComponent<BossHealthHelper>();
    health->BossScriptInstance = script;

    GameObject* body = BossPiece(root->transform(), "Body", {}, look->size, BossArt::PicturePath(boss), true);
    auto* shape = body->GetComponent<MeshRenderer>();
    auto* tap = body->AddComponent<OnMouseDownHelper>();
    tap->CallbackHit.AddPersistentListener(health, "DecrementBossHealth", [health] { health->DecrementBossHealth(kTapDamage); });

    GameObject* catcher = nullptr;
    script->UIParent = BuildCanvas(root, catcher);
    script->timerPrefab = Resources::Load<Template>(UIBossTimer::kTemplatePath);
    // Every fight says what it asks of the player from its first moment.
    UIBossInstruction* instruction = UIBossInstruction::AddTo(script);
    script->onBossActivate.AddPersistentListener(instruction, "ShowInstruction",
                                                 [instruction, boss] { instruction->Show(UIBossInstruction::TermFor(boss)); });

    // The fight's wiring: the clock starts with the fight, a hit shakes the shape, death wins,
    // and either end plays its look before the boss goes.
    script->onBossActivate.AddPersistentListener(script, &BossScript::ShowBossTimer, "ShowBossTimer");
    Handle<GameObject> bodyHandle(body);
    health->OnHitCallback.AddPersistentListener(script, "onBossHit", [script] { script->onBossHit.Invoke(); });
    health->OnHitCallback.AddPersistentListener(body, "Shake", [bodyHandle] {
        GameObject* b = bodyHandle.get();
        if (b && !Tween::IsTweening(b)) Tween::Scale(b, {0.9f, 0.9f, 1}, 0.06f).setLoopPingPong(1);
    });
    // A fight already lost is not won by a tap while the boss goes.
    health->DeathCallback.AddPersistentListener(script, "EndBossSuccess", [script] {
        if (!script->Success && !script->IsLost()) script->EndBossSuccess();
    });
    // A tap on a shielded boss does nothing: the line that says why draws the eye.
    health->OnInvulnerableHitCallback.AddPersistentListener(instruction, "Pulse", [instruction] { instruction->Pulse(); });
    // Radiv clears its food before the end's look starts the boss's delayed removal.
    if (auto* radiv = ComponentCast<RadivBossScript>(script)) WireRadiv(radiv, root, health, tap);
    if (auto* paper = ComponentCast<PaperBossScript>(script)) WirePaper(paper, script->UIParent.get(), catcher->transform()->parent(), health, tap);
    script->onBossSuccess.AddPersistentListener(script, "Defeated", [script, shape, instruction] {
        shape->color = {1, 0.85f, 0.3f, 1};
        script->FadeBossTimer(0.5f);
        instruction->Hide();
        script->CleanUpBossWithDelay(kEndDelay);
    });
    script->onBossFailure.AddPersistentListener(script, "Escaped", [script, shape, instruction] {
        shape->color.a = 0.5f;
        SayLost(script, instruction, kLostTerm);
    });
    if (auto* chronos = ComponentCast<ChronosBossScript>(script)) WireChronos(chronos, root, body, instruction);
    if (auto* meatloaf = ComponentCast<MeatloafBossScript>(script)) WireMeatloaf(meatloaf, body, instruction);
    const BossTemplateParts parts{root, body, tap, script, health, script->UIParent.get(), catcher, instruction};
    if (auto* sono = ComponentCast<SonoBossScript>(script)) BuildSonoFight(parts, sono);
    if (auto* ripTide = ComponentCast<RipTideBossScript>(script)) BuildRipTideFight(parts, ripTide);
    if (auto* qpid = ComponentCast<QpidBossScript>(script)) BuildQpidFight(parts, qpid);
    if (auto* mole = ComponentCast<BoleMoleBossScript>(script)) BuildBoleMoleFight(parts, mole);
    if (auto* frank = ComponentCast<FrankPieBossScript>(script)) BuildFrankPieFight(parts, frank);
    if (boss == BossType::Bunny) BuildRabbitFight(parts);
    if (auto* witch = ComponentCast<WitchBoss>(script)) {
        witch->IsSpookyVersion = boss == BossType::SpookyWitch;
        BuildWitchFight(parts, witch);
    }
    if (auto* gorg = ComponentCast<GorgBossScript>(script)) BuildGorgFight(parts, gorg);
    return root;
}

} // namespace

void BossTemplates::Register() {
    UIBossTimer::RegisterTemplate();
    for (const RadivFood& kind : kRadivFoods)
        Resources::RegisterTemplate(kRadivFoodPath + std::string(kind.name), [&kind](Transform* parent) { return BuildRadivFood(parent, kind); });
    Resources::RegisterTemplate(kRadivCatchPath, BuildRadivCatch);
    Resources::RegisterTemplate(kPaperCardPath, BuildPaperCard);
    RegisterRipTideTemplates();
    RegisterQpidTemplates();
    RegisterRabbitTemplates();
    RegisterGorgTemplates();
    Resources::RegisterTemplate(BossControllerNew::kBossRushCanvasPath, BuildRushCanvas);
    for (BossType boss : EnumValues<BossType>())
        Resources::RegisterTemplate(kPathPrefix + std::string(EnumName(boss)),
                                    [boss](Transform* parent) { return BuildBoss(parent, boss); });
}
