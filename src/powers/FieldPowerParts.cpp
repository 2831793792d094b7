#include "powers/FieldPowerParts.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Components.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/Resources.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeModelView.h"
#include "pickaxes/PickaxePowerHelper.h"
#include "pickaxes/PickaxePowerObjectScript.h"
#include "powers/MainLaserPickaxeScript.h"
#include "powers/AsteroidPickaxeScript.h"
#include "powers/BonePickaxePower.h"
#include "powers/ChestPickaxeScript.h"
#include "powers/CoralPickaxeScript.h"
#include "powers/EnderChestPickaxeScript.h"
#include "powers/HarvestDinnerPickaxeScript.h"
#include "powers/HeartPickaxeScript.h"
#include "powers/LeafPickaxeScript.h"
#include "powers/PowerPartsKit.h"
#include "powers/PowerShape.h"
#include "powers/RadivPickaxeScript.h"
#include "powers/ScarecrowPickaxeScript.h"
#include "powers/TumbleweedPickaxeScript.h"
#include "ui/widgets/MessageTextHelper.h"
#include "pickaxes/PickaxeScript.h"
#include "powers/RadioactivePickaxeScript.h"
#include "powers/RunicPickaxeScript.h"
#include "powers/WinterBerryPickaxeScript.h"
#include "ui/OnMouseDownHelper.h"
#include "powers/SonoChronPickaxeScript.h"
#include "powers/SonoPickaxeScript.h"
#include "fx/RhythmVisualizator.h"
#include "powers/baseLaserScript.h"

using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::Vector3;

namespace {

using namespace PowerPartsKit;

// Where the model's picture has its head, in its own frame: the beams and trails start there.
constexpr Vector3 kPickHead{-0.15f, 0.3f, 0};

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Audio/Pickaxe/" + name);
}

Transform* Point(GameObject* parent, const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->localPosition = at;
    return go->transform();
}

// ---- Laser ----
struct BeamGroup {
    const char* name;
    Vector3 start, end;
    baseLaserScript::LaserType type;
    engine::Color color;
};
constexpr BeamGroup kBeams[] = {
    {"Center", kPickHead, kOverBlock, baseLaserScript::LaserType::Primary, {1, 0.15f, 0.15f, 0.9f}},
    {"Left", kPickHead + Vector3{-0.05f, 0.05f, 0}, kOverBlock + Vector3{0.45f, 0.4f, 0}, baseLaserScript::LaserType::Secondary,
     {1, 0.55f, 0.1f, 0.8f}},
    {"Right", kPickHead + Vector3{0.05f, -0.05f, 0}, kOverBlock + Vector3{-0.45f, -0.4f, 0}, baseLaserScript::LaserType::Tertiary,
     {1, 0.85f, 0.2f, 0.8f}},
};
constexpr const char* kLaserRigPath = "Prefabs/LaserRig";
constexpr const char* kLaserHitPath = "Prefabs/LaserHitEffect";

GameObject* BuildLaserHit(Transform* parent) {
    GameObject* go = GameObject::Create("LaserHit", parent);
    auto* shape = go->AddComponent<PowerShape>();
    shape->color = {1, 0.3f, 0.2f, 0.6f};
    shape->size = {0.35f, 0.35f};
    auto* light = go->AddComponent<engine::Light>();
    light->intensity = 0.0f;
    auto* look = go->AddComponent<PowerLightLook>();
    look->light = Handle<engine::Light>(light);
    look->shape = Handle<PowerShape>(shape);
    look->maxAlpha = 0.6f;
    Emitter(go, "Sparks", {{1, 0.8f, 0.3f, 1}, {1, 0.2f, 0.1f, 0}}, 8);
    return go;
}

