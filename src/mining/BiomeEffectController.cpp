/*
 * Runs the scenery side of a biome switch in two separate steps. TransitionEffect starts a
 * coroutine that shows the transition copy, runs the caller's callback while the copy is up and
 * later destroys it. The ambient effect is not touched there: OnBiomeChange swaps it when
 * BiomeController raises BiomeChange, which Start subscribes to and OnDestroy leaves.
 */
#include "mining/BiomeEffectController.h"

#include <utility>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Resources.h"
#include "mining/BiomeController.h"
#include "mining/BiomeEffectTransitionChild.h"
#include "state/GameDataSettings.h"

using namespace engine;

SingleInstance<BiomeEffectController> BiomeEffectController::Instance;

std::string BiomeEffectController::EffectPath(Biomes biome) {
    return "Biomes/" + std::string(EnumName(biome)) + "/BiomeEffect";
}

std::string BiomeEffectController::TransitionPath(Biomes biome) {
    return "Biomes/" + std::string(EnumName(biome)) + "/TransitionEffect";
}

void BiomeEffectController::TransitionEffect(Biomes biomeToChange, std::function<void()> callBack, bool isUnlock) {
    BiomeEffectController* self = Instance.get();
    if (!self) {
        // No transition is shown on this path, so isUnlock plays no part, and an empty callback is
        // not queued.
        if (callBack) MainThreadQueue::Enqueue(std::move(callBack));
        return;
    }
    self->StartCoroutine(self->Transition(biomeToChange, std::move(callBack), isUnlock));
}

// The parameters are taken by value, so the coroutine frame keeps the callback alive across the
// waits.
Routine BiomeEffectController::Transition(Biomes biomeToChange, std::function<void()> callBack, bool isUnlock) {
    if (BiomeTransitionEffect && !isUnlock) co_return;
    std::shared_ptr<Template> tmpl = Resources::Load<Template>(TransitionPath(biomeToChange));
    BiomeTransitionEffect = tmpl;
    if (!tmpl) {
        tmpl = Resources::Load<Template>(TransitionPath(Biomes::Plain));
        Debug::LogError(kNoTransitionError);
    }
    // If the Plain template is absent too, nothing is shown, but the waits of 0 s and 1 s still
    // run and so does the callback.
    GameObject* copy = tmpl ? Object::Instantiate(*tmpl) : nullptr;
    BiomeEffectTransitionChild* child = copy ? copy->GetComponent<BiomeEffectTransitionChild>() : nullptr;
    const float startUp = child ? child->StartUpTime : 0.0f;
    const float beforeDestroy = child ? child->DelayBeforeDestroy : 1.0f;
    // The copy may be gone by the end of the waits, so it is tested again through the handle
    // before Destroy.
    Handle<GameObject> shown(copy);
    co_await WaitForSeconds{startUp};
    if (callBack) callBack();
    co_await WaitForSeconds{beforeDestroy};
    if (shown) Object::Destroy(shown.get());
    BiomeTransitionEffect.reset();
}

void BiomeEffectController::OnBiomeChange() {
    std::shared_ptr<Template> tmpl = Resources::Load<Template>(EffectPath(BiomeController::CurrentBiome().biomeLocation));
    if (CurrentBiomeEffect) Object::Destroy(CurrentBiomeEffect.get());
    // Cleared first, so a biome without an ambient template ends up with no effect.
    CurrentBiomeEffect = {};
    if (tmpl) CurrentBiomeEffect = Handle<GameObject>(Object::Instantiate(*tmpl));
    GameData::UpdateGravity();
}

void BiomeEffectController::Awake() {
    if (!Instance.ClaimFirst(this)) Object::Destroy(gameObject());
}

void BiomeEffectController::Start() {
    // Removing before adding keeps a single subscription.
    BiomeController::BiomeChange.Remove({this, &BiomeEffectController::OnBiomeChange});
    BiomeController::BiomeChange.Add({this, &BiomeEffectController::OnBiomeChange});
}

void BiomeEffectController::OnDestroy() {
    BiomeController::BiomeChange.Remove({this, &BiomeEffectController::OnBiomeChange});
    Instance.Release(this);
}
