#include "fx/AnimationHelper.h"

#include "engine/Animation.h"

void AnimationHelper::PlayAnimation(const std::string& clipName) {
    if (engine::Animation* player = animationPlayer.get()) player->Play(clipName);
}

void AnimationHelper::PlayAnimationBlend(const std::string& clipName) {
    if (engine::Animation* player = animationPlayer.get()) player->CrossFade(clipName);
}

void AnimationHelper::OnAnimationEvent(int index) {
    if (index < 0 || index >= static_cast<int>(animationEvents.size())) return;
    animationEvents[static_cast<size_t>(index)].Invoke();
}