GameObject* BuildLaserRig(Transform* parent) {
    GameObject* rig = GameObject::Create("LaserRig", parent);
    auto* points = rig->AddComponent<LaserRigPoints>();
    GameObject* main = GameObject::Create("MainLaser", rig->transform());
    Point(main, "endPosmainLaser", {});
    auto hit = engine::Resources::Load<engine::Template>(kLaserHitPath);
    for (const BeamGroup& group : kBeams) {
        Transform* start = Point(rig, std::string(group.name) + "Start", group.start);
        Transform* end = Point(rig, std::string(group.name) + "End", group.end);
        GameObject* beamObject = GameObject::Create(std::string(group.name) + "Beam", rig->transform());
        beamObject->transform()->localPosition = group.start;
        auto* line = beamObject->AddComponent<PowerShape>();
        line->kind = PowerShape::Kind::Beam;
        line->width = 6.0f;
        line->color = group.color;
        auto* beam = beamObject->AddComponent<baseLaserScript>();
        beam->currentLaserType = group.type;
        beam->StartColor = beam->EndColor = group.color;
        beam->startPos = Handle<Transform>(start);
        beam->endPos = Handle<Transform>(end);
        beam->line = Handle<PowerShape>(line);
        if (group.type == baseLaserScript::LaserType::Primary) {
            beam->LaserHitEffect = hit;
            auto* hum = beamObject->AddComponent<engine::AudioSource>();
            hum->playOnAwake = false;
            hum->set_clip(Clip("laserHum"));
            hum->set_loop(true);
            hum->set_volume(0.0f);
            beam->SoundEffect = Handle<engine::AudioSource>(hum);
        }
        auto& starts = group.type == baseLaserScript::LaserType::Primary     ? points->centerStart
                       : group.type == baseLaserScript::LaserType::Secondary ? points->leftStart
                                                                             : points->rightStart;
        auto& ends = group.type == baseLaserScript::LaserType::Primary     ? points->centerEnd
                     : group.type == baseLaserScript::LaserType::Secondary ? points->leftEnd
                                                                           : points->rightEnd;
        starts.emplace_back(start);
        ends.emplace_back(end);
    }
    return rig;
}

void LaserParts(GameObject* model) {
    OwnBreaking(model);
    auto* laser = model->AddComponent<MainLaserPickaxeScript>();
    laser->LaserPrefab = engine::Resources::Load<engine::Template>(kLaserRigPath);
    laser->defaultTexture = "Textures/Pickaxes/laser_beam";
    laser->levelOneTexture = "Textures/Pickaxes/laser_beam_1";
    laser->levelTwoTexture = "Textures/Pickaxes/laser_beam_2";
    laser->ppActiveAudioClip = Clip("laserPowerStart");
    laser->ppEndAudioClip = Clip("laserPowerEnd");
    laser->initLasersAudioClip = Clip("laserExtend");
}

// ---- Sono ----
using Track = SonoPickaxeScript::SonoAudioTracks;
struct SonoSlot {
    Track track;
    engine::Color label;
    const char* sound;
    float beatsPerSecond;
};
constexpr SonoSlot kSonoSlots[] = {
    {Track::SoundtrackOne, {0.9f, 0.25f, 0.3f, 1}, "sonoTrackOne", 1.5f},
    {Track::SoundtrackTwo, {0.25f, 0.6f, 0.95f, 1}, "sonoTrackTwo", 2.0f},
    {Track::SoundtrackThree, {0.95f, 0.8f, 0.2f, 1}, "sonoTrackThree", 2.5f},
};
// The record's spin: a new label every 0.15 s for a second and a half, then the pick.
constexpr float kSpinDraws = 10, kSpinStep = 0.15f;

// One bar of the visualiser: a tagged shape it draws itself, and the sparks a loud bar throws.
std::shared_ptr<engine::Template> SoundBarTemplate() {
    static const auto bar = [] {
        auto t = std::make_shared<engine::Template>();
        t->build = [](Transform* parent) {
            GameObject* go = GameObject::Create("SoundBar", parent);
            go->tag = RhythmVisualizator::kBarTag;
            auto* r = go->AddComponent<engine::Renderer>();
            r->drawShape = false;
            r->color = {1, 0.92f, 0.016f, 1};
            GameObject* sparks = GameObject::Create("Sparks", go->transform());
            sparks->AddComponent<engine::ParticleEmitter>();
            sparks->AddComponent<engine::ParticleAnimator>();
            return go;
        };
        return t;
    }();
    return bar;
}

