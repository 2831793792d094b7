// The templates of the field abilities. Each is built the way a scene editor would have authored
// it: inactive where the ability enables it, clips with events at the moments the effect's code
// expects, and the looks as the objects' pictures (AbilityArt) over their shapes.
//
// Sections: TNT, snowball, anvil, drill, teleport, potato, potions, spells.
#include "abilities/AbilityEffectTemplates.h"

#include "abilities/AbilityArt.h"

#include <memory>
#include <string>

#include "abilities/DrillObject.h"
#include "abilities/ExpandingObject.h"
#include "abilities/LightningStrikeAbility.h"
#include "abilities/MagicalAnvilEffect.h"
#include "abilities/PotatoPrepped.h"
#include "abilities/SnowballAbility.h"
#include "abilities/SnowballObject.h"
#include "abilities/TNTAbility.h"
#include "abilities/TNTBlock.h"
#include "abilities/TeleportAbility.h"
#include "abilities/TeleportEffect.h"
#include "abilities/BlockRandomizerAbility.h"
#include "abilities/EnchantSpell.h"
#include "abilities/EnchantSpellInit.h"
#include "abilities/FrostAuraAbility.h"
#include "abilities/FrostEffect.h"
#include "abilities/Potion.h"
#include "abilities/PotionEmpty.h"
#include "engine/ScreenOverlay.h"
#include "abilities/Drill.h"
#include "abilities/ExpandingExplosionAbility.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "fx/BlockGlow.h"
#include "fx/EffectArt.h"
#include "mining/TapClickArea.h"

using namespace engine;

namespace {

// The MeshRenderer sits on the object itself, because Picture and the potato builders fetch it
// again with GetComponent and use it without a null check.
GameObject* Shape(const char* name, Transform* parent, Color color, Vector3 scale) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localScale = scale;
    go->AddComponent<MeshRenderer>()->color = color;
    return go;
}

// An object's picture over a unit square at that scale.
GameObject* Picture(const char* name, Transform* parent, std::string_view object, Vector3 scale) {
    GameObject* go = Shape(name, parent, Color::White(), scale);
    go->GetComponent<MeshRenderer>()->sprite = AbilityArt::ObjectPath(object);
    return go;
}

std::shared_ptr<AudioClip> Sound(const std::string& path) { return Resources::Load<AudioClip>(path); }

// A clip of `length` seconds whose end runs `atEnd`.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, std::function<void()> atEnd,
                                    std::function<void(GameObject*, float)> sample = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->sample = std::move(sample);
    // The event's name is the clip's plus "End", so "Fall" gets "FallEnd". A clip without a sample
    // function moves nothing and serves purely as a timer for its events.
    clip->AddEvent({.time = length, .functionName = name + "End", .call = std::move(atEnd)});
    return clip;
}

// A burst of particles where an effect goes off: over the block, where the abilities strike.
GameObject* Burst(const char* name, Transform* parent, std::vector<Color> colors) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<ParticleAnimator>()->colorAnimation = std::move(colors);
    go->AddComponent<ParticleEmitter>();
    // The area is taken once, when the object is built; an effect that is already out does not
    // follow a later change of the block's rectangle.
    go->AddComponent<ParticleRenderer>()->area = TapClickArea::rectTransform();
    return go;
}

// Painted glints that keep twinkling over the block (and `reach` times around it) while their
// object is on, after a first burst of them.
GameObject* Twinkles(const char* name, Transform* parent, std::vector<Color> colors, int32_t count, float reach) {
    GameObject* go = Burst(name, parent, std::move(colors));
    auto* renderer = go->GetComponent<ParticleRenderer>();
    // A copy, since the next statement overwrites the area while the block's own width is still
    // needed for the particle size.
    const Rect block = renderer->area;
    // Widens the area about the same centre: a block 200 wide centred at x = 500 with reach 1.4
    // gives x = 500 - 140 = 360 and a width of 280.
    renderer->area = {block.center().x - block.width * reach / 2, block.center().y - block.height * reach / 2,
                      block.width * reach, block.height * reach};
    renderer->sprite = EffectArt::kTwinkle;
    // Sized from the block and not from the widened area, so reach spreads the glints without
    // enlarging them: 24 for a block 200 wide.
    renderer->particleSize = block.width * 0.12f;
    auto* emitter = go->GetComponent<ParticleEmitter>();
    emitter->emit = true;
    emitter->particleCount = count;
    emitter->particleLifetime = 0.9f;
    // The first burst is twice the count, so 18 glints open with 36, and the area and looks must
    // be set before it.
    emitter->Emit(count * 2);
    return go;
}

