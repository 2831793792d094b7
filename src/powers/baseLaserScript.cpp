/*
 * Each frame a baseLaserScript casts a ray to find where the beam ends, updates the light and
 * sparks there if it is a primary beam, steps the width by its state and then copies end points
 * and texture scroll into the PowerShape that draws the line. The beam is driven through
 * LaserState: Start widens it and passes into Loop by itself, while End narrows it until the line
 * is disabled. The hit effect sees the width left by the previous frame, because it is handled
 * before the width step. LaserPickaxeScript has no ray and no states and just feeds a PowerShape
 * two end points and an offset.
 */
#include "powers/baseLaserScript.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Components.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "powers/PowerShape.h"

using engine::Vector3;

// ---- one beam ----

void baseLaserScript::Start() {
    // An assigned line comes first, then a PowerShape already on the object; a new one is added
    // only when both are lacking, so the code below has a line to write to.
    if (!line) line = engine::Handle<PowerShape>(gameObject()->GetComponent<PowerShape>());
    if (!line) {
        auto* shape = gameObject()->AddComponent<PowerShape>();
        shape->kind = PowerShape::Kind::Beam;
        line = engine::Handle<PowerShape>(shape);
    }
    // Without MakeParticle one lasting effect is made here and moved by CastRay; with it, CastRay
    // creates a new spark on each frame that hits.
    if (IsPrimary() && !MakeParticle && LaserHitEffect) {
        engine::GameObject* effect = engine::Object::Instantiate(*LaserHitEffect, transform()->parent());
        effect->transform()->localPosition = transform()->localPosition;
        effect->transform()->localRotation = transform()->localRotation;
        hitEffect = engine::Handle<engine::GameObject>(effect);
        hitLight_ = engine::Handle<engine::Light>(effect->GetComponentInChildren<engine::Light>(true));
        for (engine::ParticleEmitter* sparks : effect->GetComponentsInChildren<engine::ParticleEmitter>(true))
            hitSparks_.emplace_back(sparks);
    }
    line->widthMultiplier = 0.0f;
    line->color = StartColor;
    CurrentWidth = 0.0f;
    gameObject()->layer = engine::LayerMask::NameToLayer(kIgnoreRaycastLayer);
}

void baseLaserScript::OnDestroy() {
    if (engine::GameObject* effect = hitEffect.get()) engine::Object::Destroy(effect);
}

void baseLaserScript::SetSoundPitch(float pitch) {
    if (!IsPrimary()) return;
    // The clamp lets StepWidth add or take away a step without checking for overshoot. MaxPitch
    // must not be negative, since std::clamp needs its lower bound to be no greater than the
    // upper.
    CurrentPitch = std::clamp(pitch, 0.0f, MaxPitch);
    if (engine::AudioSource* hum = SoundEffect.get()) hum->set_pitch(CurrentPitch);
}

void baseLaserScript::LaserAudioMute(bool mute) {
    if (!IsPrimary()) return;
    if (engine::AudioSource* hum = SoundEffect.get()) hum->set_volume(mute ? 0.0f : 1.0f);
}

void baseLaserScript::Update() {
    CastRay();
    if (IsPrimary()) LightHitEffect();
    StepWidth();
    if (PowerShape* shape = line.get()) {
        if (startPos) shape->positions[0] = startPos->localPosition;
        if (endPos) shape->positions[1] = endPos->localPosition;
        shape->textureOffset = engine::Time::time * kScrollRate * Offset;
    }
    // A hit 25 units away gives 25 / 10 = 2.5, so the scale grows in step with the beam's length.
    textureScaleX = NowLength / kTextureScaleLength;
}

