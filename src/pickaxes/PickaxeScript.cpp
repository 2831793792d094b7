// The pickaxe model's component. Sections: set-up, shake input, swing, spins, freezing, looks.
#include "pickaxes/PickaxeScript.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Input.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSettings.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"

using engine::Ease;
using engine::Handle;
using engine::Tween;
using engine::Vector3;

namespace {

// The spins' numbers, in the order the spins use them.
struct SpinTimes {
    // The swap comes after 0.6 s and the turn takes 0.5 s, so the old model has finished turning
    // 0.1 s before it is replaced.
    static constexpr float kSwitchOutAngle = -180.0f, kSwitchTurn = 0.5f, kSwitchSwapDelay = 0.6f;
    // Delay and rise add up to 2.5 s, the moment the stars show; the swap follows 1.0 s later, 3.5
    // s after the start. A change to one of these times has to be matched in the others.
    static constexpr float kUnlockDelay = 1.0f, kUnlockTurn = 1.2f, kUnlockRise = 1.5f, kUnlockAngle = 315.0f;
    static constexpr float kUnlockRiseTo = 3.4f, kUnlockStarsAfter = 2.5f, kUnlockSwapAfterStars = 1.0f;
    // 1440 degrees are four whole turns, so the spin ends facing the way it began. The settling
    // runs from 3.0 to 3.6 s and the fall ends at 4.0 s, so the unfreeze at 5.0 s finds the model
    // at rest.
    static constexpr float kUnlockInY = 3.2f, kUnlockInZ = -1.65f, kUnlockInSpin = 1440.0f, kUnlockInSpinTime = 3.0f;
    static constexpr float kUnlockInFall = 4.0f, kUnlockInSettle = 0.6f, kUnlockInUnfreeze = 5.0f;
    // An upgrade takes 3.9 s in all: 0.15 forward, 2.0 waiting, 0.75 for each of its two spins and
    // 0.25 back.
    static constexpr float kUpgradeForwardZ = -1.5f, kUpgradeForward = 0.15f, kUpgradeDelay = 2.0f;
    static constexpr float kUpgradeSpin = 1440.0f, kUpgradeSpinTime = 0.75f, kUpgradeBack = 0.25f;
    static constexpr Vector3 kUpgradeAxis{2.55f, -2.6f, 0.0f};
    static constexpr float kSwingBack = 0.1f;
    static constexpr float kTiltDeadZone = 3.0f, kStrikeStep = 10.0f;
};

// A tween of one coordinate of the object's local position, from where it is now.
engine::TweenDescr& MoveAxis(engine::GameObject* go, int axis, float to, float seconds) {
    // The callback holds a handle because the object can be destroyed while the tween runs.
    Handle<engine::Transform> t(go->transform());
    const Vector3 p = go->transform()->localPosition;
    // Read at the call, so a tween that is given a delay starts from the position of now, not from
    // the one at the end of the delay.
    const float from = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    return Tween::Value(go, from, to, seconds).setOnUpdate([t, axis](float v) {
        if (!t) return;
        // Writes a single coordinate, which lets tweens of the other axes run at the same time
        // without undoing each other.
        Vector3& q = t->localPosition;
        (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = v;
    });
}

// The nearest value with two decimals, a tie going to the even last digit, as the reading was
// always rounded.
float RoundToHundredths(double reading) {
    // For example 0.376 becomes 37.6, then 38, then 0.38; the tie 0.125 becomes 12.5, then 12,
    // then 0.12.
    return static_cast<float>(engine::legacy::RoundHalfEven(reading * 100.0) / 100.0);
}

} // namespace

// ---- set-up ----

PickaxeScript::PickaxeScript() { updateStopwatch.Start(); }

void PickaxeScript::Awake() { Instance.ClaimLast(this); }

void PickaxeScript::Start() {
    // Set before the texture update below, which picks the picture by it. The model keeps this
    // value, so it goes on showing its own picture if another pickaxe becomes the active one
    // before the models are swapped.
    pickaxeInstance = PickaxeController::ActivePickaxe;
    UpdatePickaxeGraphic();
    currentRenderer = gameObject()->GetComponent<engine::Renderer>();
    if (!currentRenderer) {
        for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
            currentRenderer = r;
            break;
        }
    }
    UpdatePickaxeLevelTexture();
    pickaxeRenders.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) pickaxeRenders.emplace_back(r);
    if (pickaxeInstance == Pickaxe::Bone) AudioManager::Play(ResourceManager::AudioLabel::BoneSwitch, 0.25f);
    GameData::CurrentPickaxeGravity = EnableZeroGravity ? 0.0f : 9.8f;
    GameData::UpdateGravity();
    // Removing first keeps a single subscription even if Start runs more than once.
    PickaxeController::PickaxeSwitched.Remove(engine::Action(this, &PickaxeScript::OnPickaxeSwitched));
    PickaxeController::PickaxeSwitched.Add(engine::Action(this, &PickaxeScript::OnPickaxeSwitched));
}

