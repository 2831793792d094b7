/*
 * Runs the Lucky event's two loops: paying golden coins into a pot until a portal to the Lucky
 * biome opens, and finishing three quests that pay golden coins back. The pot's remaining need and
 * the pending portal live in GameData, so they outlast the screen, and CheckEventState picks the
 * pot or portal view from them and the biome's remaining time. Finished quests pay once, or double
 * after an ad, and are then replaced. A separate component lights a pip when an event quest
 * completes, and the builders at the end create the objects and wire their buttons.
 */
#include "events/UILuckyEventScreen.h"

#include <algorithm>
#include <cmath>

#include "chests/rewards/ItemCostHelper.h"
#include "core/TimerController.h"
#include "bosses/MobControllerNew.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/SeasonalBadgeController.h"
#include "events/SeasonalGoalData.h"
#include "mining/BiomeController.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionController.h"
#include "progression/RecordsController.h"
#include "progression/UIMissionTracker.h"
#include "state/GameBalance.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISimplePopup.h"
#include "ui/UIUtility.h"

using namespace engine;

namespace {

// The key of the click block held around an ad. Registering and unregistering must use the same
// key, or the block would stay.
constexpr const char* kAdBlocker = "LuckyAd";
using Placement = AdsController::AdPlacements;

const GameBalance& Balance() { return *GameBalance::gameBalance; }

int32_t PortalSeconds() { return BiomeController::GetTimeRemainingBiome(Biomes::Lucky); }

} // namespace

// ---- the pot and the portal ----

void UILuckyEventScreen::Show() {
    UIScreen::Show();
    // Turned off before updateMissions hands out checkSubTasks, because that callback only turns
    // the button on and never off.
    if (Button* collect = CollectButton.get()) collect->interactable = false;
    if (ItemCostHelper* pay = itemCostHelperInstance.get()) {
        pay->blockCost = Balance().goldCoinsPotCost;
        pay->UpdateBlockCost();
    }
    CheckEventState();
    TimerController::AddStartTimer(kTimer, 0, 1, true, Action(this, &UILuckyEventScreen::UpdateTimer));
    updateMissions();
}

// The timer and the ad service hold callbacks bound to this object, so both are detached before
// the base class finishes. AdCleanup also lifts a click block left by an ad still in progress.
void UILuckyEventScreen::OnDestroy() {
    TimerController::StopAndUnsubscribe(kTimer, Action(this, &UILuckyEventScreen::UpdateTimer));
    AdCleanup();
    UIScreen::OnDestroy();
}

// Shows one group and hides the other. Objects already in the right state are left alone, which
// matters because the timer can bring control here again and again.
void UILuckyEventScreen::SetPortalObjects(bool portalActive) {
    for (auto& go : portalActiveObjects)
        if (go && go->activeSelf() != portalActive) go->SetActive(portalActive);
    for (auto& go : portalInactiveObjects)
        if (go && go->activeSelf() == portalActive) go->SetActive(!portalActive);
}

void UILuckyEventScreen::CheckEventState() {
    // A pending portal counts as open although its time has not started. Testing it first also
    // keeps the refill below from wiping a pot that was filled but whose portal was not yet
    // entered.
    if (PortalSeconds() > 0 || GameData::IsLuckyPortalPending) {
        SetPortalObjects(true);
        return;
    }
    // Nothing left to pay and no portal open or pending means the last round is over, so a new pot
    // starts at the full requirement. Coins paid beyond the last pot's need are not carried over.
    if (GameData::CurrentLuckyPortalHealthRemain < 1) GameData::CurrentLuckyPortalHealthRemain = Balance().potTotalCoinsRequirement;
    CheckHealthEvent();
    SetPortalObjects(false);
}

