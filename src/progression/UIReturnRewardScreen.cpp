/*
 * Shows the player what was earned while away and pays it once, doubled for a subscriber or after
 * a finished video. CreateReward makes a hidden view and asks the biome for the blocks; their
 * answer, and for a linked account a wait for the cloud check, leads to CompleteSetupAndShow. Two
 * animation steps follow before closing is allowed. The collect button, a finished video and a
 * failed one lead to the same closing animation, which ends in Cleanup, where the payment is made.
 * Delayed steps reach the view through handles, since it may be gone by the time they run.
 */
#include "progression/UIReturnRewardScreen.h"

#include <string>

#include "backend/PFCloudSave.h"
#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "core/Localizer.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "store/EliteSubController.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"
#include "ui/widgets/UIGridLayout.h"

using namespace engine;

// Sections: opening, showing, the video, closing and paying, template.

namespace {

// The view made last. It reads as null once that view is gone, which ForceClose and OnDestroy rely
// on.
Handle<UIReturnRewardScreen> openView;

// The multiplier applies to each block's count: 7 of a block at multiplier 2 adds 14. Both
// EarnRewards and a block count that arrives after the payment end here.
void PayBlocks(const BlockCounts& blocks, int32_t multiplier) {
    for (const auto& [block, count] : blocks) GameData::AddBlockToInventory(block, count * multiplier, false, 1);
}

// Waits for the start-up check's word on the cloud copy (a linked account may be replaced by it),
// at most syncSpinDelay; hosted by the game logic so that it runs whatever the view's object does.
Routine WaitForCloudThenShow(Handle<UIReturnRewardScreen> view) {
    // The limit becomes a whole number of polls, with any fraction cut off. When they run out the
    // view is shown anyway, so a check that never reports cannot hold the reward back.
    const int tries = static_cast<int>(UIReturnRewardScreen::syncSpinDelay / UIReturnRewardScreen::syncSpinIter);
    for (int i = 0; i < tries && !PFCloudSave::state().PFLoadSkipped; ++i) co_await WaitForSeconds{UIReturnRewardScreen::syncSpinIter};
    if (UIReturnRewardScreen* v = view.get()) v->CompleteSetupAndShow();
}

// The callback is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could outlive the caller's lambda.
Routine AfterSeconds(float seconds, std::function<void()> then) {
    co_await WaitForSeconds{seconds};
    then();
}

} // namespace

// ---- opening ----

UIReturnRewardScreen* UIReturnRewardScreen::OpenView() { return openView.get(); }

void UIReturnRewardScreen::CreateReward(int32_t seconds, Biomes idleRewardBiome) {
    if (RewardGUIActive) {
        Debug::Log("Time away: a return reward is open; this absence is not paid");
        return;
    }
    IdleSeconds = seconds;
    IdleRewardBiome = idleRewardBiome;
    const auto templ = Resources::Load<Template>(kTemplatePath);
    UIScreenManager* screens = UIScreenManager::Instance.get();
    Transform* layer = screens && screens->overLayer ? screens->overLayer.get() : nullptr;
    GameObject* go = templ && layer ? Object::Instantiate(*templ, layer) : nullptr;
    auto* view = go ? go->GetComponent<UIReturnRewardScreen>() : nullptr;
    // A missing template, screen manager, layer or component all end up here. RewardGUIActive is
    // still false at this point, so the next absence can be handled as usual.
    if (!view) {
        // Nothing to show it on: the time away is paid as it is without the view.
        GameData::PayTimeAway(seconds);
        return;
    }
    // The view exists from now on but shows nothing and covers nothing until CompleteSetupAndShow,
    // as the block count and the cloud check may take a while.
    if (GameObject* blocker = view->BackgroundClickBlocker.get()) blocker->SetActive(false);
    if (CanvasGroup* content = view->ContentRootCG.get()) content->alpha = 0;
    openView = view;
    view->SetReward(seconds, idleRewardBiome);
    RewardGUIActive = true;
}

