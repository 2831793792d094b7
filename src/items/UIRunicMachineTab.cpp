/*
 * Runs a television that pays runic for watching a video, within a daily limit. A press on the
 * screen checks the limit, then the ad, then the network; a ready ad is shown after a short delay
 * behind a click block, and its success leads through AdCleanup to RunicReward, which pays, counts
 * and redraws. The count and its day live in GameData, and RefreshView resets them when the day
 * has changed. The fairy's animator runs alongside: the end of her kick pops whichever eyes the
 * press has left on the screen. BuildTab creates and wires all of this in code.
 */
#include "items/UIRunicMachineTab.h"

#include <algorithm>
#include <string>

#include "engine/Animator.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/LegacyArithmetic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fx/AnimationHelper.h"
#include "items/RunicDust.h"
#include "items/RunicMachineArt.h"
#include "items/UIRunicRewardAnimation.h"
#include "mining/BiomeController.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "progression/PrestigeController.h"
#include "services/PluginController.h"
#include "state/GameBalance.h"
#include "state/GameDataStore.h"
#include "store/IAPController.h"
#include "store/OfferwallInfoPopup.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;

namespace {

// The fairy's animator parameters, which the animation data must have.
constexpr const char* kResetMovement = "ResetMovement";
constexpr const char* kStartMenuIntro = "StartMenuIntro";
constexpr const char* kKickPlay = "KickPlay";
constexpr const char* kTickle = "Tickle";

// UTC, so the daily count turns over at midnight UTC and not at the player's local midnight.
int TodayOfYear() { return Clock::UtcNow().DayOfYear(); }

// Asked at the moment of payment, so a subscription that starts or ends during the video decides
// the amount.
int32_t RewardPerView() {
    const GameBalance& b = *GameBalance::gameBalance;
    return IAPController::IsSubscribed() ? b.RunicMachineRewardElite : b.RunicMachineReward;
}

} // namespace

// ---- state ----

bool UIRunicMachineTab::CheckForRunicMachineEnabled() {
    // Either condition is enough: at biome 0, a prestige level of 1 still enables the machine.
    return static_cast<int32_t>(BiomeController::TopBiomeUnlocked()) > 0 || PrestigeController::Level > 0;
}

bool UIRunicMachineTab::IsMachineAvailable() {
    // The count rises by the reward, so it can step over the limit. With a limit of 10 and a
    // reward of 5, a count of 9 still allows a view, which takes it to 14.
    return GameData::runicMachineWatchCount < GameBalance::gameBalance->RunicMachineWatchLimit;
}

void UIRunicMachineTab::FitStage() {
    RectTransform* st = stage.get();
    if (!st) return;
    const Rect room = RectOf(gameObject())->rect();
    // A room of 1000 by 700 is wide, since 700 * 1.4 is 980; one of 900 by 700 is not.
    const bool wide = room.width > room.height * 1.4f;
    const Vector2 size = wide ? kWideStageSize : kStageSize;
    st->sizeDelta = size;
    // Wide: the machine on the left (its content stands high in its group), the counts on the right.
    const Vector2 places[2] = {wide ? Vector2{-213, -132} : Vector2{0, 0}, wide ? Vector2{230, 170} : Vector2{0, 0}};
    // Index 0 is the machine and 1 the counts, the order in which BuildTab fills stageGroups.
    for (size_t i = 0; i < stageGroups.size(); ++i)
        if (RectTransform* g = stageGroups[i].get()) g->anchoredPosition = places[i];
    // The 1 in the minimum means the stage shrinks but never grows. A stage 600 wide in a room 450
    // wide gets 0.75, unless the height asks for less.
    const float scale = std::min({1.0f, room.width / size.x, room.height / size.y});
    // A panel without a size gives 0, which would collapse the stage, so the previous scale stays.
    if (scale > 0) st->localScale = {scale, scale, 1};
}

void UIRunicMachineTab::OnRescale() {
    // A rescale while the tab is not activated can be ignored, because Activate fits the stage
    // again.
    if (isActivated()) FitStage();
}