// The records' music: a bar of four beats at the slot's rate, a low kick on each beat and a
// bright hat between, looped by the visualiser, so its bass and treble bars jump apart.
std::shared_ptr<engine::AudioClip> SonoTrack(const std::string& name, float beatsPerSecond) {
    constexpr int32_t kRate = 22050;
    const float beat = 1.0f / beatsPerSecond;
    const auto frames = static_cast<size_t>(4 * beat * kRate);
    std::vector<float> samples(frames * 2, 0.0f);
    uint32_t noise = 0x9E3779B9u;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float inBeat = std::fmod(t, beat);
        const float kick = 0.7f * std::exp(-inBeat * 18.0f) * std::sin(2 * engine::Mathf::PI * (55 + 60 * std::exp(-inBeat * 30)) * inBeat);
        const float half = std::fmod(t + beat / 2, beat);
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const float hat = 0.25f * std::exp(-half * 40.0f) * (static_cast<float>(noise) / 2147483648.0f - 1.0f);
        samples[2 * i] = kick + hat * 0.5f;
        samples[2 * i + 1] = kick * 0.5f + hat;
    }
    return engine::AudioClip::Create("Audio/Pickaxe/" + name, 2, kRate, std::move(samples));
}

SonoRecordScript* BuildRecord(GameObject* model) {
    PowerShape* disc = Shape(model, "SonoRecord", kOverBlock + Vector3{0, 1.25f, 0}, {0.1f, 0.1f, 0.12f, 1}, {0.7f, 0.7f});
    PowerShape* label = Shape(disc->gameObject(), "Label", {}, kSonoSlots[0].label, {0.25f, 0.25f});
    auto* record = disc->gameObject()->AddComponent<SonoRecordScript>();
    record->thisRenderer = Handle<PowerShape>(label);
    auto spin = std::make_shared<engine::AnimationClip>();
    spin->length = kSpinDraws * kSpinStep + kSpinStep;
    Handle<SonoRecordScript> h(record);
    for (int i = 0; i < kSpinDraws; ++i)
        spin->AddEvent({.time = kSpinStep * static_cast<float>(i), .functionName = "UpdateRandomTrack", .call = [h] {
                            if (h) h->UpdateRandomTrack();
                        }});
    spin->AddEvent({.time = kSpinDraws * kSpinStep, .functionName = "SetRandomTrackComplete", .call = [h] {
                        if (h) h->SetRandomTrackComplete();
                    }});
    auto* player = disc->gameObject()->AddComponent<engine::Animation>();
    player->AddClip(spin, "RecordSpin");
    player->clip = spin;
    player->playAutomatically = true;
    disc->gameObject()->SetActive(false);
    return record;
}

