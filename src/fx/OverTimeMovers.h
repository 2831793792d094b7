#pragma once
// Components that move, turn, grow, bob or tint their object every frame from the values the
// template gave them, on the frame's game time step (a paused game holds them still). They keep no
// state beyond their fields and nothing is saved.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

// Turns its object by rotatePerSecond degrees per second on each axis: about its own axes, or with
// useWorldReference about the world's.
class RotateOverTime : public engine::Component {
public:
    engine::Vector3 rotatePerSecond;
    bool useWorldReference = false;

    void Update() override;
};

// Spins its object about its own z axis.
class SpriteRotator : public engine::Component {
public:
    float rateOfRotation = 0;  // degrees per second

    void Update() override;
};

// Turns its object (world Euler angles, degrees) to the other object's local position minus its
// own, axis by axis: a turn that mirrors how the two sit apart.
class RotationInverseHelper : public engine::Component {
public:
    engine::Handle<engine::Transform> TransformToInvertFrom;

    void Update() override;
};

// Eases its local scale toward targetScale: each frame closes speed x time step of the remaining
// gap (at most all of it), so it approaches ever more slowly.
class ScaleOverTime : public engine::Component {
public:
    engine::Vector3 targetScale = engine::Vector3::One();
    float speed = 0;
    bool useWorldReference = false;  // templates set it; the scale is always local

    void Update() override;
};

// Moves its object along its own axes at MoveSpeed units per second.
class MoveOverTime : public engine::Component {
public:
    engine::Vector3 MoveSpeed;

    void Update() override;
};

// Bobs its object along direction around where it was created: Length units either way, one
// cycle every 2 pi / speed seconds.
class Floating : public engine::Component {
public:
    static constexpr float kTwoPi = 6.2831855f;

    float Length = 0.05f;
    float speed = 1;
    engine::Vector3 direction{0, 1, 0};
    float currentAngle = 0;
    engine::Vector3 startPos;

    void Awake() override;
    void Update() override;
};

// Tints a text from startColor toward endColor and back with the game clock, the share running
// from 0 up to rate and down again (with rate above 1 the colour rests at endColor in between).
class ColorOverTime : public engine::Component {
public:
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::White();
    float rate = 1;
    engine::Handle<engine::Text> textComponent;

    void Update() override;
};

// Turns a clock's hands about z alone: clockwise at their rates in degrees per second, or the
// other way with ShouldGoBackwards.
class ClockTickingEffect : public engine::Component {
public:
    engine::Handle<engine::Transform> HourHand;
    engine::Handle<engine::Transform> MinuteHand;
    float HourRate = 0;
    float MinuteRate = 0;
    bool ShouldGoBackwards = false;

    void Update() override;

private:
    void Turn(engine::Transform* hand, float rate) const;
};
