/*
 * Shows a short banner for biome and time-of-day changes. Both handlers fill in the texts and end
 * in SlideInAndPlanOut, which restarts two coroutines: one brings the banner in at the end of the
 * frame, the other takes it out after a pause. Create builds the objects in code and wires the
 * handles before the component wakes.
 */
#include "mining/UIBiomeIntro.h"

#include "core/Localizer.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GUIextensions.h"
#include "ui/IconArt.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

void UIBiomeIntro::Awake() {
    // Keeps the banner invisible until the first event, since Start only subscribes and parks it.
    if (rootCanvasGroup) rootCanvasGroup->alpha = 0;
}

void UIBiomeIntro::Start() {
    BiomeController::BiomeChange.Remove({this, &UIBiomeIntro::OnBiomeChange});
    BiomeController::BiomeChange.Add({this, &UIBiomeIntro::OnBiomeChange});
    BiomeController::DayNightChange.Remove({this, &UIBiomeIntro::OnDayNightChange});
    BiomeController::DayNightChange.Add({this, &UIBiomeIntro::OnDayNightChange});
    GUIextensions::ScreenLandscapeSwap.Remove({this, &UIBiomeIntro::OnLandscapeSwap});
    GUIextensions::ScreenLandscapeSwap.Add({this, &UIBiomeIntro::OnLandscapeSwap});
    // The parked place is animDist above the anchor, where each slide in begins.
    if (targetTransform) targetTransform->anchoredPosition = {0, animDist};
    if (subtitleCanvasGroup) subtitleCanvasGroup->alpha = 0;
}

void UIBiomeIntro::OnDestroy() {
    BiomeController::BiomeChange.Remove({this, &UIBiomeIntro::OnBiomeChange});
    BiomeController::DayNightChange.Remove({this, &UIBiomeIntro::OnDayNightChange});
    GUIextensions::ScreenLandscapeSwap.Remove({this, &UIBiomeIntro::OnLandscapeSwap});
}

void UIBiomeIntro::OnBiomeChange() {
    const Biome& biome = BiomeController::CurrentBiome();
    if (targetText) targetText->SetTerm(Localizer::GetTermKey(biome.biomeLocation).value_or(""));
    if (subtitleCanvasGroup) subtitleCanvasGroup->alpha = biome.isDayNightEnabled ? 1.0f : 0.0f;
    if (biome.isDayNightEnabled) {
        // OnDayNightChange starts the slide itself, so returning here avoids starting it twice for
        // one change.
        OnDayNightChange();
        return;
    }
    SlideInAndPlanOut();
}

void UIBiomeIntro::OnDayNightChange() {
    const Biome& biome = BiomeController::CurrentBiome();
    if (!biome.isDayNightEnabled) return;
    // Set here too, because a turn of the day arrives without a biome change before it.
    if (targetText) targetText->SetTerm(Localizer::GetTermKey(biome.biomeLocation).value_or(""));
    for (const TwilightData& d : twilightData) {
        // The first entry for the current time wins; if none matches, the earlier icon and text
        // stay.
        if (d.timeOfDay != BiomeController::CurrentTimeOfDay()) continue;
        for (const auto& image : subtitleImages)
            if (image) image->sprite = d.iconSprite;
        if (subtitleText) subtitleText->SetTerm(d.subtitleKey);
        break;
    }
    if (subtitleCanvasGroup) subtitleCanvasGroup->alpha = 1;
    SlideInAndPlanOut();
}

void UIBiomeIntro::OnLandscapeSwap() {
    if (!targetTransform) return;
    // The banner is stretched over its anchor, so a zero sizeDelta means exactly the anchor's
    // size.
    targetTransform->sizeDelta = {0, 0};
    targetTransform->anchoredPosition = {0, animDist};
}

void UIBiomeIntro::SlideInAndPlanOut() {
    // Stopping both routines lets a new trigger extend the stay. With the defaults the slide out
    // is due after 0.5 + 1.5 = 2 s; a trigger at 1.5 s moves it to 3.5 s. On the first call both
    // ids are still 0, which StopCoroutine has to accept.
    StopCoroutine(m_tweenRoutine);
    m_tweenRoutine = StartCoroutine(SlideInAtEndOfFrame());
    StopCoroutine(m_waitTweenOut);
    m_waitTweenOut = StartCoroutine(SlideOutLater());
}

