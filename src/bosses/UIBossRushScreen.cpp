/*
 * Runs the two boss rush screens and builds their templates. Their shared base plays an ad: it
 * blocks input, puts its handlers on and starts the ad, then takes both off again on completion,
 * failure or destruction. The rush screen draws its groups from GameData::bossRushTimer and the
 * saved records, and sets that timer to zero for runic dust or a finished video. The failure
 * screen continues the run after a video, goes back to the rush screen or ends the rush. The
 * builders at the end fill the handles these methods read, and RegisterTemplate ties each builder
 * to its screen's path.
 */
#include "bosses/UIBossRushScreen.h"

#include <algorithm>
#include <cstdio>

#include "abilities/ui/ModalFrame.h"
#include "backend/PFUserData.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossArt.h"
#include "engine/Delegate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "state/GameDataEvents.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {
// A group shown or hidden as a whole: seen and taking input, or neither.
void SetShownBossRushScreen(CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}
} // namespace

// ---- the video both screens watch ----

void UIBossRushAdScreen::ShowVideo(AdsController::AdPlacements placement) {
    // The block and the handlers are in place before the ad is asked for. An ad that fails at once
    // would otherwise raise its event with nobody listening, and the input would stay blocked.
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->RegisterClickBlockSource(kClickBlockSource);
    SubscribeAdHandlers(true);
    AdsController::ShowAdForPlacement(placement);
}

// Taking the handlers off first means that a second video on the same screen does not double them,
// which would run the completion twice.
void UIBossRushAdScreen::SubscribeAdHandlers(bool on) {
    const Delegate<void(AdsController::AdPlacements)> completed(this, &UIBossRushAdScreen::OnVideoCompleted);
    const Action closed(this, &UIBossRushAdScreen::Unblock), failed(this, &UIBossRushAdScreen::AdCleanup);
    AdsController::AdCompletedEvent.Remove(completed);
    AdsController::AdClosedEvent.Remove(closed);
    AdsController::AdFailedEvent.Remove(failed);
    if (!on) return;
    AdsController::AdCompletedEvent.Add(completed);
    // Closing only lifts the input block and leaves the handlers on, so a completion that is
    // reported after the close still counts. Completion and failure are what take the handlers
    // off.
    AdsController::AdClosedEvent.Add(closed);
    AdsController::AdFailedEvent.Add(failed);
}

void UIBossRushAdScreen::AdCleanup() {
    SubscribeAdHandlers(false);
    Unblock();
}

// One video can reach this more than once: when it closes, and again through AdCleanup when it
// completes or the screen goes.
void UIBossRushAdScreen::Unblock() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kClickBlockSource);
}

void UIBossRushAdScreen::OnDestroy() {
    // A screen that goes while its video runs leaves neither handlers nor a blocked screen.
    AdCleanup();
    UIScreen::OnDestroy();
    // Raised last, so that a listener runs when the handlers are off, the input is free and the
    // base class has done its own part.
    Closed.Invoke();
}

// ---- the rush screen ----

std::string UIBossRushScreen::TranslateSecondsToTimeString(int32_t milliseconds) {
    // The argument is in milliseconds, whatever the name says, and a negative one counts as 0.
    // Minutes wrap at 60 and no hours are shown, so 3661456 reads 01:01 with 456 after it.
    const int32_t t = std::max(0, milliseconds);
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d<size=50%%>%02d<size=100%%>", t / 60000 % 60, t / 1000 % 60, t % 1000);
    return text;
}

// Hours are cut, not rounded, and wrap at a day: 86399 gives "23", while 3599 and 86400 both give
// "00".
std::string UIBossRushScreen::CooldownHours(int32_t seconds) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", std::max(0, seconds) / 3600 % 24);
    return text;
}

void UIBossRushScreen::Show() {
    UIScreen::Show();
    // The builder makes the portraits with alpha 0. Each fade lasts a second and starts 0.1 s
    // after the one before it, so the fifth portrait starts at 0.4 s.
    for (size_t i = 0; i < bossIcons.size(); ++i)
        if (Image* icon = bossIcons[i].get()) Tween::Alpha(icon->gameObject(), 1.0f, 1.0f).setDelay(0.1f * static_cast<float>(i));
    UpdateView();
    SetText(runicCostText, std::to_string(GameBalance::gameBalance->bossRushRunicCost));
}

