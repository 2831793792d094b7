/*
 * Builds the scenery objects in code and registers a builder for each resource path that
 * BiomeEffectController loads. Every builder creates its root switched off, adds and wires the
 * behaviours, then switches the root on, so that no behaviour starts with its fields still unset.
 * Transition serves all biomes and varies by colour and sound, while the ambient builders differ
 * in their overlays and behaviours. The fade and the controller's waits take their times from the
 * same two constants, which keeps them in step.
 */
#include "mining/BiomeEffectTemplates.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/ScreenOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mining/BiomeArt.h"
#include "mining/BiomeBehaviours.h"
#include "mining/BiomeEffectController.h"
#include "mining/BiomeEffectTransitionChild.h"
#include "mining/OceanEffectScript.h"

using namespace engine;

namespace {

// A tinted pass over the world, named after what it stands for.
GameObject* Overlay(Transform* parent, const std::string& name, Color tint, float strength, bool active = true) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* overlay = go->AddComponent<ScreenOverlay>();
    // The object's name doubles as the look, so renaming an overlay also changes which look it
    // asks for.
    overlay->look = name;
    overlay->tint = tint;
    overlay->SetFloat(overlay->strengthProperty, strength);
    go->SetActive(active);
    return go;
}

GameObject* Empty(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go;
}

std::shared_ptr<AudioClip> Clip(const std::string& name) { return Resources::Load<AudioClip>("Audio/Biomes/" + name); }

GameObject* Transition(Biomes biome, Transform* parent) {
    GameObject* root = GameObject::Create("TransitionEffect");
    if (parent) root->transform()->SetParent(parent, false);
    root->SetActive(false);  // wakes once wired
    // The biome's near colour is made opaque for the low quality fade; the shade below reuses only
    // its red, green and blue.
    Color colour = BiomeArt::LookOf(biome).near;
    colour.a = 1;
    auto* child = root->AddComponent<BiomeEffectTransitionChild>();
    // The controller reads these two from the copy: the switch comes at 0.5 s and the removal at
    // 0.5 + 1.0 = 1.5 s.
    child->StartUpTime = BiomeEffectTemplates::kStartUpTime;
    child->DelayBeforeDestroy = BiomeEffectTemplates::kDelayBeforeDestroy;
    child->UseFadeForLowQuality = true;
    child->LowQualityFadeColor = colour;
    child->AudioClipToPlay = Clip("Transition" + std::string(EnumName(biome)));

    // The visible part hangs under its own child object, so BiomeEffectTransitionChild can switch
    // it off and on while the root stays active and its coroutines keep running.
    GameObject* effect = CreateUIObject("Effect", root->transform());
    effect->AddComponent<Canvas>()->sortingOrder = BiomeEffectTemplates::kTransitionSortingOrder;
    GameObject* shade = CreateUIObject("Shade", effect->transform());
    RectOf(shade)->StretchToParent();
    auto* image = shade->AddComponent<Image>();
    // Starts fully clear; FullScreenFade then writes the alpha on every update, so the first frame
    // does not flash the full colour.
    image->color = {colour.r, colour.g, colour.b, 0};
    image->raycastTarget = false;
    auto* fade = shade->AddComponent<FullScreenFade>();
    // These match the controller's waits: the shade is opaque at 0.5 s, when the switch happens
    // behind it, half clear at 1.0 s and gone at 1.5 s, when the copy is destroyed.
    fade->fadeIn = BiomeEffectTemplates::kStartUpTime;
    fade->fadeOut = BiomeEffectTemplates::kDelayBeforeDestroy;
    child->GameObjectEffect = effect;
    // The volcano adds a behaviour with two more clips, on top of the TransitionVolcano clip set
    // above.
    if (biome == Biomes::Volcano) {
        auto* rumble = root->AddComponent<VolcanoTransitionEffect>();
        rumble->rumble = Clip("VolcanoRumble");
        rumble->transitionClip = Clip("VolcanoTransition");
    }
    root->SetActive(true);
    return root;
}

// Returns the root still switched off. The caller must call SetActive(true) once its behaviour is
// wired, or the effect never shows.
GameObject* Ambient(const std::string& name, Transform* parent) {
    GameObject* root = GameObject::Create(name + "Effect");
    if (parent) root->transform()->SetParent(parent, false);
    root->SetActive(false);
    return root;
}