// ---- TNT ----

GameObject* TNT(Transform* parent) {
    GameObject* go = Picture("TNT", parent, "TNT", {0.45f, 0.45f, 0.45f});
    go->SetActive(false);  // the throw routine enables it
    go->layer = 2;         // "Ignore Raycast": taps go through it
    go->AddComponent<BoxCollider>()->isTrigger = true;
    go->AddComponent<Rigidbody>();
    GameObject* sparks = Picture("Sparks", go->transform(), "TNTSpark", {0.3f, 0.3f, 0.3f});
    // Local to the TNT, whose scale of 0.45 applies here too: the spark sits 0.7 * 0.45 = 0.315
    // above its centre and is 0.3 * 0.45 = 0.135 in size.
    sparks->transform()->localPosition = {0, 0.7f, 0};
    Burst("ExplodeEffect", go->transform(), {{1, 0.7f, 0.1f, 1}, {1, 0.3f, 0.1f, 1}, {0.3f, 0.3f, 0.3f, 1}});
    auto* tnt = go->AddComponent<TNTBlock>();
    // Into the field from the side it comes from, up, and toward the block.
    tnt->xForce = -175;
    tnt->yForce = 350;
    tnt->zForce = 150;
    tnt->ThrowSound = Sound("Audio/Abilities/TNTThrow");
    tnt->ExplodeSound = Sound("Audio/Abilities/TNTExplode");
    return go;
}

// ---- Snowball ----

GameObject* Snowball(Transform* parent) {
    GameObject* go = Picture("Snowball", parent, "Snowball", {0.3f, 0.3f, 0.3f});
    // Starts low and on the near side of the field: positive z leads toward the block, as with the
    // TNT's zForce.
    go->transform()->localPosition = {0, -2.5f, -5};
    auto* ball = go->AddComponent<SnowballObject>();
    ball->snowBallThrow = Sound("Audio/Abilities/SnowballThrow");
    ball->snowBallHit = Sound("Audio/Abilities/SnowballHit");
    return go;
}

// ---- Anvil ----

constexpr float kAnvilFall = 0.6f;

GameObject* MagicAnvil(Transform* parent) {
    GameObject* go = Picture("MagicAnvil", parent, "Anvil", {1.4f, 1.4f, 1});
    // The same position the clip gives at time 0, so the anvil does not jump when the fall starts
    // after the delay. Change the two together.
    go->transform()->localPosition = {0, 6, -3};
    auto* effect = go->AddComponent<MagicalAnvilEffect>();
    effect->DelaySecondsAnimation = 0.2f;
    // The clip's callbacks hold this handle and test it before each use, so an event that comes
    // after the effect is destroyed does nothing.
    Handle<MagicalAnvilEffect> self = effect;
    // Lasts 1.0 second: 0.6 of falling and 0.4 at rest. Its end destroys the whole object, so the
    // anvil needs no other cleanup once the clip has run through.
    auto clip = Clip("Fall", kAnvilFall + 0.4f, [self] {
        if (self) Object::Destroy(self->gameObject());
    }, [](GameObject* anvil, float t) {
        // Falls onto the block, then rests there.
        const float k = t >= kAnvilFall ? 1.0f : (t / kAnvilFall) * (t / kAnvilFall);
        // Squaring the share of time makes the fall speed up. At 0.3 seconds k is 0.5 * 0.5 = 0.25
        // and y is 6 - 1.55 = 4.45; from 0.6 on k stays 1 and y is -0.2.
        anvil->transform()->localPosition = {0, 6 - 6.2f * k, -3};
    });
    // The shake and the callback share the constant that ends the fall, so both stay on the moment
    // of impact when the fall time changes.
    clip->AddEvent({.time = kAnvilFall, .functionName = "CameraShake", .call = [self] { if (self) self->CameraShake(); }});
    clip->AddEvent({.time = kAnvilFall, .functionName = "Callback", .call = [self] { if (self) self->Callback(); }});
    auto* animation = go->AddComponent<Animation>();
    animation->playAutomatically = false;  // the effect starts it after its delay
    animation->AddClip(clip, clip->name);
    animation->clip = clip;
    effect->AnvilAnimation = animation;
    return go;
}