// Redraws the whole screen from the timer and the records. It also sends a leaderboard request
// when there is a best time, so it is meant for changes and not for every frame.
void UIBossRushScreen::UpdateView() {
    const bool ready = GameData::bossRushTimer < 1;
    SetShownBossRushScreen(readyRoot.get(), ready);
    SetShownBossRushScreen(timerRoot.get(), GameData::bossRushTimer > 0);
    if (!ready) SetText(timerText, CooldownHours(GameData::bossRushTimer));
    const int32_t best = RecordsController::GetIntRecord(Record::BossRushElapsedTimeBest);
    const int32_t last = RecordsController::GetIntRecord(Record::BossRushElapsedTime);
    SetText(bestTimeText, TranslateSecondsToTimeString(best));
    SetText(previousTimeText, TranslateSecondsToTimeString(last));
    // A record of 0 means no run has been timed yet; its group is hidden rather than showing
    // 00:00.
    SetShownBossRushScreen(bestTimeRoot.get(), best > 0);
    SetShownBossRushScreen(lastTimeRoot.get(), last > 0);
    // The rank arrives later or not at all, so the old one is cleared before the request and never
    // stands beside newer times.
    SetText(bossRushRankText, "");
    const std::string board = RecordsController::GetLeaderboardForRecord(Record::BossRushElapsedTime);
    if (best < 1 || board.empty()) return;
    // The answer may come after the screen has closed. The callback therefore holds a handle,
    // which gives null once the object is gone, and not a bare this.
    Handle<UIBossRushScreen> self(this);
    PFUserData::GetLeaderboardAroundPlayer(board, 1, false, [self](const platform::Backend::Leaderboard& board) {
        UIBossRushScreen* screen = self.get();
        // The position counts from 0, so the top place is shown as 1.
        if (screen && !board.entries.empty()) SetText(screen->bossRushRankText, std::to_string(board.entries.front().position + 1));
    });
}

void UIBossRushScreen::Update() {
    const int32_t cooldown = GameData::bossRushTimer;
    if (cooldown >= 1) SetText(timerText, CooldownHours(cooldown));
    // A cooldown that runs out (or is set) while the screen is open changes what it offers.
    const bool ready = cooldown < 1;
    // The ready group's interactable flag doubles as a record of what was last drawn. UpdateView
    // runs only when the timer has crossed between cooling and ready, which spares a leaderboard
    // request each frame.
    if (CanvasGroup* group = readyRoot.get(); group && group->interactable != ready) UpdateView();
}

void UIBossRushScreen::StartBossRush() {
    // Taken while the screen is surely alive; after the call below, only the handle can tell
    // whether it still is.
    Handle<UIBossRushScreen> self(this);
    BossControllerNew::StartBossRush(false);
    // The summon takes the screens back to the main screen; this one may be gone already.
    if (UIBossRushScreen* screen = self.get(); screen && !screen->IsBeingDestroyed()) screen->RemoveSelf();
}

void UIBossRushScreen::ResetRunic() {
    // The spend comes first and its result decides: if it is refused, the popup explains and the
    // cooldown is left as it was.
    if (!RunicDust::Spend(GameBalance::gameBalance->bossRushRunicCost, kRunicItem)) {
        UISimplePopup::CreatePopup("UI_POPUP/RUNIC_CONFIRM_ERROR_TITLE", "UI_POPUP/RUNIC_CONFIRM_ERROR_BODY", true);
        return;
    }
    GameData::bossRushTimer = 0;
    // Swaps the timer group for the start button now instead of waiting for the next Update.
    UpdateView();
}

void UIBossRushScreen::OnVideoCompleted(AdsController::AdPlacements placement) {
    // The completion event carries the placement, and one for a different placement must not clear
    // the cooldown. The handlers stay on in that case.
    if (placement != AdsController::AdPlacements::BossRushTimer) return;
    AdCleanup();
    GameData::bossRushTimer = 0;
    UpdateView();
}

// ---- the failure screen ----

void UIBossRushFailureScreen::Show() {
    UIScreen::Show();
    CanvasGroup* group = fadeGroup.get();
    // Without a fade group there is nothing to animate, and the base class's Show is all that
    // happens.
    if (!group) return;
    Tween::Alpha(group->gameObject(), 1.0f, kShowSeconds).setEase(Ease::OutCubic);
    if (RectTransform* panel = RectOf(group->gameObject())) {
        Handle<RectTransform> target(panel);
        // The panel moves from wherever it stands to a y of kPanelHeight, in step with the fade.
        // The update writes y alone, through a handle, so x is kept and a panel destroyed midway
        // does no harm.
        Tween::Value(group->gameObject(), panel->anchoredPosition.y, kPanelHeight, kShowSeconds)
            .setEase(Ease::OutCubic)
            .setOnUpdate([target](float y) {
                if (RectTransform* rt = target.get()) rt->anchoredPosition.y = y;
            });
    }
}

