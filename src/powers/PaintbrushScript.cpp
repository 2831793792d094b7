/*
 * Throws paint splats in the colour of the brush's level. BurstPaint hears swings for as long as
 * the component lives, while SpawnSplatEffect hears taps and swings only from Active to End, so a
 * swing during the power makes two splats. Both, and the intro, draw through the one splatter that
 * Start creates and OnDestroy removes. The colour is looked up again for each splat, so an upgrade
 * shows from the next one on.
 */
#include "powers/PaintbrushScript.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/physics/Physics.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/PowerParticles.h"
#include "state/GameDataPicks.h"

using PPC = PickaxePowerController;
using PickHandler = engine::Delegate<void(double, const std::string&, bool, double)>;

namespace {
constexpr int32_t kRandomTier = 9;

template <class T>
const T* Pick(const std::vector<T>& from) {
    // Callers must handle null for an empty list. Otherwise the pointer leads into the caller's
    // vector and holds only while that is unchanged.
    if (from.empty()) return nullptr;
    return &from[static_cast<size_t>(ResourceManager::rand.Next(0, static_cast<int32_t>(from.size())))];
}
void PlayOneOf(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    if (const auto* clip = Pick(clips)) AudioManager::Play(*clip);
}
} // namespace

void PaintbrushScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &PaintbrushScript::CheckPowerState));
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &PaintbrushScript::UpdatePaintParticleColors));
    GameData::SwingPickEvent.Add(PickHandler(this, &PaintbrushScript::BurstPaint));
    if (SplatterTemplate)
        if (engine::GameObject* go = engine::Object::Instantiate(*SplatterTemplate)) splatter = go->GetComponent<PaintSplatter>();
    UpdatePaintParticleColors();
}

void PaintbrushScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &PaintbrushScript::CheckPowerState));
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &PaintbrushScript::UpdatePaintParticleColors));
    GameData::SwingPickEvent.Remove(PickHandler(this, &PaintbrushScript::BurstPaint));
    // The brush may be swapped away during the power, with the tap handlers still subscribed.
    ListenToTaps(false);
    // The splatter is an object of its own and would not go with this component.
    if (splatter) engine::Object::Destroy(splatter->gameObject());
}

void PaintbrushScript::ListenToTaps(bool on) {
    const PickHandler splat(this, &PaintbrushScript::SpawnSplatEffect);
    // Dropped first so that a repeated Active does not splat twice per tap.
    GameData::TouchPickEvent.Remove(splat);
    GameData::SwingPickEvent.Remove(splat);
    if (!on) return;
    GameData::TouchPickEvent.Add(splat);
    GameData::SwingPickEvent.Add(splat);
}

engine::Color PaintbrushScript::GetColorForCurrentLevel() const {
    const int32_t tier = PickaxeController::GetWrapAroundLevelForGlow(PickaxeController::GetLevel(Pickaxe::PaintBrush));
    // Tested before the random tier, so tier 9 needs at least nine colours and Pick has a list to
    // draw from.
    if (tier < 1 || static_cast<int32_t>(colorLevels.size()) < tier) return {0, 0, 0, 0};
    if (tier == kRandomTier) return *Pick(colorLevels);
    // Tiers count from 1: tier 3 reads entry 2.
    return colorLevels[static_cast<size_t>(tier - 1)];
}

void PaintbrushScript::UpdatePaintParticleColors() {
    for (const auto& system : paintParticleSystem) {
        if (!system) continue;
        // One material and one colour lookup per system, so at the random tier the systems can
        // differ in colour.
        auto paint = std::make_shared<engine::Material>();
        paint->color = GetColorForCurrentLevel();
        system->SetMaterial(paint);
    }
}

void PaintbrushScript::BurstPaint(double, const std::string&, bool, double) {
    PlayOneOf(splatEffects);
    // Swings splat at a fixed point with their own settings, wherever the player points.
    if (splatter) splatter->Spawn(swingEndPositionLocationSplat, &swingSplatSettings, GetColorForCurrentLevel());
}

void PaintbrushScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        ListenToTaps(true);
        StartCoroutine(introSplats());
    } else if (state == PPC::PowerState::End) {
        ListenToTaps(false);
    }
}

engine::Routine PaintbrushScript::introSplats() {
    co_await engine::WaitForSeconds{kIntroDelay};
    AudioManager::Play(introSplatClip);
    // Null settings select the splatter's defaultSettings. At the random tier each of these splats
    // draws its own colour.
    for (int i = 0; i < kIntroSplats; ++i)
        if (splatter) splatter->Spawn({0, 0, 0}, nullptr, GetColorForCurrentLevel());
}

void PaintbrushScript::SpawnSplatEffect(double, const std::string&, bool, double) {
    if (const engine::Camera* cam = engine::Camera::main()) {
        engine::RaycastHit hit;
        // A ray that hits nothing leaves aimPoint as it was, so the splat lands on the last point
        // hit, or on the origin before the first.
        if (engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit, kRayLength)) aimPoint = hit.point;
    }
    if (splatter) splatter->Spawn(aimPoint, nullptr, GetColorForCurrentLevel());
    PlayOneOf(magicPaintHits);
    PlayOneOf(splatEffects);
}