void PickaxeScript::OnDestroy() {
    PickaxeController::PickaxeSwitched.Remove(engine::Action(this, &PickaxeScript::OnPickaxeSwitched));
    // A model destroyed in the middle of a spin never reaches that spin's own unfreeze, so the
    // input block and the GUI state it took are given back here.
    UnFreezeGUI();
    Instance.Release(this);
}

void PickaxeScript::OnPickaxeSwitched() { UpdatePickaxeLevelTexture(); }

void PickaxeScript::UpdatePickaxeGraphic() {
    // The two graphic handles are then left as they are, and the texture update passes over empty
    // ones.
    if (disableMaterialUpgrading) return;
    pickaxeGraphicRenderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    pickaxeGraphicSkinnedRenderer = gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
}

void PickaxeScript::UpdateRenderer() {
    // Cleared first, so that a model without a matching renderer ends with none instead of keeping
    // the former one.
    currentRenderer = nullptr;
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        currentRenderer = r;
        break;
    }
    // The renderers must be looked up before the texture is applied, since it goes to whatever
    // these handles name.
    UpdatePickaxeGraphic();
    UpdatePickaxeLevelTexture();
}

// ---- shake input ----

void PickaxeScript::Update() { HandleAccelData(); }

void PickaxeScript::HandleAccelData() {
    // A running swing or a model switch owns the rotation. Readings that arrive meanwhile are
    // dropped before the filter, so they do not change its state either.
    if (specialSwinging || !ShouldTrackSwinging) return;
    const int32_t count = engine::Input::accelerationEventCount();
    for (int32_t i = 0; i < count; ++i) {
        const Vector3 raw = engine::Input::GetAccelerationEvent(i).acceleration;
        const Vector3 filtered = HighPassFilter(raw);
        const double reading = static_cast<double>(-filtered.x / PickaxeGO_Controller::AccelImpactMin);
        // Zero divided by a zero threshold gives NaN, which would end up in the rotation; the
        // remaining events of this frame are skipped with it.
        if (std::isnan(reading)) return;
        const float percent = RoundToHundredths(reading);
        // The threshold is tested on the unrounded reading. Above it the shake is a strike that
        // counts as a pick; at or below it the share lies between -1 and 1, so the tilt stays
        // within swingSpan.
        if (std::fabs(filtered.x) > PickaxeGO_Controller::AccelImpactMin) FullRotate(percent);
        else RotateToPercent(percent);
    }
}

Vector3 PickaxeScript::HighPassFilter(Vector3 raw) {
    const float k = PickaxeGO_Controller::AccelFilterValue;
    // lastAccel is a running average that follows slow changes such as gravity, and subtracting it
    // leaves the quick part. With k = 0.1, an average of 0 and a reading of 1, the average becomes
    // 0.1 and 0.9 is returned; a steady reading fades towards 0.
    lastAccel = raw * k + lastAccel * (1.0f - k);
    return raw - lastAccel;
}

void PickaxeScript::RotateToPercent(float percent) {
    if (stopAccel) return;
    const float angle = percent * swingSpan;
    // Changes of up to three degrees from the last angle set are ignored, so sensor noise does not
    // make the model tremble.
    if (std::fabs(angle - currentRotation.z) > SpinTimes::kTiltDeadZone) UpdateRotation(0, 0, angle);
}

void PickaxeScript::FullRotate(float percent) {
    // At most one strike counts per PickSpeedLimit milliseconds. One that comes sooner is dropped
    // whole: no pick, no movement, and the stopwatch runs on.
    if (stopAccel || updateStopwatch.ElapsedMilliseconds() < PickSpeedLimit) return;
    updateStopwatch.Restart();
    GameData::truePick();
    const float z = currentRotation.z;
    float target;
    // A strike moves the model one step towards its side and stops at the span. With a span of 45,
    // an angle of 30 goes to 40, and 40 goes to 45 because only 5 degrees are left.
    if (percent >= 0) target = swingSpan - z <= SpinTimes::kStrikeStep ? swingSpan : std::fmin(z + SpinTimes::kStrikeStep, swingSpan);
    else target = z + swingSpan <= SpinTimes::kStrikeStep ? -swingSpan : std::fmax(z - SpinTimes::kStrikeStep, -swingSpan);
    UpdateRotation(0, 0, target);
}