void UIBossRushFailureScreen::OnRetryButton() {
    // The manager is fetched before RemoveSelf, after which no member of this screen is touched.
    // The failure screen is thus on its way out before the rush screen is shown.
    UIScreenManager* screens = UIScreenManager::Instance.get();
    RemoveSelf();
    if (screens) screens->Show(ScreenNames::BossRushScreen);
}

void UIBossRushFailureScreen::OnCancelButton() {
    BossControllerNew::EndBossRush();
    RemoveSelf();
}

void UIBossRushFailureScreen::OnVideoCompleted(AdsController::AdPlacements placement) {
    // StartBossRush can take this screen down with it, so the handle is made beforehand and asked
    // afterwards.
    Handle<UIBossRushFailureScreen> self(this);
    // Done before the run starts again, so that neither the input block nor the ad handlers last
    // into the fight.
    AdCleanup();
    if (placement == AdsController::AdPlacements::BossRushContinue) BossControllerNew::StartBossRush(true);
    if (UIBossRushFailureScreen* screen = self.get(); screen && !screen->IsBeingDestroyed()) screen->RemoveSelf();
}

// ---- the templates ----

namespace {

// Places a label from the top centre of its parent, so a negative y goes down: {0, -28} is 28
// units below the top edge.
GameObject* Line(Transform* parent, const char* name, const char* term, int size, Vector2 at, Vector2 box) {
    GameObject* label = ScreenTemplates::Label(parent, name, term, size);
    ScreenTemplates::Place(label, {0.5f, 1}, at, box);
    return label;
}

// Every button of both screens is made here, 72 units high; only the place, width, colour, words
// and action differ.
GameObject* ButtonAt(Transform* parent, const char* name, const char* term, float x, float y, float w, Color color, const Action& onClick) {
    GameObject* button = ScreenTemplates::ButtonWithLabel(parent, name, term, x, y, w, 72);
    button->GetComponent<Image>()->color = color;
    button->GetComponent<Button>()->onClick.Add(onClick);
    return button;
}

// A group of the box with its own fade, at a height of the box.
CanvasGroup* Group(Transform* box, const char* name, float y, float h) {
    GameObject* group = ScreenTemplates::Panel(box, name, 0, y, 440, h, false);
    return group->AddComponent<CanvasGroup>();
}

GameObject* BuildRushScreen(Transform* parent) {
    auto frame = ModalFrame<UIBossRushScreen>::Build(parent, UIBossRushScreen::kScreenName, 480, 740);
    UIBossRushScreen* screen = frame.screen;
    screen->isModal = false;  // a screen of its own: the field's strips and buttons step aside
    Transform* box = frame.box->transform();
    Line(box, "Title", "UI_MENUS/BOSS_RUSH_TITLE", 34, {0, -28}, {440, 48});
    Line(box, "About", "UI_MENUS/BOSS_RUSH_ABOUT", 20, {0, -84}, {430, 64});

    // The rush's bosses, appearing one after another.
    GameObject* portraits = ScreenTemplates::Panel(box, "Portraits", 0, 176, 440, 34, false);
    const std::vector<BossType> pool = BossControllerNew::BossRushPool();
    // Centres the row on x = 0. With five bosses, left is -32 * 4 / 2 = -64 and the portraits
    // stand at -64, -32, 0, 32 and 64.
    const float step = 32, left = -step * static_cast<float>(pool.size() - 1) / 2;
    for (size_t i = 0; i < pool.size(); ++i) {
        GameObject* icon = ScreenTemplates::Panel(portraits->transform(), "Portrait", left + step * static_cast<float>(i), 0, 26, 26);
        auto* image = icon->GetComponent<Image>();
        image->sprite = BossArt::PortraitPath(pool[i]);
        image->color = {1, 1, 1, 0};
        image->raycastTarget = false;
        // The order of this list is the order in which Show fades the portraits in.
        screen->bossIcons.emplace_back(image);
    }

    // TimerRoot and ReadyRoot take the same place and size in the box. UpdateView shows one and
    // hides the other, and a hidden group must also stop taking input, or its buttons would catch
    // taps meant for the visible ones.
    CanvasGroup* timer = Group(box, "TimerRoot", 40, 200);
    Transform* tt = timer->transform();
    Line(tt, "Cooldown", "UI_MENUS/BOSS_RUSH_COOLDOWN", 22, {0, 0}, {420, 32});
    // Left empty here; UpdateView and Update write the hours, and the unit beside it is a label of
    // its own so that it can be translated.
    GameObject* hours = Line(tt, "Hours", "", 44, {-30, -34}, {90, 52});
    screen->timerText = hours->GetComponent<Text>();
    Line(tt, "HoursUnit", "UI_MENUS/BOSS_RUSH_HOURS", 22, {60, -44}, {110, 32});
    GameObject* runic = ButtonAt(tt, "RunicButton", "UI_MENUS/BOSS_RUSH_SKIP_RUNIC", -110, -150, 200, {0.35f, 0.2f, 0.6f, 1},
                                 Action(screen, &UIBossRushScreen::ResetRunic));
    GameObject* cost = ScreenTemplates::Label(runic->transform(), "RunicCost", "", 18);
    ScreenTemplates::Place(cost, {0.5f, 0}, {0, 12}, {180, 24});
    screen->runicCostText = cost->GetComponent<Text>();
    ButtonAt(tt, "VideoButton", "UI_MENUS/BOSS_RUSH_SKIP_VIDEO", 110, -150, 200, PopupLook::kOk, Action(screen, &UIBossRushScreen::OnAdButtonClick));
    screen->timerRoot = timer;

    CanvasGroup* ready = Group(box, "ReadyRoot", 40, 200);
    ButtonAt(ready->transform(), "StartButton", "UI_MENUS/BOSS_RUSH_START", 0, 0, 300, {0.8f, 0.2f, 0.2f, 1},
             Action(screen, &UIBossRushScreen::StartBossRush));
    screen->readyRoot = ready;

    CanvasGroup* best = Group(box, "BestTimeRoot", -195, 60);
    Line(best->transform(), "Best", "UI_MENUS/BOSS_RUSH_BEST", 22, {-120, -4}, {180, 30});
    screen->bestTimeText = Line(best->transform(), "BestTime", "", 28, {60, -2}, {180, 36})->GetComponent<Text>();
    Line(best->transform(), "Rank", "UI_MENUS/BOSS_RUSH_RANK", 18, {-120, -34}, {180, 26});
    // The rank sits inside the best time's group, so it is hidden with it while there is no best
    // time.
    screen->bossRushRankText = Line(best->transform(), "RankValue", "", 20, {60, -34}, {180, 26})->GetComponent<Text>();
    screen->bestTimeRoot = best;
    CanvasGroup* last = Group(box, "LastTimeRoot", -255, 40);
    Line(last->transform(), "Last", "UI_MENUS/BOSS_RUSH_LAST", 22, {-120, -4}, {180, 30});
    screen->previousTimeText = Line(last->transform(), "LastTime", "", 24, {60, -2}, {180, 34})->GetComponent<Text>();
    screen->lastTimeRoot = last;

    ButtonAt(box, "CloseButton", "UI_POPUP/OK", 0, -325, 200, PopupLook::kCancel, Action(screen, &UIBossRushScreen::OnCloseButton));
    // Activated last, once the handles are filled and the buttons wired, so that whatever runs on
    // activation finds them.
    frame.root->SetActive(true);
    return frame.root;
}

GameObject* BuildFailureScreen(Transform* parent) {
    auto frame = ModalFrame<UIBossRushFailureScreen>::Build(parent, UIBossRushFailureScreen::kScreenName, 480, 420);
    UIBossRushFailureScreen* screen = frame.screen;
    screen->isModal = false;
    Transform* box = frame.box->transform();
    // The panel rises into place as it fades in.
    screen->fadeGroup = frame.box->AddComponent<CanvasGroup>();
    // Show raises this to 1; a panel built opaque would be seen before its fade.
    screen->fadeGroup->alpha = 0;
    Line(box, "Title", "UI_MENUS/BOSS_RUSH_FAILED_TITLE", 32, {0, -30}, {440, 48});
    Line(box, "Body", "UI_MENUS/BOSS_RUSH_FAILED_BODY", 20, {0, -96}, {430, 80});
    ButtonAt(box, "ContinueButton", "UI_MENUS/BOSS_RUSH_CONTINUE", 0, -20, 320, PopupLook::kOk, Action(screen, &UIBossRushFailureScreen::ShowAd));
    ButtonAt(box, "RetryButton", "UI_MENUS/BOSS_RUSH_RETRY", -110, -130, 200, {0.3f, 0.35f, 0.55f, 1},
             Action(screen, &UIBossRushFailureScreen::OnRetryButton));
    ButtonAt(box, "CancelButton", "UI_POPUP/CANCEL", 110, -130, 200, PopupLook::kCancel, Action(screen, &UIBossRushFailureScreen::OnCancelButton));
    frame.root->SetActive(true);
    return frame.root;
}

} // namespace

void UIBossRushScreen::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildRushScreen); }

void UIBossRushFailureScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildFailureScreen);
}
