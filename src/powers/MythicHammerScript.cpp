/*
 * Doubles the player's hits while the power runs. A power event starts SetupPickaxePower, which on
 * Active slides the first pickaxe aside, brings in the dummy, dims the light and then subscribes
 * DoubleTouchPick to taps and swings; on End it undoes this. DoubleTouchPick repeats damage and
 * picks at once and leaves sound, shake and effect to the swing's callback.
 * DummyMythicPickaxeScript takes the scene model's texture once and its z rotation on each update.
 */
#include "powers/MythicHammerScript.h"

#include "core/AudioManager.h"
#include "engine/CameraShaker.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "fx/MasterLightScript.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "powers/PowerShape.h"
#include "state/GameDataPicks.h"
#include "ui/GUI_pointsHUD.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kMythicHammerScriptShakeMagnitude = 1.0f, kMythicHammerScriptShakeRoughness = 10.0f, kMythicHammerScriptShakeIn = 0.1f, kMythicHammerScriptShakeOut = 0.1f;
constexpr engine::Vector3 kMythicHammerScriptShakeMove{0.4f, 0.15f, 0};
using HitHandler = engine::Delegate<void(double, const std::string&, bool, double)>;

void FadeLight(float from, float to, bool reset) {
    // Without a light in the scene the fade is skipped and the rest of the power goes on.
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(from, to, reset);
}
} // namespace

void MythicHammerScript::Start() {
    // Taken before a power can move the pickaxe; the End run slides it back to this x.
    initialPickaxePositionX = transform()->position().x;
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &MythicHammerScript::CheckPickaxePowerEvent));
}

void MythicHammerScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &MythicHammerScript::CheckPickaxePowerEvent));
    ListenToHits(false);
    // A second hammer left behind would stand beside the next pickaxe for good, and so would the
    // dimmed light.
    if (engine::GameObject* dummy = dummyPickaxe.get()) engine::Object::Destroy(dummy);
    // Light this hammer did not dim, or has already begun to restore, is left alone.
    if (dimmed_)
        if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
}

// Removing before adding keeps a single subscription to each event however often this is called
// with true; a doubled one would strike twice more per tap. The handler is rebuilt on each call,
// so removal depends on delegates with the same object and method comparing equal.
void MythicHammerScript::ListenToHits(bool on) {
    const HitHandler handler(this, &MythicHammerScript::DoubleTouchPick);
    GameData::TouchPickEvent.Remove(handler);
    GameData::SwingPickEvent.Remove(handler);
    if (!on) return;
    GameData::TouchPickEvent.Add(handler);
    GameData::SwingPickEvent.Add(handler);
}

void MythicHammerScript::CheckPickaxePowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(SetupPickaxePower(true));
    else if (state == PPC::PowerState::End) StartCoroutine(SetupPickaxePower(false));
}

void MythicHammerScript::MoveDummy(float x) {
    engine::GameObject* dummy = dummyPickaxe.get();
    if (!dummy) return;
    // Only x slides; y and z stay where the dummy has them.
    const engine::Vector3 at = dummy->transform()->localPosition;
    engine::Tween::MoveLocal(dummy, {x, at.y, at.z}, timePickaxePowerPosition);
}

engine::Routine MythicHammerScript::SetupPickaxePower(bool shouldEnable) {
    if (shouldEnable) {
        if (PickaxeParentScript) PickaxeParentScript->MovePickaxeToDestination(pickaxePowerPosition, timePickaxePowerPosition);
        // A dummy still in the scene is used again, so a new Active does not leave two.
        if (dummyPickaxePrefab && !dummyPickaxe) dummyPickaxe = engine::Object::Instantiate(*dummyPickaxePrefab);
        MoveDummy(dummyPickaxePosition);
        // Outlasts the default 0.5 s slide, so hits are doubled only once the second hammer stands
        // in place.
        co_await engine::WaitForSeconds{1.0f};
        FadeLight(1.0f, kLightPercent, false);
        dimmed_ = true;
        ListenToHits(true);
        co_return;
    }
    if (PickaxeParentScript) PickaxeParentScript->MovePickaxeToDestination(initialPickaxePositionX, timePickaxePowerPosition);
    MoveDummy(initialDummyPickaxePositionX);
    FadeLight(kLightPercent, 1.0f, true);
    dimmed_ = false;
    // Comes before the wait: taps made while the hammer slides out count once.
    ListenToHits(false);
    // Gives the slide out time to finish before the dummy is destroyed.
    co_await engine::WaitForSeconds{1.0f};
    if (engine::GameObject* dummy = dummyPickaxe.get()) engine::Object::Destroy(dummy);
    dummyPickaxe = {};
}

void MythicHammerScript::DoubleTouchPick(double pickGain, const std::string& pickGainStr, bool critical, double blockDamage) {
    // The swing may call back after this component is gone, so the callback holds a handle instead
    // of a bare this.
    engine::Handle<MythicHammerScript> self(this);
    if (PickaxeParentScript) PickaxeParentScript->SwingPickaxe([self] {
            if (self) self->CallBackForEffect();
        });
    // The second strike reuses the values of the first: a critical tap worth 10 picks earns 10
    // more and is shown as critical again.
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->BlockLevelHit(blockDamage, false, "");
    GameData::EarnPicks(pickGain);
    if (GUI_pointsHUD* hud = GUI_pointsHUD::Instance.get()) hud->displayPickPlus(pickGainStr, false, critical);
}

void MythicHammerScript::CallBackForEffect() {
    if (!HitEffects.empty()) {
        // The last sound of the list is not drawn (a single one is).
        const int32_t last = std::max<int32_t>(1, static_cast<int32_t>(HitEffects.size()) - 1);
        // With four sounds last is 3 and the index runs from 0 to 2; with one, last is raised to 1
        // and index 0 is drawn.
        AudioManager::Play(HitEffects[static_cast<size_t>(engine::Random::Range(0, last))]);
    }
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(kMythicHammerScriptShakeMagnitude, kMythicHammerScriptShakeRoughness, kMythicHammerScriptShakeIn, kMythicHammerScriptShakeOut, kMythicHammerScriptShakeMove, {});
    // Each strike makes its own effect, removed after kEffectSeconds, so quick strikes overlap.
    if (MythicHitEffect) engine::Object::Destroy(engine::Object::Instantiate(*MythicHitEffect), kEffectSeconds);
}

void DummyMythicPickaxeScript::Start() {
    engine::GameObject* model = PickaxeScript::PickaxeInScene.get();
    auto* mine = gameObject()->GetComponent<PowerShape>();
    // Without a model or a shape of its own, the dummy keeps the sprite it came with.
    if (!model || !mine) return;
    if (auto* r = model->GetComponentInChildren<engine::MeshRenderer>(true); r && r->sharedMaterial) mine->sprite = r->sharedMaterial->mainTexture;
}

void DummyMythicPickaxeScript::Update() {
    engine::GameObject* model = PickaxeScript::PickaxeInScene.get();
    // Read afresh on each update to follow the swing: a model at z 30 gives (0, 180, 30). With no
    // model the dummy stands at z 0.
    const float z = model ? model->transform()->localRotation.EulerAngles().z : 0.0f;
    transform()->localRotation = engine::Quaternion::Euler(0, 180, z);
}
