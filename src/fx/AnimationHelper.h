#pragma once
// Plays an object's clips by name for the templates and their animation events, and fires the
// events configured on it by index (what an animation's keyed events call).
#include <string>
#include <deque>

#include "engine/Delegate.h"
#include "engine/Object.h"

namespace engine {
class Animation;
}

class AnimationHelper : public engine::Component {
public:
    engine::Handle<engine::Animation> animationPlayer;  // may be missing
    std::deque<engine::Event<>> animationEvents;  // events stay put as more are added

    // Stops the others and plays the clip; nothing without a player.
    void PlayAnimation(const std::string& clipName);
    // The player has no blending: the clip takes over at once.
    void PlayAnimationBlend(const std::string& clipName);
    // Fires the event at that index when there is one.
    void OnAnimationEvent(int index);

protected:
    bool WantsUpdate() const override { return false; }
};
