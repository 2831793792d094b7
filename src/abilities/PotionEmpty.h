#pragma once
// The empty bottle a potion leaves: thrown off the field when it shows, spinning and shrinking
// until it first hits something, ringing on each new thing it hits and breaking on the floor.
// Looks only.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
class Rigidbody;
} // namespace engine

class PotionEmpty : public engine::Component {
public:
    static constexpr engine::Vector3 kThrowFrom{2.31f, -1.53f, -5.51f};

    std::shared_ptr<engine::AudioClip> GlassHitSound, GlassBreakSound;
    float xForce = 0, yForce = 0, zForce = 0;
    engine::Vector3 targetScale{0.3f, 0.3f, 0.3f};
    float shrinkSpeed = 1;
    engine::Vector3 randomRotation;
    bool hasBroken = false, hasHit = false;
    std::string colliderName;
    float AudioThresholdValue = 0.001f;
    bool AudioBreakThreshold = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject* other) override;

private:
    engine::Rigidbody* Body() const;
};