void UIReturnRewardScreen::ForceClose() {
    // Closing by force still pays, because Cleanup runs EarnRewards. It skips the closing
    // animation, and the flag is cleared even if there is no view.
    if (UIReturnRewardScreen* view = openView.get()) view->Cleanup();
    RewardGUIActive = false;
}

void UIReturnRewardScreen::SetReward(int32_t seconds, Biomes idleRewardBiome) {
    rewardBiome = idleRewardBiome;
    // The picks are known at once, while the blocks come through the callback. A view closed in
    // between pays its picks in EarnRewards and leaves the blocks to the callback.
    rewardPicks = GameData::CalculatePicksGainFromOfflineSeconds(seconds);
    Handle<UIReturnRewardScreen> self(this);
    BiomeController::CurrentBiome().BackgroundBlocks(seconds, [self](std::optional<BlockCounts> blocks) {
        UIReturnRewardScreen* view = self.get();
        // rewardRedeemed decides who pays the blocks: before the payment they are stored for
        // EarnRewards, after it the callback pays them itself. An empty answer to a live view
        // still goes on, so the picks get shown.
        if (view && !view->rewardRedeemed) {
            view->BlockCalcResponse(std::move(blocks));
        } else if (blocks) {
            // The view was paid (or went) before the blocks were counted: they are the player's
            // all the same, at the multiplier the view had earned.
            PayBlocks(*blocks, view ? view->rewardMultiplier : 1);
        }
    });
}

void UIReturnRewardScreen::BlockCalcResponse(std::optional<BlockCounts> blocks) {
    rewardBlocks = std::move(blocks);
    // Only a linked account whose cloud check has not yet reported has to wait. Without a game
    // logic object to host the wait, the view is shown straight away.
    if (!GameData::accountSyncedFB || PFCloudSave::state().PFLoadSkipped) {
        CompleteSetupAndShow();
        return;
    }
    if (GameLogic* host = GameLogic::Instance()) host->StartCoroutine(WaitForCloudThenShow(Handle<UIReturnRewardScreen>(this)));
    else
        CompleteSetupAndShow();
}

// ---- showing ----

void UIReturnRewardScreen::CompleteSetupAndShow() {
    // ForceClose may have paid and closed the view during the wait; showing it then would switch
    // the IdleReward state back on with nothing left to clear it.
    if (cleanupFlag) return;
    if (GameObject* blocker = BackgroundClickBlocker.get()) blocker->SetActive(true);
    PopupSetup();
    mainGUI::ToggleGUIState(mainGUI::GUIState::IdleReward, true);
    AnimateInPartOne();
}

void UIReturnRewardScreen::PopupSetup() {
    // A failed count becomes an empty list, so the popup treats it like an absence that earned no
    // blocks.
    if (!rewardBlocks) rewardBlocks.emplace();
    if (LocalizationParamsManager* p = whileAwayTextParam.get()) p->SetParameterValue(locBiomeParam, Localizer::GetLocalString(rewardBiome));
    if (Text* t = pickGainText.get()) t->text = "+" + text::FormatN0(rewardPicks) + " picks";
    // The second branch is reached only with no blocks and an away text to change, so
    // whileAwayText needs no further check there.
    if (!rewardBlocks->empty() || !whileAwayText) {
        const auto& data = BlockLevelManager::BlockDataDict();
        for (const auto& [block, count] : *rewardBlocks) {
            if (!rewardItemTemplate || !gridLayout) break;
            GameObject* go = Object::Instantiate(*rewardItemTemplate, gridLayout->transform());
            auto* item = go ? go->GetComponent<UIReturnRewardItem>() : nullptr;
            if (!item) continue;
            gridLayout->AddObject(RectOf(go), false);
            // Listed before the block data is looked up, so an item without data keeps its place
            // in the fade-in, with its icon, count and name left unset.
            m_items.emplace_back(item);
            const auto it = data.find(block);
            if (it == data.end() || !it->second) continue;
            if (Image* img = item->blockImage.get()) img->sprite = it->second->Icon;
            // This is the count before any multiplier: an item that reads 12 pays 24 if the reward
            // is doubled later.
            if (Text* c = item->countText.get()) c->text = std::to_string(count);
            if (Localize* name = item->blockTextLoc.get())
                if (const auto term = Localizer::GetTermKey(it->second->BlockType)) name->SetTerm(*term);
        }
        if (UIGridLayout* grid = gridLayout.get()) grid->BalanceRows();
    } else {
        whileAwayText->SetTerm("UI_POPUP/HOPPER_AWAY_PICKS_INFO");
        skipBlockDraws = true;
    }
}