void baseLaserScript::CastRay() {
    engine::Transform* self = transform();
    const Vector3 forward = self->localRotation.Rotate({0, 0, 1});
    engine::RaycastHit hit;
    if (engine::Physics::Raycast({self->position(), forward}, hit, MaxLength)) {
        isHit = true;
        NowLength = hit.distance;
        if (MakeParticle && LaserHitEffect) {
            engine::GameObject* spark = engine::Object::Instantiate(*LaserHitEffect);
            spark->transform()->set_position(hit.point);
            if (engine::Transform* other = hit.transform()) spark->transform()->localRotation = other->localRotation;
        } else if (engine::GameObject* effect = hitEffect.get()) {
            // Without endPos the effect stays where it was, but isHit and NowLength are already
            // set for this frame.
            if (!endPos) return;
            effect->transform()->localPosition = endPos->localPosition;
            if (engine::Transform* other = hit.transform()) effect->transform()->localRotation = other->localRotation;
        }
    } else {
        isHit = false;
        NowLength = MaxLength;
    }
}

void baseLaserScript::LightHitEffect() {
    engine::GameObject* effect = hitEffect.get();
    if (!effect) return;
    const bool lit = isHit && CurrentWidth > 0.0f;
    // The light needs about ten frames to rise from 0 to 1, however long a frame lasts, and falls
    // to 0 at once when the hit or the width is gone.
    if (lit) LightIntensity = std::clamp(LightIntensity + kLightRisePerFrame, 0.0f, 1.0f);
    else LightIntensity = 0.0f;
    if (engine::Light* light = hitLight_.get()) light->intensity = LightIntensity;
    for (auto& sparks : hitSparks_)
        if (sparks) sparks->emit = lit;
}

void baseLaserScript::StepWidth() {
    PowerShape* shape = line.get();
    const float dt = engine::Time::deltaTime;
    switch (LaserState) {
    case State::Start:
        if (shape) shape->set_enabled(true);
        // Left set, the flag would make the next End disable the line on its first frame, without
        // any narrowing.
        hideNextFrame_ = false;
        // With Width 1.5 and a frame of 0.02 seconds the step is 1.5 * 0.02 * 10 = 0.3, so full
        // width takes about five frames.
        CurrentWidth += Width * dt * kWidenRate;
        SetSoundPitch(CurrentPitch + MaxPitch * dt * kWidenRate);
        LaserAudioMute(false);
        if (CurrentWidth >= Width) {
            CurrentWidth = Width;
            LaserState = State::Loop;
        }
        break;
    case State::Loop:
        CurrentWidth = Width;
        break;
    case State::End:
        // A beam resting in End with its line disabled has nothing left to narrow and stops here.
        if (!shape || !shape->enabled()) break;
        if (hideNextFrame_) {
            shape->set_enabled(false);
            hideNextFrame_ = false;
            break;
        }
        CurrentWidth = std::max(0.0f, CurrentWidth - Width * dt * kWidenRate);
        SetSoundPitch(CurrentPitch - MaxPitch * dt * kWidenRate);
        if (CurrentWidth <= 0.0f) {
            SetSoundPitch(0.0f);
            LaserAudioMute(true);
            // The zero width is still written to the line in this frame; the next Update disables
            // it.
            hideNextFrame_ = true;
        }
        break;
    }
    if (shape) shape->widthMultiplier = CurrentWidth;
}

// ---- the look-only beam ----

void LaserPickaxeScript::Start() {
    if (PowerShape* shape = lineRendObject.get(); shape && startPos)
        shape->positions = {startPos->localPosition, startPos->localPosition};
}

void LaserPickaxeScript::Update() {
    textureOffset -= kScrollPerSecond * engine::Time::deltaTime;
    // Moving from -10.02 to -0.02 is a shift of ten whole units, which keeps the number small and
    // does not show on a texture that repeats every unit.
    if (textureOffset < -10.0f) textureOffset += 10.0f;
    PowerShape* shape = lineRendObject.get();
    if (!shape) return;
    if (startPos) shape->positions[0] = startPos->localPosition;
    if (endPos) shape->positions[1] = endPos->localPosition;
    shape->textureOffset = textureOffset;
}
