#include "fx/FadeGUI.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Analytics.h"
#include "ui/InputController.h"

using namespace engine;

engine::SingleInstance<FadeGUI> FadeGUI::Instance;

namespace {

constexpr float kLoadFadeSeconds = 0.5f;
constexpr int32_t kLoadIndicatorSeconds = 5;

// Runs a load and reports what it throws instead of passing it on: the curtain must lift whatever
// the load did. What the report itself throws is handed back for the caller to pass on last.
std::exception_ptr RunReported(const std::function<void()>& load) {
    std::string error;
    try {
        if (load) load();
        return nullptr;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    try {
        Analytics::LogEvent(AnalyticsEvent::Error, {{"content", std::string("FadeGUI")},
                                                    {"type", std::string("Exception")},
                                                    {"error", error}});
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace

// ---- the overlay -------------------------------------------------------------------------------

FadeGUI* FadeGUI::CreateOverlay() {
    GameObject* root = CreateUIObject("FadeGUI", nullptr);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    CanvasScaler::AddFitting(root);
    // No raycaster: the curtain never takes a tap, so a flash does not interrupt mining.
    GameObject* curtain = CreateUIObject("Curtain", root->transform());
    RectOf(curtain)->StretchToParent();
    auto* group = curtain->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* image = curtain->AddComponent<Image>();
    image->color = Color::Black();
    image->raycastTarget = false;

    GameObject* loading = CreateUIObject("LoadingText", root->transform());
    RectTransform* rt = RectOf(loading);
    rt->sizeDelta = {480, 80};
    auto* text = loading->AddComponent<Text>();
    text->fontSize = 40;
    text->alignment = TextAlign::MiddleCenter;
    text->raycastTarget = false;
    text->color = {1, 1, 1, 0};
    loading->AddComponent<Localize>()->SetTerm(kLoadingTerm);
    loading->SetActive(false);

    auto* fade = root->AddComponent<FadeGUI>();
    if (!fade) return nullptr;
    fade->cGroup = group;
    fade->FadeImage = image;
    fade->LoadingText = rt;
    fade->canvas_ = canvas;
    fade->RefreshCurtain();
    return fade;
}

void FadeGUI::Awake() {
    if (!Instance.ClaimFirst(this)) Destroy(gameObject());
}

void FadeGUI::OnDestroy() { Instance.Release(this); }

void FadeGUI::RefreshCurtain() {
    Canvas* canvas = canvas_.get();
    if (!canvas) return;
    const RectTransform* text = LoadingText.get();
    const CanvasGroup* group = cGroup.get();
    canvas->set_enabled(m_Fading || (group && group->alpha > 0) || (text && text->gameObject()->activeSelf()));
}

// ---- the fades ---------------------------------------------------------------------------------

void FadeGUI::FadeIn(float duration) {
    if (FadeGUI* f = Instance.get()) f->_fadeInWorker(duration, std::nullopt);
}

void FadeGUI::FadeIn(float duration, engine::Color withColor) {
    if (FadeGUI* f = Instance.get()) f->_fadeInWorker(duration, withColor);
}

void FadeGUI::FadeOut(float duration) {
    if (FadeGUI* f = Instance.get()) f->_fadeOutWorker(duration);
}

void FadeGUI::FadeInWithHold(float duration, float durationToHold) {
    if (FadeGUI* f = Instance.get()) f->_fadeInWithHoldWorker(duration, durationToHold, std::nullopt);
}

void FadeGUI::FadeInWithHold(float duration, float durationToHold, engine::Color withColor) {
    if (FadeGUI* f = Instance.get()) f->_fadeInWithHoldWorker(duration, durationToHold, withColor);
}

void FadeGUI::ResetFade() {
    if (FadeGUI* f = Instance.get()) f->_resetFade();
}

void FadeGUI::CancelKeptTween() {
    if (m_TweenID) Tween::Cancel(*m_TweenID);
    m_TweenID.reset();
}

void FadeGUI::_resetFade() {
    CancelKeptTween();
    if (CanvasGroup* group = cGroup.get()) group->alpha = 0;
    if (Image* image = FadeImage.get()) image->color = Color::Black();
    RefreshCurtain();
}

int FadeGUI::TweenCurtain(float to, float duration, float delay, std::function<void()> onComplete) {
    return Tween::Alpha(cGroup->gameObject(), to, duration)
        .setEase(Ease::InCubic)
        .setDelay(delay)
        .setOnComplete(std::move(onComplete))
        .id();
}

// The end of every fade that goes down: the curtain back to transparent black.
std::function<void()> FadeGUI::EndOfFadeOut() {
    return [self = Handle<FadeGUI>(this)] {
        if (FadeGUI* f = self.get()) {
            f->m_Fading = false;
            f->_resetFade();
        }
    };
}

void FadeGUI::BeginFadeIn(float duration, std::optional<engine::Color> color, std::function<void()> onOpaque) {
    // A new fade-in starts from transparent black, not from where the last one got to.
    if (m_Fading) _resetFade();
    if (color)
        if (Image* image = FadeImage.get()) image->color = *color;
    m_Fading = true;
    RefreshCurtain();
    m_TweenID = TweenCurtain(1.0f, duration, 0.0f, std::move(onOpaque));
}

void FadeGUI::_fadeInWorker(float duration, std::optional<engine::Color> color) {
    if (!cGroup) return;
    BeginFadeIn(duration, color, [self = Handle<FadeGUI>(this)] {
        if (FadeGUI* f = self.get()) f->m_Fading = false;
    });
}

void FadeGUI::_fadeOutWorker(float duration) {
    if (!cGroup) return;
    // Alpha and colour stay: the fade-out goes down from the level reached.
    if (m_Fading) CancelKeptTween();
    m_Fading = true;
    RefreshCurtain();
    m_TweenID = TweenCurtain(0.0f, duration, 0.0f, EndOfFadeOut());
}

void FadeGUI::_fadeInWithHoldWorker(float duration, float durationToHold, std::optional<engine::Color> color) {
    if (!cGroup) return;
    BeginFadeIn(duration, color, [self = Handle<FadeGUI>(this), duration, durationToHold] {
        FadeGUI* f = self.get();
        if (f && f->cGroup) f->m_TweenID = f->TweenCurtain(0.0f, duration, durationToHold, f->EndOfFadeOut());
    });
}

// ---- loading behind the curtain ----------------------------------------------------------------

void FadeGUI::LoadWithAnimation(std::function<void()> loadNowCallback) {
    FadeGUI* f = Instance.get();
    // Without a curtain the load still happens: it is what the caller asked for.
    if (!f || !f->LoadingText) {
        if (loadNowCallback) loadNowCallback();
        return;
    }
    f->_loadWithAnimation(std::move(loadNowCallback));
}

void FadeGUI::_loadWithAnimation(std::function<void()> loadNowCallback) {
    // A curtain already moving hides nothing reliably: load now.
    if (m_Fading) {
        if (loadNowCallback) loadNowCallback();
        return;
    }
    _resetFade();
    _fadeInWorker(kLoadFadeSeconds, std::nullopt);
    GameObject* text = LoadingText->gameObject();
    text->SetActive(true);
    RefreshCurtain();
    Handle<FadeGUI> self(this);
    // Bound to the text, not kept as the fade's id: another fade cancels the curtain's tween, never
    // the load.
    Tween::Alpha(text, 1.0f, kLoadFadeSeconds).setEase(Ease::InCubic).setOnComplete([self, load = std::move(loadNowCallback)] {
        if (FadeGUI* f = self.get()) f->RunLoad(load);
    });
}

void FadeGUI::RunLoad(const std::function<void()>& loadNowCallback) {
    InputController::StartActivityIndicatorWithTimeout(kLoadIndicatorSeconds);
    Handle<FadeGUI> self(this);
    std::exception_ptr reportError = RunReported(loadNowCallback);
    // The load may have replaced the scene around the curtain.
    if (FadeGUI* f = self.get()) {
        f->_fadeOutWorker(kLoadFadeSeconds);
        if (RectTransform* rt = f->LoadingText.get())
            Tween::Alpha(rt->gameObject(), 0.0f, kLoadFadeSeconds).setOnComplete([self] {
                FadeGUI* done = self.get();
                RectTransform* text = done ? done->LoadingText.get() : nullptr;
                if (!text) return;
                text->gameObject()->SetActive(false);
                done->RefreshCurtain();
            });
    }
    InputController::StopActivityIndicator();
    if (reportError) std::rethrow_exception(reportError);
}