void UIReturnRewardScreen::AnimateInPartOne() {
    AudioManager::Play(ResourceManager::AudioLabel::GUISlam, 0.25f);
    if (Image* bg = backgroundImage.get()) bg->color.a = 0;
    if (CanvasGroup* g = biomeIdleTextCG.get()) g->alpha = 0;
    if (CanvasGroup* g = pickGainTextCG.get()) g->alpha = 0;
    if (CanvasGroup* g = ContentRootCG.get()) g->alpha = 1;
    // A subscriber starts at multiplier 2 and gets the elite panel in place of the video button.
    // The multiplier is set, not multiplied, here and in OnAdSuccess, so the two cannot stack to
    // 4.
    if (EliteSubController::SubscriberState()) {
        if (Button* b = adButton.get()) b->gameObject()->SetActive(false);
        if (GameObject* elite = doubleRewardEliteRoot.get()) elite->SetActive(true);
        rewardMultiplier = 2;
    } else if (!AdsController::IsAdReady(AdsController::AdPlacements::IdleReward)) {
        if (GameObject* root = adButtonUnavailableRoot.get()) root->SetActive(true);
        if (CanvasGroup* pulse = adButtonUnavailableTween.get()) Tween::Alpha(pulse->gameObject(), 1, 2).setLoopPingPong();
        // AdCheck looks again after a second and keeps going until a video is ready.
        Handle<UIReturnRewardScreen> self(this);
        StartCoroutine(AfterSeconds(1, [self] {
            if (UIReturnRewardScreen* v = self.get()) v->AdCheck();
        }));
    }
    if (Image* bg = backgroundImage.get()) {
        Handle<Image> h(bg);
        // The fade ends at 0.8, the opacity the template gives this image; it was set to 0 above
        // so that it starts clear.
        Tween::Value(gameObject(), 0, 0.8f, 1).setEase(Ease::OutSine).setOnUpdate([h](float a) {
            if (Image* i = h.get()) i->color.a = a;
        });
    }
    if (Image* banner = bannerImage.get()) {
        banner->transform()->localScale = {2, 2, 1};
        Tween::Scale(banner->gameObject(), {1, 1, 1}, 1).setEase(Ease::OutBounce);
    }
    // The second step starts 0.8 s in, while the one-second banner bounce is still settling.
    Handle<UIReturnRewardScreen> self(this);
    StartCoroutine(AfterSeconds(0.8f, [self] {
        if (UIReturnRewardScreen* v = self.get()) v->AnimateInPartTwo();
    }));
}

