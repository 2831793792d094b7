#pragma once
// The black-and-white pickaxe, always on: every tap or swing has a 5 % chance to break the block at
// once, with a piano sting and the screen going grey for a while.
#include <memory>

#include "engine/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}

class BWPickaxeEffect : public engine::Component {
public:
    static constexpr float BW_CHANCE_INSTANTBREAK = 0.05f;

    double instantBreakChanceRoll = 0.0;
    float TimeOfGrayScaleFading = 2.0f;
    float BWDuration = 10.0f;
    float TimeOfGrayScaleFadingOut = 1.0f;
    engine::Handle<engine::AudioSource> AudioSource;
    std::shared_ptr<engine::AudioClip> PianoDun;

    void CheckPickEvent(double picks, const std::string& picksStr, bool critical, double blkDmg);
    void InitBWEffect();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