void SonoParts(GameObject* model) {
    OwnBreaking(model);
    auto* sono = model->AddComponent<SonoPickaxeScript>();
    sono->LevelBuildUp = Clip("sonoBuildUp");
    sono->RecordRewind = Clip("sonoRewind");
    sono->RecordScratch = Clip("sonoScratch");
    for (const SonoSlot& slot : kSonoSlots) {
        sono->AudioRecordLabels.push_back(slot.track);
        sono->AudioRecordMaterials.push_back(slot.label);
        sono->AudioRecordSounds.push_back(SonoTrack(slot.sound, slot.beatsPerSecond));
        sono->AudioRecordBpm.push_back(slot.beatsPerSecond);
    }
    sono->RecordScript = Handle<SonoRecordScript>(BuildRecord(model));
    GameObject* trail = Shape(model, "MusicTrail", kPickHead, {0.6f, 0.3f, 0.9f, 0.5f}, {0.3f, 0.3f})->gameObject();
    trail->SetActive(false);
    sono->MusicTrail = Handle<GameObject>(trail);
    GameObject* notes = GameObject::Create("SonoNotes", model->transform());
    Emitter(notes, "Notes", {{0.7f, 0.4f, 1, 1}, {0.3f, 0.8f, 1, 0}}, 12)->emit = true;
    notes->SetActive(false);
    sono->SonoParticleEffect = Handle<GameObject>(notes);
    GameObject* visualiser = GameObject::Create("RhythmVisualizator", model->transform());
    visualiser->SetActive(false);
    auto* rhythm = visualiser->AddComponent<RhythmVisualizator>();
    rhythm->soundBarPrefab = SoundBarTemplate();
    // The power keeps the camera on the field and breaks a block on each of its own beats.
    rhythm->cameraControl = false;
    rhythm->breakBlocksOnBeat = false;
    Emitter(visualiser, "RhythmParticles", {{1, 0.92f, 0.2f, 1}, {1, 0.5f, 0.1f, 0}}, 24);
    sono->RhythmScript = Handle<RhythmVisualizator>(rhythm);
}

void SonoChronParts(GameObject* model) { model->AddComponent<SonoChronPickaxeScript>()->reloadAudio = Clip("sonoReload"); }

// ---- Build-up, rare-hunt and berry breakers ----
constexpr float kRunicIntroSeconds = 1.5f, kRunicExplosionCue = 1.0f;
constexpr const char* kWinterBerryPath = "Prefabs/WinterBerry";
constexpr float kBerryLifetime = 4.0f;

// A clip of the model's clip player with one event at `cue`.
void ClipWithEvent(engine::Animation* player, const std::string& name, float length, float cue, std::function<void()> call) {
    AddClip(player, name, length);
    player->GetClip(name)->AddEvent({.time = cue, .functionName = name + "Event", .call = std::move(call)});
}

void RunicParts(GameObject* model) {
    OwnBreaking(model);
    auto* runic = model->AddComponent<RunicPickaxeScript>();
    for (int32_t tier = 1; tier <= PickaxeController::pickaxeGlowStart; ++tier)
        runic->RunicPickaxeTextureLevels.push_back("Textures/Pickaxes/runic_glow_" + std::to_string(tier));
    runic->RunicGlowMaterial = std::make_shared<engine::Material>();
    runic->ActiveRunicTweenRate = {0.4f, 1.0f};
    runic->RateTweenPingPong = 0.8f;
    GameObject* glow = Shape(model, "RunicGlow", kPickHead, {0.3f, 0.85f, 1, 0.5f}, {0.5f, 0.5f})->gameObject();
    glow->SetActive(false);
    runic->RunicParticleSystemGlow = Handle<GameObject>(glow);
    engine::Animation* player = Clips(model);
    Handle<RunicPickaxeScript> h(runic);
    Handle<GameObject> g(glow);
    // The intro lights the glow and sets the build-up off near its end.
    ClipWithEvent(player, "RunicIntro", kRunicIntroSeconds, 0.0f, [g] {
        if (g) g->SetActive(true);
    });
    player->GetClip("RunicIntro")->AddEvent({.time = kRunicExplosionCue, .functionName = "BlockExplosionEvent", .call = [h] {
                                                 if (h) h->BlockExplosionEvent();
                                             }});
    AddClip(player, "RunicOutro", kRunicIntroSeconds);
    runic->PickaxePowerAnimation = Handle<engine::Animation>(player);
    runic->IntroRunicPickaxe = "RunicIntro";
    runic->OutroRunicPickaxe = "RunicOutro";
}

void RadioactiveParts(GameObject* model) {
    OwnBreaking(model);
    auto* hunter = model->AddComponent<RadioactivePickaxeScript>();
    hunter->RadioactiveSoundEffect = Clip("radioactiveHunt");
    hunter->FoundARareBlockEffect = Clip("radioactiveFound");
}