// ---- Drill ----

GameObject* DrillMachine(Transform* parent) {
    GameObject* go = GameObject::Create("Drill", parent);
    Burst("DrillParticleSystem", go->transform(), {{0.9f, 0.9f, 0.9f, 0.8f}, {0.7f, 0.7f, 0.7f, 0.5f}});
    Burst("Sparks", go->transform(), {{1, 0.9f, 0.3f, 1}, {1, 0.6f, 0.1f, 1}});
    // The picture is a child, so the root keeps a scale of 1 and the two bursts beside it are not
    // enlarged by the 1.6.
    GameObject* body = Picture("DrillObject", go->transform(), "Drill", {1.6f, 1.6f, 1});
    // The cog that turns while it runs.
    GameObject* top = Picture("DrillTop", body->transform(), "DrillCog", {0.3f, 0.3f, 1});
    // In the body's scale, so the cog is 0.3 * 1.6 = 0.48 wide and sits 0.32 to the right of the
    // centre. The small negative z puts it just in front of the body, which it would otherwise
    // share a plane with.
    top->transform()->localPosition = {0.2f, 0.12f, -0.01f};
    // Added after the children, so they exist by the time the component does. It is handed none of
    // them here, so check its code before renaming or regrouping them.
    auto* drill = go->AddComponent<DrillObject>();
    drill->StartUpSound = Sound("Audio/Abilities/DrillStart");
    drill->DrillLoop = Sound("Audio/Abilities/DrillLoop");
    return go;
}

// ---- Teleport ----

GameObject* TeleportFlash(Transform* parent) {
    GameObject* go = GameObject::Create("TeleportEffect", parent);
    GameObject* sparkle = Twinkles("Sparkle", go->transform(), {{1, 1, 1, 1}, {0.7f, 0.85f, 1, 1}, {0.85f, 0.75f, 1, 0.6f}}, 18, 1.4f);
    // Only the glints are switched off; the root stays active for the component on it, which gets
    // them as TeleportSparkleEffect.
    sparkle->SetActive(false);
    auto* effect = go->AddComponent<TeleportEffect>();
    effect->TeleportSparkleEffect = sparkle;
    effect->TeleportSoundEffect = Sound("Audio/Abilities/Teleport");
    return go;
}

// ---- Potato ----

constexpr const char* kPreppedPath = "Abilities/HotPotato/PotatoPrepped";
// These paths tie the potato's templates together: PotatoEffect loads the prepped potato and the
// steam, the prepped potato loads the explosion, and Register files the builders under the same
// constants.
constexpr const char* kSteamPath = "Abilities/HotPotato/Steam";
constexpr const char* kExplosionPath = "Abilities/HotPotato/Explosion";