Routine UIBiomeIntro::SlideInAtEndOfFrame() {
    // Several triggers in one frame give a single slide, as each stops the routine still waiting
    // here.
    co_await WaitForEndOfFrame{};
    if (targetTransform) {
        // Back to the start, so a banner already on show slides in anew: from y = 20 to -20 by
        // default.
        targetTransform->anchoredPosition = {0, animDist};
        targetTransform->sizeDelta = {0, 0};
    }
    Slide(-animDist, 1);
}

Routine UIBiomeIntro::SlideOutLater() {
    co_await WaitForSeconds{animTime + stallTime};
    Slide(animDist, 0);
}

void UIBiomeIntro::Slide(float toY, float toAlpha) {
    if (targetTransform) Tween::Move(targetTransform->gameObject(), {0, toY, 0}, animTime).setEase(Ease::OutExpo);
    // The fade takes a quarter of the move, 0.125 s against 0.5 s, so on the way out the banner
    // has vanished well before it stops moving.
    if (rootCanvasGroup) Tween::Alpha(rootCanvasGroup->gameObject(), toAlpha, animTime * 0.25f);
}

// ---- the banner of the main scene ----

UIBiomeIntro* UIBiomeIntro::Create() {
    GameObject* root = CreateUIObject("BiomeIntro", nullptr);
    // Inactive while it is built, so that Awake and Start run only after the handles below are
    // set; otherwise their null checks would skip the setup.
    root->SetActive(false);
    root->AddComponent<Canvas>()->sortingOrder = 5;  // over the mining view and the HUD, under the screens' popups
    CanvasScaler::AddFitting(root);
    auto* group = root->AddComponent<CanvasGroup>();
    // Taps go through the banner to whatever lies under it.
    group->blocksRaycasts = false;
    group->alpha = 0;
    // The anchor holds the place on the screen and the banner inside it moves, so the slides work
    // with small offsets around 0.
    GameObject* anchor = CreateUIObject("Anchor", root->transform());
    ScreenTemplates::Place(anchor, {0.5f, 1}, {0, -230}, {420, 90});
    GameObject* banner = ScreenTemplates::Panel(anchor->transform(), "Banner", 0, 0, 0, 0);
    RectOf(banner)->StretchToParent();
    banner->GetComponent<Image>()->color = {0.05f, 0.06f, 0.1f, 0.8f};
    GameObject* title = ScreenTemplates::Label(banner->transform(), "Title", "", 34);
    RectOf(title)->SetAnchors({0, 0.4f}, {1, 1});
    ScreenTemplates::FitToOneLine(title, 12);
    GameObject* subtitle = CreateUIObject("Subtitle", banner->transform());
    RectOf(subtitle)->StretchToParent();
    RectOf(subtitle)->SetAnchors({0, 0}, {1, 0.45f});
    auto* subtitleGroup = subtitle->AddComponent<CanvasGroup>();
    GameObject* subtitleLabel = ScreenTemplates::Label(subtitle->transform(), "Text", "", 20);
    GameObject* icon = ScreenTemplates::Panel(subtitle->transform(), "Icon", -150, 0, 28, 28);

    auto* intro = root->AddComponent<UIBiomeIntro>();
    intro->rootCanvasGroup = group;
    intro->targetTransform = RectOf(banner);
    intro->targetText = title->GetComponent<Localize>();
    intro->subtitleText = subtitleLabel->GetComponent<Localize>();
    intro->subtitleCanvasGroup = subtitleGroup;
    intro->subtitleImages.emplace_back(icon->GetComponent<Image>());
    using engine::art::Pictogram;
    // Each time of day needs an entry here, or OnDayNightChange leaves the previous subtitle
    // standing.
    intro->twilightData = {{TimeOfDay::Day, IconArt::IconPath(Pictogram::Sun), "UI_MAIN/BIOME_DAY"},
                           {TimeOfDay::Night, IconArt::IconPath(Pictogram::Moon), "UI_MAIN/BIOME_NIGHT"}};
    root->SetActive(true);
    return intro;
}