// A berry on the field's plane that the player taps; it melts away after a few seconds.
GameObject* BuildWinterBerry(Transform* parent) {
    GameObject* berry = GameObject::Create("WinterBerry", parent);
    berry->AddComponent<engine::BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
    berry->AddComponent<engine::MeshRenderer>()->color = {0.75f, 0.1f, 0.25f, 1};
    berry->AddComponent<OnMouseDownHelper>();
    engine::Object::Destroy(berry, kBerryLifetime);
    return berry;
}

void WinterBerryParts(GameObject* model) {
    OwnBreaking(model);
    auto* berries = model->AddComponent<WinterBerryPickaxeScript>();
    berries->WinterBerryPrefab = engine::Resources::Load<engine::Template>(kWinterBerryPath);
    auto* helper = model->AddComponent<PickaxePowerHelper>();
    Handle<WinterBerryPickaxeScript> h(berries);
    helper->OnPickaxePowerActive.AddListener(engine::Action::Keyed(berries, 1, [h] {
        if (h) h->StartSpawnBerries();
    }));
    helper->OnPickaxePowerEnd.AddListener(engine::Action::Keyed(berries, 2, [h] {
        if (h) h->EndSpawnBerries();
    }));
}

// ---- Summoning powers ----
constexpr const char* kHeartBurstPath = "Prefabs/HeartExplosion";
constexpr const char* kRadivBonePath = "Prefabs/RadivBone";

void CoralParts(GameObject* model) {
    auto* coral = model->AddComponent<CoralPickaxeScript>();
    coral->StarfishToSpawn = 3;
    coral->DelayBetweenStarfishInSeconds = 1.5f;
    coral->starfishSummon = Clip("starfishSummon");
}

void AsteroidParts(GameObject* model) {
    auto* asteroid = model->AddComponent<AsteroidPickaxeScript>();
    asteroid->AsteroidToSpawn = 3;
    asteroid->DelayBetweenAsteroidInSeconds = 1.5f;
    asteroid->asteroidSummon = Clip("asteroidSummon");
}

void TumbleweedParts(GameObject* model) {
    OwnBreaking(model);
    auto* tumbleweed = model->AddComponent<TumbleweedPickaxeScript>();
    tumbleweed->TumbleweedToSpawn = 5;
    tumbleweed->DelayBetweenSpawns = 2.0f;
    engine::Animation* player = Clips(model);
    Handle<TumbleweedPickaxeScript> h(tumbleweed);
    // The intro rolls the summoning in at its end.
    ClipWithEvent(player, "TumbleweedIntro", 1.0f, 1.0f, [h] {
        if (h) h->StartTumbleweedEffect();
    });
    AddClip(player, "TumbleweedOutro", 1.0f);
    tumbleweed->animationComponent = Handle<engine::Animation>(player);
    tumbleweed->animationIntro = "TumbleweedIntro";
    tumbleweed->animationOutro = "TumbleweedOutro";
}

void LeafParts(GameObject* model) {
    auto* leaf = model->AddComponent<LeafPickaxeScript>();
    leaf->LeafMobCountToSpawn = 5;
    leaf->LeafExplosionSoundEffect = Clip("leafExplosion");
    leaf->EarthquakeRumble = Clip("earthquakeRumble");
    leaf->BranchMaterial = std::make_shared<engine::Material>();
    leaf->LeafParticleMaterial = std::make_shared<engine::Material>();
    for (int32_t k = 0; k < 10; ++k) leaf->LeafColorLevels.push_back("Textures/Pickaxes/leaf_colour_" + std::to_string(k));
    leaf->ThisRenderer = Handle<engine::Renderer>(model->GetComponentInChildren<engine::Renderer>(true));
    GameObject* leaves = GameObject::Create("LeafBurst", model->transform());
    Emitter(leaves, "Leaves", {{0.35f, 0.75f, 0.2f, 1}, {0.85f, 0.55f, 0.1f, 0}}, 24)->emit = true;
    leaves->SetActive(false);
    leaf->LeafParticleEffect = Handle<GameObject>(leaves);
}