// Brings the pot's views in line with the remaining need and marks the portal as pending once that
// need is met. With 200 required and 50 remaining the fill is 1 - 50/200 = 0.75: the text reads
// 75% and the picture at index 3 is on, as 0.75 lies between 0.6 and 0.8.
void UILuckyEventScreen::CheckHealthEvent() {
    const int32_t required = Balance().potTotalCoinsRequirement;
    int32_t& remaining = GameData::CurrentLuckyPortalHealthRemain;
    // The stored need can exceed the requirement if the balance value was lowered since; it is cut
    // to the present one. This writes through the reference into GameData.
    if (remaining > required) remaining = required;
    // A requirement of zero or less counts as a full pot, which avoids the division. The clamp
    // covers overpayment, where remaining is negative and the ratio would pass 1.
    const float fill = required > 0 ? std::clamp(1.0f - static_cast<float>(remaining) / static_cast<float>(required), 0.0f, 1.0f) : 1.0f;
    if (Image* pot = progressBarPot.get()) {
        // The tween goes on after this method returns, so it holds a handle and skips the write if
        // the image is gone by then.
        Handle<Image> h(pot);
        Tween::Value(pot->gameObject(), pot->fillAmount, fill, 0.2f).setOnUpdate([h](float v) {
            if (Image* i = h.get()) i->fillAmount = v;
        });
    }
    // The percentage as the "0%" form writes it: halves away from zero.
    if (Text* percent = progressBarPotPercent.get()) percent->text = std::to_string(std::lround(fill * 100.0)) + "%";
    for (size_t i = 0; i < PotStates.size(); ++i) {
        // The lower bound belongs to the range and the upper does not, so neighbouring pictures
        // are never on together.
        const bool on = fill >= static_cast<float>(i) * 0.2f && fill < static_cast<float>(i + 1) * 0.2f;
        if (GameObject* state = PotStates[i].get(); state && state->activeSelf() != on) state->SetActive(on);
    }
    if (remaining < 1) {
        // The flag stays set until WhenPortalButtonTap clears it. The view does not switch here:
        // the next CheckEventState sees the flag and shows the portal.
        GameData::IsLuckyPortalPending = true;
        OnGoalHit.Invoke();
    }
}

void UILuckyEventScreen::WhenGoldCoinSpend(int32_t amount) {
    // Subtracts in double so that the int32 subtraction cannot overflow. The result may fall below
    // zero: 30 remaining and 50 paid gives -20, which CheckHealthEvent treats as a full pot.
    GameData::CurrentLuckyPortalHealthRemain = legacy::TruncToInt32(static_cast<double>(GameData::CurrentLuckyPortalHealthRemain) - amount);
    CheckHealthEvent();
}

void UILuckyEventScreen::UpdateTimer() {
    const int32_t t = PortalSeconds();
    // A negative time sends the tick to CheckEventState, which closes an expired portal, starts
    // the next pot, or shows a portal that a payment has just made pending. Zero still goes to the
    // clock text.
    if (t < 0) {
        CheckEventState();
        return;
    }
    if (Text* text = portalTimeRemaining.get()) text->text = BrelvoxNew::UIUtility::SecondsToClockString(t, false);
}

void UILuckyEventScreen::WhenPortalButtonTap() {
    // Only a portal without running time is started, which uses up the pending flag. A tap while
    // time remains just enters the biome again and does not extend its stay.
    if (PortalSeconds() <= 0) {
        GameData::IsLuckyPortalPending = false;
        BiomeController::SetupTimeLimitedBiome(Biomes::Lucky, Balance().luckyBiomeSeconds);
    }
    BiomeController::SetBiome(Biomes::Lucky, true, true, false);
}

// ---- the missions ----

