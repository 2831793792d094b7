/*
 * Clips given by pointer are first turned into the name the player knows them by, then handed to
 * the string overloads, so a null or unknown clip ends quietly. A weighted pick runs in a fixed
 * order: weights and TotalWeight are worked out from the current Luck, then one number is drawn
 * and walked down the list. That draw and the random start offset both advance the shared
 * generator.
 */
#include "fx/AnimationHelper.h"

#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "state/StatController.h"

void AnimationHelper::Awake() {
    if (!animationRef) animationRef = GetComponent<engine::Animation>();
}

// Looks again while the handle is empty, so calls made before Awake still find the player.
engine::Animation* AnimationHelper::Player() {
    if (!animationRef) animationRef = GetComponent<engine::Animation>();
    return animationRef.get();
}

std::string AnimationHelper::NameOf(const engine::AnimationClip* clip) {
    engine::Animation* player = Player();
    if (!clip || !player) return {};
    // Compares pointers, so a different clip registered under the same name is rejected.
    return player->GetClip(clip->name) == clip ? clip->name : std::string{};
}

void AnimationHelper::PlayAnimation(const std::string& clipName) {
    if (engine::Animation* player = Player()) player->Play(clipName);
}

void AnimationHelper::PlayAnimation(const engine::AnimationClip* clip) {
    if (std::string name = NameOf(clip); !name.empty()) PlayAnimation(name);
}

void AnimationHelper::PlayAnimationBlend(const std::string& clipName) {
    if (engine::Animation* player = Player()) player->CrossFade(clipName);
}

void AnimationHelper::PlayAnimationBlend(const engine::AnimationClip* clip) {
    if (std::string name = NameOf(clip); !name.empty()) PlayAnimationBlend(name);
}

void AnimationHelper::StopAnimations() {
    if (engine::Animation* player = Player()) player->Stop();
}

void AnimationHelper::AddRandomOffset() {
    engine::Animation* player = Player();
    if (!player || !player->clip) return;
    // Moves only the state's time; a later PlayAnimation starts from the beginning and loses the
    // offset.
    if (engine::AnimationState* state = (*player)[player->clip->name])
        state->time = static_cast<float>(ResourceManager::rand.NextDouble()) * state->length();
}

void AnimationHelper::OnAnimationEvent(int index) {
    if (index < 0 || index >= static_cast<int>(OnAnimationEvents.size())) return;
    OnAnimationEvents[static_cast<size_t>(index)].Invoke();
}

void AnimationHelper::CalculateWeights() {
    TotalWeight = 0;
    const float luck = StatController::CalculatedStats[Stat::Luck];
    // With BaseWeight 10, LuckWeight 5 and luck 0.5, the bonus 2.5 becomes 2 and the weight 12.
    for (WeightedAnimationClip& c : WeightedAnimationClips) {
        // Single precision, cut toward zero, as the weights were always computed.
        c.CalculatedWeight = c.BaseWeight + static_cast<int32_t>(static_cast<float>(c.LuckWeight) * luck);
        TotalWeight += c.CalculatedWeight;
    }
}

const WeightedAnimationClip* AnimationHelper::GetRandomClip() {
    // Needs fresh weights from CalculateWeights. With weights 5, 3, 2 a draw of 6 fails the first,
    // becomes 1 and picks the second.
    int32_t r = ResourceManager::rand.Next(0, TotalWeight);
    for (const WeightedAnimationClip& c : WeightedAnimationClips) {
        if (r < c.CalculatedWeight) return &c;
        r -= c.CalculatedWeight;
    }
    return nullptr;
}

void AnimationHelper::PlayRandomAnimation() {
    CalculateWeights();
    if (TotalWeight <= 0) return;  // nothing to choose from: no draw either
    if (const WeightedAnimationClip* c = GetRandomClip()) PlayAnimation(c->AnimationClipObject.get());
}