void UIReturnRewardScreen::AnimateInPartTwo() {
    if (CanvasGroup* g = pickGainTextCG.get()) Tween::Alpha(g->gameObject(), 1, 1).setEase(Ease::OutSine);
    if (CanvasGroup* g = biomeIdleTextCG.get()) Tween::Alpha(g->gameObject(), 1, 1).setEase(Ease::OutSine);
    if (CanvasGroup* g = AdbuttonCG.get()) Tween::Alpha(g->gameObject(), 1, 1).setEase(Ease::OutSine).setDelay(0.5f);
    if (!skipBlockDraws)
        for (size_t i = 0; i < m_items.size(); ++i) {
            UIReturnRewardItem* item = m_items[i].get();
            if (!item) continue;
            // Items start 0.08 s apart: the sixth, at index 5, waits 0.4 s and has finished
            // turning and fading at 0.9 s.
            const float delay = static_cast<float>(i) * 0.08f;
            item->transform()->localRotation = Quaternion::Euler(0, 0, 30);
            Tween::RotateZ(item->gameObject(), 0, 0.5f).setEase(Ease::OutSine).setDelay(delay);
            if (CanvasGroup* g = item->alphaGroup.get()) Tween::Alpha(g->gameObject(), 1, 0.5f).setEase(Ease::OutSine).setDelay(delay);
        }
    Handle<UIReturnRewardScreen> self(this);
    // The wait covers the starts of the items, not their ends. With 10 items it is 0.8 s, while
    // the last one starts at 0.72 s and fades until 1.22 s. With no items there is no delay.
    StartCoroutine(AfterSeconds(static_cast<float>(m_items.size()) * 0.08f, [self] {
        if (UIReturnRewardScreen* v = self.get()) v->MakeClickable();
    }));
}

// ---- the video ----

void UIReturnRewardScreen::AdCheck() {
    // Once a video is ready the cover goes and the polling ends, because only the path below
    // starts another check.
    if (AdsController::IsAdReady(AdsController::AdPlacements::IdleReward)) {
        if (GameObject* root = adButtonUnavailableRoot.get()) root->SetActive(false);
        return;
    }
    Handle<UIReturnRewardScreen> self(this);
    StartCoroutine(AfterSeconds(1, [self] {
        if (UIReturnRewardScreen* v = self.get()) v->AdCheck();
    }));
}

void UIReturnRewardScreen::OnAdButtonClick() {
    // Blocks input from the tap on; KillClickBlock lifts it when the video closes, or AdCleanup
    // when it completes, fails or the view goes.
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->RegisterClickBlockSource(kAdClickBlock);
    const Delegate<void(AdsController::AdPlacements)> success(this, &UIReturnRewardScreen::OnAdSuccess);
    const Action closed(this, &UIReturnRewardScreen::KillClickBlock);
    const Action failed(this, &UIReturnRewardScreen::OnAdFail);
    // Each handler is removed before it is added, so a second tap does not make one video report
    // twice. All three are in place before the video is asked for, so an immediate result is not
    // missed.
    AdsController::AdCompletedEvent.Remove(success);
    AdsController::AdCompletedEvent.Add(success);
    AdsController::AdClosedEvent.Remove(closed);
    AdsController::AdClosedEvent.Add(closed);
    AdsController::AdFailedEvent.Remove(failed);
    AdsController::AdFailedEvent.Add(failed);
    AdsController::ShowAdForPlacement(AdsController::AdPlacements::IdleReward);
}

// Switches off the whole content group, so neither the video button nor the collect button can be
// pressed again while a result is being handled.
void UIReturnRewardScreen::StopTakingInput() {
    if (CanvasGroup* g = ContentRootCG.get()) {
        g->interactable = false;
        g->blocksRaycasts = false;
    }
}

void UIReturnRewardScreen::OnAdSuccess(AdsController::AdPlacements placement) {
    // The event carries the placement, and a video finished for another one must not double this
    // reward.
    if (placement != AdsController::AdPlacements::IdleReward) return;
    StopTakingInput();
    AdCleanup();
    rewardMultiplier = 2;
    // clickable is cleared by whichever comes first, the collect button or a video result, so the
    // closing animation and its timer start once.
    if (clickable) {
        clickable = false;
        CloseRewardGUIAni();
    }
}