void UILuckyEventScreen::updateMissions() {
    std::vector<MissionController::Goal> missions = MissionController::GetMissionsForSource(MissionGoalSource::EventGoal);
    const bool keep = missions.size() > 2 && std::any_of(missions.begin(), missions.end(), [](const MissionController::Goal& g) {
                          return g->eventSource == SpecialEvent::Lucky;
                      });
    // The present quests stay only if there are at least three and one of them belongs to Lucky.
    // Three goals left by another event, or just two Lucky ones, are dropped and three new ones
    // drawn. If there is no Lucky goal data, none are added.
    if (!keep) {
        MissionController::RemoveMissionSource(MissionGoalSource::EventGoal);
        if (const SeasonalGoalData* lucky = SeasonalBadgeController::GetData(SpecialEvent::Lucky))
            MissionController::AddGoalRange(lucky->GetRandomEventGoalList(3, SpecialEvent::Lucky));
        missions = MissionController::GetMissionsForSource(MissionGoalSource::EventGoal);
    }
    const Action check(this, &UILuckyEventScreen::checkSubTasks);
    // Stops at the shorter of the two lists, so a missing goal leaves its row as it was.
    for (size_t k = 0; k < QuestMissions.size() && k < missions.size(); ++k)
        if (UIMissionTracker* row = QuestMissions[k].get()) row->UpdateMission(missions[k], check);
}

// A row whose handle is empty counts as complete, so it cannot block the reward. With no rows at
// all the answer is true.
bool UILuckyEventScreen::AreAllTasksComplete() const {
    return std::all_of(QuestMissions.begin(), QuestMissions.end(), [](const Handle<UIMissionTracker>& row) { return !row || row->isComplete; });
}

void UILuckyEventScreen::checkSubTasks() {
    if (!AreAllTasksComplete()) return;
    if (Button* collect = CollectButton.get()) collect->interactable = true;
}

// Adds up the rewards of the goals the rows hold now, so it must run before the quests are
// replaced. Each reward is truncated but gives at least 1: 2.7, 0.4 and 5 make 2 + 1 + 5 = 8. Rows
// without goal data are skipped, and if that leaves nothing the result is still 1. The 64-bit sum
// is cut to the int32 range only at the end.
int32_t UILuckyEventScreen::getQuestsValue() const {
    int64_t sum = 0;
    GoalDataSO* goals = GoalDataSO::Instance();
    for (const Handle<UIMissionTracker>& row : QuestMissions) {
        const MissionGoal* goal = row ? row->goal().get() : nullptr;
        GoalData* data = goal && goals ? goals->GetDataForName(goal->enumID) : nullptr;
        const GoalDifficultyData* difficulty = data ? data->GetDifficultyData(goal->difficultyIndex) : nullptr;
        if (!difficulty) continue;
        sum += std::max(1, legacy::TruncToInt32(difficulty->rewardAmount()));
    }
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 1, INT32_MAX));
}

void UILuckyEventScreen::WhenCollectButtonTap() {
    if (!AreAllTasksComplete()) return;
    // With no ad ready the single reward is paid at once; otherwise the popup offers the doubled
    // one, and the payout waits for the player's answer.
    if (!AdsController::IsAdReady(Placement::DoubleCoinLucky)) {
        rewardAndRerollQuests(getQuestsValue());
        return;
    }
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    screens->Show(kDoublePopup);
    UIScreen* shown = screens->LoadedScreen(kDoublePopup);
    auto* popup = shown ? shown->GetComponent<UISimplePopup>() : nullptr;
    if (!popup) return;
    // The popup keeps these callbacks and may outlive this screen, so they go through a handle and
    // do nothing once the screen is gone.
    const Handle<UILuckyEventScreen> self(this);
    popup->SetupPopup("SEASONAL_LUCKY_EVENT/AD_DOUBLE_TITLE", "SEASONAL_LUCKY_EVENT/AD_DOUBLE_BODY", false,
                      [self] {
                          if (UILuckyEventScreen* s = self.get()) s->WhenAdCompleteButtonCallback();
                      },
                      [self] {
                          if (UILuckyEventScreen* s = self.get()) s->WhenAdOptOutCallback();
                      });
}

// Blocks clicks and attaches the listeners before asking for the ad, so that no result can arrive
// unheard. AdClosed and AdCleanup both lift the block.
void UILuckyEventScreen::WhenAdCompleteButtonCallback() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->RegisterClickBlockSource(kAdBlocker);
    AdsController::Listen(true, {this, &UILuckyEventScreen::OnAdSuccess}, {this, &UILuckyEventScreen::AdClosed},
                          {this, &UILuckyEventScreen::AdCleanup});
    AdsController::ShowAdForPlacement(Placement::DoubleCoinLucky);
}

