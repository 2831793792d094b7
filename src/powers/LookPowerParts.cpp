// The model parts of the look-only powers: light, screen and sound (Lightning, Glowstone, Copper
// Shard, Retro, Flame Hammer, Alien) and particles, textures and spawned shapes (Flower, Rainbow,
// Stonebrace, Paintbrush, Molten).
#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Components.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/ScreenOverlay.h"
#include "engine/physics/Collider.h"
#include "fx/OverTimeMovers.h"
#include "pickaxes/PickaxeController.h"
#include "powers/AlienPickaxeEffectScript.h"
#include "powers/CopperShardPickaxeScript.h"
#include "powers/FlameHammerScript.h"
#include "powers/FlowerPickaxeParticleScript.h"
#include "powers/GlowstonePickaxeScript.h"
#include "powers/LightningPickaxeScript.h"
#include "powers/MoltenPickaxeScript.h"
#include "powers/PaintSplatter.h"
#include "powers/PaintbrushScript.h"
#include "powers/PowerParticles.h"
#include "powers/PowerPartFamilies.h"
#include "powers/PowerPartsKit.h"
#include "powers/PowerShape.h"
#include "powers/RainbowPickaxePowerScript.h"
#include "powers/RainbowPickaxeScript.h"
#include "powers/RetroPickaxeScript.h"
#include "powers/StonebracePickaxeScript.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace PowerPartsKit;

