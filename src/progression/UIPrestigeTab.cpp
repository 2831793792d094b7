// The prestige panel and its template.
// Sections: activation, the cost progress, the button, the prestige sequence, template.
#include "progression/UIPrestigeTab.h"

#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/TimerController.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "items/FurnaceController.h"
#include "mining/MythicalBlockController.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxeScript.h"
#include "progression/PrestigeArt.h"
#include "progression/PrestigeController.h"
#include "progression/PrestigeEffectScript.h"
#include "state/GameDataPicks.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "core/ResourceManager.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIButton.h"
#include "ui/UIPickCount.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UIBarFill.h"

using namespace engine;

namespace {

constexpr float kFlybySeconds = 2.5f;
constexpr int32_t kSilentErrors = 4;  // taps without enough picks that only sound an error
constexpr float kNoEffectWait = 2.0f;
// Least fill of the cost bar, so that a sliver shows even with hardly any picks.
constexpr double kMinBar = 0.03;

void Show(const Handle<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

void Flyby(const std::string& messageKey) {
    // Without a popup queue in the scene the message is dropped. The key is translated here, so
    // callers pass terms and not text.
    if (PopupViewController* queue = PopupViewController::Find())
        queue->ShowPopup(std::make_shared<FlybyPopup>(LocalizationManager::GetTranslation("UI_MENUS/PRESTIGE_UNAVAILABLE"),
                                                      LocalizationManager::GetTranslation(messageKey), kFlybySeconds),
                         false);
}

} // namespace

// ---- activation ----

void UIPrestigeTab::Activate() {
    UISubcanvas::Activate();
    // Must come first: the cost text and the progress below read what this refreshes.
    PrestigeController::UpdatePrestigeCost();
    std::string key;
    // CanPrestige also fills in the term of the requirement that stands in the way, which goes to
    // the label of the unavailable panel.
    const bool possible = PrestigeController::CanPrestige(key);
    Show(LowerUnavail, !possible);
    Show(LowerAvail, possible);
    if (Localize* req = ReqTextLoc.get()) req->SetTerm(key);
    ToggleConqAreas(false);

    const auto& machines = MythicalBlockController::MythicalItemDefinitions();
    const auto end = machines.find(MythicalPPSItemType::LegendaryContraptionOfTheEnd);
    // At machine level 3 the text is the base count followed by a cyan "+3". Without the machine,
    // or at level 0, the text stays as it is.
    if (end != machines.end() && end->second.playerData.Level > 0)
        if (Text* t = EnderPearlCountText.get())
            t->text = std::to_string(PrestigeController::EnderPearlsPerPrestige) + "<color=#00FFFF>+" +
                      std::to_string(end->second.playerData.Level) + "</color>";

    if (possible) {
        Show(PicksProgressRoot, true);
        Show(PicksCostCompleteRoot, false);
        if (Text* t = PickCostText.get()) t->text = PrestigeController::CurrentPrestigeCostText;
        // Clears the latch that stops UpdatePrestigeCostProgress, so each opening measures the
        // picks against the refreshed cost.
        enoughPicks = false;
        UpdatePrestigeCostProgress();
        m_Animating = true;
        // One repeating timer drives both the corner frames and the cost progress, so the bar
        // follows the picks while the panel is open.
        TimerController::AddStartTimer(kFrameTimer, 0.0f, kFrameSeconds, true, Action(this, &UIPrestigeTab::PrestigeMenuAnimations));
    } else if (m_Animating) {
        m_Animating = false;
        // The corners may still show the frame they stopped at on an earlier opening, so they go
        // back to the resting picture.
        SetFrameSprites(EndFrameEmpty);
    }
    UpdateTitle();
}

void UIPrestigeTab::Deactivate() {
    UISubcanvas::Deactivate();
    // m_Animating is left as it is: the next Activate uses it to tell whether the corners need
    // resetting.
    TimerController::StopAndUnsubscribe(kFrameTimer, Action(this, &UIPrestigeTab::PrestigeMenuAnimations));
}

void UIPrestigeTab::OnDestroy() {
    // The panel can be destroyed while still active, and the timer's action points at this tab, so
    // it must be taken off here as well.
    TimerController::StopAndUnsubscribe(kFrameTimer, Action(this, &UIPrestigeTab::PrestigeMenuAnimations));
    UISubcanvas::OnDestroy();
}

void UIPrestigeTab::ToggleConqAreas(bool setOn) {
    for (const auto& go : DisableRootsForConq) Show(go, !setOn);
    for (const auto& go : EnableRootsForConq) Show(go, setOn);
}

void UIPrestigeTab::UpdateTitle() {
    // At level 0 the title reads as designed.
    if (PrestigeController::Level < 1) return;
    // The title counts the prestige to come: at level 1 it reads 2.
    if (LocalizationParamsManager* p = PrestigeCountLocParam.get())
        p->SetParameterValue(Localizer::NUM_KEY, std::to_string(PrestigeController::Level + 1));
}

void UIPrestigeTab::SetFrameSprites(const std::string& sprite) {
    for (const auto& corner : EndFrameCorners)
        if (Image* img = corner.get()) img->sprite = sprite;
}

void UIPrestigeTab::PrestigeMenuAnimations() {
    // Runs ahead of the check below, so the progress stays current even when there are no frames
    // to animate.
    UpdatePrestigeCostProgress();
    if (!m_Animating || EndFrameAnimtions.empty()) return;
    // Wraps round at the end: with 4 frames, index 3 is followed by 0.
    m_aniFrame = (m_aniFrame + 1) % static_cast<int32_t>(EndFrameAnimtions.size());
    SetFrameSprites(EndFrameAnimtions[static_cast<size_t>(m_aniFrame)]);
}

// ---- the cost progress ----

double UIPrestigeTab::ShownFraction(double fraction) {
    // Keeps the label from reading 100% too early: 0.996 would round to 1.00 while picks are still
    // missing, so it is held at 0.99.
    if (fraction > 0.99 && fraction < 1.0) fraction = 0.99;
    // Math.Round to two decimals, halves to even.
    const double shown = legacy::RoundHalfEven(fraction * 100.0) / 100.0;
    // Never shows 0%: a fraction of 0.004 rounds to 0 and is raised to 0.01. Halves go to the even
    // side, so 0.125 becomes 0.12.
    return std::max(shown, 0.01);
}

void UIPrestigeTab::UpdatePrestigeCostProgress() {
    // Once the cost has been met the display stays full until the next Activate, even if picks are
    // spent meanwhile. OnPrestigeClick compares the picks afresh, so this latch does not decide
    // whether a prestige may go ahead.
    if (enoughPicks) return;
    const double cost = PrestigeController::CurrentPrestigeCost;
    // A cost of 0 is met by having no picks at all, so it ends here and does not reach the
    // division below.
    if (GameData::currentPicks >= cost) {
        enoughPicks = true;
        Show(PickCostPercentRoot, false);
        if (UIBarFill* bar = PickCostBar.get()) bar->SetBarFillPercent(1.0f);
        if (CanvasGroup* overlay = PrestigeButtonOverlay.get()) overlay->alpha = 0;
        return;
    }
    const double f = GameData::currentPicks / cost;
    // The bar takes the exact fraction with its own floor, while the label takes the rounded one:
    // at 0.004 the bar fills 3% and the label reads 1%.
    if (UIBarFill* bar = PickCostBar.get()) bar->SetBarFillPercent(static_cast<float>(std::max(kMinBar, f)));
    const double shown = ShownFraction(f);
    // The timer comes here on each tick, so the text is formatted again only when the shown
    // percentage changes.
    if (shown != picksPercentDub) {
        picksPercentDub = shown;
        if (Text* t = PickCostPercent.get()) t->text = text::FormatNumber(shown, "#0%");
    }
    Show(PickCostPercentRoot, true);
    // Darkens the button without disabling it: the tap still reaches OnPrestigeClick, which
    // answers it with an error.
    if (CanvasGroup* overlay = PrestigeButtonOverlay.get()) overlay->alpha = 1;
}

// ---- the button ----

void UIPrestigeTab::OnPrestigeClick() {
    std::string key;
    // Asked again at the tap, since the answer Activate got may be out of date. If a requirement
    // now fails, the player is told which one and the menus close.
    if (!PrestigeController::CanPrestige(key)) {
        Flyby(key);
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
        return;
    }
    if (GameData::currentPicks >= PrestigeController::CurrentPrestigeCost) {
        ShowPrestigeConfirm();
        return;
    }
    // Taps one to four only sound the error and raise the count to 4. The fifth finds 4, shows the
    // message instead and starts the count over.
    if (errorCount >= kSilentErrors) {
        errorCount = 0;
        Flyby("UI_MENUS/PRESTIGE_REQUIREMENTS_PICKCOST");
        return;
    }
    ++errorCount;
    AudioManager::Play(ResourceManager::AudioLabel::GenericError);
}

void UIPrestigeTab::ShowPrestigeConfirm() {
    const std::string cost = "<color=" + ResourceManager::skillOrangeHex + ">" +
                             UIPickCount::CreateShortPicksString(PrestigeController::CurrentPrestigeCost) + "</color>";
    // The popup may outlive the tab, so its callback holds a handle and does nothing if the tab is
    // gone by the time of the answer.
    Handle<UIPrestigeTab> self(this);
    UISimplePopup::CreatePopup_TwoButton(
        "UI_POPUP/PRESTIGE_READY_TITLE", "UI_POPUP/PRESTIGE_READY_BODY", false,
        [self] {
            if (UIPrestigeTab* tab = self.get()) tab->PrestigeConfirmed();
        },
        nullptr, "", "", false, false, Localizer::NUM_KEY, cost);
}

// ---- the prestige sequence ----

void UIPrestigeTab::PrestigeConfirmed() {
    if (PickaxeController::ActivePickaxe != Pickaxe::Endstone)
        PickaxeGO_Controller::setActivePickaxe(Pickaxe::Endstone, false, false, false);
    FurnaceController::CancelOps();
    UIScreenManager* screens = UIScreenManager::Instance.get();
    // Blocks clicks for the whole sequence. The block is lifted in PrestigeAnimationsComplete
    // alone, so each route from here must end there or the game stays blocked.
    if (screens) screens->RegisterClickBlockSource(kClickBlockSource);
    if (UITriggerButton* map = mapButton.get()) map->TriggerInvoke();
    if (screens) screens->BackToRoot();
    // The menus are closed by now, so the remaining steps are static functions that need no tab.
    // The spin calls the next step when it is done.
    if (PickaxeScript* pick = PickaxeScript::Instance.get()) pick->PrestigeSpin(&UIPrestigeTab::PickaxeAnimationComplete);
    else
        PickaxeAnimationComplete();  // no pickaxe model in this scene: straight on to the portal
}

void UIPrestigeTab::PickaxeAnimationComplete() {
    auto tmpl = Resources::Load<Template>(PrestigeEffectScript::kTemplatePath);
    GameObject* copy = tmpl ? Object::Instantiate(*tmpl) : nullptr;
    // Covers both a template that did not load and a copy without the script. When the portal is
    // there, its callback carries the sequence on and nothing more is done here.
    if (PrestigeEffectScript* fx = copy ? copy->GetComponent<PrestigeEffectScript>() : nullptr) {
        fx->callback = &UIPrestigeTab::PrestigeAnimationsComplete;
        return;
    }
    // Without the portal the reset still comes, on the screen manager's clock (it outlives menus).
    UIScreenManager* screens = UIScreenManager::Instance.get();
    // With no screen manager there is nothing to hang the wait on, so the reset comes at once.
    if (!screens) {
        PrestigeAnimationsComplete();
        return;
    }
    // The tween serves as a plain timer of kNoEffectWait seconds, and its running value goes
    // unused.
    Tween::Value(screens->gameObject(), 0.0f, 1.0f, kNoEffectWait).setOnComplete([] { PrestigeAnimationsComplete(); });
}

void UIPrestigeTab::PrestigeAnimationsComplete() {
    // The reset is done before clicks are let through again, so no tap lands between the two.
    PrestigeController::ExecutePrestige();
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kClickBlockSource);
}