void PickaxeScript::UpdateRotation(float x, float y, float z) {
    // The shake code compares against this copy. The tweens turn the transform without touching
    // it, so it holds the last angle set through this method.
    currentRotation = {x, y, z};
    transform()->localRotation = engine::Quaternion::Euler(x, y, z);
}

// ---- swing ----

void PickaxeScript::SwingPickaxe(std::function<void()> callback) {
    // A refused swing does not run the callback, so callers cannot count on being called back.
    if (IsBeingDestroyed() || !ShouldTrackSwinging || stopAccel) return;
    float time = timeToSwingAnimate;
    if (specialSwinging) {
        // Either half of the previous swing may still be running, so both are cancelled before a
        // new tween turns the same object.
        Tween::Cancel(swingingInLeanTweenId);
        Tween::Cancel(swingingOutLeanTweenId);
        // A swing cut short goes on from where it is, in the share of the time that is left.
        const float z = transform()->localRotation.EulerAngles().z;
        // With maxAngleSwing at 60 and the model at 15, three quarters of the full time remain. At
        // exactly the full angle the result is 0, and the whole time is used instead.
        const float rest = (maxAngleSwing - z) / maxAngleSwing * timeToSwingAnimate;
        time = rest == 0.0f ? timeToSwingAnimate : rest;
    }
    specialSwinging = true;
    Handle<PickaxeScript> self(this);
    swingingInLeanTweenId = Tween::RotateZ(gameObject(), maxAngleSwing, time)
                                .setOnComplete([self, callback] {
                                    if (!self) return;
                                    if (callback) callback();
                                    // Tested again because the callback may have destroyed this
                                    // model.
                                    if (!self) return;
                                    self->swingingOutLeanTweenId =
                                        Tween::RotateZ(self->gameObject(), self->minAngleSwing, SpinTimes::kSwingBack)
                                            .setOnComplete([self] {
                                                // Cleared only after the way back, so shake input
                                                // stays off for both halves of the swing.
                                                if (self) self->specialSwinging = false;
                                            })
                                            .id();
                                })
                                .id();
}

void PickaxeScript::SwingPickaxeAsync() { StartCoroutine(SwingRoutine()); }

engine::Routine PickaxeScript::SwingRoutine() {
    // The swing runs on its tweens; the routine ends with the frame and does not wait for it.
    SwingPickaxe(nullptr);
    co_await engine::WaitForEndOfFrame{};
}

void PickaxeScript::MovePickaxeToDestination(float position, float time) { MoveAxis(gameObject(), 0, position, time); }

// ---- spins ----

void PickaxeScript::SwitchSpinOut(Pickaxe newPick) {
    // Freezing sets the rotation to zero, so it has to come before the tween, which would
    // otherwise start from a tilted model.
    FreezeGUI();
    Tween::RotateZ(gameObject(), SpinTimes::kSwitchOutAngle, SpinTimes::kSwitchTurn).setEase(Ease::InCubic);
    StartCoroutine(SwitchRoutine(newPick));
}

engine::Routine PickaxeScript::SwitchRoutine(Pickaxe newPick) {
    co_await engine::WaitForSeconds{SpinTimes::kSwitchSwapDelay};
    PickaxeGO_Controller::animateToPickaxeFromSwitch(newPick);
}

void PickaxeScript::SwitchSpinIn() {
    Tween::RotateZ(gameObject(), 0.0f, SpinTimes::kSwitchTurn).setEase(Ease::OutCubic);
    StartCoroutine(DelayedUnfreeze(SpinTimes::kSwitchTurn));
}

engine::Routine PickaxeScript::DelayedUnfreeze(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    UnFreezeGUI();
}

