/*
 * Drives a rig of laser beams that fires while the player holds a tap. Update first extends the
 * beams from their start points, then turns a held tap into a delayed LaserStart, and after that
 * aims and starts a BlockHit on each frame until release. Those routines work through shared flags
 * and timestamps, so many BlockHits can overlap while the time gaps limit the picks. Power events
 * run beside this: they change textures, pitch and the extra beams, and pauseBeforePickaxePower
 * makes Update drop the tap during the opening flash.
 */
#include "powers/MainLaserPickaxeScript.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Camera.h"
#include "engine/CameraShaker.h"
#include "engine/Delegate.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "fx/FadeGUI.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataPicks.h"

using PPC = PickaxePowerController;
using engine::Handle;
using engine::Transform;
using engine::Vector3;
using LT = baseLaserScript::LaserType;

namespace {
constexpr Vector3 kMainLaserPickaxeScriptShakeMove{0.4f, 0.15f, 0};
constexpr float kActiveMaxPitch = 2.0f;
constexpr float kFlashIn = 0.1f, kFlashOut = 0.5f, kTexturesAfterFlash = 0.5f;
constexpr float kEndFade = 0.5f, kEndHold = 1.0f, kEndWait = 1.5f, kEndSoundDelay = 0.5f;
constexpr float kInitSoundDelay = 0.1f;

// Within the engine's vector tolerance: a squared distance below 1e-10.
bool AtPosition(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    // Comparing squares avoids a square root; 1e-10 squared corresponds to a distance of 0.00001.
    return Vector3::Dot(d, d) < 1e-10f;
}

// Covers a share of the remaining way, so the movement slows as it nears: with t at 0.25, a gap of
// 8 becomes 6 and then 4.5. Capping t at 1 keeps a long frame from overshooting the target.
Vector3 Toward(Vector3 from, Vector3 to, float t) { return from + (to - from) * std::min(t, 1.0f); }

// Moves every point a share of its way on; true when the last one has arrived.
bool StepGroup(const std::vector<Handle<Transform>>& points, Vector3 target, float t) {
    // Stays false for a group with no live points. Otherwise the last live point alone decides,
    // since each pass overwrites the result.
    bool lastThere = false;
    for (const auto& point : points) {
        if (!point) continue;
        point->localPosition = Toward(point->localPosition, target, t);
        lastThere = AtPosition(point->localPosition, target);
    }
    return lastThere;
}

Vector3 FirstLocal(const std::vector<Handle<Transform>>& points) {
    for (const auto& p : points)
        if (p) return p->localPosition;
    return {};
}
} // namespace

// ---- life of the rig ----

void MainLaserPickaxeScript::Start() {
    // Held as a handle because the camera may go before this model does; Aim falls back to another
    // view then.
    mainCamera_ = Handle<engine::Camera>(engine::Camera::main());
    if (LaserPrefab) {
        engine::GameObject* rig = engine::Object::Instantiate(*LaserPrefab, transform());
        LaserObjectParent = Handle<engine::GameObject>(rig);
        if (auto* points = rig->GetComponent<LaserRigPoints>()) {
            centerLaserStartPosObject = points->centerStart;
            leftLaserStartPosObject = points->leftStart;
            rightLaserStartPosObject = points->rightStart;
            centerLaserEndPosObject = points->centerEnd;
            leftLaserEndPosObject = points->leftEnd;
            rightLaserEndPosObject = points->rightEnd;
        }
        // The extended positions are read from the rig as it was built. This must come before
        // Retract below, which moves the end points onto their starts. One position, from the
        // first live point, serves the whole group.
        centerLaserEndExtended = FirstLocal(centerLaserEndPosObject);
        leftLaserEndExtended = FirstLocal(leftLaserEndPosObject);
        rightLaserEndExtended = FirstLocal(rightLaserEndPosObject);
        // Passing true asks for inactive children as well, so beams that begin hidden are
        // collected too.
        for (baseLaserScript* beam : rig->GetComponentsInChildren<baseLaserScript>(true)) laserScript.emplace_back(beam);
        LaserObjectEndPos = Handle<Transform>(rig->transform()->Find(kAimPointPath));
        rig->SetActive(false);
    }
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &MainLaserPickaxeScript::onPowerStateChange));
    Retract();
}

void MainLaserPickaxeScript::OnDestroy() {
    if (engine::GameObject* rig = LaserObjectParent.get()) engine::Object::Destroy(rig);
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &MainLaserPickaxeScript::onPowerStateChange));
}