void UILuckyEventScreen::OnAdSuccess(Placement placement) {
    // Successes of other placements are ignored, so an ad watched for something else pays nothing
    // here.
    if (placement != Placement::DoubleCoinLucky) return;
    // Detaches the listeners before paying, so that a repeated success does not pay the quests
    // twice.
    AdCleanup();
    // The value is worked out here, while the finished quests are still in the rows, and doubled
    // in floating point to avoid int32 overflow: 8 becomes 16.
    rewardAndRerollQuests(legacy::TruncToInt32(2.0 * getQuestsValue()));
}

// Lifts only the click block. The listeners stay attached, so a success reported after the closing
// is still paid.
void UILuckyEventScreen::AdClosed() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kAdBlocker);
}

void UILuckyEventScreen::AdCleanup() {
    // Passes the same three callbacks as the attaching call, so that they can be matched. It also
    // runs from OnDestroy when no ad was ever started.
    AdsController::Listen(false, {this, &UILuckyEventScreen::OnAdSuccess}, {this, &UILuckyEventScreen::AdClosed},
                          {this, &UILuckyEventScreen::AdCleanup});
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kAdBlocker);
}

// Pays the amount q and deals new quests. Callers work out q beforehand, since the rows change
// here.
void UILuckyEventScreen::rewardAndRerollQuests(int32_t q) {
    // One count for each of the three quests in a set.
    for (int i = 0; i < 3; ++i) RecordsController::IncrementRecord(Record::LuckyEventMissionsCompleted);
    // The old goals must go first: updateMissions would otherwise find three Lucky goals and keep
    // the finished ones.
    MissionController::RemoveMissionSource(MissionGoalSource::EventGoal);
    updateMissions();
    GameData::AddBlockToInventory(BlockIndex::GoldenCoin, q, false, 0);
    OnCoinCollect.Invoke();
    MobControllerNew::BlockDropAnimation(BlockIndex::GoldenCoin, q, {0, 0});
    // The new quests have to earn the button again, and checkSubTasks never turns it off.
    if (Button* collect = CollectButton.get()) collect->interactable = false;
}

// ---- the notification pip ----

void LuckyMissionNotification::Start() {
    MissionController::OnGoalCompleteEvent.Add({this, &LuckyMissionNotification::CheckForUpdatedGoals});
    MissionController::OnGoalsUpdateEvent.Add({this, &LuckyMissionNotification::RefreshGoalTrackers});
    // Notes the goals that are complete already, so that they do not light the pip later.
    RefreshGoalTrackers();
}

void LuckyMissionNotification::OnDestroy() {
    MissionController::OnGoalCompleteEvent.Remove({this, &LuckyMissionNotification::CheckForUpdatedGoals});
    MissionController::OnGoalsUpdateEvent.Remove({this, &LuckyMissionNotification::RefreshGoalTrackers});
}

// Rebuilds the list from the event goals complete now. The ID of a goal that was replaced drops
// out, so the same goal drawn again can light the pip again.
void LuckyMissionNotification::RefreshGoalTrackers() {
    missionGoalsTracked.clear();
    for (const auto& g : MissionController::GetMissionsForSource(MissionGoalSource::EventGoal))
        if (g->IsComplete()) missionGoalsTracked.push_back(g->enumID);
}

// Lights the pip for a completed goal that is among the event goals and not yet noted. Goals are
// matched by enumID, so completions from other mission sources pass without effect unless they
// share an ID. It only turns the pip on.
void LuckyMissionNotification::CheckForUpdatedGoals(const std::shared_ptr<MissionGoal>& updated) {
    if (!updated) return;
    for (const auto& g : MissionController::GetMissionsForSource(MissionGoalSource::EventGoal)) {
        if (g->enumID != updated->enumID) continue;
        if (std::find(missionGoalsTracked.begin(), missionGoalsTracked.end(), g->enumID) != missionGoalsTracked.end()) continue;
        if (GameObject* pip = notificationPip.get()) pip->SetActive(true);
        missionGoalsTracked.push_back(g->enumID);
        RefreshGoalTrackers();
    }
    if (missionGoalsTracked.size() > 2) RefreshGoalTrackers();
}