void HarvestDinnerParts(GameObject* model) {
    auto* dinner = model->AddComponent<HarvestDinnerPickaxeScript>();
    dinner->MobsToSpawn = {MobType::CreepTurkey, MobType::TurkeyMob, MobType::Potato};
    dinner->MobWeights = {2, 5, 3};
    engine::Animation* player = Clips(model);
    Handle<HarvestDinnerPickaxeScript> h(dinner);
    ClipWithEvent(player, "HarvestIntro", 1.0f, 1.0f, [h] {
        if (h) h->HarvestStartCallback();
    });
    // Each shake asks at its end whether it is time to move out.
    ClipWithEvent(player, "HarvestShake", 1.0f, 1.0f, [h] {
        if (h) h->HarvestShakeCallback();
    });
    player->GetClip("HarvestShake")->wrapMode = engine::WrapMode::Loop;
    AddClip(player, "HarvestOutro", 1.0f);
    dinner->AnimationInstance = Handle<engine::Animation>(player);
    dinner->MoveIntro = "HarvestIntro";
    dinner->Shake = "HarvestShake";
    dinner->MoveOutro = "HarvestOutro";
}

GameObject* BuildHeartBurst(Transform* parent) {
    GameObject* go = GameObject::Create("HeartBurst", parent);
    go->transform()->localPosition = kOverBlock;
    Emitter(go, "Sparks", {{1, 0.3f, 0.45f, 1}, {1, 0.7f, 0.8f, 0}}, 24)->Emit(24);
    return go;
}

void HeartParts(GameObject* model) {
    auto* heart = model->AddComponent<HeartPickaxeScript>();
    // Leaning over the block from where the model rests.
    heart->positionToPulse = PickaxeModelView::kRestPosition + Vector3{-0.3f, 0.35f, 0};
    heart->rotationToPulse = {0, 0, 30};
    heart->scaleToBounce = 1.4f;
    heart->heartExplosion = engine::Resources::Load<engine::Template>(kHeartBurstPath);
    heart->heartExplosionSound = Clip("heartExplosion");
}

void ScarecrowParts(GameObject* model) {
    auto* scarecrow = model->AddComponent<ScarecrowPickaxeScript>();
    const engine::Color looks[] = {{0.9f, 0.5f, 0.1f, 1}, {0.95f, 0.85f, 0.3f, 1}, {0.4f, 0.25f, 0.15f, 1}};
    const int32_t levels[] = {1, 3, 5};
    for (size_t i = 0; i < std::size(levels); ++i) {
        GameObject* hanging =
            Shape(model, "Hanging" + std::to_string(i), kPickHead + Vector3{-0.15f * static_cast<float>(i), -0.2f, 0}, looks[i], {0.12f, 0.12f})
                ->gameObject();
        scarecrow->PickaxeHangingObjects.emplace_back(hanging);
        scarecrow->HangingObjectsActivationLevels.push_back(levels[i]);
    }
}

GameObject* BuildRadivBone(Transform* parent) {
    GameObject* go = GameObject::Create("RadivBone", parent);
    auto* shape = go->AddComponent<PowerShape>();
    shape->color = {0.95f, 0.93f, 0.85f, 1};
    shape->size = {0.35f, 0.1f};
    return go;
}

void RadivParts(GameObject* model) {
    auto* radiv = model->AddComponent<RadivPickaxeScript>();
    radiv->AmountOfBonesToSpawn = 12;
    for (float x : {-0.6f, 0.0f, 0.6f})
        for (float y : {-0.5f, 0.5f}) radiv->RandomSpawnPositions.push_back(kOverBlock + Vector3{x, y, 0});
    radiv->BoneItemToSpawn = engine::Resources::Load<engine::Template>(kRadivBonePath);
}

