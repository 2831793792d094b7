#pragma once
// Plays an object's clips for the templates and their animation events: by name or clip, a clip
// drawn by weight (a luck weight grows with the player's Luck), a random start point, and the
// events configured on it, raised by index or at a clip's end.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"

namespace engine {
class Animation;
class AnimationClip;
}

struct WeightedAnimationClip {
    int32_t BaseWeight = 0;
    int32_t LuckWeight = 0;
    int32_t CalculatedWeight = 0;
    std::shared_ptr<engine::AnimationClip> AnimationClipObject;
};

class AnimationHelper : public engine::Component {
public:
    engine::Handle<engine::Animation> animationRef;  // the object's own player when not set
    engine::Event<> OnAnimationCompleteEvent;
    std::deque<engine::Event<>> OnAnimationEvents;  // events stay put as more are added
    std::vector<WeightedAnimationClip> WeightedAnimationClips;
    int32_t TotalWeight = 0;

    void Awake() override;

    // Stops the others and plays the clip from its start; nothing without a player.
    void PlayAnimation(const std::string& clipName);
    void PlayAnimation(const engine::AnimationClip* clip);
    // The player has no blending: the clip takes over at once.
    void PlayAnimationBlend(const std::string& clipName);
    void PlayAnimationBlend(const engine::AnimationClip* clip);
    void StopAnimations();
    // Moves the default clip to a random point of its length (shared generator).
    void AddRandomOffset();
    void OnAnimationComplete() { OnAnimationCompleteEvent.Invoke(); }
    // Raises the event at that index when there is one.
    void OnAnimationEvent(int index);
    void PlayRandomAnimation();

    void CalculateWeights();
    // Walks the list with one draw below TotalWeight; none when no weight covers it.
    const WeightedAnimationClip* GetRandomClip();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Animation* Player();
    // The name the player knows the clip by; empty when it has no such clip.
    std::string NameOf(const engine::AnimationClip* clip);
};
