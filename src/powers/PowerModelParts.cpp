/*
 * Builds the scene parts that the pickaxes' powers work with. Register hands over one builder
 * function per pickaxe and one template function per resource path; a builder later gets a model,
 * adds the power's script to it or to a child, makes shapes, pictures, emitters or clips, and
 * stores them in the script's fields. The builders set up starting states and wiring, while the
 * scripts run the powers from there. Callbacks that stay behind after a builder returns hold an
 * engine handle and test it before the call, because the script can be gone by then.
 */
#include "powers/PowerModelParts.h"

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Components.h"
#include "engine/ParticleSystem.h"
#include "mining/TapClickArea.h"
#include "engine/Resources.h"
#include "fx/EffectArt.h"
#include "fx/FireworkBurst.h"
#include "fx/FireworkEffectScript.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeModelView.h"
#include "pickaxes/PickaxePowerObjectScript.h"
#include "pickaxes/PickaxeController.h"
#include "powers/BWPickaxeEffect.h"
#include "powers/BunnyPickaxeScript.h"
#include "powers/CircadianPickaxeScript.h"
#include "powers/CreepPickaxeScript.h"
#include "powers/CursedPickaxeScript.h"
#include "powers/DivinePickaxeScript.h"
#include "powers/ExponentialBlockBreakEffect.h"
#include "powers/FieldPowerParts.h"
#include "powers/PotOfGoldPickaxeScript.h"
#include "powers/PowerPartsKit.h"
#include "powers/PowerShape.h"
#include "powers/PumpkinPickaxeScript.h"
#include "powers/YoggPickaxeScript.h"
#include "pickaxes/PickaxePowerHelper.h"
#include "pickaxes/TouchPickHelper.h"
#include "pickaxes/PickaxeScript.h"
#include "powers/GlitchPickaxeScript.h"
#include "powers/MythicHammerScript.h"
#include "powers/SunDialScript.h"
#include "powers/TurbinePickaxeScript.h"
#include "powers/TimePickaxeScript.h"
#include "powers/TridentPickaxeEffect.h"
#include "powers/UnstablePickaxeScript.h"
#include "powers/glassPickaxe.h"

using engine::GameObject;
using engine::Vector3;
using namespace PowerPartsKit;