// ---- Chance reward powers ----
constexpr const char* kSlashPath = "Prefabs/BoneSlash";
constexpr float kEnderRollCue = 2.0f;

void EnderchestParts(GameObject* model) {
    auto* ender = model->AddComponent<EnderChestPickaxeScript>();
    ender->messageTextHelperInstance = Handle<MessageTextHelper>(model->AddComponent<MessageTextHelper>());
    engine::Animation* player = Clips(model);
    Handle<EnderChestPickaxeScript> h(ender);
    // The power rumbles, then rolls once.
    ClipWithEvent(player, "EnderRoll", kEnderRollCue, kEnderRollCue, [h] {
        if (h) h->RollForEnderOrChest();
    });
    auto* helper = model->AddComponent<PickaxePowerHelper>();
    Handle<engine::Animation> p(player);
    helper->OnPickaxePowerActive.AddListener(engine::Action::Keyed(ender, 1, [h, p] {
        if (h) h->StartRumble();
        if (p) p->Play("EnderRoll");
    }));
}

GameObject* BuildBoneSlash(Transform* parent) {
    GameObject* go = GameObject::Create("BoneSlash", parent);
    go->transform()->localPosition = kOverBlock;
    go->transform()->localRotation = engine::Quaternion::Euler(0, 0, 35);
    auto* shape = go->AddComponent<PowerShape>();
    shape->color = {0.9f, 0.9f, 1, 0.8f};
    shape->size = {1.8f, 0.06f};
    return go;
}

void BoneParts(GameObject* model) {
    auto* bone = model->AddComponent<BonePickaxePower>();
    bone->slashEffects = {Clip("slashOne"), Clip("slashTwo"), Clip("slashThree")};
    bone->slashEffectPrefab = engine::Resources::Load<engine::Template>(kSlashPath);
    bone->wolfHowl = Clip("wolfHowl");
}

void ChestParts(GameObject* model) {
    model->AddComponent<ChestPickaxeScript>();
    auto* look = model->AddComponent<ChestPickaxe>();
    look->chestTexure = std::make_shared<engine::Material>();
    look->handleTexture = std::make_shared<engine::Material>();
    look->pScript = Handle<PickaxeScript>(model->GetComponent<PickaxeScript>());
    engine::Animation* player = Clips(model);
    AddClip(player, ChestPickaxe::kCloseClip, 1.0f);
    look->chestAnimations = Handle<engine::Animation>(player);
}

} // namespace

void FieldPowerParts::Register() {
    engine::Resources::RegisterTemplate(kHeartBurstPath, BuildHeartBurst);
    engine::Resources::RegisterTemplate(kRadivBonePath, BuildRadivBone);
    engine::Resources::RegisterTemplate(kSlashPath, BuildBoneSlash);
    engine::Resources::RegisterTemplate(kWinterBerryPath, BuildWinterBerry);
    engine::Resources::RegisterTemplate(kLaserRigPath, BuildLaserRig);
    engine::Resources::RegisterTemplate(kLaserHitPath, BuildLaserHit);
    PickaxeModelView::SetPowerParts(Pickaxe::Laser, LaserParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Sono, SonoParts);
    PickaxeModelView::SetPowerParts(Pickaxe::SonoChron, SonoChronParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Runic, RunicParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Radioactive, RadioactiveParts);
    PickaxeModelView::SetPowerParts(Pickaxe::WinterBerry, WinterBerryParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Coral, CoralParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Asteroid, AsteroidParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Tumbleweed, TumbleweedParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Leaf, LeafParts);
    PickaxeModelView::SetPowerParts(Pickaxe::HarvestDinner, HarvestDinnerParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Heart, HeartParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Scarecrow, ScarecrowParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Radiv, RadivParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Enderchest, EnderchestParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Bone, BoneParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Chest, ChestParts);
}