GameObject* PotatoEffect(Transform* parent) {
    GameObject* root = GameObject::Create("PotatoEffect", parent);
    // Background and holder are separate children of the root, so the potato's parent and what
    // lies behind it can be handled apart.
    GameObject* background = GameObject::Create("Background", root->transform());
    GameObject* holder = GameObject::Create("PotatoParent", root->transform());
    GameObject* potato = Picture("Potato", holder->transform(), "Potato", {1.2f, 1.2f, 1});
    potato->transform()->localPosition = {0, 0, -3};
    potato->AddComponent<SphereCollider>();
    auto* animation = potato->AddComponent<Animation>();
    animation->playAutomatically = false;
    // Must exist before the clips are added: two of the clip names are read from its fields, and
    // all three callbacks need a handle to it.
    auto* object = potato->AddComponent<ExpandingObject>();
    Handle<ExpandingObject> self = object;
    animation->AddClip(Clip(ExpandingObject::kIntroClip, 0.5f, [self] { if (self) self->AnimationEnteredEvent(); }),
                       ExpandingObject::kIntroClip);
    // Filed under the component's own names, so a renamed clip follows by itself. None of the
    // three has a sample function; they time the steps, each end calling the method for that
    // stage.
    animation->AddClip(Clip(object->MainAnimation, 1.0f, [self] { if (self) self->PlayEndAnimation(); }), object->MainAnimation);
    animation->AddClip(Clip(object->EndAnimation, 0.4f, [self] { if (self) self->AnimationCompleteEvent(); }),
                       object->EndAnimation);
    object->AnimationIntro = animation;
    object->parentObject = holder;
    object->backgroundParentObject = background;
    object->potatoRenderer = potato->GetComponent<MeshRenderer>();
    // Read from the transform and not written out again, so a new size in the Picture call above
    // carries over.
    object->DefaultScale = potato->transform()->localScale;
    object->potatoNode = potato;
    object->mainParentNode = root;
    object->TransitionChargeUp = Sound("Audio/Abilities/PotatoChargeUp");
    object->BloopLevelUp = Sound("Audio/Abilities/PotatoBloop");
    object->PopSuccessBaked = Sound("Audio/Abilities/PotatoBaked");
    object->SizzleSteamBakedEffect = Sound("Audio/Abilities/PotatoSizzle");
    object->PotatoHitEffect = {Sound("Audio/Abilities/PotatoHit1"), Sound("Audio/Abilities/PotatoHit2")};
    object->PreppedPotato = Resources::Load<Template>(kPreppedPath);
    object->steamTemplate = Resources::Load<Template>(kSteamPath);
    return root;
}

GameObject* PotatoPreppedObject(Transform* parent) {
    GameObject* go = Picture("PotatoPrepped", parent, "Potato", {1, 1, 1});
    go->SetActive(false);  // the potato hands over its looks, then enables it, which starts the clip
    auto* prepped = go->AddComponent<PotatoPrepped>();
    // Hands over the same renderer Picture created, so looks set through this field show on this
    // object.
    prepped->pictureRenderer = go->GetComponent<MeshRenderer>();
    prepped->explosionTemplate = Resources::Load<Template>(kExplosionPath);
    Handle<PotatoPrepped> self = prepped;
    auto clip = Clip("Explode", 0.5f, [self] { if (self) self->EndAnimation(); }, [](GameObject* p, float t) {
        // Swells before it bursts.
        const float k = 1 + 0.3f * t;
        // Sets the scale outright, replacing whatever the object had before. The time is in
        // seconds, so over the half second the scale grows from 1 to 1 + 0.3 * 0.5 = 1.15.
        p->transform()->localScale = {k, k, 1};
    });
    auto* animation = go->AddComponent<Animation>();
    animation->AddClip(clip, clip->name);
    // As the default clip it plays when the object is enabled; playAutomatically is left alone
    // here for that reason, unlike on the anvil and the potato.
    animation->clip = clip;
    return go;
}

GameObject* Puff(Transform* parent, const char* name, std::vector<Color> colors, int32_t count) {
    GameObject* go = Burst(name, parent, std::move(colors));
    // One burst while the object is being built. Unlike Twinkles it leaves the emitter's emit flag
    // alone, so it asks for no further particles.
    go->GetComponent<ParticleEmitter>()->Emit(count);
    return go;
}

// ---- Potions ----