namespace {

// ---- Divine ----
constexpr float kDivineLaserXs[] = {-1.35f, -1.0f, -0.65f};
// The cue is counted in seconds from the start of the intro and must stay within its length: at
// 0.4 of 1.0 the lasers start with 0.6 seconds of the intro left. The outro takes the same length.
constexpr float kDivineIntroSeconds = 1.0f, kDivineLaserCue = 0.4f;

// The script, its clip player and its beams are spread over several objects: the player and the
// beams belong to the model, the script to a child. The script reaches them only through the
// fields filled below, so a part left unassigned here is not found by position in the scene.
void DivineParts(GameObject* model) {
    OwnBreaking(model);
    // On an object of its own: its end cancels every tween of its object, never the model's.
    auto* divine = GameObject::Create("DivinePower", model->transform())->AddComponent<DivinePickaxeScript>();
    auto* player = model->AddComponent<engine::Animation>();
    // Switched off before the clips are added, so that nothing plays until the script asks for a
    // clip by name.
    player->playAutomatically = false;
    auto intro = std::make_shared<engine::AnimationClip>();
    intro->length = kDivineIntroSeconds;
    engine::Handle<DivinePickaxeScript> h(divine);
    // The intro clip moves nothing itself; it serves as a timer whose single event starts the
    // lasers. The lambda holds the handle by value, since the clip lives on after this function.
    intro->AddEvent({.time = kDivineLaserCue, .functionName = "StartDivineLaser", .call = [h] {
                         if (h) h->StartDivineLaser();
                     }});
    player->AddClip(intro, "DivineIntro");
    auto outro = std::make_shared<engine::AnimationClip>();
    outro->length = kDivineIntroSeconds;
    player->AddClip(outro, "DivineOutro");
    divine->IntroAnimation = player;
    // These names must equal the ones given to AddClip above, because the clips are found by name.
    divine->AnimationIntroClip = "DivineIntro";
    divine->AnimationOutroClip = "DivineOutro";
    // The beams stand 0.35 apart around x = -1.0 and are named DivineLaser0 to DivineLaser2. Each
    // has a width of 2 but a multiplier of 0, so it starts with no visible width until the
    // multiplier is raised. The list keeps the order of the positions, left to right.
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
    // Three tables of four levels that belong together by position and must keep the same length.
    // The third entries, for example, pair a requirement of 50 with a speed of 150 and a break
    // limit of 8. The requirements rise from 0, so the first level needs nothing.
    cursed->BlockRequirementLevel = {0, 10, 50, 250};
    cursed->SpeedLevel = {20.0f, 60.0f, 150.0f, 360.0f};
    cursed->BreakLimitLevel = {5, 6, 8, 10};
    PowerShape* book = Shape(model, "CursedBook", {0.25f, 0.95f, 0}, {1, 1, 1, 1}, {0.45f, 0.45f});
    book->sprite = IconOf(BlockIndex::CursedBook);
    // The spinner sits on the book's own object, so the book turns while the model stays as it is.
    cursed->CursedBookRotationSpeed = book->gameObject()->AddComponent<RotateOverTime>();
    PowerShape* skull = Shape(model, "CursedSkull", kOverBlock + Vector3{0, 0.25f, 0}, {0.85f, 0.1f, 0.2f, 0.85f}, {0.1f, 0.1f});
    // Built hidden; the script gets the object itself and can switch it on without making a new
    // one.
    skull->gameObject()->SetActive(false);
    cursed->CursedSkull = skull->gameObject();
    // A template rather than a finished object: its build function runs for each copy made. It
    // captures nothing, so it does not depend on this model, but its position is local and expects
    // a parent in the model's frame.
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

// The script makes a new rainbow under its own transform each time the power becomes active and
// destroys it at the end, so only the template is stored here.
void PotOfGoldParts(GameObject* model) {
    auto* pot = model->AddComponent<PotOfGoldPickaxeScript>();
    auto rainbow = std::make_shared<engine::Template>();
    rainbow->build = [](engine::Transform* parent) {
        GameObject* root = GameObject::Create("Rainbow", parent);
        root->transform()->localPosition = kOverBlock + Vector3{0, 1.15f, 0};
        // Each band lies 0.09 below the one before, which is also its height, so the bands touch
        // without gaps. They narrow by 0.12 a step: band 0 is 2.2 wide at y = 0, band 5 is 1.6
        // wide at y = -0.45.
        for (size_t i = 0; i < std::size(kRainbow); ++i) {
            GameObject* band = GameObject::Create("Band" + std::to_string(i), root->transform());
            band->transform()->localPosition = {0, -0.09f * static_cast<float>(i), 0};
            auto* shape = band->AddComponent<PowerShape>();
            shape->color = kRainbow[i];
            shape->size = {2.2f - 0.12f * static_cast<float>(i), 0.09f};
        }
        // The root carries all the bands, so the script's one turn tilts them together and its one
        // Destroy removes them all.
        return root;
    };
    pot->rainbowObjectToSpawnInToRotate = rainbow;
}

// The moon, its light and the fog hang on the Night object and are placed relative to the block;
// the pickaxe's own light hangs on the model instead.
void PumpkinParts(GameObject* model) {
    auto* pumpkin = model->AddComponent<PumpkinPickaxeScript>();
    GameObject* night = GameObject::Create("Night", model->transform());
    night->transform()->localPosition = kOverBlock;
    // The moon waits below the screen and rises to above the block; its light falls on the whole
    // field as a blue veil.
    pumpkin->moonStartPosition = -4.5f;
    pumpkin->moonEndPosition = 1.55f;
    // Reads the start height from the script, so that height has to be set before this line. From
    // -4.5 to 1.55 the moon has 6.05 units to rise, measured from the Night object.
    GameObject* moon = Shape(night, "Moon", {0, pumpkin->moonStartPosition, 0}, {0.95f, 0.95f, 0.8f, 1}, {0.5f, 0.5f})->gameObject();
    pumpkin->moonObject = moon;
    // The peak intensity comes from the script's field, so the light and the script that drives it
    // share one value.
    pumpkin->moonLight = LitShape(night, "MoonLight", {}, {0.05f, 0.08f, 0.3f, 0.45f}, {4.0f, 6.0f}, pumpkin->moonLightMaxIntensity);
    pumpkin->fogObject = Shape(night, "Fog", {0, pumpkin->fogStartPosition, 0}, {0.75f, 0.8f, 0.85f, 0.45f}, {3.2f, 1.4f})->gameObject();
    pumpkin->pickaxeLight = LitShape(model, "PickaxeLight", {}, {1, 0.55f, 0.1f, 0.35f}, {0.9f, 0.9f}, pumpkin->pickaxeLightMaxIntensity);
}

void YoggParts(GameObject* model) { model->AddComponent<YoggPickaxeScript>(); }

void GlassParts(GameObject* model) {
    auto* glass = model->AddComponent<glassPickaxe>();
    // Only the path is stored here; the picture is not loaded at this point.
    glass->glassBreakTexture = "Textures/Pickaxes/pickaxe_Glass_shattered";
}

// ---- Time and world powers ----
GameObject* BuildClockIcon(engine::Transform* parent) {
    GameObject* icon = GameObject::Create("ClockIcon", parent);
    icon->transform()->localPosition = {0, 1.1f, 0};
    auto* script = icon->AddComponent<TimePickaxeClockIconScript>();
    Picture(icon, "Face", {}, PickaxeController::PowIconPath(Pickaxe::Time, false), 0.12f);
    // Face and hand are separate pictures at the same place and size. Only the hand's transform
    // goes to the script, so the hand can turn over a face that stands still.
    script->ClockHandToTurn = Picture(icon, "Hand", {}, PickaxeController::PowIconPath(Pickaxe::Time, true), 0.12f)->transform();
    // Long enough for the show in slow motion, then the icon goes.
    engine::Object::Destroy(icon, 6.0f);
    return icon;
}

// At a time scale of 0.3, one second of game time lasts about 3.3 real seconds.
void TimeParts(GameObject* model) { model->AddComponent<TimePickaxeScript>()->TimeScaleToUse = 0.3f; }

void UnstableParts(GameObject* model) {
    // On an object of its own: its reset cancels every tween of its object, never the model's.
    auto* unstable = GameObject::Create("UnstablePower", model->transform())->AddComponent<UnstablePickaxeScript>();
    // Both bars have the same place and size and would cover each other, so both start hidden and
    // the script gets them as two separate objects.
    PowerShape* fast = Shape(model, "SpeedUp", kOverBlock + Vector3{0, -1.2f, 0}, {1, 0.35f, 0.2f, 0.6f}, {2.4f, 0.12f});
    PowerShape* slow = Shape(model, "SlowDown", kOverBlock + Vector3{0, -1.2f, 0}, {0.3f, 0.6f, 1, 0.6f}, {2.4f, 0.12f});
    fast->gameObject()->SetActive(false);
    slow->gameObject()->SetActive(false);
    unstable->SpeedUpEffect = fast->gameObject();
    unstable->SlowDownEffect = slow->gameObject();
}

// The script gets the clock and its face as two transforms, so it can move the whole or the face
// alone. Switching off the clock object hides the face with it, since the face is its child.
void CircadianParts(GameObject* model) {
    auto* circadian = model->AddComponent<CircadianPickaxeScript>();
    GameObject* clock = GameObject::Create("Clock", model->transform());
    clock->transform()->localPosition = kOverBlock + Vector3{0, 0.35f, 0};
    circadian->ClockObject = clock->transform();
    circadian->ClockBackgroundTransform = Picture(clock, "Face", {}, PickaxeController::PowIconPath(Pickaxe::Circadian, false), 1.0f)->transform();
    clock->SetActive(false);
}

void GlitchParts(GameObject* model) {
    auto* glitch = model->AddComponent<GlitchPickaxeScript>();
    auto* player = model->GetComponent<engine::Animation>();
    // A player already on the model is reused, so the clips join it instead of a second player
    // being added.
    if (!player) player = model->AddComponent<engine::Animation>();
    player->playAutomatically = false;
    engine::Handle<GlitchPickaxeScript> h(glitch);
    // Makes one clip and, if an event name is given, puts the event at the very end of it. The
    // inner lambda copies the handle and the method pointer, because it is called long after this
    // function's locals are gone.
    auto clip = [&](const char* name, float length, const char* event, void (GlitchPickaxeScript::*call)()) {
        auto c = std::make_shared<engine::AnimationClip>();
        c->length = length;
        if (event) c->AddEvent({.time = length, .functionName = event, .call = [h, call] {
                                    if (h) (h.get()->*call)();
                                }});
        player->AddClip(c, name);
    };
    // The intro leads into the loop, and each pass of the loop asks whether the power is over.
    clip("GlitchIntro", 0.5f, "PlayLoopAnimation", &GlitchPickaxeScript::PlayLoopAnimation);
    // The check comes once per one-second pass, so the end of the power can be noticed up to a
    // second late. With the half-second intro before it, the first check falls 1.5 seconds after
    // the start.
    clip("GlitchLoop", 1.0f, "LoopAnimationCheckIn", &GlitchPickaxeScript::LoopAnimationCheckIn);
    // No event is given, so nothing follows the outro.
    clip("GlitchOutro", 0.5f, nullptr, nullptr);
    // Has to come after the clip was added, as it is looked up by name. Without the loop mode the
    // clip would play once and ask only once whether the power is over.
    player->GetClip("GlitchLoop")->wrapMode = engine::WrapMode::Loop;
    glitch->AnimationPickaxePower = player;
    glitch->GlitchIntroAnimation = "GlitchIntro";
    glitch->GlitchLoopAnimation = "GlitchLoop";
    glitch->GlitchOutroAnimation = "GlitchOutro";
}

// Emitter, animator and renderer share one child object, so the bubbles have a transform of their
// own. The last colour has an alpha of 0, which lets them fade out, and the renderer's area is the
// block's rectangle.
void TridentParts(GameObject* model) {
    auto* trident = model->AddComponent<TridentPickaxeEffect>();
    GameObject* bubbles = GameObject::Create("TridentBubbles", model->transform());
    auto* emitter = bubbles->AddComponent<engine::ParticleEmitter>();
    emitter->particleCount = 16;
    bubbles->AddComponent<engine::ParticleAnimator>()->colorAnimation = {{0.6f, 0.85f, 1, 0.9f}, {0.3f, 0.6f, 1, 0.5f}, {1, 1, 1, 0}};
    bubbles->AddComponent<engine::ParticleRenderer>()->area = TapClickArea::BlockRect();
    trident->tridentPickaxeParticleSystems.emplace_back(emitter);
}

// ---- Tap-spun dials ----
// A wheel that turns with its dial, shown as a picture; every tap or swing speeds the dial up and
// the end of its spin shuts it down.
void WireDial(TapSpunDial* dial, GameObject* wheel) {
    // The spinner goes on the wheel, not on the dial's object, so that only the picture turns. The
    // field is filled before any callback is added, so each of them finds it set.
    dial->RotateOverTimeInstance = wheel->AddComponent<RotateOverTime>();
    auto* taps = dial->gameObject()->AddComponent<TouchPickHelper>();
    engine::Handle<TapSpunDial> h(dial);
    // The callbacks of one dial carry different numbers: 1 and 2 are used here, so the builders
    // that call WireDial go on from 3. A new callback for the same dial needs a number not yet
    // taken.
    taps->OnTouchSwingHit.AddListener(engine::Action::Keyed(dial, 1, [h] {
        if (h) h->IncreaseSpeed();
    }));
    // Listening starts only after the swing callback is in place.
    taps->StartListening();
    dial->OnSpinComplete.AddListener(engine::Action::Keyed(dial, 2, [h] {
        if (h) h->ShutdownSunDial();
    }));
}

void TurbineParts(GameObject* model) {
    OwnBreaking(model);
    GameObject* wheel = GameObject::Create("Turbine", model->transform());
    wheel->transform()->localPosition = {0.1f, 0.95f, 0};
    auto* turbine = model->AddComponent<TurbinePickaxeScript>();
    // Both pictures hang on the same wheel at the same place, so they turn together, and the
    // script gets each as its own object to show or hide.
    turbine->ThreeTurbine = Picture(wheel, "ThreeTurbine", {}, PickaxeController::PowIconPath(Pickaxe::Turbine, false), 0.55f)->gameObject();
    turbine->FourTurbine = Picture(wheel, "FourTurbine", {}, PickaxeController::PowIconPath(Pickaxe::Turbine, true), 0.55f)->gameObject();
    WireDial(turbine, wheel);
    // Each power spins the same wheel again.
    auto* helper = model->AddComponent<PickaxePowerHelper>();
    engine::Handle<TurbinePickaxeScript> h(turbine);
    helper->OnPickaxePowerActive.AddListener(engine::Action::Keyed(turbine, 3, [h] {
        if (!h) return;
        // The wheel is kept between powers, so its spinner is switched back on before the dial
        // starts, in case the last spin left it off. WireDial has set the spinner by then.
        if (h->RotateOverTimeInstance) h->RotateOverTimeInstance->set_enabled(true);
        h->StartSunDial();
    }));
}

// Made by the Solar power's spend: it starts spinning as it is made and goes once the spin ends.
GameObject* BuildSunDial(engine::Transform* parent) {
    GameObject* root = GameObject::Create("SunDial", parent);
    root->transform()->localPosition = {0, 1.2f, 0};
    auto* dial = root->AddComponent<SunDialScript>();
    GameObject* wheel = Picture(root, "Dial", {}, PickaxeController::PowIconPath(Pickaxe::Solar, false), 0.6f)->gameObject();
    GameObject* fire = GameObject::Create("Fire", root->transform());
    auto* emitter = fire->AddComponent<engine::ParticleEmitter>();
    emitter->particleCount = 20;
    fire->AddComponent<engine::ParticleAnimator>()->colorAnimation = {{1, 0.9f, 0.3f, 1}, {1, 0.45f, 0.05f, 0.8f}, {0.4f, 0.1f, 0, 0}};
    fire->AddComponent<engine::ParticleRenderer>()->area = TapClickArea::BlockRect();
    dial->fireParticleSystem = emitter;
    // Gives this dial the same tap and shutdown wiring as the turbine; the start and the removal
    // added below are what differ, as this dial is made anew for each use.
    WireDial(dial, wheel);
    engine::Handle<SunDialScript> h(dial);
    dial->OnStart.AddListener(engine::Action::Keyed(dial, 3, [h] {
        if (h) h->StartSunDial();
    }));
    // The second callback on this event: WireDial has already added the shutdown to it, and the
    // cleanup is added after that.
    dial->OnSpinComplete.AddListener(engine::Action::Keyed(dial, 4, [h] {
        if (h) h->Cleanup();
    }));
    return root;
}

// ---- Mythic hammer ----
void MythicHammerParts(GameObject* model) {
    auto* hammer = model->AddComponent<MythicHammerScript>();
    // The script is looked up, not made, so the model must already have its PickaxeScript when
    // this builder runs; otherwise the field gets null.
    hammer->PickaxeParentScript = model->GetComponent<PickaxeScript>();
    auto dummy = std::make_shared<engine::Template>();
    dummy->build = [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("DummyMythicPickaxe", parent);
        // Starts 6 units to the left of its parent, at the height where a pickaxe model rests. The
        // size below is twice the block size constant each way.
        go->transform()->localPosition = {-6.0f, PickaxeModelView::kRestPosition.y, 0};
        auto* shape = go->AddComponent<PowerShape>();
        shape->size = {2 * PickaxeModelView::kSizeOfBlock, 2 * PickaxeModelView::kSizeOfBlock};
        go->AddComponent<DummyMythicPickaxeScript>();
        return go;
    };
    hammer->dummyPickaxePrefab = dummy;
    auto strike = std::make_shared<engine::Template>();
    strike->build = [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("MythicHit", parent);
        go->transform()->localPosition = {0, 0.1f, 0};
        auto* shape = go->AddComponent<PowerShape>();
        shape->color = {1, 0.95f, 0.6f, 0.35f};
        shape->size = {1.2f, 1.2f};
        return go;
    };
    hammer->MythicHitEffect = strike;
}

// ---- Chance, carrot and creep breakers ----
void BlackAndWhiteParts(GameObject* model) {
    auto* bw = model->AddComponent<BWPickaxeEffect>();
    bw->AudioSource = model->AddComponent<engine::AudioSource>();
}

void BunnyParts(GameObject* model) {
    auto* bunny = model->AddComponent<BunnyPickaxeScript>();
    GameObject* eyes = GameObject::Create("BunnyEyes", model->transform());
    eyes->transform()->localPosition = kOverBlock + Vector3{0, 0.35f, 0};
    for (float x : {-0.35f, 0.35f}) Shape(eyes, "Eye", {x, 0, 0}, {1, 0.15f, 0.2f, 0.9f}, {0.22f, 0.12f});
    eyes->SetActive(false);
    // The field gets a live child of the model, not a template. The eyes are built once, at 0.35
    // to either side of their centre, and hidden through their shared parent.
    bunny->EyeEffectPrefab = eyes;
    auto* collider = model->AddComponent<BunnyParticleColliderScript>();
    auto* shower = model->AddComponent<CarrotShower>();
    // The shower works with the very collider added above, so the collider has to be made first.
    shower->collider = collider;
    shower->carrots = Emitter(model, "Carrots", {{1, 0.55f, 0.1f, 1}, {0.3f, 0.75f, 0.2f, 1}, {1, 0.5f, 0.1f, 0}}, 30);
}

void CreepParts(GameObject* model) {
    auto* creep = model->AddComponent<CreepPickaxeScript>();
    PowerShape* head = Shape(model, "CreepHeadRed", {0.25f, 0.95f, 0}, {1, 0.1f, 0.1f, 0.8f}, {0.4f, 0.4f});
    // Hidden until the script switches it on.
    head->gameObject()->SetActive(false);
    creep->CreepHeadRed = head->gameObject();
}

// The same constants are used to register and to load these templates, so a path changed here
// stays matched on both sides.
constexpr const char* kFireworkBurstPath = "Prefabs/FireworkEffect";
constexpr const char* kFireworkRocketPath = "Prefabs/FireworkModel";
constexpr const char* kFireworkCameraPath = "Prefabs/FireworkCamera";

// One shot over the block, in painted sparks.
GameObject* BuildFireworkBurst(engine::Transform* parent) {
    GameObject* go = GameObject::Create("FireworkBurst", parent);
    go->AddComponent<FireworkBurst>();
    return go;
}

// A rocket that waits below the block and flies up over it, in the model's frame.
GameObject* BuildFireworkRocket(engine::Transform* parent) {
    GameObject* go = GameObject::Create("FireworkRocket", parent);
    go->transform()->localPosition = kOverBlock + Vector3{0, -2.5f, 0};
    auto* body = go->AddComponent<PowerShape>();
    body->sprite = EffectArt::kRocket;
    body->size = {0.06f, 0.16f};
    auto* rocket = go->AddComponent<FireworkObjectScript>();
    // All heights are taken from kOverBlock.y: the rocket is made 2.5 below it, its initial height
    // is 0.8 below and its launch height 1.4 above, which leaves 2.2 units between those two. They
    // are local heights, valid only under a parent in the model's frame.
    rocket->initPositionY = kOverBlock.y - 0.8f;
    rocket->launchYHeight = kOverBlock.y + 1.4f;
    return go;
}

// The show's camera rig: the main camera stays where it is, so the rig is only its place.
GameObject* BuildFireworkCamera(engine::Transform* parent) { return GameObject::Create("FireworkCamera", parent); }

// Loads its three templates by path while the model is being built, so Register must have run
// before.
void FireworkParts(GameObject* model) {
    auto* show = model->AddComponent<FireworkEffectScript>();
    show->FireworkEffect = engine::Resources::Load<engine::Template>(kFireworkBurstPath);
    show->FireworkModel = engine::Resources::Load<engine::Template>(kFireworkRocketPath);
    show->FireworkCamera = engine::Resources::Load<engine::Template>(kFireworkCameraPath);
    // Adds the block's x to each offset, so the list holds positions in the model's frame and not
    // distances from the block: three places, 0.6 apart, from left to right.
    for (float x : {-0.6f, 0.0f, 0.6f}) show->FireworkModelXPositions.push_back(kOverBlock.x + x);
}

} // namespace

// Has to run before the first model with a power is built. The templates are registered first,
// since FireworkParts loads three of them; the builders are only passed as functions here and not
// called.
void PowerModelParts::Register() {
    engine::Resources::RegisterTemplate(SunDialScript::kTemplatePath, BuildSunDial);
    engine::Resources::RegisterTemplate(kFireworkBurstPath, BuildFireworkBurst);
    engine::Resources::RegisterTemplate(kFireworkRocketPath, BuildFireworkRocket);
    engine::Resources::RegisterTemplate(kFireworkCameraPath, BuildFireworkCamera);
    engine::Resources::RegisterTemplate(TimePickaxeScript::kClockIconPath, BuildClockIcon);
    PickaxeModelView::SetPowerParts(Pickaxe::Divine, DivineParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Cursed, CursedParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Potofgold, PotOfGoldParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Pumpkin, PumpkinParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Yogg, YoggParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Glass, GlassParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Time, TimeParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Unstable, UnstableParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Circadian, CircadianParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Glitch, GlitchParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Trident, TridentParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Turbine, TurbineParts);
    PickaxeModelView::SetPowerParts(Pickaxe::MythicHammer, MythicHammerParts);
    PickaxeModelView::SetPowerParts(Pickaxe::BlackAndWhite, BlackAndWhiteParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Bunny, BunnyParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Creep, CreepParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Firework, FireworkParts);
    // Passes on to the field powers' own registration, so one call to this function covers both
    // groups.
    FieldPowerParts::Register();
}