// A failed video closes the view too, and the reward is paid at the multiplier already set.
void UIReturnRewardScreen::OnAdFail() {
    StopTakingInput();
    AdCleanup();
    if (clickable) {
        clickable = false;
        CloseRewardGUIAni();
    }
}

// Closing the video lifts only the click block. The subscriptions stay, so a completion reported
// after the close still reaches OnAdSuccess.
void UIReturnRewardScreen::KillClickBlock() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kAdClickBlock);
}

// OnDestroy calls this as well, so a view that goes while a video is open leaves behind neither
// handlers bound to it nor a click block.
void UIReturnRewardScreen::AdCleanup() {
    AdsController::AdCompletedEvent.Remove(Delegate<void(AdsController::AdPlacements)>(this, &UIReturnRewardScreen::OnAdSuccess));
    AdsController::AdClosedEvent.Remove(Action(this, &UIReturnRewardScreen::KillClickBlock));
    AdsController::AdFailedEvent.Remove(Action(this, &UIReturnRewardScreen::OnAdFail));
    KillClickBlock();
}

// ---- closing and paying ----

void UIReturnRewardScreen::OnCloseClick() {
    if (!clickable) return;
    clickable = false;
    CloseRewardGUIAni();
}

void UIReturnRewardScreen::CloseRewardGUIAni() {
    if (Image* bg = backgroundImage.get()) {
        Handle<Image> h(bg);
        Tween::Value(gameObject(), bg->color.a, 0, 1).setEase(Ease::OutCubic).setOnUpdate([h](float a) {
            if (Image* i = h.get()) i->color.a = a;
        });
    }
    if (CanvasGroup* g = ContentRootCG.get()) Tween::Alpha(g->gameObject(), 0, 0.5f);
    // The blocker stops catching taps at once, so the game behind can be used while the view
    // fades.
    if (CanvasGroup* g = BackgroundClickBlockerCG.get()) g->blocksRaycasts = false;
    Handle<UIReturnRewardScreen> self(this);
    // The fades are over after 1 s at most, but payment waits for Cleanup at 2 s. RewardGUIActive
    // stays true until then, so CreateReward turns down another absence in that time.
    StartCoroutine(AfterSeconds(2, [self] {
        if (UIReturnRewardScreen* v = self.get()) v->Cleanup();
    }));
}

void UIReturnRewardScreen::Cleanup() {
    // ForceClose may run during the closing delay, before the timer calls this too; the flag lets
    // only the first call through.
    if (cleanupFlag) return;
    cleanupFlag = true;
    EarnRewards();
    RewardGUIActive = false;
    mainGUI::ToggleGUIState(mainGUI::GUIState::IdleReward, false);
    Object::Destroy(gameObject());
}

void UIReturnRewardScreen::EarnRewards() {
    if (rewardRedeemed) return;
    // Set before anything is paid, and read by the block callback to tell whether it must pay late
    // blocks itself.
    rewardRedeemed = true;
    // At multiplier 2, 150 picks become 300 here, while the blocks are multiplied in PayBlocks. If
    // the blocks have not arrived, only the picks are paid now.
    if (rewardMultiplier > 1) rewardPicks *= rewardMultiplier;
    GameData::EarnPicks(rewardPicks);
    rewardPicks = 0;
    if (rewardBlocks) {
        PayBlocks(*rewardBlocks, rewardMultiplier);
        rewardBlocks->clear();
    }
}

void UIReturnRewardScreen::OnDestroy() {
    AdCleanup();
    // An older view destroyed late must not clear the flag while a newer one is open, so it is
    // cleared only by the current view or when none is left.
    if (openView.get() == this || !openView) RewardGUIActive = false;
}

// ---- template ----