namespace {

// These paths are used twice, once in Register to name a builder and once in the parts functions
// to load it, so both sides must go on using the same constant.
constexpr const char* kFrostPath = "Model/Pickaxes/Effects/CopperShardPickaxe/Frost";
constexpr const char* kRetroPath = "Model/Pickaxes/Effects/RetroPickaxe/RetroCamera";
constexpr const char* kShieldPiecePath = "Model/Pickaxes/Effects/StonebracePickaxe/ShieldPiece";
constexpr const char* kSplatterPath = "Model/Pickaxes/Effects/PaintBrushPickaxe/Splatter";

std::shared_ptr<engine::Template> Load(const char* path) { return engine::Resources::Load<engine::Template>(path); }

// A full-screen look that stays for `seconds` (for good with 0).
GameObject* Overlay(engine::Transform* parent, const char* name, Color tint, float strength, float seconds) {
    GameObject* go = GameObject::Create(name, parent);
    auto* overlay = go->AddComponent<engine::ScreenOverlay>();
    // One name serves as both the object's name and the overlay's look, so renaming the object
    // also changes which look is asked for.
    overlay->look = name;
    overlay->tint = tint;
    overlay->SetFloat(overlay->strengthProperty, strength);
    // With zero or less no removal is scheduled, and the overlay lasts until its owner or its
    // parent goes.
    if (seconds > 0) engine::Object::Destroy(go, seconds);
    return go;
}

// Frost removes itself after three seconds, so whoever spawns it has nothing to clean up.
GameObject* BuildFrost(engine::Transform* parent) { return Overlay(parent, "Frost", {0.75f, 0.9f, 1, 0.7f}, 0.8f, 3.0f); }
// Its tint waits for the power.
GameObject* BuildRetroCamera(engine::Transform* parent) {
    GameObject* go = Overlay(parent, "Retro", {0.9f, 0.5f, 0.9f, 0.35f}, 0.5f, 0);
    auto* tint = go->GetComponent<engine::ScreenOverlay>();
    // Only the overlay component is switched off, not its object, so the RetroCameraLook added
    // next to it stays enabled and holds the pointer to the hidden tint.
    tint->set_enabled(false);
    go->AddComponent<RetroCameraLook>()->look = tint;
    return go;
}

// A shard that spins away from the block and goes.
GameObject* BuildShieldPiece(engine::Transform* parent) {
    GameObject* go = GameObject::Create("ShieldPiece", parent);
    // The shard sits 0.9 to the side of the piece's own origin, so turning the parent object
    // swings the shard round that origin, while the rotation below spins the shard about itself.
    PowerShape* shard = Shape(go, "Shard", {0.9f, 0, 0}, {0.75f, 0.7f, 0.6f, 0.9f}, {0.18f, 0.07f});
    shard->gameObject()->AddComponent<RotateOverTime>()->rotatePerSecond = {0, 0, 540};
    // At 540 degrees a second the shard makes 432 degrees, a little over one turn, before the
    // whole piece is destroyed.
    engine::Object::Destroy(go, 0.8f);
    return go;
}

// The splats' own surface: a thin wall through the field, so a click's ray finds the point under
// the pointer.
GameObject* BuildSplatter(engine::Transform* parent) {
    GameObject* go = GameObject::Create("PaintSplatter", parent);
    go->AddComponent<PaintSplatter>();
    GameObject* wall = GameObject::Create("PaintWall", go->transform());
    // The wall spans 200 by 200 units but is only 0.1 deep, so a ray meets it close to the
    // object's own plane wherever the pointer is.
    wall->AddComponent<engine::BoxCollider>()->size = {200, 200, 0.1f};
    return go;
}

// ---- light, screen and sound ----
void LightningParts(GameObject* model) { model->AddComponent<LightningPickaxeScript>(); }

void GlowstoneParts(GameObject* model) {
    auto* glow = model->AddComponent<GlowstonePickaxeScript>();
    engine::Light* light = LitShape(model, "GlowstoneLight", kHead, {1, 0.9f, 0.45f, 0.6f}, {0.8f, 0.8f}, GlowstonePickaxeScript::kGlow);
    // LitShape is given the glow strength, and the light is then set to zero so that the model
    // starts unlit. The script receives the light itself and can raise it from there.
    light->intensity = 0;
    glow->glowStoneLight = light;
}

void CopperShardParts(GameObject* model) {
    model->AddComponent<CopperShardPickaxeScript>()->FrostEffect = Load(kFrostPath);
    // The rotation goes on the picture's own object, reached through the chain, so the shard turns
    // without turning the model.
    Picture(model, "Shard", kHead, PickaxeController::PowIconPath(Pickaxe::CopperShard, true), 0.25f)
        ->gameObject()
        ->AddComponent<CopperShardPickaxeRotation>()
        ->speed = {0, 0, 1};
}

void RetroParts(GameObject* model) { model->AddComponent<RetroPickaxeScript>()->RetroCameraEffect = Load(kRetroPath); }

void FlameHammerParts(GameObject* model) {
    auto* hammer = model->AddComponent<FlameHammerScript>();
    engine::Animation* player = Clips(model);
    AddClip(player, "HammerIntro", 0.5f);
    AddClip(player, "HammerOutro", 0.5f);
    hammer->HammerAnimation = player;
    // The script refers to its clips by name, so these two strings must match the names given to
    // AddClip above.
    hammer->HammerIntroAnimation = "HammerIntro";
    hammer->HammerOutroAnimation = "HammerOutro";
}

void AlienParts(GameObject* model) { model->AddComponent<AlienPickaxeEffectScript>(); }

// ---- particles, textures and spawned shapes ----
void FlowerParts(GameObject* model) {
    auto* flower = model->AddComponent<FlowerPickaxeParticleScript>();
    PowerParticles* petals = Particles(model, "Petals", {{1, 0.6f, 0.8f, 1}, {1, 0.85f, 0.9f, 0.8f}, {1, 1, 1, 0}}, 2);
    petals->SetMaxParticles(10);
    // The petal and burnt materials are made anew for each model, so recolouring one does not
    // touch another model's. The pink repeats the first petal colour.
    auto pink = std::make_shared<engine::Material>();
    pink->color = {1, 0.6f, 0.8f, 1};
    petals->SetMaterial(pink);
    flower->flowerParticle = petals;
    flower->burntMaterial = std::make_shared<engine::Material>();
    flower->burntMaterial->color = {0.35f, 0.15f, 0.1f, 1};
}

void RainbowParts(GameObject* model) {
    auto* head = model->AddComponent<RainbowPickaxeScript>();
    // A material of its own for each model lets the script change the head without altering a
    // shared one.
    head->rainbowPickaxeHead = std::make_shared<engine::Material>();
    head->rainbowPickaxeHead->name = "RainbowHead";
    GameObject* beam = Shape(model, "RainbowBeam", kOverBlock, {1, 1, 1, 0.35f}, {0.08f, 2.4f})->gameObject();
    beam->AddComponent<RainbowPickaxePowerScript>()->delayEffect = 0.5f;
    // A width scale of zero keeps the beam invisible while its object stays active, so its script
    // can still run. Height and depth are already full, and widening x alone opens the beam.
    beam->transform()->localScale = {0, 1, 1};
}

void StonebraceParts(GameObject* model) {
    auto* stone = model->AddComponent<StonebracePickaxeScript>();
    stone->ShieldPiece = Load(kShieldPiecePath);
    PowerShape* shield = Shape(model, "SpinningShield", kOverBlock, {0.7f, 0.65f, 0.55f, 0.4f}, {2.4f, 2.4f});
    shield->gameObject()->AddComponent<RotateOverTime>()->rotatePerSecond = {0, 0, 90};
    // Shield and cinders both start inactive. The script is handed their objects rather than their
    // components, so one SetActive shows or hides each of them whole, spin included.
    shield->gameObject()->SetActive(false);
    stone->SpinningShield = shield->gameObject();
    PowerParticles* cinders = Particles(model, "ShieldCinders", {{1, 0.6f, 0.2f, 1}, {0.6f, 0.3f, 0.1f, 0}}, 20);
    cinders->gameObject()->SetActive(false);
    stone->ShieldParticles = cinders->gameObject();
}

void PaintBrushParts(GameObject* model) {
    auto* brush = model->AddComponent<PaintbrushScript>();
    brush->SplatterTemplate = Load(kSplatterPath);
    // Nine colours, from red to white, share one alpha of 0.85, so no splat is denser than another
    // because of its colour.
    brush->colorLevels = {{0.9f, 0.2f, 0.2f, 0.85f}, {1, 0.6f, 0.1f, 0.85f}, {1, 0.9f, 0.2f, 0.85f},
                          {0.3f, 0.8f, 0.3f, 0.85f}, {0.2f, 0.8f, 0.9f, 0.85f}, {0.25f, 0.4f, 1, 0.85f},
                          {0.6f, 0.3f, 0.9f, 0.85f}, {1, 0.4f, 0.8f, 0.85f}, {1, 1, 1, 0.85f}};
    brush->paintParticleSystem.emplace_back(Particles(model, "PaintDrops", {{1, 1, 1, 1}, {1, 1, 1, 0}}, 6));
    brush->swingSplatSettings = {.size = 0.16f, .blots = 2, .scatter = 0.12f};
}

void MoltenParts(GameObject* model) {
    auto* molten = model->AddComponent<MoltenPickaxeScript>();
    for (int i = 0; i < 4; ++i) {
        // The spikes stand 0.7 apart and centred on the block: i = 0 to 3 gives x offsets of
        // -1.05, -0.35, 0.35 and 1.05. The green part rises from 0.35 to 0.65 along the row,
        // shading it from red towards orange. The starting height comes from the script's own
        // kSunkY, so the two agree on where a sunk spike lies.
        PowerShape* spike = Shape(model, "Spike" + std::to_string(i), kOverBlock + Vector3{-1.05f + 0.7f * i, MoltenPickaxeScript::kSunkY, 0},
                                  {1, 0.35f + 0.1f * i, 0.05f, 0.9f}, {0.16f, 0.6f});
        spike->gameObject()->SetActive(false);
        molten->Spikes.emplace_back(spike->gameObject());
    }
    PowerShape* glow = Shape(model, "MoltenGlow", kHead, {1, 0.45f, 0.1f, 0.5f}, {0.45f, 0.45f});
    molten->GlowingMoltenSpriteRenderer = glow;
    // Nine entries, with tier 1 at index 0. The second argument alternates: odd tiers pass false
    // and even tiers pass true, so neighbouring tiers ask for different variants of the icon.
    for (int tier = 1; tier <= 9; ++tier) molten->GlowingMoltenSpriteLevels.push_back(PickaxeController::PowIconPath(Pickaxe::Molten, tier % 2 == 0));
}

} // namespace