void UIRunicMachineTab::Activate() {
    UISubcanvas::Activate();
    FitStage();
    GUIextensions::ScreenRescaled.Remove(Action(this, &UIRunicMachineTab::OnRescale));
    GUIextensions::ScreenRescaled.Add(Action(this, &UIRunicMachineTab::OnRescale));
    // This lights the screen, and RefreshView then dims it if the day's allowance is spent. In the
    // other order a spent machine would look lit.
    SetTV_playbutton();
    RefreshView();
    if (Animator* fairy = runicFairyAnimator.get()) {
        // Deactivate sets this trigger; one still pending would otherwise fire over the intro.
        fairy->ResetTrigger(kResetMovement);
        fairy->SetBool(kStartMenuIntro, true);
    }
}

void UIRunicMachineTab::Deactivate() {
    UISubcanvas::Deactivate();
    GUIextensions::ScreenRescaled.Remove(Action(this, &UIRunicMachineTab::OnRescale));
    if (Animator* fairy = runicFairyAnimator.get()) {
        fairy->SetBool(kStartMenuIntro, false);
        fairy->SetTrigger(kResetMovement);
    }
}

void UIRunicMachineTab::RefreshView() {
    const int today = TodayOfYear();
    // Only the day of the year is compared: a return on the same day a year later keeps the count.
    if (GameData::runicMachineWatchCount > 0 && GameData::runicMachineLastDay != today) {
        // A count of 0 leaves the stored day as it is, which does no harm: RunicReward stamps the
        // day before a new count is judged.
        GameData::runicMachineLastDay = today;
        GameData::runicMachineWatchCount = 0;
    }
    const GameBalance& b = *GameBalance::gameBalance;
    // The count can exceed the limit: 14 against 10 would give -4, shown as 0.
    const int32_t remaining = std::max(0, b.RunicMachineWatchLimit - GameData::runicMachineWatchCount);
    if (LocalizationParamsManager* p = RunicRemainingLocParams.get()) p->SetParameterValue("NUM", std::to_string(remaining));
    // The share still left, so the bar empties with use: 15 of 20 fills 0.75. A limit of 0 or less
    // gives an empty bar instead of a division by zero.
    if (Image* bar = runicRemainingFillBar.get())
        bar->fillAmount = b.RunicMachineWatchLimit > 0
                              ? static_cast<float>(remaining) / static_cast<float>(b.RunicMachineWatchLimit)
                              : 0.0f;
    if (CanvasGroup* group = runicRemainingBarCG.get()) group->alpha = remaining >= 1 ? 1.0f : 0.0f;

    const bool elite = IAPController::IsSubscribed();
    if (Text* t = RunicRewardCountTxt.get()) {
        t->text = std::to_string(elite ? b.RunicMachineRewardElite : b.RunicMachineReward);
        if (elite) t->color = GUIUtil::hexToColor(kEliteColor);
    }
    if (GameObject* face = eliteFace.get()) face->SetActive(elite);

    // Only the screen's colour follows the allowance here; the eyes stay as the last press or
    // Activate left them.
    if (Image* tv = RunicTV.get()) tv->color = IsMachineAvailable() ? litRunicTV : unlitRunicTV;
    const bool offerwall = PluginController::IsOfferwallEnabled();
    if (GameObject* button = OfferwallButton.get()) button->SetActive(offerwall);
    // The reset line and the separator exclude each other. With views left and the offerwall on,
    // the separator shows; once the views run out, or without an offerwall, the reset line takes
    // its place.
    const bool resetShown = remaining < 1 || !offerwall;
    if (Text* t = resetDailyTxt.get()) t->set_enabled(resetShown);
    if (Image* sep = resetSeperatorImg.get()) sep->set_enabled(!resetShown);
}

// ---- the television ----

void UIRunicMachineTab::AdButtonClicked() {
    if (Animator* fairy = runicFairyAnimator.get()) fairy->Play(kKickPlay);  // no cross-fade in the stand-in animator
    if (Button* button = AdViewButton.get()) {
        // Paused whatever the press leads to, so quick repeated presses cannot start several
        // delayed ads or popups.
        button->interactable = false;
        StartCoroutine(EnableButtonAfter(kButtonPauseSeconds));
    }
    // Tested before any ad is asked for, so a spent machine answers with dead eyes and a delayed
    // popup even if a video is ready.
    if (!IsMachineAvailable()) {
        StartCoroutine(ErrorPopupAfter(kErrorPopupDelaySeconds));
        SetTV_deadeyes();
        return;
    }
    if (AdsController::IsAdReady(AdsController::AdPlacements::RunicMachine)) {
        // Blocks clicks from now on, since the ad opens only after a delay and the player could
        // otherwise leave or press something else meanwhile.
        if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->RegisterClickBlockSource(kClickBlockSource);
        // On before the ad is shown, so that its outcome finds a listener and the click block can
        // be lifted.
        SubscribeAdHandlers(true);
        StartCoroutine(ShowAdAfter(kAdDelaySeconds));
    } else if (!platform::Service<platform::Reachability>::Get().IsReachable()) {
        SetTV_network();
    } else {
        SetTV_deadeyes();
    }
}