void PickaxeScript::UnlockSpinOut(Pickaxe newPick) {
    // Comes first for the same reason as in SwitchSpinOut: it resets the rotation the tweens below
    // start from.
    FreezeGUI();
    engine::GameObject* go = gameObject();
    Tween::RotateZ(go, SpinTimes::kUnlockAngle, SpinTimes::kUnlockTurn).setDelay(SpinTimes::kUnlockDelay).setEase(Ease::InCubic);
    MoveAxis(go, 0, 0.0f, SpinTimes::kUnlockTurn).setDelay(SpinTimes::kUnlockDelay).setEase(Ease::InCubic);
    MoveAxis(go, 1, SpinTimes::kUnlockRiseTo, SpinTimes::kUnlockRise).setDelay(SpinTimes::kUnlockDelay).setEase(Ease::InCubic);
    StartCoroutine(UnlockRoutine(newPick));
}

engine::Routine PickaxeScript::UnlockRoutine(Pickaxe newPick) {
    co_await engine::WaitForSeconds{SpinTimes::kUnlockStarsAfter};
    PickaxeGO_Controller::ShowUnlockStars();
    co_await engine::WaitForSeconds{SpinTimes::kUnlockSwapAfterStars};
    PickaxeGO_Controller::pickaxeUpgradeSwitch(newPick);
}

void PickaxeScript::UnlockSpinIn() {
    engine::GameObject* go = gameObject();
    // The resting place must be read before the next line moves the model to its entry point; the
    // tweens bring each coordinate back to it.
    const Vector3 p = transform()->localPosition;
    transform()->localPosition = {0.0f, SpinTimes::kUnlockInY, SpinTimes::kUnlockInZ};
    // The world's up axis, seen from the model's own frame at the start.
    const Vector3 up = transform()->localRotation.Inverse().Rotate({0, 1, 0});
    Tween::RotateAround(go, up, SpinTimes::kUnlockInSpin, SpinTimes::kUnlockInSpinTime).setEase(Ease::OutQuad);
    MoveAxis(go, 1, p.y, SpinTimes::kUnlockInFall).setEase(Ease::OutQuad);
    const float settleDelay = SpinTimes::kUnlockInSpinTime;
    MoveAxis(go, 0, p.x, SpinTimes::kUnlockInSettle).setDelay(settleDelay).setEase(Ease::OutQuad);
    Handle<engine::Transform> t(transform());
    Tween::Value(go, SpinTimes::kUnlockInZ, p.z, SpinTimes::kUnlockInSettle)
        .setDelay(settleDelay)
        .setEase(Ease::OutQuad)
        .setOnUpdate([t](float v) {
            if (t) t->localPosition.z = v;
        });
    Tween::RotateZ(go, 0.0f, SpinTimes::kUnlockInSettle).setDelay(settleDelay).setEase(Ease::OutQuad);
    StartCoroutine(DelayedUnfreeze(SpinTimes::kUnlockInUnfreeze));
}

void PickaxeScript::UpgradeSpin() {
    PickaxeGO_Controller::isSwitchingPickaxe = true;
    ShouldTrackSwinging = false;
    // Kept for the last step, which returns the model here after the move forward.
    const float restZ = transform()->localPosition.z;
    FreezeGUI();
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
    if (mainGUI* gui = ResourceManager::mainGUI.get()) gui->returnToDefaultGUI();
    Handle<PickaxeScript> self(this);
    MoveAxis(gameObject(), 2, SpinTimes::kUpgradeForwardZ, SpinTimes::kUpgradeForward).setOnComplete([self, restZ] {
        if (!self) return;
        PickaxeGO_Controller::ShowUpgradeEffect();
        Tween::RotateAround(self->gameObject(), SpinTimes::kUpgradeAxis, SpinTimes::kUpgradeSpin, SpinTimes::kUpgradeSpinTime)
            .setDelay(SpinTimes::kUpgradeDelay)
            .setEase(Ease::InCirc)
            .setOnComplete([self, restZ] {
                // The first spin speeds up to its end and the second starts fast and slows down,
                // so the new texture appears while the model turns quickest.
                if (!self) return;
                self->UpdatePickaxeLevelTexture();
                PickaxeController::SignalPickaxeUpgradeEvent();
                // The listeners of the upgrade event may have destroyed the model, so the handle
                // is tested again before the second spin.
                if (!self) return;
                Tween::RotateAround(self->gameObject(), SpinTimes::kUpgradeAxis, SpinTimes::kUpgradeSpin,
                                    SpinTimes::kUpgradeSpinTime)
                    .setEase(Ease::OutCirc)
                    .setOnComplete([self, restZ] {
                        if (!self) return;
                        MoveAxis(self->gameObject(), 2, restZ, SpinTimes::kUpgradeBack).setOnComplete([self] {
                            if (!self) return;
                            // Clears whatever angle the spins left, before shake input is let in
                            // again.
                            self->UpdateRotation(0, 0, 0);
                            self->UnFreezeGUI();
                            PickaxeGO_Controller::isSwitchingPickaxe = false;
                            ShouldTrackSwinging = true;
                        });
                    });
            });
    });
}