// ---- template ----

namespace {

constexpr Color kPot{0.95f, 0.78f, 0.2f, 1};
constexpr Color kPortal{0.3f, 0.85f, 0.45f, 1};

// Builds one quest row and hands its views to the tracker it returns. The texts start empty, as
// updateMissions fills the rows through UpdateMission.
UIMissionTracker* MissionRow(Transform* parent, int index) {
    GameObject* row = ScreenTemplates::Panel(parent, "Mission" + std::to_string(index), 0, 0, 0, 0);
    // Rows are 70 high and 80 apart, which leaves a gap of 10; index 2 sits at -300 - 160 = -460.
    ScreenTemplates::Place(row, {0.5f, 1}, {0, -300.0f - 80.0f * static_cast<float>(index)}, {440, 70});
    row->GetComponent<Image>()->color = {0.22f, 0.24f, 0.31f, 1};
    auto* t = row->AddComponent<UIMissionTracker>();
    LocalizationParamsManager* params = nullptr;
    GameObject* title = ScreenTemplates::ParamLabel(row->transform(), "Title", "", 18, &params);
    ScreenTemplates::Place(title, {0, 0.5f}, {170, 12}, {280, 30});
    ScreenTemplates::FitToOneLine(title);
    t->titleLocalize = title->GetComponent<Localize>();
    t->titleLocaParams = params;
    GameObject* progress = ScreenTemplates::Label(row->transform(), "Progress", "", 16);
    ScreenTemplates::Place(progress, {0, 0.5f}, {170, -16}, {280, 24});
    t->progressText = progress->GetComponent<Text>();
    GameObject* bar = ScreenTemplates::Panel(row->transform(), "Bar", 0, 0, 0, 0);
    ScreenTemplates::Place(bar, {0, 0}, {170, 6}, {300, 6});
    // A filled image can be drawn in part, which lets it serve as a progress bar.
    bar->GetComponent<Image>()->type = Image::Type::Filled;
    t->progressBarImage = bar->GetComponent<Image>();
    GameObject* quantity = ScreenTemplates::Label(row->transform(), "Quantity", "", 18);
    ScreenTemplates::Place(quantity, {1, 0.5f}, {-70, 0}, {60, 30});
    t->quantityText = quantity->GetComponent<Text>();
    GameObject* check = ScreenTemplates::Panel(row->transform(), "Check", 0, 0, 0, 0);
    ScreenTemplates::Place(check, {1, 0.5f}, {-22, 0}, {28, 28});
    t->checkMarkIcon = check->GetComponent<Image>();
    return t;
}

GameObject* BuildLuckyEventScreen(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UILuckyEventScreen::kName);
    ScreenTemplates::PopupShade(root->transform());
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 500, 760);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    GameObject* header = ScreenTemplates::Label(box->transform(), "Header", "SEASONAL_LUCKY_EVENT/TITLE", 30);
    ScreenTemplates::Place(header, {0.5f, 1}, {0, -36}, {440, 50});
    auto* screen = root->AddComponent<UILuckyEventScreen>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;

    // The pot: its fill, its share and one picture per fifth.
    GameObject* potBack = ScreenTemplates::Panel(box->transform(), "Pot", 0, 0, 0, 0);
    ScreenTemplates::Place(potBack, {0.5f, 1}, {-90, -150}, {200, 140});
    potBack->GetComponent<Image>()->color = {0.15f, 0.15f, 0.18f, 1};
    GameObject* potFill = ScreenTemplates::Panel(potBack->transform(), "Fill", 0, 0, 0, 0);
    RectOf(potFill)->StretchToParent();
    potFill->GetComponent<Image>()->color = kPot;
    potFill->GetComponent<Image>()->type = Image::Type::Filled;
    potFill->GetComponent<Image>()->fillAmount = 0;
    screen->progressBarPot = potFill->GetComponent<Image>();
    GameObject* percent = ScreenTemplates::Label(potBack->transform(), "Percent", "", 30);
    RectOf(percent)->StretchToParent();
    screen->progressBarPotPercent = percent->GetComponent<Text>();
    // The five pictures match the steps of 0.2 in CheckHealthEvent and must be added from the
    // emptiest to the fullest. They start hidden until the first check picks one.
    for (int i = 0; i < 5; ++i) {
        GameObject* state = ScreenTemplates::Panel(box->transform(), "PotState" + std::to_string(i), 0, 0, 0, 0);
        ScreenTemplates::Place(state, {0.5f, 1}, {-170.0f + 40.0f * static_cast<float>(i), -236}, {30, 14});
        state->GetComponent<Image>()->color = kPot;
        state->SetActive(false);
        screen->PotStates.push_back(state);
    }

    GameObject* pay = ScreenTemplates::ButtonWithLabel(box->transform(), "PayButton", "", 0, 0, 180, 56);
    // The same spot as the portal button below. The two belong to opposite groups, so
    // SetPortalObjects shows one of them at a time.
    ScreenTemplates::Place(pay, {0.5f, 1}, {130, -120}, {180, 56});
    pay->GetComponent<Image>()->color = PopupLook::kOk;
    auto* cost = pay->AddComponent<ItemCostHelper>();
    cost->blockIndexCost = BlockIndex::GoldenCoin;
    cost->blockCostText = pay->GetComponentInChildren<Text>();
    pay->GetComponent<Button>()->onClick.Add(Action(cost, &ItemCostHelper::OnButtonAttemptPurchase));
    // The tap goes to the cost helper, and the pot is charged only through its success event,
    // never by the button itself.
    cost->OnSuccessPurchase.Add({screen, &UILuckyEventScreen::WhenGoldCoinSpend});
    screen->itemCostHelperInstance = cost;
    screen->portalInactiveObjects.push_back(pay);

    GameObject* portal = ScreenTemplates::ButtonWithLabel(box->transform(), "PortalButton", "SEASONAL_LUCKY_EVENT/PORTAL", 0, 0, 180, 56);
    ScreenTemplates::Place(portal, {0.5f, 1}, {130, -120}, {180, 56});
    portal->GetComponent<Image>()->color = kPortal;
    portal->GetComponent<Button>()->onClick.Add(Action(screen, &UILuckyEventScreen::WhenPortalButtonTap));
    GameObject* portalTime = ScreenTemplates::Label(box->transform(), "PortalTime", "", 22);
    ScreenTemplates::Place(portalTime, {0.5f, 1}, {130, -176}, {180, 30});
    screen->portalTimeRemaining = portalTime->GetComponent<Text>();
    screen->portalActiveObjects = {portal, portalTime};

    // Three rows, to match the three goals updateMissions draws and the three counts added for a
    // finished set.
    for (int i = 0; i < 3; ++i) screen->QuestMissions.push_back(MissionRow(box->transform(), i));
    GameObject* collect = ScreenTemplates::ButtonWithLabel(box->transform(), "CollectButton", "UI_POPUP/RESPONSE_COLLECT", 0, 0, 200, 56);
    ScreenTemplates::Place(collect, {0.5f, 0}, {-110, 44}, {200, 56});
    collect->GetComponent<Image>()->color = PopupLook::kOk;
    collect->GetComponent<Button>()->onClick.Add(Action(screen, &UILuckyEventScreen::WhenCollectButtonTap));
    screen->CollectButton = collect->GetComponent<Button>();
    ScreenTemplates::BackButton(box->transform(), "UI_POPUP/RESPONSE_OKAY", {110, 44}, {200, 56});
    return root;
}

} // namespace

// Registers the ad offer's popup along with the screen, since WhenCollectButtonTap opens it by
// name.
void UILuckyEventScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kName), BuildLuckyEventScreen);
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kDoublePopup),
                                [](Transform* parent) { return ScreenTemplates::BuildSimplePopup(parent, kDoublePopup); });
}