// Connects each pickaxe with the function that dresses its model, and each template path with its
// builder. The templates go in first, since the Copper Shard, Retro, Stonebrace and Paintbrush
// functions load them by path. A new look-only power needs a SetPowerParts line here, and a
// RegisterTemplate line too if it spawns something.
void LookPowerParts::Register() {
    engine::Resources::RegisterTemplate(kFrostPath, BuildFrost);
    engine::Resources::RegisterTemplate(kRetroPath, BuildRetroCamera);
    engine::Resources::RegisterTemplate(kShieldPiecePath, BuildShieldPiece);
    engine::Resources::RegisterTemplate(kSplatterPath, BuildSplatter);
    PickaxeModelView::SetPowerParts(Pickaxe::Lightning, LightningParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Glowstone, GlowstoneParts);
    PickaxeModelView::SetPowerParts(Pickaxe::CopperShard, CopperShardParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Retro, RetroParts);
    PickaxeModelView::SetPowerParts(Pickaxe::FlameHammer, FlameHammerParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Alien, AlienParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Flower, FlowerParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Rainbow, RainbowParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Stonebrace, StonebraceParts);
    PickaxeModelView::SetPowerParts(Pickaxe::PaintBrush, PaintBrushParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Molten, MoltenParts);
}
