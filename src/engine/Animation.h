#pragma once
// The legacy clip player: an object's clips by name, a default clip, playing one clip at a time
// (playing a clip stops the others; a cross-fade switches at once), playback speed per clip, and
// animation events at times of a clip. An event calls its function, or sends its name to the
// object's components (GameObject::SendMessage) the way template-bound events do. Events fire as
// the clip's time passes them, so an event at a clip's end fires once per pass over the end.
// At its end a Once clip stops, a ClampForever clip holds its last frame, Loop and PingPong go on.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::function<void()> call;  // when empty, functionName is sent to the object
};

class AnimationClip : public Asset {
public:
    float length = 1;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;
    // Poses the object for a time within the clip (optional).
    std::function<void(GameObject*, float time)> sample;
    void AddEvent(AnimationEvent e) { events.push_back(std::move(e)); }
};

class AnimationState {
public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;
    bool playing = false;
    float length() const { return clip ? clip->length : 0; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }

private:
    friend class Animation;
    bool fresh = false;    // just started: an event at time 0 is still due
    bool forward = true;   // PingPong: on the way out
};

class Animation : public Component {
public:
    std::shared_ptr<AnimationClip> clip;  // the default clip
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // for clips whose state does not say

    void AddClip(std::shared_ptr<AnimationClip> c, const std::string& name);
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // nullptr for a name without a clip.
    AnimationState* operator[](std::string_view name);

    // The default clip; false when there is none.
    bool Play();
    // Stops every other clip and plays this one from its start; false for an unknown name.
    bool Play(std::string_view name);
    // No blending in this player: the named clip takes over at once.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void OnEnable() override;
    void Update() override;

private:
    AnimationState* Find(std::string_view name);
    WrapMode ModeOf(const AnimationState& s) const;
    void Advance(size_t index, float dt);
    // The events passed going from one time of the clip to another; false when one of them
    // stopped, restarted or destroyed the player, so the caller leaves the state alone.
    bool FireEvents(size_t index, float from, float to, bool withFrom);
    std::vector<AnimationState> states_;
    uint64_t serial_ = 0;  // counts plays and stops
};

} // namespace engine
