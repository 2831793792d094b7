// The model parts of the festive and drawing powers: the Christmas tree's tap race, the
// gingerbread figures and the two pencils' gestures.
#include <cmath>
#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerHelper.h"
#include "pickaxes/TouchPickHelper.h"
#include "mining/TapClickArea.h"
#include "platform/Gestures.h"
#include "powers/PencilPickaxeScript.h"
#include "powers/GingerbreadPickaxeScript.h"
#include "powers/PowerParticles.h"
#include "powers/PowerPartFamilies.h"
#include "powers/PowerPartsKit.h"
#include "powers/PowerShape.h"
#include "powers/XmasTreePickaxeScript.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace PowerPartsKit;

namespace {

constexpr const char* kGingerbreadBurstPath = "Model/Pickaxes/Effects/GingerbreadPickaxe/Explosion";


// A clip whose end calls back into the behaviour.
template <class T>
void ClipWithEnd(engine::Animation* player, const std::string& name, float length, T* script, void (T::*end)()) {
    // The event sits at the clip's full length, so the callback comes as the clip finishes. It
    // goes through a handle and does nothing if the script has been destroyed meanwhile.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = length;
    engine::Handle<T> h(script);
    clip->AddEvent({.time = length, .functionName = name + "End", .call = [h, end] {
                        if (h) (h.get()->*end)();
                    }});
    player->AddClip(clip, name);
}

// ---- Christmas tree ----
constexpr float kFallTop = 1.25f, kFallBottom = -0.85f, kFallClipSeconds = 0.8f;

// Builds the tree over the block and hands its pieces to the script: pictures, lights, reward
// text, snow and three clips. The script drives them from then on, so a piece not assigned here
// would be missing for it.
void XmasTreeParts(GameObject* model) {
    OwnBreaking(model);
    auto* xmas = model->AddComponent<XmasTreePickaxeScript>();
    GameObject* tree = GameObject::Create("XmasTree", model->transform());
    tree->transform()->localPosition = kOverBlock + Vector3{0, 0.15f, 0};
    xmas->XmasTreeMainObject = tree->transform();
    // Pictures, so the hit flash's white tint leaves them as they are.
    const std::string tile = PickaxeController::PowIconPath(Pickaxe::XmasTree, false);
    PowerShape* crown = Picture(tree, "Crown", {0, 0.55f, 0}, tile, 0.65f);
    PowerShape* body = Picture(tree, "Body", {0, -0.25f, 0}, tile, 1.1f);
    xmas->XmasHitColorsToUse = {{1, 0.3f, 0.3f, 0.8f}, {1, 0.85f, 0.3f, 0.8f}, {0.4f, 0.7f, 1, 0.8f}};
    xmas->StringLights = Shape(tree, "StringLights", {0, 0.1f, 0}, {1, 0.9f, 0.4f, 0.6f}, {1.1f, 0.06f})->gameObject();
    xmas->XmasLightsAntlers = Shape(tree, "Antlers", {0, 0.95f, 0}, {1, 0.5f, 0.2f, 0.7f}, {0.5f, 0.08f})->gameObject();
    PowerShape* figure = Picture(tree, "PapaKlawz", {0, kFallTop, 0}, PickaxeController::PowIconPath(Pickaxe::PapaKlawz, false), 0.3f);
    xmas->PapaKlawzRenderer = figure;
    PowerShape* reward = Shape(model, "RewardText", kOverBlock + Vector3{0, 1.45f, 0}, {1, 0.95f, 0.5f, 1}, {2.0f, 0.3f});
    reward->fontSize = 34;
    reward->text = " ";
    xmas->RewardText = reward->gameObject();
    xmas->textToUse = reward;
    xmas->SnowFallParticleSystem = Particles(model, "Snowfall", {{1, 1, 1, 0.9f}, {0.85f, 0.9f, 1, 0}}, 30);
    xmas->SnowFallParticleSystem->Stop();

    engine::Animation* player = Clips(model);
    xmas->XmasAnimationComponent = player;
    xmas->XmasTreeIntro = "XmasTreeIntro";
    xmas->XmasTreeOutro = "XmasTreeOutro";
    xmas->XmasTreePapaKlawzFall = "XmasTreePapaKlawzFall";
    ClipWithEnd(player, xmas->XmasTreeIntro, 1.0f, xmas, &XmasTreePickaxeScript::AnimationIntroCompleteCallback);
    ClipWithEnd(player, xmas->XmasTreePapaKlawzFall, kFallClipSeconds, xmas, &XmasTreePickaxeScript::OnCompleteOfKlawzAnimation);
    ClipWithEnd(player, xmas->XmasTreeOutro, 1.0f, xmas, &XmasTreePickaxeScript::AnimationOutroCompleteCallback);
    // The fall moves the figure down the tree; the outro puts it back on top.
    engine::Handle<engine::Transform> f(figure->transform());
    // The sampler gets seconds, so the time is divided by the clip's length: halfway, at 0.4 s,
    // the figure is at 1.25 - 2.1 * 0.5 = 0.2. The clip must already have been added under this
    // name, as it is fetched back by it.
    player->GetClip(xmas->XmasTreePapaKlawzFall)->sample = [f](GameObject*, float t) {
        if (f) f->localPosition.y = kFallTop + (kFallBottom - kFallTop) * (t / kFallClipSeconds);
    };
    // The time is ignored: the first sample already puts the figure back on top.
    player->GetClip(xmas->XmasTreeOutro)->sample = [f](GameObject*, float) {
        if (f) f->localPosition.y = kFallTop;
    };

    // Taps on the mining area land on the tree over it.
    auto* taps = model->AddComponent<TouchPickHelper>();
    engine::Handle<XmasTreePickaxeScript> h(xmas);
    engine::Handle<PowerShape> crownH(crown), bodyH(body);
    // Shared, so that copies of the listener go on with one count. Hits alternate, the body first
    // and then the crown.
    auto turn = std::make_shared<int>(0);
    taps->OnTouchSwingHit.AddListener(engine::Action::Keyed(xmas, 1, [h, crownH, bodyH, turn] {
        if (h) h->OnHit(((*turn)++ % 2 == 0 ? bodyH : crownH).get());
    }));
    taps->StartListening();
}

// ---- Gingerbread ----
GameObject* BuildGingerbreadBurst(engine::Transform* parent) {
    GameObject* go = GameObject::Create("GingerbreadExplosion", parent);
    // All 48 crumbs are released at once while the object is being built, so creating the burst is
    // enough to set it off.
    Emitter(go, "Crumbs", {{0.75f, 0.45f, 0.2f, 1}, {1, 1, 1, 1}, {0.6f, 0.35f, 0.15f, 0}}, 48)->Emit(48);
    return go;
}

// Offsets from the middle of the block area. The loop below makes one figure for each entry, so
// adding a place adds a figure.
constexpr Vector3 kFigurePlaces[] = {{-0.75f, 0.6f, 0}, {0, 0.8f, 0}, {0.75f, 0.6f, 0}, {-0.8f, -0.35f, 0},
                                     {-0.25f, -0.75f, 0}, {0.3f, -0.75f, 0}, {0.8f, -0.35f, 0}};

void GingerbreadParts(GameObject* model) {
    OwnBreaking(model);
    auto* ginger = model->AddComponent<GingerbreadPickaxeScript>();
    // Finds the burst by the path that Register ties to its builder, so Register must have run
    // before this model is built.
    ginger->ExplosionPrefab = engine::Resources::Load<engine::Template>(kGingerbreadBurstPath);
    ginger->SnowFallEffect = Particles(model, "Snow", {{1, 1, 1, 0.9f}, {0.85f, 0.9f, 1, 0}}, 30);
    ginger->SnowFallEffect->Stop();
    GameObject* field = GameObject::Create("Gingerbreads", model->transform());
    field->transform()->localPosition = kOverBlock;
    std::vector<engine::Handle<PowerShape>> figures;
    engine::Handle<GingerbreadPickaxeScript> g(ginger);
    int i = 0;
    for (const Vector3& at : kFigurePlaces) {
        PowerShape* shape = Picture(field, "Gingerbread" + std::to_string(i), at, PickaxeController::PowIconPath(Pickaxe::Gingerbread, false), 0.28f);
        auto* mob = shape->gameObject()->AddComponent<GingerBreadPickaxeMiniMob>();
        mob->thisRenderer = shape;
        // The number goes up here, after the name was made: figure 0 has key 1, figure 6 has key
        // 7. Each figure reports its hits to the one script.
        mob->CallbackToPickaxeScript.AddListener(engine::Action::Keyed(mob, ++i, [g] {
            if (g) g->RegisterGingerbreadHit();
        }));
        // Hidden until the clip brings the figures out.
        shape->gameObject()->SetActive(false);
        figures.emplace_back(shape);
    }
    // The figures come out, whole again, as the power starts.
    engine::Animation* player = Clips(model);
    auto out = std::make_shared<engine::AnimationClip>();
    out->length = 0.5f;
    // Placed at time 0, so the figures appear as the clip starts and not at its end. The opacity
    // is restored first because a figure may have been faded since the last time.
    out->AddEvent({.time = 0, .functionName = "BringOutGingerbreads", .call = [figures] {
                       for (const auto& f : figures)
                           if (f) {
                               f->color.a = 1;
                               f->gameObject()->SetActive(true);
                           }
                   }});
    player->AddClip(out, "GingerbreadOut");
    // Also made the player's default clip, so it can be played without its name.
    player->clip = out;
    ginger->GingerbreadAnimation = player;
}

// ---- Pencils ----
using platform::Stroke;

Stroke Circle() {
    Stroke s;
    // Runs to 32 inclusive, giving 33 points 11.25 degrees apart; the last falls on the first and
    // closes the circle.
    for (int i = 0; i <= 32; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 32.0f;
        s.push_back({std::cos(a), std::sin(a)});
    }
    return s;
}

// The pencils' gestures: what each looks like, as drawn from its first point.
std::shared_ptr<const platform::GesturePattern> Pattern(const std::string& name) {
    // A name not in the list gives a pattern without points, so a new gesture needs a branch here
    // as well as a row in the mapping table. The order of the points is the direction of drawing.
    auto p = std::make_shared<platform::GesturePattern>();
    p->name = name;
    if (name == "Circle") p->points = Circle();
    else if (name == "Line") p->points = {{0, 0}, {1, 0}};
    else if (name == "Vee") p->points = {{0, 1}, {0.5f, 0}, {1, 1}};
    else if (name == "Zigzag") p->points = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    else if (name == "Square") p->points = {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    else if (name == "Triangle") p->points = {{0, 0}, {0.5f, 1}, {1, 0}, {0, 0}};
    return p;
}

// Builds either pencil. Both know the same six gestures; the dark one differs in its enum value
// and in the three rewards tied to the circle, the triangle and the zigzag.
void PencilParts(GameObject* model, Pickaxe pencil) {
    OwnBreaking(model);
    auto* script = model->AddComponent<PencilPickaxeScript>();
    script->PickaxeEnum = pencil;
    engine::Handle<PencilPickaxeScript> h(script);
    const bool dark = pencil == Pickaxe::DarkMagicPencil;
    GameObject* drawings = GameObject::Create("Drawings", model->transform());
    drawings->transform()->localPosition = kOverBlock;
    // One row per gesture: the pattern's name, the colour of the shape shown for it, whether it
    // ends the power or the drawing, and the script method called when the shape appears, null for
    // none.
    struct Mapping {
        const char* pattern;
        Color color;
        bool endPower, endPaper;
        void (PencilPickaxeScript::*onShown)();
    };
    // The square closes just the paper, while the line ends the whole power as well. The other
    // four leave both flags off.
    const Mapping mappings[] = {{"Circle", {1, 0.85f, 0.3f, 0.7f}, false, false, dark ? &PencilPickaxeScript::RedeemRunic : nullptr},
                                {"Triangle", {0.4f, 0.8f, 0.5f, 0.7f}, false, false, dark ? &PencilPickaxeScript::RedeemEnderPearls : nullptr},
                                {"Zigzag", {0.3f, 0.6f, 1, 0.7f}, false, false, dark ? &PencilPickaxeScript::DisplayLetterConfirmed : nullptr},
                                {"Vee", {0.8f, 0.4f, 0.9f, 0.7f}, false, false, nullptr},
                                {"Square", {0.9f, 0.9f, 0.9f, 0.7f}, false, true, nullptr},
                                {"Line", {1, 0.4f, 0.3f, 0.7f}, true, true, nullptr}};
    for (const Mapping& m : mappings) {
        PowerShape* shown = Flash(drawings, std::string("Drawn") + m.pattern, {0, 0.2f, 0}, m.color, {1.6f, 1.6f}, 2.0f);
        if (m.onShown) {
            // Copied out of the row, since the table is local and gone by the time the shape is
            // shown.
            auto call = m.onShown;
            // The reward hangs on the shape being shown, so the script has only to show the object
            // and need not know which gesture pays what.
            shown->gameObject()->AddComponent<CallWhenShown>()->call = [h, call] {
                if (h) (h.get()->*call)();
            };
        }
        // Keeps the shape, the pattern and both flags together, so the script can go from a
        // recognized gesture to its result in one entry.
        script->GestureMapping.push_back({.GesturePatternToUse = Pattern(m.pattern),
                                          .ObjectToShow = engine::Handle<GameObject>(shown->gameObject()),
                                          .EndPickaxePower = m.endPower,
                                          .EndPaperDrawing = m.endPaper});
    }
    // The marks stand in a row above the block, 0.3 apart and 0.2 wide, which leaves a gap of 0.1:
    // the first three are at -0.3, 0 and 0.3.
    for (int i = 0; i < PencilPickaxeScript::kStrokes; ++i)
        script->PencilStrokes.emplace_back(Shape(drawings, "Stroke" + std::to_string(i), {-0.3f + 0.3f * i, 1.3f, 0}, {1, 1, 1, 0.9f}, {0.2f, 0.05f}));

    // The paper: the drawing pad over the block and the view of the last gesture found.
    GameObject* paper = GameObject::Create("Paper", model->transform());
    auto* pad = paper->AddComponent<platform::GestureDrawingArea>();
    pad->area = TapClickArea::BlockRect();
    // One recognizer serves both the script and the pad, so they work with the same gestures.
    script->RecognizerInstance = std::make_shared<platform::GestureRecognizer>();
    pad->recognizer = script->RecognizerInstance;
    // Off until the power starts, so drawing input is not taken from ordinary play.
    pad->set_enabled(false);
    GameObject* viewerRoot = GameObject::Create("GestureView", paper->transform());
    auto* viewer = GameObject::Create("Viewer", viewerRoot->transform())->AddComponent<platform::GestureViewer>();
    const engine::Rect block = TapClickArea::BlockRect();
    // A 60 by 60 square whose right edge lies 10 inside the block's: it starts 70 before that
    // edge.
    viewer->area = {block.x + block.width - 70, block.y + 10, 60, 60};
    script->gestureViewer = viewer;
    engine::Handle<platform::GestureDrawingArea> padH(pad);
    // Connects the pad to the script. A recognized gesture goes to the script, and anything else
    // uses up a stroke mark.
    pad->onRecognition.Add(engine::Delegate<void(const platform::RecognitionResult&)>::Keyed(script, 1, [h](const platform::RecognitionResult& r) {
        if (!h) return;
        if (r.gesture) return h->OnRecognitionResult(&r);
        // A drawing that matches nothing costs an attempt; the last one starts the marks over.
        h->StrikeOnePencilStroke();
        // Running out therefore does not end the power: the marks come back and drawing goes on.
        if (h->StrokesRemain <= 0) h->RestoreAllStrokeImages();
    }));
    auto* helper = model->AddComponent<PickaxePowerHelper>();
    engine::Handle<PickaxePowerHelper> helperH(helper);
    // Switches the paper's look and its input together, so that the paper is not shown without
    // taking strokes or the other way round. It holds handles, because the listeners below may be
    // called after the model has gone.
    auto paperOn = [h, padH](bool on) {
        if (!h) return;
        h->SetPaperShader(on);
        if (padH) padH->set_enabled(on);
    };
    // The script is started and its marks restored before the paper opens, so the first stroke
    // meets a fresh state.
    helper->OnPickaxePowerActive.AddListener(engine::Action::Keyed(script, 2, [h, paperOn] {
        if (!h) return;
        h->OnStartPower();
        h->RestoreAllStrokeImages();
        paperOn(true);
    }));
    // The paper is closed here whatever ended the power, even if no gesture closed it.
    helper->OnPickaxePowerEnd.AddListener(engine::Action::Keyed(script, 3, [h, paperOn] {
        if (h) h->OnEndPower();
        paperOn(false);
    }));
    // Closes the drawing alone; the power runs on until its own end.
    script->OnPaperEnd.AddListener(engine::Action::Keyed(script, 4, [paperOn] { paperOn(false); }));
    // A gesture that ends the power goes through the helper, so the script needs no link to the
    // power's control.
    script->OnEndPickaxePower.AddListener(engine::Action::Keyed(script, 5, [helperH] {
        if (helperH) helperH->EndPickaxePower();
    }));
}

// The registration takes a function of the model alone, so these two fix which pencil is built.
void MagicPencilParts(GameObject* model) { PencilParts(model, Pickaxe::MagicPencil); }
void DarkMagicPencilParts(GameObject* model) { PencilParts(model, Pickaxe::DarkMagicPencil); }

} // namespace

// Hands out the builders by pickaxe and the burst by path. It has to run before the first of these
// models is built, or the model would come without its power parts.
void FestivePowerParts::Register() {
    PickaxeModelView::SetPowerParts(Pickaxe::MagicPencil, MagicPencilParts);
    PickaxeModelView::SetPowerParts(Pickaxe::DarkMagicPencil, DarkMagicPencilParts);
    engine::Resources::RegisterTemplate(kGingerbreadBurstPath, BuildGingerbreadBurst);
    PickaxeModelView::SetPowerParts(Pickaxe::XmasTree, XmasTreeParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Gingerbread, GingerbreadParts);
}