void PickaxeScript::PrestigeSpin(std::function<void()> callback) {
    auto* animation = gameObject()->GetComponent<engine::Animation>();
    // Without an animation nothing would reach the pearl step, so the callback runs at once and
    // nothing is frozen.
    if (!animation) {
        if (callback) callback();
        return;
    }
    // Stored before the animation starts, so that PrestigePearlStart finds it; that method empties
    // it, and a second call does nothing.
    prestigeCallback = std::move(callback);
    PickaxeGO_Controller::isSwitchingPickaxe = true;
    ShouldTrackSwinging = false;
    FreezeGUI();
    animation->Play();
}

void PickaxeScript::PrestigePearlStart() {
    // Taken out first: the prestige it starts replaces this model.
    auto callback = std::move(prestigeCallback);
    prestigeCallback = nullptr;
    if (callback) callback();
}

// ---- freezing ----

void PickaxeScript::FreezeGUI() {
    mainGUI::ToggleGUIState(mainGUI::GUIState::PickaxeAndChest, true);
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->RegisterClickBlockSource(kFreezeSource);
    stopAccel = true;
    // Remembers that this model took the GUI state, which UnFreezeGUI checks before giving it
    // back.
    frozen_ = true;
    UpdateRotation(0, 0, 0);
}

void PickaxeScript::UnFreezeGUI() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kFreezeSource);
    // Only a model that froze the legacy frame gives it back: another model's freeze may hold it.
    if (frozen_) mainGUI::ToggleGUIState(mainGUI::GUIState::PickaxeAndChest, false);
    frozen_ = false;
    stopAccel = false;
}

// ---- looks ----

void PickaxeScript::UpdatePickaxeLevelTexture() {
    const std::string picture = PickaxeController::ModelImagePath(pickaxeInstance);
    auto apply = [&picture](const Handle<engine::Renderer>& r) {
        // Written to the shared material, so other renderers that use the same material change
        // with it.
        if (r && r->sharedMaterial) r->sharedMaterial->mainTexture = picture;
    };
    apply(pickaxeGraphicRenderer);
    // While Chest is the active pickaxe, the skinned renderer keeps the texture it has.
    if (PickaxeController::ActivePickaxe != Pickaxe::Chest) apply(pickaxeGraphicSkinnedRenderer);
    TextureUpdateEvent.Invoke();
}

void PickaxeScript::HidePickaxe() {
    // Hiding also ends a running power; ShowPickaxe turns the renderers back on but does not
    // restart it.
    PickaxePowerController::SetState(PickaxePowerController::PowerState::End);
    // Handled apart from the list, which is filled only in Start, while UpdateRenderer can later
    // choose a renderer that is not in it.
    if (currentRenderer) currentRenderer->set_enabled(false);
    for (auto& r : pickaxeRenders)
        if (r) r->set_enabled(false);
}

void PickaxeScript::ShowPickaxe() {
    if (currentRenderer) currentRenderer->set_enabled(true);
    for (auto& r : pickaxeRenders)
        if (r) r->set_enabled(true);
}

// ---- the model in the scene ----

void PickaxeScript::UpdateLevelTextureInScene() {
    if (PickaxeScript* s = Instance.get()) s->UpdatePickaxeLevelTexture();
}

void PickaxeScript::UpgradeSpinInScene() {
    if (PickaxeScript* s = Instance.get()) {
        s->UpgradeSpin();
        return;
    }
    // Without a model there is nothing to spin; the upgrade still shows and the menus close.
    PickaxeController::SignalPickaxeUpgradeEvent();
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
}

void PickaxeScript::UnlockSpinOutInScene(Pickaxe newPick) {
    // With no model to animate, the switch happens at once instead of after the 3.5 s of the spin.
    if (PickaxeScript* s = Instance.get()) s->UnlockSpinOut(newPick);
    else PickaxeGO_Controller::pickaxeUpgradeSwitch(newPick);
}

void PickaxeScript::ResetForTests() {
    Instance.Reset();
    PickaxeInScene = nullptr;
    ShouldTrackSwinging = true;
}