namespace {

constexpr Color kReturnRewardScreenPanel{0.14f, 0.15f, 0.21f, 0.97f};
constexpr Color kBanner{0.95f, 0.7f, 0.2f, 1};

CanvasGroup* Group(GameObject* go, float alpha) {
    auto* g = go->AddComponent<CanvasGroup>();
    g->alpha = alpha;
    return g;
}

GameObject* LabelReturnRewardScreen(Transform* parent, const char* name, const char* term, int size, Vector2 at, Vector2 box) {
    GameObject* go = ScreenTemplates::Label(parent, name, term, size);
    ScreenTemplates::Place(go, {0.5f, 0.5f}, at, box);
    return go;
}

GameObject* BuildItem(Transform* parent) {
    GameObject* root = ScreenTemplates::Panel(parent, "ReturnRewardItem", 0, 0, 100, 120);
    root->SetActive(false);
    root->GetComponent<Image>()->color = {0.24f, 0.26f, 0.34f, 1};
    root->GetComponent<Image>()->raycastTarget = false;
    auto* item = root->AddComponent<UIReturnRewardItem>();
    // Starts invisible, since AnimateInPartTwo fades each item in.
    item->alphaGroup = Group(root, 0);
    item->alphaGroup->blocksRaycasts = false;
    GameObject* icon = ScreenTemplates::Panel(root->transform(), "BlockImage", 0, 18, 56, 56);
    icon->GetComponent<Image>()->raycastTarget = false;
    item->blockImage = icon->GetComponent<Image>();
    GameObject* count = LabelReturnRewardScreen(root->transform(), "CountText", "", 20, {0, -22}, {96, 24});
    item->countText = count->GetComponent<Text>();
    GameObject* name = ScreenTemplates::FitToOneLine(LabelReturnRewardScreen(root->transform(), "BlockName", "", 16, {0, -46}, {96, 22}));
    item->blockTextLoc = name->GetComponent<Localize>();
    root->SetActive(true);
    return root;
}

GameObject* BuildReturnRewardScreen(Transform* parent) {
    GameObject* root = CreateUIObject("UIReturnRewardScreen", parent);
    RectOf(root)->StretchToParent();
    root->SetActive(false);  // wakes once wired
    auto* view = root->AddComponent<UIReturnRewardScreen>();

    GameObject* blocker = ScreenTemplates::Panel(root->transform(), "BackgroundClickBlocker", 0, 0, 0, 0);
    RectOf(blocker)->StretchToParent();
    blocker->GetComponent<Image>()->color = {0, 0, 0, 0.8f};
    // The click blocker and the fading background are one object, so switching the blocker off in
    // CreateReward hides the background as well.
    view->BackgroundClickBlocker = blocker;
    view->BackgroundClickBlockerCG = Group(blocker, 1);
    view->backgroundImage = blocker->GetComponent<Image>();

    GameObject* content = ScreenTemplates::Panel(root->transform(), "Content", 0, 0, 500, 700);
    content->GetComponent<Image>()->color = kReturnRewardScreenPanel;
    view->ContentRootCG = Group(content, 0);
    Transform* c = content->transform();

    GameObject* banner = ScreenTemplates::Panel(c, "Banner", 0, 300, 420, 80);
    banner->GetComponent<Image>()->color = kBanner;
    banner->GetComponent<Image>()->raycastTarget = false;
    ScreenTemplates::FitToOneLine(LabelReturnRewardScreen(banner->transform(), "Title", "UI_POPUP/RETURN_WELCOME_BACK", 32, {0, 0}, {400, 60}));
    view->bannerImage = banner->GetComponent<Image>();

    LocalizationParamsManager* awayParams = nullptr;
    GameObject* away = ScreenTemplates::ParamLabel(c, "WhileAwayText", "UI_POPUP/HOPPER_AWAY_INFO", 22, &awayParams);
    ScreenTemplates::Place(away, {0.5f, 0.5f}, {0, 200}, {460, 70});
    view->whileAwayText = away->GetComponent<Localize>();
    view->whileAwayTextParam = awayParams;
    view->biomeIdleTextCG = Group(away, 0);

    GameObject* picks = LabelReturnRewardScreen(c, "PickGainText", "", 34, {0, 130}, {460, 50});
    picks->GetComponent<Text>()->color = {1, 0.88f, 0.4f, 1};
    view->pickGainText = picks->GetComponent<Text>();
    view->pickGainTextCG = Group(picks, 0);

    // The height is three rows of 120 plus two gaps of 10, which makes 380.
    GameObject* grid = ScreenTemplates::Panel(c, "Grid", 0, -95, 460, 3 * 120 + 20, false);
    auto* column = grid->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->childControlWidth = true;
    auto* layout = grid->AddComponent<UIGridLayout>();
    // Four items of 100 with three gaps of 12 take 436 of the row's 460, and the three rows give
    // room for 12 items.
    layout->numElementsPerLine = 4;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = ScreenTemplates::Panel(grid->transform(), "Row" + std::to_string(i), 0, 0, 460, 120, false);
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 12;
        layout->layouts.emplace_back(h);
    }
    view->gridLayout = layout;
    view->rewardItemTemplate = std::make_shared<Template>();
    view->rewardItemTemplate->name = "ReturnRewardItem";
    view->rewardItemTemplate->build = BuildItem;

