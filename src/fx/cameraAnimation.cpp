/*
 * Sets the camera's x for the aspect ratio and rolls it about z during quakes. Start takes the
 * place in ResourceManager::camAnimation and subscribes to the power and rescale events; OnDisable
 * and OnDestroy hand the place back. The two routines share quakeOn: SetQuake writes it and starts
 * Wobble, which pushes the roll each frame until it reads false, while QuakeEnd waits, switches it
 * off and eases the roll to level.
 */
#include "fx/cameraAnimation.h"

#include <cmath>

#include "core/ResourceManager.h"
#include "engine/Delegate.h"
#include "engine/Time.h"
#include "pickaxes/PickaxePowerController.h"
#include "ui/GUIextensions.h"

using namespace engine;
using PPC = PickaxePowerController;

namespace {

// The way from `from` to `to` degrees along the shorter arc, in (-180, 180].
float DeltaAngle(float from, float to) {
    // fmod leaves a value in (-360, 360), so one turn either way is enough. From 350 to 0 the
    // difference of -350 becomes 10, and the roll goes on through 360 instead of all the way back.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Mathf::Clamp01(t); }

} // namespace

cameraAnimation* cameraAnimation::Current() { return ResourceManager::camAnimation.get(); }

// ---- lifecycle ---------------------------------------------------------------------------------

void cameraAnimation::Awake() { camTransform = transform(); }

void cameraAnimation::Start() {
    UpdateMainCamera();
    UpdateCameraOffset();
    // Each handler is removed before it is added, so a repeated Start does not register it twice.
    PPC::PickaxePowerEvent.Remove(Delegate<void(PPC::PowerState)>(this, &cameraAnimation::CheckPickaxePower));
    PPC::PickaxePowerEvent.Add(Delegate<void(PPC::PowerState)>(this, &cameraAnimation::CheckPickaxePower));
    GUIextensions::ScreenRescaled.Remove(Action(this, &cameraAnimation::UpdateCameraOffset));
    GUIextensions::ScreenRescaled.Add(Action(this, &cameraAnimation::UpdateCameraOffset));
    subscribed_ = true;
}

void cameraAnimation::HandBack() {
    if (originalReference) ResourceManager::camAnimation = originalReference;
}

void cameraAnimation::OnDisable() { HandBack(); }

void cameraAnimation::OnDestroy() {
    HandBack();
    // An object can be destroyed before its Start has run, and then there is nothing to remove.
    if (!subscribed_) return;
    PPC::PickaxePowerEvent.Remove(Delegate<void(PPC::PowerState)>(this, &cameraAnimation::CheckPickaxePower));
    GUIextensions::ScreenRescaled.Remove(Action(this, &cameraAnimation::UpdateCameraOffset));
}

void cameraAnimation::UpdateMainCamera() {
    if (!isMainCamera) return;
    // Read before the next line replaces it, since HandBack needs the earlier holder.
    originalReference = ResourceManager::camAnimation;
    ResourceManager::camAnimation = this;
}

void cameraAnimation::UpdateCameraOffset() {
    Transform* t = camTransform.get();
    if (!t) return;
    // An aspect ratio without an entry puts the camera at x = 0; y and z stay as they are.
    const auto it = GUIextensions::CamXOffsets.find(GUIextensions::CurrentAspectRatio);
    Vector3 p = t->position();
    p.x = it == GUIextensions::CamXOffsets.end() ? 0.0f : it->second;
    t->set_position(p);
}

// Any state but the power burning stops the wobble where it is; the power's end eases it back.
void cameraAnimation::CheckPickaxePower(PPC::PowerState state) {
    if (state != PPC::PowerState::Active) SetQuake(false);
}

// ---- the wobble --------------------------------------------------------------------------------

void cameraAnimation::TNTQuake(float duration, float aTime) {
    // A wobble already running, timed or continuous, goes on unchanged and the new request is
    // dropped.
    if (quakeOn) return;
    SetQuake(true);
    StartCoroutine(QuakeEnd(duration, aTime));
}

void cameraAnimation::EndQuake() {
    SetQuake(false);
    StartCoroutine(QuakeEnd(kEaseBackSeconds, kEaseBackSeconds));
}

void cameraAnimation::pickaxePowerFireShake(bool turnOn) { SetQuake(turnOn); }

void cameraAnimation::SetQuake(bool on) {
    quakeOn = on;
    // A nonzero wobble_ means the routine is still alive. Switching off and on before its next
    // look keeps that one, where a second would double the pushes.
    if (on && !wobble_ && gameObject()->activeInHierarchy()) wobble_ = StartCoroutine(Wobble());
}

float cameraAnimation::Roll() const {
    const Transform* t = camTransform.get();
    return t ? t->localRotation.EulerAngles().z : 0.0f;
}

void cameraAnimation::SetRoll(float degrees) {
    if (Transform* t = camTransform.get()) t->localRotation = Quaternion::Euler(0, 0, degrees);
}

Routine cameraAnimation::Wobble() {
    for (;;) {
        co_await NextFrame{};
        Transform* t = camTransform.get();
        if (!quakeOn || !t) break;
        // Tilted far one way or the other, the push always goes back towards level; the windows
        // are not symmetric about 0, so in between the roll wanders freely.
        const float z = Roll();
        float r;
        if (z > 350.0f && z < 355.0f) r = random_.Range(1.0f, 2.0f);
        else if (z > 10.0f && z < 15.0f) r = random_.Range(-2.0f, -1.0f);
        else r = random_.Range(-2.0f, 2.0f);
        // Scaled by the frame time: a push of 2 in a frame of 0.02 s turns the camera by 2 * 0.02
        // * 50 = 2 degrees.
        t->localRotation = t->localRotation * Quaternion::AngleAxis(r * Time::deltaTime * kWobbleDegreesPerSecond, {0, 0, 1});
    }
    // Lets the next SetQuake(true) start a new routine.
    wobble_ = 0;
}

Routine cameraAnimation::QuakeEnd(float secTillEnd, float aTime) {
    co_await WaitForSeconds{secTillEnd};
    // Wobble checks quakeOn after each wait, so while it stays off no push mixes with the ease
    // below.
    SetQuake(false);
    co_await WaitForEndOfFrame{};
    const float z0 = Roll();
    SetRoll(z0);
    float t = 0;
    co_await WaitForEndOfFrame{};
    for (;;) {
        // An aTime of zero or less ends the ease at once and avoids the division.
        t += aTime > 0 ? Time::deltaTime / aTime : 1.0f;
        if (t >= 1.0f) break;
        // Takes the shorter arc: from 356 degrees the halfway point is 358, not 178.
        SetRoll(LerpAngle(z0, 0.0f, t));
        co_await NextFrame{};
    }
    // Lands exactly on level, because the loop ends before a step with t at 1 is drawn.
    if (Transform* cam = camTransform.get()) cam->set_rotation(Quaternion::Identity());
}