void MainLaserPickaxeScript::Retract() {
    auto retract = [](const std::vector<Handle<Transform>>& ends, const std::vector<Handle<Transform>>& starts) {
        // Ends and starts are paired by index; surplus points in the longer list stay where they
        // are.
        for (size_t i = 0; i < ends.size() && i < starts.size(); ++i)
            if (ends[i] && starts[i]) ends[i]->localPosition = starts[i]->localPosition;
    };
    retract(centerLaserEndPosObject, centerLaserStartPosObject);
    retract(leftLaserEndPosObject, leftLaserStartPosObject);
    retract(rightLaserEndPosObject, rightLaserStartPosObject);
}

// ---- each frame ----

void MainLaserPickaxeScript::Update() {
    if (!areLasersOn) ExtendLasers();
    // This branch runs on each frame without a tap, so the beams are told to end again and again
    // and SetState has to accept the repeat.
    if (pauseBeforePickaxePower || !TapClickArea::CurrentlyTapped) {
        lastTouchTime = 0.0f;
        signalLaserStart = false;
        isFirstLaserHit = true;
        TurnOffLaserBeam();
        return;
    }
    // Zero means that no press is being timed. The first frame of a press only records the time,
    // and the decisions start with the next one.
    if (lastTouchTime == 0.0f) {
        lastTouchTime = engine::Time::time;
        return;
    }
    if (signalLaserStart) {
        Aim();
        StartCoroutine(BlockHit());
        return;
    }
    // A start is allowed only within kStartWindow of the press, and the prepped flag keeps the
    // following frames from launching a second LaserStart during its delay.
    if (engine::Time::time - lastTouchTime <= kStartWindow && !isLaserBeingPrepped) StartCoroutine(LaserStart());
}

void MainLaserPickaxeScript::ExtendLasers() {
    const float t = engine::Time::deltaTime * kExtendRate;
    // The centre group goes first; the side groups do not move until it has arrived.
    if (!centerLaserOn) {
        centerLaserOn = StepGroup(centerLaserEndPosObject, centerLaserEndExtended, t);
        return;
    }
    if (!initAudioPlayed) {
        initAudioPlayed = true;
        AudioManager::Play(initLasersAudioClip, kInitSoundDelay);
    }
    StepGroup(leftLaserEndPosObject, leftLaserEndExtended, t);
    // The left group's result is not used: both sides move by the same share each frame, and the
    // right one reports for them.
    areLasersOn = StepGroup(rightLaserEndPosObject, rightLaserEndExtended, t);
}

void MainLaserPickaxeScript::Aim() {
    Transform* aim = LaserObjectEndPos.get();
    if (!aim) return;
    const engine::CameraView view = mainCamera_ ? mainCamera_->View() : engine::CameraView::MainOrDefault();
    const Vector3 finger = engine::Input::mousePosition();
    engine::RaycastHit hit;
    // Nothing under the finger aims at the world's origin; the hits go on all the same.
    if (engine::Physics::Raycast(view.ScreenPointToRay({finger.x, finger.y}), hit, kAimRayLength)) aim->set_position(hit.point);
    else aim->set_position({0, 0, 0});
}

engine::Routine MainLaserPickaxeScript::LaserStart() {
    isLaserBeingPrepped = true;
    co_await engine::WaitForSeconds{kStartDelay};
    isLaserBeingPrepped = false;
    // Fires even when the finger lifted meanwhile: the next frame switches it all off again.
    signalLaserStart = true;
    isFirstLaserHit = true;
    if (engine::GameObject* rig = LaserObjectParent.get()) rig->SetActive(true);
    SetLasersOfType(LT::Primary, true);
    // A tap begun while the power runs gets the extra beams here, since PowerStart switches them
    // on only once.
    if (PPC::IsActive) {
        SetLasersOfType(LT::Secondary, true);
        SetLasersOfType(LT::Tertiary, true);
    }
}