// ---- template ----

namespace {

constexpr Color kPrestigeTabPanel{0.12f, 0.1f, 0.18f, 0.95f};
constexpr Color kBarMid{0.55f, 0.35f, 0.9f, 1};
constexpr Color kBarFull{0.35f, 0.95f, 0.55f, 1};

GameObject* LabelPrestigeTab(Transform* parent, const char* name, const std::string& term, int size, Vector2 at, Vector2 box) {
    GameObject* go = ScreenTemplates::Label(parent, name, term, size);
    ScreenTemplates::Place(go, {0.5f, 0.5f}, at, box);
    return go;
}

} // namespace

GameObject* UIPrestigeTab::BuildPanel(Transform* body, GameObject* mapTab) {
    GameObject* panel = ScreenTemplates::Panel(body, "PrestigeTab", 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    auto* tab = panel->AddComponent<UIPrestigeTab>();
    Transform* t = panel->transform();

    LocalizationParamsManager* params = nullptr;
    GameObject* title = ScreenTemplates::ParamLabel(t, "Title", "UI_MENUS/PRESTIGE_TITLE", 30, &params);
    ScreenTemplates::Place(title, {0.5f, 1}, {0, -40}, {480, 50});
    // Stands for level 0, where UpdateTitle leaves the title alone: the first prestige is number
    // 1.
    params->SetParameterValue(Localizer::NUM_KEY, "1", false);
    tab->PrestigeCountLocParam = params;

    // The frame: four corners that animate while a prestige is possible.
    const Vector2 corners[] = {{-200, 160}, {200, 160}, {-200, -20}, {200, -20}};
    for (int i = 0; i < 4; ++i) {
        GameObject* c = ScreenTemplates::Panel(t, "EndFrameCorner" + std::to_string(i), corners[i].x, corners[i].y, 56, 56);
        auto* img = c->GetComponent<Image>();
        img->sprite = PrestigeArt::FramePath(0);
        img->raycastTarget = false;
        tab->EndFrameCorners.emplace_back(img);
    }
    // Picture 0 is the resting frame. The animation list holds pictures 1 to kFrames, so its index
    // 0 is picture 1 and the resting one is not part of the loop.
    tab->EndFrameEmpty = PrestigeArt::FramePath(0);
    for (int i = 1; i <= PrestigeArt::kFrames; ++i) tab->EndFrameAnimtions.push_back(PrestigeArt::FramePath(i));

    GameObject* reward = LabelPrestigeTab(t, "RewardTitle", "UI_MENUS/PRESTIGE_REWARD", 22, {0, 120}, {340, 36});
    (void)reward;
    GameObject* pearls = LabelPrestigeTab(t, "EnderPearlCount", "", 30, {0, 80}, {340, 44});
    // The base count, which Activate replaces when the machine adds to it.
    pearls->GetComponent<Text>()->text = std::to_string(PrestigeController::EnderPearlsPerPrestige);
    tab->EnderPearlCountText = pearls->GetComponent<Text>();
    LabelPrestigeTab(t, "ResetNote", "UI_MENUS/PRESTIGE_RESET_NOTE", 16, {0, 26}, {440, 64});
    UIHiddenEggBundle::Create(t, "HiddenEgg", Struts::EasterEggUILocations::Prestige, {0.5f, 0.5f}, {205, 80}, {26, 34});

    // Not possible: the first requirement not met.
    GameObject* unavail = ScreenTemplates::Panel(t, "LowerUnavail", 0, -140, 460, 150);
    unavail->GetComponent<Image>()->color = kPrestigeTabPanel;
    LabelPrestigeTab(unavail->transform(), "ReqTitle", "UI_MENUS/PRESTIGE_REQUIREMENTS", 22, {0, 45}, {420, 36});
    // Made without a term, because Activate sets the one CanPrestige names.
    GameObject* req = LabelPrestigeTab(unavail->transform(), "ReqText", "", 20, {0, -15}, {420, 70});
    tab->ReqTextLoc = req->GetComponent<Localize>();
    tab->LowerUnavail = unavail;

    // Possible: the picks still missing, and the button.
    GameObject* avail = ScreenTemplates::Panel(t, "LowerAvail", 0, -140, 460, 220, false);
    tab->LowerAvail = avail;
    GameObject* progress = CreateUIObject("PicksProgress", avail->transform());
    ScreenTemplates::Place(progress, {0.5f, 0.5f}, {0, 60}, {440, 90});
    tab->PicksProgressRoot = progress;
    LabelPrestigeTab(progress->transform(), "CostTitle", "UI_MENUS/PRESTIGE_COST", 20, {0, 30}, {420, 30});
    GameObject* cost = LabelPrestigeTab(progress->transform(), "PickCost", "", 22, {0, 0}, {420, 30});
    tab->PickCostText = cost->GetComponent<Text>();
    GameObject* track = ScreenTemplates::Panel(progress->transform(), "PickCostBar", 0, -32, 400, 22);
    track->GetComponent<Image>()->color = {0.2f, 0.2f, 0.25f, 1};
    tab->PickCostBar = UIBarFill::Create(track->transform(), kBarMid, kBarFull);
    // A root of its own inside the track, so the percentage can be hidden once the cost is met
    // while the full bar stays.
    GameObject* percent = CreateUIObject("PickCostPercentRoot", track->transform());
    ScreenTemplates::Place(percent, {0.5f, 0.5f}, {0, 0}, {400, 22});
    GameObject* pct = LabelPrestigeTab(percent->transform(), "PickCostPercent", "", 16, {0, 0}, {400, 22});
    tab->PickCostPercent = pct->GetComponent<Text>();
    tab->PickCostPercentRoot = percent;
    GameObject* complete = LabelPrestigeTab(avail->transform(), "PicksCostComplete", "UI_MENUS/PRESTIGE_READY", 22, {0, 60}, {420, 40});
    complete->SetActive(false);
    tab->PicksCostCompleteRoot = complete;

    GameObject* button = ScreenTemplates::ButtonWithLabel(avail->transform(), "PrestigeButton", "UI_MENUS/PRESTIGE_BUTTON", 0, -50, 260, 70);
    button->GetComponent<Image>()->color = {0.45f, 0.2f, 0.75f, 1};
    button->GetComponent<Button>()->onClick.Add(Action(tab, &UIPrestigeTab::OnPrestigeClick));
    GameObject* overlay = ScreenTemplates::Panel(button->transform(), "Overlay", 0, 0, 260, 70);
    overlay->GetComponent<Image>()->color = {0, 0, 0, 0.55f};
    // The overlay covers the whole button, so it must let taps through for the error sound and
    // message to work.
    overlay->GetComponent<Image>()->raycastTarget = false;
    auto* group = overlay->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    // The progress code switches this group between alpha 0 and 1. The image's own 0.55 sets how
    // dark the button gets at 1.
    tab->PrestigeButtonOverlay = group;
    avail->SetActive(false);

    // Without a map tab mapButton stays empty, and PrestigeConfirmed skips that press and goes on.
    if (mapTab) {
        auto* trigger = panel->AddComponent<UITriggerButton>();
        trigger->TriggerButton = mapTab->GetComponent<Button>();
        tab->mapButton = trigger;
    }
    return panel;
}