void UIRunicMachineTab::ShowOfferwall() { PluginController::ShowOfferwall(); }

void UIRunicMachineTab::ShowOfferwallInfo() { OfferwallInfoPopup::Show(); }

Routine UIRunicMachineTab::EnableButtonAfter(float seconds) {
    // The button is fetched after the wait, as it may be gone by then.
    co_await WaitForSeconds{seconds};
    if (Button* button = AdViewButton.get()) button->interactable = true;
}

Routine UIRunicMachineTab::ShowAdAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    AdsController::ShowAdForPlacement(AdsController::AdPlacements::RunicMachine);
}

Routine UIRunicMachineTab::ErrorPopupAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    UISimplePopup::CreatePopup("UI_POPUP/RMACHINE_ERROR_TITLE", "UI_POPUP/RMACHINE_ERROR_MSG", true);
}

// ---- the video ----

void UIRunicMachineTab::SubscribeAdHandlers(bool on) {
    // Removed first, so that each is on once however often the television is pressed.
    AdsController::Listen(on, Delegate<void(AdsController::AdPlacements)>(this, &UIRunicMachineTab::OnAdSuccess),
                          Action(this, &UIRunicMachineTab::KillClickBlock), Action(this, &UIRunicMachineTab::AdCleanup));
}

void UIRunicMachineTab::OnAdSuccess(AdsController::AdPlacements placement) {
    // The success event carries a placement, so a video watched for another one must not pay here.
    if (placement != AdsController::AdPlacements::RunicMachine) return;
    // Before the reward, so that a second success report finds no handler and cannot pay twice,
    // and the reward screen does not open under the click block.
    AdCleanup();
    RunicReward();
}

void UIRunicMachineTab::AdCleanup() {
    SubscribeAdHandlers(false);
    KillClickBlock();
}

void UIRunicMachineTab::KillClickBlock() {
    // Lifts the block and leaves the handlers on, so a success reported afterwards still pays.
    // AdCleanup is the one that ends both.
    if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->UnregisterClickBlockSource(kClickBlockSource);
}

void UIRunicMachineTab::RunicReward() {
    // Read once, so the award, the number on the reward screen and the daily count agree.
    const int32_t amount = RewardPerView();
    RunicDust::Award(amount, RunicDust::RunicRewardOrigins::RunicMachine);
    if (UIScreenManager* manager = UIScreenManager::Instance.get()) {
        manager->Show(UIRunicRewardAnimation::PrefabScreenName);
        if (auto* reward = manager->GetScreenComponent<UIRunicRewardAnimation>()) reward->SetRunicCount(amount);
    }
    // Must come before RefreshView, which would take the new count for an earlier day's and reset
    // it to 0.
    GameData::runicMachineLastDay = TodayOfYear();
    // The count is of runic earned, not of views: a subscriber's view counts five.
    GameData::runicMachineWatchCount = legacy::SaturateToInt32(int64_t{GameData::runicMachineWatchCount} + amount);
    RefreshView();
}

void UIRunicMachineTab::OnDestroy() {
    // The handlers point at this object and would be called on a destroyed tab if an ad ended
    // later.
    SubscribeAdHandlers(false);
    GUIextensions::ScreenRescaled.Remove(Action(this, &UIRunicMachineTab::OnRescale));
    UISubcanvas::OnDestroy();
}

// ---- the eyes and the fairy ----

