#include "mining/BlockBreakEffect.h"

#include <cmath>

#include "abilities/EnchantSpell.h"
#include "fx/EffectArt.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "mining/BiomeController.h"
#include "mining/Block.h"
#include "mining/BlockCatalog.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/Achievements.h"
#include "state/GameDataSettings.h"
#include "ui/GUI_imagePulse.h"

using namespace engine;

namespace {

// How long a burst lives, seconds.
constexpr float kLife = 2.5f, kInstantBreakLife = 1.0f, kSlowFallLife = 4.0f;

// A uniform float from lo to hi, both ends included, in single precision.
float RangeInclusive(Random::Draws& draws, float lo, float hi) { return lo + (hi - lo) * draws.value(); }

Vector3 InsideUnitSphere(Random::Draws& draws) {
    for (;;) {
        const float x = RangeInclusive(draws, -1, 1), y = RangeInclusive(draws, -1, 1), z = RangeInclusive(draws, -1, 1);
        const Vector3 v{x, y, z};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

// A flower block's own effect: a burst of petals in its colours over the block.
GameObject* FlowerEffect(Transform* parent, const char* name, std::vector<Color> petals) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<ParticleAnimator>()->colorAnimation = std::move(petals);
    auto* emitter = go->AddComponent<ParticleEmitter>();
    emitter->burstSpeed = 260.0f;
    emitter->burstGravity = 300.0f;
    emitter->burstLifetime = 2.0f;
    auto* renderer = go->AddComponent<ParticleRenderer>();
    renderer->area = TapClickArea::rectTransform();
    renderer->particleSize = 14.0f;
    emitter->Emit(40);
    return go;
}

GameObject* ExplodeCubes(Transform* parent) {
    GameObject* go = GameObject::Create("ExplodeCubes", parent);
    for (int32_t i = 0; i < BlockBreakEffect::kPieces; ++i) {
        GameObject* piece = GameObject::Create("Piece" + std::to_string(i), go->transform());
        piece->tag = BlockBreakEffect::kPieceTag;
        piece->transform()->localScale = Vector3::One() * BlockBreakEffect::kPieceSize;
        // The effect brings the game's own gravity every step. The body comes before the collider:
        // turning a piece on then pairs the collider with the body beside it at once.
        piece->AddComponent<Rigidbody>()->set_useGravity(false);
        piece->AddComponent<BoxCollider>();
        piece->AddComponent<MeshRenderer>();
    }
    // The sparkle of an enchanted block, over the block's square; off unless a block is enchanted.
    GameObject* enchant = GameObject::Create("EnchantEffect", go->transform());
    enchant->SetActive(false);
    enchant->AddComponent<ParticleAnimator>()->colorAnimation = {{0.75f, 0.45f, 1, 1}, {0.55f, 0.9f, 1, 1}, {1, 1, 1, 1}};
    enchant->AddComponent<ParticleEmitter>()->burstLifetime = 0.8f;
    auto* glints = enchant->AddComponent<ParticleRenderer>();
    glints->sprite = EffectArt::kTwinkle;
    glints->particleSize = 26.0f;
    go->AddComponent<BlockBreakEffect>();
    return go;
}

} // namespace

void BlockBreakEffect::RegisterTemplates() {
    Resources::RegisterTemplate(kTemplatePath, ExplodeCubes);
    Resources::RegisterTemplate("Prefabs/Biomes/OrchidEffect", [](Transform* parent) {
        return FlowerEffect(parent, "OrchidEffect", {{0.85f, 0.35f, 0.8f, 1}, {0.95f, 0.6f, 0.9f, 1}, {0.3f, 0.65f, 0.25f, 1}});
    });
    Resources::RegisterTemplate("Prefabs/Biomes/DandelionEffect", [](Transform* parent) {
        return FlowerEffect(parent, "DandelionEffect", {{1, 0.85f, 0.15f, 1}, {1, 1, 0.9f, 1}, {0.3f, 0.65f, 0.25f, 1}});
    });
}

// ---- The pieces ----

void BlockBreakEffect::CollectPieces() {
    collected_ = true;
    for (Transform* child : transform()->children()) {
        if (auto* body = child->gameObject()->GetComponent<Rigidbody>()) {
            kidletteBodies.emplace_back(body);
            kidletteMeshFilters.emplace_back();
            kidletteTransforms.emplace_back(child);
            renderers_.emplace_back(child->gameObject()->GetComponent<MeshRenderer>());
        }
        if (auto* sparkle = child->gameObject()->GetComponent<ParticleEmitter>()) enchantEffects.emplace_back(sparkle);
    }
}

void BlockBreakEffect::OnEnable() {
    if (!collected_) CollectPieces();
    // The physics runs a step only while its host lives and is active, so the step may hold the
    // effect itself: small enough to be stored and copied without an allocation.
    fixedUpdate_ = Physics::AddFixedUpdate(this, [self = this] { self->ApplyGravity(); });
}

void BlockBreakEffect::OnDisable() { Physics::RemoveFixedUpdate(fixedUpdate_); }

void BlockBreakEffect::changeMat(const Block& blockExploded) {
    // The cheese is found by breaking it, once, unless the power of the pickaxe that makes cheese runs.
    const bool yoggPower = PickaxePowerController::IsActive && PickaxeController::ActivePickaxe == Pickaxe::Yogg;
    if (blockExploded.BlockType == BlockIndex::Cheese && !Achievements::AlreadyUnlocked(Achievements::AcIds::FindCheese) &&
        !yoggPower) {
        AudioManager::Play(ResourceManager::AudioLabel::CheeseFinding, 0.0f);
        ResourceManager::Init();
        const BlockData* cheese = BlockCatalog::GetBlockData(BlockIndex::Cheese);
        if (auto* pulse = ComponentCast<GUI_imagePulse>(ResourceManager::imagePulse.get()); pulse && cheese)
            pulse->ShowIndicatorSprite(cheese->Icon, 0);
    }
    const auto& broken = blockExploded.BlockBreakMaterial;
    const BlockMaterial* material = broken.empty() ? nullptr : &broken.front();
    // Pieces of an alternative take the material the wall showed for that block.
    if (blockExploded.BlockBreakType == BlockBreakType::Alternative && broken.size() > 1 && blockExploded.LastBlockWallSet)
        material = &*blockExploded.LastBlockWallSet;
    for (size_t i = 0; i < kidletteTransforms.size(); ++i) {
        kidletteMeshFilters[i] = blockExploded.BlockMesh;
        if (!material) continue;
        if (MeshRenderer* r = renderers_[i].get()) r->color = material->color;
    }
}

void BlockBreakEffect::startAnimation() {
    // The spins are drawn together before any piece turns on (turning on draws nothing), in the
    // order the pieces take them.
    const size_t pieces = kidletteBodies.size();
    std::vector<Vector3>& spins = spins_;
    spins.resize(pieces);
    {
        Random::Draws draws;
        for (size_t i = 0; i < pieces; ++i)
            if (kidletteBodies[i]) spins[i] = InsideUnitSphere(draws);
    }
    for (size_t i = 0; i < pieces; ++i) {
        Rigidbody* body = kidletteBodies[i].get();
        if (!body) continue;
        body->set_velocity(Vector3::Zero());
        body->set_angularVelocity(spins[i]);
        body->gameObject()->SetActive(true);
    }
    if (EnchantSpell::IsCurrentlyEnchanted)
        for (const auto& sparkle : enchantEffects)
            if (sparkle) {
                sparkle->gameObject()->SetActive(true);
                if (auto* r = sparkle->gameObject()->GetComponent<ParticleRenderer>()) r->area = TapClickArea::rectTransform();
                sparkle->Emit(ParticleEmitter::kMaxBurstParticles);
            }
    std::vector<Vector2>& places = places_;
    places.resize(pieces);
    {
        Random::Draws draws;
        for (size_t i = 0; i < pieces; ++i)
            if (kidletteBodies[i]) {
                const float x = RangeInclusive(draws, -1, 2), y = RangeInclusive(draws, -1, 2);
                places[i] = {x, y};
            }
    }
    // The pieces are the object's children: its pose is taken once for all of them.
    Transform* holder = transform();
    const Transform::Space space = holder->space();
    for (size_t i = 0; i < pieces; ++i) {
        Rigidbody* body = kidletteBodies[i].get();
        if (!body) continue;
        const auto [x, y] = places[i];
        Transform* piece = body->transform();
        if (piece->parent() == holder) piece->localPosition = space.ToLocal({x, y, -0.5f});
        else piece->set_position({x, y, -0.5f});
        body->AddForce({x, y, -2}, ForceMode::Impulse);
    }
    const bool instant = PickaxePowerController::IsActive && PickaxePowerController::InstantBlockBreakEnabled;
    secondsToWaitBeforeEnd = instant ? kInstantBreakLife : kLife;
    const Biomes biome = BiomeController::CurrentBiome().biomeLocation;
    // Under water and on the moon the pieces sink slowly and stay longer (the moon's unless a power runs).
    if (biome == Biomes::Ocean || (biome == Biomes::Moon && !PickaxePowerController::IsActive)) secondsToWaitBeforeEnd = kSlowFallLife;
    StartCoroutine(EndAfterLife());
}

Routine BlockBreakEffect::EndAfterLife() {
    co_await WaitForSeconds{secondsToWaitBeforeEnd};
    for (const auto& sparkle : enchantEffects)
        if (sparkle) sparkle->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    // The pieces that reached the floor turn back on under the object that is off now, where that
    // wakes nothing: the next launch turns them all on in the object's own walk, not one by one.
    for (const auto& body : kidletteBodies)
        if (body) body->gameObject()->SetActive(true);
    ResourceManager::ReturnBlockExplosionToPool(gameObject());
}

// ---- Gravity ----

Vector3 BlockBreakEffect::PieceForce() {
    const float g = GameData::CurrentGravity;
    Vector3 f{0, -g, 0};
    if (!Device::supportsGyroscope || GameData::gfxQualitySetting != 2) return f;
    // The device's own down: pieces fall the way the phone is held.
    const Vector3 down = Input::gyro().gravity;
    f = {down.x * g, down.y * g, -down.z * g};
    if (down.z * g < 0 && down.y < 0.2f) {
        f.z = 0;
        f.y = -g;
    } else if (down.y > 0.2f) {
        f.y = g;
    }
    if (f.Magnitude() <= 0.00001f) f = {0, -g, 0};
    return f;
}

void BlockBreakEffect::ApplyGravity() {
    if (GameData::isBlockBreakDisabled) return;
    const Vector3 f = PieceForce();
    // A piece that has reached the floor is out until the next launch.
    for (const auto& body : kidletteBodies)
        if (body && body->gameObject()->activeSelf()) body->AddForce(f);
}

// ---- The floor ----

void QuadFloorScript::OnCollisionEnter(GameObject* other) {
    if (other && other->CompareTag(BlockBreakEffect::kPieceTag)) other->SetActive(false);
}