engine::Routine MainLaserPickaxeScript::BlockHit() {
    // Each frame of the opening wait starts another routine that takes this branch. The first one
    // to finish clears the flag, and routines started after that go on to the timed hits.
    if (isFirstLaserHit) {
        co_await engine::WaitForSeconds{kFirstHitWait};
        isFirstLaserHit = false;
        co_await engine::NextFrame{};
        co_return;
    }
    if (PPC::IsActive && engine::Time::time - lastLaserBlockHit > kPowerHitGap) {
        GameData::laserPick();
        GameData::touchPick();
        // Recording the time at once closes the gap for the other routines in flight. After the
        // next frame the tap check below normally fails as well, unless more than kTapGap has gone
        // by.
        lastLaserBlockHit = engine::Time::time;
        co_await engine::NextFrame{};
    }
    if (engine::Time::time - lastLaserBlockHit > kTapGap) {
        GameData::touchPick();
        lastLaserBlockHit = engine::Time::time;
    }
    co_await engine::NextFrame{};
}

// ---- beams ----

void MainLaserPickaxeScript::ResetLasers() {
    // Puts the tap state back as Update does on release, so a tap still held is timed as a new
    // press.
    lastTouchTime = 0.0f;
    signalLaserStart = false;
    isFirstLaserHit = true;
    TurnOffLaserBeam();
}

void MainLaserPickaxeScript::SetLasersOfType(LT type, bool on) {
    for (auto& beam : laserScript)
        if (beam && beam->currentLaserType == type)
            beam->SetState(on ? baseLaserScript::State::Start : baseLaserScript::State::End);
}

void MainLaserPickaxeScript::TurnOffLaserBeam() {
    SetLasersOfType(LT::Primary, false);
    SetLasersOfType(LT::Secondary, false);
    SetLasersOfType(LT::Tertiary, false);
}

void MainLaserPickaxeScript::SetLaserTexture(const std::string& texture) {
    for (auto& beam : laserScript)
        if (beam) beam->SetLaserType(texture);
}

void MainLaserPickaxeScript::SetActivePowerPitch(bool on) {
    for (auto& beam : laserScript) {
        if (!beam) continue;
        beam->SetMaxSoundPitch(on ? kActiveMaxPitch : 1.0f);
        // Lowering the ceiling is paired with a reset of the pitch itself, so a beam already above
        // normal comes back down when the power ends.
        if (!on) beam->SetSoundPitch(1.0f);
    }
}

// ---- the power ----

void MainLaserPickaxeScript::onPowerStateChange(PPC::PowerState state) {
    switch (state) {
    case PPC::PowerState::LevelOne: SetLaserTexture(levelOneTexture); break;
    case PPC::PowerState::LevelTwo: SetLaserTexture(levelTwoTexture); break;
    case PPC::PowerState::Active: StartCoroutine(PowerStart()); break;
    case PPC::PowerState::End: StartCoroutine(PowerEnd()); break;
    // States not named above fall back to the plain texture.
    default: SetLaserTexture(defaultTexture); break;
    }
}

engine::Routine MainLaserPickaxeScript::PowerStart() {
    // While this is set, Update treats a held tap as released and clears its timing, so the beams
    // are off during the flash and must go through their start delay again afterwards.
    pauseBeforePickaxePower = true;
    FadeGUI::FadeIn(kFlashIn, engine::Color::White());
    AudioManager::Play(ppActiveAudioClip);
    co_await engine::WaitForSeconds{kFlashIn};
    FadeGUI::FadeOut(kFlashOut);
    SetActivePowerPitch(true);
    pauseBeforePickaxePower = false;
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance()) {
        // The shake spans the whole power, half of it rising and half falling: a duration of 10
        // gives 5 and 5.
        const float half = PPC::CurrentDuration / 2.0f;
        shaker->ShakeOnce(3.0f, 16.29f, half, half, kMainLaserPickaxeScriptShakeMove, {});
    }
    // This matches the fade-out time, so the stronger texture and the extra beams appear as the
    // white clears.
    co_await engine::WaitForSeconds{kTexturesAfterFlash};
    SetLaserTexture(levelTwoTexture);
    SetLasersOfType(LT::Secondary, true);
    SetLasersOfType(LT::Tertiary, true);
}

engine::Routine MainLaserPickaxeScript::PowerEnd() {
    AudioManager::Play(ppEndAudioClip, kEndSoundDelay);
    FadeGUI::FadeInWithHold(kEndFade, kEndHold, engine::Color::White());
    // The wait is the fade-in plus the hold, 0.5 + 1 = 1.5 seconds, so the beams and textures
    // change back while the screen is still white.
    co_await engine::WaitForSeconds{kEndWait};
    SetActivePowerPitch(false);
    SetLasersOfType(LT::Secondary, false);
    SetLasersOfType(LT::Tertiary, false);
    SetLaserTexture(defaultTexture);
}