void UIRunicMachineTab::ShowEyes(GameObject* shown, bool lit) {
    // Compared by pointer, so at most one set of eyes stays on; a null argument switches off all
    // that exist.
    for (GameObject* eyes : {tvEyesPlay.get(), tvEyesDead.get(), tvEyesNetwork.get()})
        if (eyes) eyes->SetActive(eyes == shown);
    if (Image* tv = RunicTV.get()) tv->color = lit ? litRunicTV : unlitRunicTV;
}

void UIRunicMachineTab::SetTV_playbutton() { ShowEyes(tvEyesPlay.get(), true); }
void UIRunicMachineTab::SetTV_deadeyes() { ShowEyes(tvEyesDead.get(), false); }
void UIRunicMachineTab::SetTV_network() { ShowEyes(tvEyesNetwork.get(), false); }

void UIRunicMachineTab::KickImpactAni() {
    auto pop = [](UIPopColorAnimation* p) {
        if (p) p->DoAnimation();
    };
    // The kick ends after AdButtonClicked has chosen the eyes, so the active set already tells the
    // outcome of the press.
    if (tvEyesPlay && tvEyesPlay->activeSelf()) {
        pop(tvEyesPlayAni.get());
    } else if (tvEyesDead && tvEyesDead->activeSelf()) {
        pop(tvEyesDeadAni.get());
        // Dead eyes also stand for an ad that is not ready; the remaining count is stressed only
        // when it is the reason.
        if (!IsMachineAvailable()) pop(ViewsRemainingAni.get());
    } else if (tvEyesNetwork && tvEyesNetwork->activeSelf()) {
        pop(tvEyesNetworkAni.get());
    }
}

void UIRunicMachineTab::Tickle() {
    // Taps during the pause are dropped, so only one TickleReset runs at a time.
    if (!readyForTickle) return;
    if (AnimationHelper* helper = runicFairyAnimHelper.get()) helper->OnAnimationEvent(0);
    if (Animator* fairy = runicFairyAnimator.get()) fairy->SetTrigger(kTickle);
    readyForTickle = false;
    StartCoroutine(TickleReset());
}

Routine UIRunicMachineTab::TickleReset() {
    for (int i = 0; i < kTickleFrames; ++i) co_await WaitForEndOfFrame{};
    // Clears a trigger the animator has not used by now, so that it does not fire late, long after
    // the tap.
    if (Animator* fairy = runicFairyAnimator.get()) fairy->ResetTrigger(kTickle);
    readyForTickle = true;
}

// ---- the template ----

namespace {

constexpr Color kTvBody{0.36f, 0.22f, 0.42f, 1};
constexpr Color kTvScreen{0.45f, 0.9f, 0.85f, 1};

// Hands the glyph's pop animation back through the last parameter: ShowEyes switches the returned
// object, KickImpactAni plays the animation.
GameObject* Glyph(Transform* parent, const std::string& name, const std::string& text, int size, Color color,
                  Handle<UIPopColorAnimation>& pop) {
    GameObject* go = ScreenTemplates::Label(parent, name, "", size);
    auto* t = go->GetComponent<Text>();
    t->text = text;
    t->color = color;
    pop = go->AddComponent<UIPopColorAnimation>();
    return go;
}

} // namespace