// A bottle in the potion's colour that is drunk at the end of its short intro.
GameObject* Bottle(Transform* parent, const char* name, std::string_view ability) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);  // wired first, so enabling it starts the intro
    go->transform()->localPosition = {1.2f, -1.6f, -4};
    GameObject* full = Picture("FullBottle", go->transform(), ability, {0.55f, 0.55f, 1});
    // Same size and place as the full bottle, so exchanging the two shows no jump.
    GameObject* empty = Picture("EmptyBottle", go->transform(), "EmptyPotion", {0.55f, 0.55f, 1});
    empty->SetActive(false);
    // Shown empty, it is thrown off the field and breaks on the floor.
    empty->layer = 2;  // "Ignore Raycast": taps go through it
    empty->AddComponent<BoxCollider>()->isTrigger = true;
    // Kinematic, so neither gravity nor forces move the bottle while it waits; this has to be
    // turned off before the throw forces below can act.
    empty->AddComponent<Rigidbody>()->set_isKinematic(true);
    auto* thrown = empty->AddComponent<PotionEmpty>();
    thrown->xForce = -150;
    thrown->yForce = 320;
    thrown->zForce = 220;
    thrown->shrinkSpeed = 0.8f;
    thrown->GlassHitSound = Sound("Audio/Abilities/PotionGlassHit");
    thrown->GlassBreakSound = Sound("Audio/Abilities/PotionGlassBreak");
    auto* potion = go->AddComponent<Potion>();
    potion->FullBottle = full;
    potion->EmptyBottle = empty;
    potion->InitialDrinkSound = Sound("Audio/Abilities/PotionDrink");
    Handle<Potion> self = potion;
    // The clip moves nothing: it gives the bottle 0.4 seconds on screen before
    // IntroAnimationComplete runs.
    auto clip = Clip("Intro", 0.4f, [self] { if (self) self->IntroAnimationComplete(); });
    auto* animation = go->AddComponent<Animation>();
    animation->AddClip(clip, clip->name);
    animation->clip = clip;
    // Has to stay last: the object goes live with both bottles, the sounds and the default clip
    // already in place.
    go->SetActive(true);
    return go;
}

// One potion's pair of templates. The texts are literals that live as long as the program, which
// lets Register keep a view of the ability name in its lambda.
struct PotionLook {
    const char* bottle;
    const char* effect;
    Color color;
    const char* ability;  // its bottle's picture
};
// Each row yields two templates, bottle and effect, so five rows make ten. The picture's name is
// separate from the path because they can differ: the PotionStrength bottle shows
// "PotionOfStrength".
constexpr PotionLook kPotions[] = {
    {"Abilities/PotionCrit/PotionCrit", "Abilities/PotionCrit/CritParticleEffect", {1, 0.85f, 0.2f, 1}, "CritChancePotion"},
    {"Abilities/PotionLuck/PotionLuck", "Abilities/PotionLuck/LuckEffect", {0.3f, 0.9f, 0.35f, 1}, "LuckPotion"},
    {"Abilities/PotionStrength/PotionStrength", "Abilities/PotionStrength/StrengthEffect", {0.9f, 0.15f, 0.15f, 1}, "PotionOfStrength"},
    {"Abilities/PotionPPS/PotionPPS", "Abilities/PotionPPS/PPSBoostEffect", {0.3f, 0.6f, 1, 1}, "PPSBoostPotion"},
    {"Abilities/AllStatBoostPotion/PotionAllStat", "Abilities/AllStatBoostPotion/AllStatPotionEffect", {0.8f, 0.4f, 1, 1},
     "AllStatBoostPotion"},
};

// ---- Spells ----

// The enchantment's shield: a violet aura round the block that glows in as the spell arrives, and
// glints twinkling over it until the block breaks.
GameObject* EnchantEffect(Transform* parent) {
    GameObject* go = GameObject::Create("EnchantEffect", parent);
    auto* aura = go->AddComponent<BlockGlow>();
    aura->sprite = EffectArt::kEnchantAura;
    // The aura's size relative to the block's. Both numbers are cast first, because a whole-number
    // division would drop the fraction: 300 over 200 would give 1 and not 1.5.
    aura->spread = static_cast<float>(EffectArt::kEnchantAuraPixels) / static_cast<float>(EffectArt::kEnchantBlockPixels);
    // Kept silent at creation; the source and the shield sound go to EnchantSpellInit, which has
    // both in hand to start it.
    go->AddComponent<AudioSource>()->playOnAwake = false;
    auto* effect = go->AddComponent<EnchantSpellInit>();
    effect->audioSource = go->GetComponent<AudioSource>();
    effect->LoopingEffectShield = Sound("Audio/Abilities/EnchantShield");
    // Left on, unlike the teleport's glints, so the first 16 appear as soon as the effect is
    // created.
    Twinkles("Sparkle", go->transform(), {{0.75f, 0.45f, 1, 1}, {0.55f, 0.9f, 1, 1}, {1, 1, 1, 0.7f}}, 8, 1.1f);
    return go;
}

