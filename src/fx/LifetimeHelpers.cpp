/*
 * These helpers act on their own object or on a handle set from outside, either at once or after a
 * delay. The delayed ones wait in a coroutine or hand the delay to Destroy. Handles are looked up
 * at the moment of use, and an empty one makes the step do nothing.
 */
#include "fx/LifetimeHelpers.h"

#include "core/ResourceManager.h"
#include "engine/Animator.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"

void AnimationStateHelper::Start() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) a->onStateEnter.Add({this, &AnimationStateHelper::OnStateEnter});
}

// Takes back the subscription made in Start with the same object and method, so the animator
// cannot call a destroyed helper.
void AnimationStateHelper::OnDestroy() {
    if (engine::Animator* a = animator.get()) a->onStateEnter.Remove({this, &AnimationStateHelper::OnStateEnter});
}

void AnimationStateHelper::OnStateEnter(const std::string& state) {
    if (state != StateName) return;
    // Next leaves out its upper bound, hence the + 1: Min 1 and Max 3 can give 1, 2 or 3.
    if (engine::Animator* a = animator.get())
        a->SetInteger(AnimationVariableString, ResourceManager::rand.Next(MinAnimationValue, MaxAnimationValue + 1));
}

void AutoDestroyObject::Start() {
    // The fade ends 0.1 s before the object goes: with 2 s to live it takes 1.9 s, so the group is
    // fully clear by then.
    if (FadeCanvasWithDelay)
        if (engine::CanvasGroup* group = CGtoFade.get())
            engine::Tween::Alpha(group->gameObject(), 0.0f, SecondsBeforeDestroying - 0.1f);
    Destroy(gameObject(), SecondsBeforeDestroying);
}

void AutoDisableObject::Start() { StartCoroutine(DisableLater()); }

engine::Routine AutoDisableObject::DisableLater() {
    co_await engine::WaitForSeconds{SecondsDelayToDisable};
    gameObject()->SetActive(false);
}

void DisableObjectHelper::DisableObject() { gameObject()->SetActive(false); }

void DisableObjectHelper::DisableObjectDelay(float seconds) { StartCoroutine(DisableAfter(seconds)); }

// Each call waits on its own, so of several pending delays the shortest hides the object first.
engine::Routine DisableObjectHelper::DisableAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    DisableObject();
}

void DestroyHelper::DestroyImmediately() { Destroy(gameObject()); }

void DestroyHelper::DelayDestroy(float seconds) { Destroy(gameObject(), seconds); }

void DelayEnableDisableMeshRenderer::Start() { StartCoroutine(SwitchLater()); }

engine::Routine DelayEnableDisableMeshRenderer::SwitchLater() {
    co_await engine::WaitForSeconds{DelaySeconds};
    if (engine::Renderer* r = MeshRendererToEnableAfterDelay.get()) r->set_enabled(!ShouldDisable);
}

engine::GameObject* ObjectSpawnerHelper::SpawnObject(const engine::Template& tmpl) { return Instantiate(tmpl); }

engine::GameObject* ObjectSpawnerHelper::SpawnObjectAtThisPosition(const engine::Template& tmpl) {
    engine::GameObject* copy = Instantiate(tmpl);
    if (copy) {
        copy->transform()->set_position(transform()->position());
        copy->transform()->set_rotation(engine::Quaternion::Identity());
    }
    return copy;
}

// ObjectSpawned holds just the latest copy; spawning again leaves the earlier one in the scene,
// out of reach of DestroyObjectAttached.
void ObjectSpawnerHelper::SpawnObjectAttached() {
    if (ObjectToSpawn) ObjectSpawned = Instantiate(*ObjectToSpawn);
}

void ObjectSpawnerHelper::SpawnObjectUnderParent() {
    if (ObjectToSpawn) ObjectSpawned = Instantiate(*ObjectToSpawn, transformToSpawnUnder.get());
}

void ObjectSpawnerHelper::DestroyObjectAttached() {
    if (engine::GameObject* spawned = ObjectSpawned.get()) Destroy(spawned);
}
