#pragma once
// Plays clips of an object's legacy clip player from a screen's bindings: the default clip or a
// named one, at once or after `delay` game seconds. Without a player it does nothing.
#include <string>

#include "engine/Object.h"

namespace engine {
class Animation;
}

class UIPlayAnimation : public engine::Component {
public:
    engine::Handle<engine::Animation> targetAnimation;  // its own object's when not set
    std::string specificAnimationName;  // empty: the default clip
    float delay = 0;

    void PlayDefaultAnimation();
    void PlaySpecifiedAnimation();
    void DelayPlayDefaultAnimation();
    void DelayPlaySpecifiedAnimation();
    void StopAnimation();

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void After(void (UIPlayAnimation::*play)());
};