GameObject* FrostLayer(Transform* parent) {
    GameObject* go = GameObject::Create("FrostEffect", parent);
    // Placed on the object before FrostEffect, so the overlay is already there when that component
    // is added.
    go->AddComponent<ScreenOverlay>()->tint = {0.75f, 0.9f, 1, 0.7f};
    auto* frost = go->AddComponent<FrostEffect>();
    frost->Frost = "Textures/Effects/Frost";
    frost->FrostNormals = "Textures/Effects/FrostNormals";
    return go;
}

} // namespace

void AbilityEffectTemplates::Register() {
    // Builders are registered, not finished objects: each call creates a new object with its own
    // components, so two instances of an effect share no state.
    for (const PotionLook& p : kPotions) {
        const Color c = p.color;
        const std::string bottle = p.bottle;
        const std::string_view ability = p.ability;
        // Path and picture name are captured by value, since these locals end with each pass of
        // the loop while the builder is called later.
        Resources::RegisterTemplate(bottle, [bottle, ability](Transform* parent) {
            // Names the object after the last part of the path: "Abilities/PotionCrit/PotionCrit"
            // gives "PotionCrit". A path without a slash would be used whole, as npos + 1 wraps to
            // 0. The temporary text lives until Bottle returns.
            return Bottle(parent, bottle.substr(bottle.rfind('/') + 1).c_str(), ability);
        });
        // The potion's own colour followed by a faint white, 40 particles in one burst; only the
        // colour differs between potions.
        Resources::RegisterTemplate(p.effect, [c](Transform* parent) {
            return Puff(parent, "PotionEffect", {c, {1, 1, 1, 0.8f}}, 40);
        });
    }
    Resources::RegisterTemplate(EnchantSpell::kEffectPath, EnchantEffect);
    Resources::RegisterTemplate(FrostAuraAbility::kAuraPath, [](Transform* parent) {
        return Puff(parent, "FrostAura", {{0.75f, 0.9f, 1, 1}, {1, 1, 1, 1}}, 64);
    });
    Resources::RegisterTemplate(FrostAuraAbility::kFrostLayerPath, FrostLayer);
    Resources::RegisterTemplate(BlockRandomizerAbility::kSmokePath, [](Transform* parent) {
        return Puff(parent, "TransmuteSmoke", {{0.6f, 0.6f, 0.65f, 0.8f}, {0.85f, 0.85f, 0.9f, 0.5f}}, 48);
    });
    // Functions that take just the parent are passed as they are; a lambda is needed only where a
    // builder wants further arguments, as Puff does.
    Resources::RegisterTemplate(TNTAbility::kTemplatePath, TNT);
    Resources::RegisterTemplate(SnowballAbility::kTemplatePath, Snowball);
    Resources::RegisterTemplate(LightningStrikeAbility::kTemplatePath, MagicAnvil);
    Resources::RegisterTemplate(Drill::kTemplatePath, DrillMachine);
    Resources::RegisterTemplate(TeleportAbility::kEffectPath, TeleportFlash);
    Resources::RegisterTemplate(ExpandingExplosionAbility::kTemplatePath, PotatoEffect);
    // The order among the potato's entries does not matter, because their builders look up each
    // other's paths only when they run. All must be registered before the first potato is built.
    Resources::RegisterTemplate(kPreppedPath, PotatoPreppedObject);
    Resources::RegisterTemplate(kSteamPath, [](Transform* parent) {
        return Puff(parent, "Steam", {{0.95f, 0.95f, 0.95f, 0.8f}, {0.8f, 0.8f, 0.8f, 0.4f}}, 24);
    });
    Resources::RegisterTemplate(kExplosionPath, [](Transform* parent) {
        return Puff(parent, "Explosion", {{1, 0.8f, 0.2f, 1}, {1, 0.4f, 0.1f, 1}, {0.6f, 0.4f, 0.2f, 1}}, 64);
    });
}
