/*
 * Plays the cover for a prestige and runs the callback under it. Entering the animator's PearlDone
 * state leads to PearlAnimationComplete, which picks one of two coroutines by graphics quality;
 * both finish in RunCallbackAndEnd, which destroys the object. With the template's timings the
 * callback runs about 2.7 s after the animation starts on the portal path and 2.8 s on the low
 * quality one.
 */
#include "progression/PrestigeEffectScript.h"

#include "core/AudioManager.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "fx/FadeGUI.h"
#include "state/GameDataSettings.h"

using namespace engine;

namespace {
constexpr float kPearlSeconds = 1.2f;
// The reset happens under the cover: 1.5 s after the animation (white), 1.6 s (magenta, low quality).
constexpr float kBuzzWait = 1.0f, kCoverWait = 0.5f, kLowQualityWait = 1.6f;
constexpr Color kMagenta{1, 0, 1, 1};
} // namespace

void PrestigeEffectScript::Start() {
    if (Animator* a = Ani.get()) a->onStateEnter.Add(Event<const std::string&>::Handler(this, &PrestigeEffectScript::OnAniState));
}

void PrestigeEffectScript::OnDestroy() {
    if (Animator* a = Ani.get()) a->onStateEnter.Remove(Event<const std::string&>::Handler(this, &PrestigeEffectScript::OnAniState));
}

void PrestigeEffectScript::OnAniState(const std::string& state) {
    if (state == kPearlDoneState) PearlAnimationComplete();
}

void PrestigeEffectScript::PearlAnimationComplete() {
    // Reached from the animator event and open to outside callers; the flag keeps a second call
    // from starting another fade and another coroutine.
    if (started_) return;
    started_ = true;
    if (GameData::gfxQualitySetting > 0) {
        StartCoroutine(Portal());
        return;
    }
    FadeGUI::FadeInWithHold(1.5f, 0.5f, kMagenta);
    if (callback) StartCoroutine(LowQualityPortal());
}

Routine PrestigeEffectScript::Portal() {
    if (GameObject* p = portalEffect.get()) p->SetActive(true);
    AudioManager::Play(portalJolt);
    AudioManager::Play(portalBuzz);
    co_await WaitForSeconds{kBuzzWait};
    // The fade starts at 1.0 s and the callback follows 0.5 s later, past the 0.1 s fade-in and
    // within the hold.
    FadeGUI::FadeInWithHold(0.1f, 1.0f, Color::White());
    AudioManager::Play(passThroughPortal);
    co_await WaitForSeconds{kCoverWait};
    RunCallbackAndEnd();
}

Routine PrestigeEffectScript::LowQualityPortal() {
    co_await WaitForSeconds{kLowQualityWait};
    AudioManager::Play(passThroughPortal);
    RunCallbackAndEnd();
}

void PrestigeEffectScript::RunCallbackAndEnd() {
    // Taken first: the reset may destroy scene objects, this one among them.
    std::function<void()> cb = std::move(callback);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    callback = nullptr;
    if (cb) cb();
    Object::Destroy(gameObject());
}

void PrestigeEffectScript::RegisterTemplate() {
    Resources::RegisterTemplate(kTemplatePath, [](Transform* parent) {
        GameObject* go = GameObject::Create("PrestigeEffect");
        if (parent) go->transform()->SetParent(parent, false);
        // Start subscribes through Ani once, so Ani must be set before the object is activated.
        go->SetActive(false);  // wakes once wired
        auto* fx = go->AddComponent<PrestigeEffectScript>();
        GameObject* portal = GameObject::Create("Portal");
        portal->transform()->SetParent(go->transform(), false);
        portal->SetActive(false);
        fx->portalEffect = portal;
        auto* ani = go->AddComponent<Animator>();
        // Pearl runs for 1.2 s and moves on to PearlDone, whose entry is the signal OnAniState
        // waits for.
        ani->AddState({.name = "Pearl", .duration = kPearlSeconds, .next = PrestigeEffectScript::kPearlDoneState, .sample = nullptr});
        ani->AddState({.name = PrestigeEffectScript::kPearlDoneState, .duration = 0, .next = "", .sample = nullptr});
        fx->Ani = ani;
        fx->passThroughPortal = Resources::Load<AudioClip>("Audio/Prestige/passThroughPortal");
        fx->portalBuzz = Resources::Load<AudioClip>("Audio/Prestige/portalBuzz");
        fx->portalJolt = Resources::Load<AudioClip>("Audio/Prestige/portalJolt");
        go->SetActive(true);
        return go;
    });
}