    // The video button and the elite panel below share one place and size; AnimateInPartOne hides
    // the button when it shows the panel.
    GameObject* ad = ScreenTemplates::ButtonWithLabel(c, "AdButton", "UI_POPUP/RETURN_DOUBLE_VIDEO", -115, -290, 210, 70);
    ad->GetComponent<Image>()->color = {0.55f, 0.3f, 0.8f, 1};
    ad->GetComponent<Button>()->onClick.Add(Action(view, &UIReturnRewardScreen::OnAdButtonClick));
    view->adButton = ad->GetComponent<Button>();
    view->AdbuttonCG = Group(ad, 0);
    GameObject* unavailable = ScreenTemplates::Panel(ad->transform(), "AdUnavailable", 0, 0, 210, 70);
    unavailable->GetComponent<Image>()->color = {0.2f, 0.2f, 0.25f, 0.9f};
    ScreenTemplates::FitToOneLine(LabelReturnRewardScreen(unavailable->transform(), "Text", "UI_POPUP/RETURN_NO_VIDEO", 20, {0, 0}, {200, 60}));
    unavailable->SetActive(false);
    view->adButtonUnavailableRoot = unavailable;
    // 0.4 is the low end of the pulse that AnimateInPartOne runs up to 1 and back.
    view->adButtonUnavailableTween = Group(unavailable, 0.4f);

    GameObject* elite = ScreenTemplates::Panel(c, "DoubleRewardElite", -115, -290, 210, 70);
    elite->GetComponent<Image>()->color = {0.87f, 0.13f, 0.92f, 1};
    elite->GetComponent<Image>()->raycastTarget = false;
    ScreenTemplates::FitToOneLine(LabelReturnRewardScreen(elite->transform(), "Text", "UI_POPUP/RETURN_ELITE_DOUBLE", 20, {0, 0}, {200, 60}));
    elite->SetActive(false);
    view->doubleRewardEliteRoot = elite;

    GameObject* collect = ScreenTemplates::ButtonWithLabel(c, "CloseButton", "UI_POPUP/RESPONSE_COLLECT", 115, -290, 210, 70);
    collect->GetComponent<Image>()->color = {0.25f, 0.6f, 0.3f, 1};
    // Visible as soon as the content is, but OnCloseClick ignores presses until clickable is set.
    collect->GetComponent<Button>()->onClick.Add(Action(view, &UIReturnRewardScreen::OnCloseClick));

    root->SetActive(true);
    return root;
}

} // namespace

// Has to run before CreateReward, which otherwise finds no template and pays the time away without
// a screen.
void UIReturnRewardScreen::RegisterTemplate() { Resources::RegisterTemplate(kTemplatePath, BuildReturnRewardScreen); }