GameObject* Ocean(Transform* parent) {
    GameObject* root = Ambient("Ocean", parent);
    auto* ocean = root->AddComponent<OceanEffectScript>();
    Transform* t = root->transform();
    // The last argument leaves this overlay off at first, like the low quality water below;
    // WaterLayer starts on.
    ocean->OceanBiomeEffect = Overlay(t, "Underwater", {0.1f, 0.35f, 0.75f, 0.7f}, 0.6f, false);
    // Underwater it draws what the main camera leaves out; off until the quality settings want it.
    ocean->OceanCameras = Empty(t, "OceanCameras");
    ocean->OceanCameras->AddComponent<Camera>()->depth = -1;
    ocean->OceanCameras->SetActive(false);
    ocean->WaterLayer = Overlay(t, "WaterLayer", {0.2f, 0.55f, 0.85f, 0.5f}, 0.3f);
    ocean->CausticEffect = Empty(t, "Caustics");
    ocean->SkyReflection = Empty(t, "SkyReflection");
    ocean->LowQualityWaterGameObject = Overlay(t, "LowQualityWater", {0.2f, 0.45f, 0.8f, 0.5f}, 0.4f, false);
    ocean->WaterFallSfx = Clip("WaterFall");
    ocean->WaterFallSfxIntro = Clip("WaterFallIntro");
    root->SetActive(true);
    return root;
}

GameObject* Moon(Transform* parent) {
    GameObject* root = Ambient("Moon", parent);
    Overlay(root->transform(), "MoonDust", {0.55f, 0.55f, 0.65f, 0.5f}, 0.35f);
    auto* moon = root->AddComponent<MoonBiomeEffect>();
    moon->particleObject = Empty(root->transform(), "UFO");
    GameObject* sparks = Overlay(root->transform(), "UFOLight", {0.6f, 1, 0.6f, 0.4f}, 0.3f, false);
    moon->transitionParticles = sparks;
    root->SetActive(true);
    return root;
}

GameObject* Twilight(Transform* parent) {
    GameObject* root = Ambient("TwilightForest", parent);
    auto* twilight = root->AddComponent<TwilightForestEffect>();
    twilight->dawnRay = Overlay(root->transform(), "DawnRay", {1, 0.8f, 0.45f, 0.35f}, 0.3f);
    // Dusk starts off while dawn starts on, so the forest opens in its dawn look.
    twilight->duskRay = Overlay(root->transform(), "DuskRay", {0.08f, 0.08f, 0.3f, 0.8f}, 0.7f, false);
    root->SetActive(true);
    return root;
}

// The name builds three others: "Volcano" gives the root VolcanoEffect, the clip VolcanoAmbience
// and the overlay VolcanoAir.
template <class Behaviour>
GameObject* Ambience(const std::string& name, Transform* parent, Color tint) {
    GameObject* root = Ambient(name, parent);
    auto* ambience = root->AddComponent<Behaviour>();
    ambience->ambience = Clip(name + "Ambience");
    GameObject* air = Overlay(root->transform(), name + "Air", tint, 0.4f);
    // This is a run-time test, so the line is compiled for every Behaviour: each type used here
    // needs a heatWave field as well as ambience, even if its name never matches.
    if (name == "Volcano") ambience->heatWave = air;
    root->SetActive(true);
    return root;
}

GameObject* Jungle(Transform* parent) {
    GameObject* root = Ambient("Jungle", parent);
    auto* rain = root->AddComponent<RainForestEffect>();
    rain->rain = Overlay(root->transform(), "Rain", {0.35f, 0.4f, 0.5f, 0.6f}, 0.5f, false);
    root->SetActive(true);
    return root;
}

} // namespace

void BiomeEffectTemplates::Register() {
    // The lambda captures b by value because it is called long after the loop variable has gone.
    for (Biomes b : EnumValues<Biomes>())
        Resources::RegisterTemplate(BiomeEffectController::TransitionPath(b), [b](Transform* parent) { return Transition(b, parent); });
    // Only biomes with an ambient effect are registered from here on; for the others the
    // controller finds no template and shows none.
    Resources::RegisterTemplate(BiomeEffectController::EffectPath(Biomes::Ocean), Ocean);
    Resources::RegisterTemplate(BiomeEffectController::EffectPath(Biomes::Moon), Moon);
    Resources::RegisterTemplate(BiomeEffectController::EffectPath(Biomes::TwilightForest), Twilight);
    Resources::RegisterTemplate(BiomeEffectController::EffectPath(Biomes::Volcano), [](Transform* parent) {
        return Ambience<VolcanoEffect>("Volcano", parent, {1, 0.4f, 0.1f, 0.45f});
    });
    Resources::RegisterTemplate(BiomeEffectController::EffectPath(Biomes::Wasteland), [](Transform* parent) {
        return Ambience<WastelandEffect>("Wasteland", parent, {0.6f, 0.55f, 0.3f, 0.4f});
    });
    Resources::RegisterTemplate(BiomeEffectController::EffectPath(Biomes::Jungle), Jungle);
}