GameObject* UIRunicMachineTab::BuildTab(Transform* parent) {
    GameObject* panel = ScreenTemplates::Panel(parent, "RunicMachineTab", 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    panel->SetActive(false);  // wakes once wired
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    auto* tab = panel->AddComponent<UIRunicMachineTab>();
    // Everything stands on a stage, scaled down to fit its panel: the title and the television
    // over the machine's counts in a tall panel, beside them in a wide one.
    GameObject* stage = ScreenTemplates::Panel(panel->transform(), "Stage", 0, 0, kStageSize.x, kStageSize.y, false);
    tab->stage = RectOf(stage);
    // Both groups cover the whole stage and lie exactly over each other; FitStage moves them apart
    // in a wide room.
    GameObject* leftGroup = ScreenTemplates::Panel(stage->transform(), "Machine", 0, 0, kStageSize.x, kStageSize.y, false);
    GameObject* rightGroup = ScreenTemplates::Panel(stage->transform(), "Counts", 0, 0, kStageSize.x, kStageSize.y, false);
    tab->stageGroups = {RectOf(leftGroup), RectOf(rightGroup)};
    Transform* l = leftGroup->transform();
    Transform* p = rightGroup->transform();

    GameObject* title = ScreenTemplates::Label(l, "Title", "UI_MENUS/RMACHINE_TITLE", 32);
    ScreenTemplates::Place(title, {0.5f, 1}, {0, -36}, {440, 50});

    // The television: its screen is the button.
    GameObject* body = ScreenTemplates::Panel(l, "TV", 40, 90, 300, 230);
    body->GetComponent<Image>()->color = kTvBody;
    GameObject* screen = ScreenTemplates::Panel(body->transform(), "Screen", 0, 6, 256, 176);
    tab->RunicTV = screen->GetComponent<Image>();
    tab->litRunicTV = kTvScreen;
    tab->AdViewButton = screen->AddComponent<Button>();
    tab->AdViewButton->onClick.Add(Action(tab, &UIRunicMachineTab::AdButtonClicked));
    tab->tvEyesPlay = Glyph(screen->transform(), "EyesPlay", "\u25B6", 96, {0.1f, 0.25f, 0.3f, 1}, tab->tvEyesPlayAni);
    tab->tvEyesDead = Glyph(screen->transform(), "EyesDead", "x  x", 72, {0.85f, 0.85f, 0.9f, 1}, tab->tvEyesDeadAni);
    tab->tvEyesNetwork = Glyph(screen->transform(), "EyesNetwork", "?  ?", 72, {1, 0.85f, 0.3f, 1}, tab->tvEyesNetworkAni);
    GameObject* elite = ScreenTemplates::Label(body->transform(), "EliteFace", "", 22);
    ScreenTemplates::Place(elite, {1, 1}, {-30, -14}, {90, 30});
    elite->GetComponent<Text>()->text = "\u2605\u2605";
    elite->GetComponent<Text>()->color = GUIUtil::hexToColor(kEliteColor);
    tab->eliteFace = elite;

    // The fairy beside it, kicking it when a video is asked for; a tap tickles her.
    GameObject* fairy = ScreenTemplates::Panel(l, "Fairy", -170, 60, 70, 70);
    fairy->GetComponent<Image>()->sprite = RunicMachineArt::kFairyPath;
    fairy->AddComponent<Button>()->onClick.Add(Action(tab, &UIRunicMachineTab::Tickle));
    auto* helper = fairy->AddComponent<AnimationHelper>();
    // One entry without listeners, so that the event index 0 used by Tickle exists.
    helper->OnAnimationEvents.emplace_back();
    tab->runicFairyAnimHelper = helper;
    auto* animator = fairy->AddComponent<Animator>();
    Handle<RectTransform> fairyRect(RectOf(fairy));
    // The motions below are offsets from this fixed point, so one cut short does not shift the
    // next.
    const Vector2 rest = fairyRect->anchoredPosition;
    animator->AddState({"Idle", 0, "", nullptr});
    // Out and back in a straight line: 20 to the right at t = 0.25, 40 at 0.5, and at rest again
    // at 1.
    animator->AddState({kKickPlay, 0.3f, "Idle", [fairyRect, rest](float t) {
                            if (fairyRect) fairyRect->anchoredPosition = {rest.x + 40 * (t < 0.5f ? 2 * t : 2 - 2 * t), rest.y};
                        }});
    animator->AddState({"Tickled", 0.4f, "Idle", [fairyRect, rest](float t) {
                            if (fairyRect) fairyRect->anchoredPosition = {rest.x, rest.y + 16 * (t < 0.5f ? 2 * t : 2 - 2 * t)};
                        }});
    animator->AddState({"Reset", 0, "Idle", [fairyRect, rest](float) {
                            if (fairyRect) fairyRect->anchoredPosition = rest;
                        }});
    // The trigger and the state it leads to have different names. The kick has no trigger, because
    // AdButtonClicked plays its state directly.
    animator->AddTrigger(kTickle, "Tickled");
    animator->AddTrigger(kResetMovement, "Reset");
    // The kick lands as its state ends.
    Handle<UIRunicMachineTab> self(tab);
    // Other states end here too, hence the name test; the handle makes an exit after the tab is
    // gone do nothing.
    animator->onStateExit.Add(Delegate<void(const std::string&)>::Keyed(tab, 0, [self](const std::string& state) {
        if (self && state == kKickPlay) self->KickImpactAni();
    }));
    tab->runicFairyAnimator = animator;

    // The runic a view pays.
    GameObject* per = ScreenTemplates::Panel(p, "PerView", 0, -70, 360, 50, false);
    GameObject* icon = ScreenTemplates::Panel(per->transform(), "Icon", -150, 0, 44, 44);
    icon->GetComponent<Image>()->sprite = "Textures/GUI/RunicIcon";
    icon->GetComponent<Image>()->raycastTarget = false;
    GameObject* count = ScreenTemplates::Label(per->transform(), "Count", "", 34);
    ScreenTemplates::Place(count, {0.5f, 0.5f}, {-90, 0}, {70, 50});
    tab->RunicRewardCountTxt = count->GetComponent<Text>();
    GameObject* perLabel = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(per->transform(), "Label", "UI_MENUS/RMACHINE_PER_VIEW", 24));
    ScreenTemplates::Place(perLabel, {0.5f, 0.5f}, {60, 0}, {230, 50});

    // The views left today.
    GameObject* barGroup = ScreenTemplates::Panel(p, "RemainingBar", 0, -130, 380, 28);
    barGroup->GetComponent<Image>()->color = {0.05f, 0.05f, 0.08f, 1};
    // The fill is a child of this group, so the one alpha set by RefreshView hides frame and fill
    // together.
    tab->runicRemainingBarCG = barGroup->AddComponent<CanvasGroup>();
    GameObject* fill = ScreenTemplates::Panel(barGroup->transform(), "Fill", 0, 0, 372, 20);
    auto* fillImage = fill->GetComponent<Image>();
    fillImage->color = {0.62f, 0.4f, 1, 1};
    // RefreshView drives this image by fillAmount, which has an effect only on the filled type.
    fillImage->type = Image::Type::Filled;
    tab->runicRemainingFillBar = fillImage;
    GameObject* remaining = ScreenTemplates::Label(p, "Remaining", "", 24);
    ScreenTemplates::Place(remaining, {0.5f, 0.5f}, {0, -172}, {420, 40});
    tab->RunicRemainingLocParams = remaining->AddComponent<LocalizationParamsManager>();
    remaining->GetComponent<Localize>()->SetTerm("UI_MENUS/RMACHINE_REMAINING");
    tab->ViewsRemainingAni = remaining->AddComponent<UIPopColorAnimation>();

    GameObject* reset = ScreenTemplates::Label(p, "ResetDaily", "UI_MENUS/RMACHINE_RESET_DAILY", 20);
    ScreenTemplates::Place(reset, {0.5f, 0.5f}, {0, -210}, {420, 32});
    reset->GetComponent<Text>()->color = {0.75f, 0.75f, 0.8f, 1};
    tab->resetDailyTxt = reset->GetComponent<Text>();
    // Lies across the reset line's place, which works because RefreshView shows only one of the
    // two.
    GameObject* separator = ScreenTemplates::Panel(p, "Separator", 0, -214, 380, 3);
    separator->GetComponent<Image>()->color = {0.4f, 0.4f, 0.5f, 1};
    separator->GetComponent<Image>()->raycastTarget = false;
    tab->resetSeperatorImg = separator->GetComponent<Image>();

    GameObject* offerwall = ScreenTemplates::ButtonWithLabel(p, "OfferwallButton", "UI_MENUS/RMACHINE_OFFERWALL", 0, -262, 300, 64);
    offerwall->GetComponent<Image>()->color = {0.25f, 0.45f, 0.8f, 1};
    offerwall->GetComponent<Button>()->onClick.Add(Action(tab, &UIRunicMachineTab::ShowOfferwall));
    tab->OfferwallButton = offerwall;
    // Its explanation, beside it and shown with it.
    GameObject* info = ScreenTemplates::ButtonWithLabel(offerwall->transform(), "InfoButton", "UI_MENUS/PICKAXE_INFO_BUTTON", 186, 0, 56, 56);
    info->GetComponent<Image>()->color = {0.25f, 0.45f, 0.8f, 1};
    info->GetComponent<Button>()->onClick.Add(Action(tab, &UIRunicMachineTab::ShowOfferwallInfo));

    // Every handle is set by now, so callbacks run on waking find their parts.
    panel->SetActive(true);
    return panel;
}
