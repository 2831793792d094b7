// Sections: opening and the team, leaving the team, contributions, template.
#include "events/UIHeartEventScreen.h"

#include <algorithm>
#include <climits>

#include "chests/rewards/ItemCostHelper.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/LeaderboardHelper.h"
#include "events/TeamImageHelper.h"
#include "events/TeamManager.h"
#include "events/UITeamSelectPopup.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "state/GameBalance.h"
#include "store/AdCostHelper.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/UITextCountdownHelper.h"

using namespace engine;

namespace {

// The balance is dereferenced directly, so GameBalance::gameBalance must be set before this
// screen's template is built and before the screen is shown; both read costs through here.
const GameBalance& HeartBalance() { return *GameBalance::gameBalance; }

// The team choice, and this screen again once it closes after a choice.
UITeamSelectPopup* OpenTeamChoice() {
    // Gives null when there is no screen manager or when the popup cannot be found after Show, so
    // callers test the result before they use the popup.
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return nullptr;
    screens->Show(UITeamSelectPopup::kName);
    UIScreenManager::UIScreen* shown = screens->LoadedScreen(UITeamSelectPopup::kName);
    auto* popup = shown ? shown->GetComponent<UITeamSelectPopup>() : nullptr;
    if (!popup) return nullptr;
    const Action again(&UIHeartEventScreen::ResummonEventScreen);
    // Removing the callback first keeps it in the list once, however often the choice is opened.
    // Without it, a second opening of the same popup would summon this screen twice when the
    // choice completes.
    popup->OnCompleteCallback.Remove(again);
    popup->OnCompleteCallback.Add(again);
    return popup;
}

// Hands the screen over to the team choice in the next frame, not inside its own showing.
Routine HandOver(Handle<UIHeartEventScreen> screen) {
    // CheckTeamSelection may run while Show is still on the stack, when TeamManager answers at
    // once. Waiting a frame lets that call finish before the screen is removed, and the handle is
    // tested afterwards because the screen may have gone during the wait.
    co_await NextFrame{};
    if (!screen) co_return;
    OpenTeamChoice();
    screen->RemoveSelf();
}

// The sum is formed in 64 bits and then clamped, because a 32-bit overflow would be undefined.
// With a value of 2147483640, adding 25 gives 2147483647 rather than a negative total.
void SaturatingAdd(int32_t& value, int32_t add) { value = static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + add, INT32_MIN, INT32_MAX)); }

} // namespace

// ---- opening and the team ----

void UIHeartEventScreen::UpdateItemContributionCostForEvent(SpecialEvent specialEvent, ItemCostHelper* itemCostHelper) {
    // With no helper, or with an event that has no entry in teamItemCostToContribute, nothing
    // changes and the helper keeps the cost it had, which for the arrow is the 25 set in the
    // template. UpdateBlockCost comes last because the displayed price depends on both fields.
    if (!itemCostHelper) return;
    const auto& costs = HeartBalance().teamItemCostToContribute;
    auto it = costs.find(specialEvent);
    if (it == costs.end()) return;
    itemCostHelper->blockIndexCost = it->second.blockCost;
    itemCostHelper->blockCost = it->second.costInt;
    itemCostHelper->UpdateBlockCost();
}

// Prices are refreshed at each showing, so a changed balance reaches the buttons. The cover, the
// subscription and the team request belong to the first showing alone; repeating them would bring
// the cover back over a screen already in use and ask for the team again.
void UIHeartEventScreen::Show() {
    // Shown again when a popup above it closes (the runic question): set up only the first time.
    const bool first = !shown_;
    shown_ = true;
    UpdateItemContributionCostForEvent(SpecialEvent::Heart, itemCostArrow.get());
    if (ItemCostHelper* reset = itemCostTeamReset.get()) {
        reset->blockCost = HeartBalance().teamResetRunicCost;
        reset->UpdateBlockCost();
    }
    if (GameObject* ads = adTeamReset.get())
        if (auto* price = ads->GetComponent<AdCostHelper>()) price->SetBaseAdCost(HeartBalance().teamResetAdCost);
    if (first) {
        if (GameObject* cover = LoadingArea.get()) {
            cover->SetActive(true);
            // Without a network the cover stays: it says why.
            if (!platform::Service<platform::Reachability>::Get().IsReachable())
                if (auto* text = cover->GetComponentInChildren<Localize>(true)) text->SetTerm("TEAM_EVENT/OFFLINE");
        }
        // The give and leave buttons stay off until CheckTeamSelection has a team. left_ is still
        // false here, so the note stays empty instead of claiming that the player left.
        SetPlayable(false);
        const Action counted(this, &UIHeartEventScreen::OnCounted);
        // An Action made from the same object and method counts as equal, which lets Remove here
        // prevent a double entry and lets OnDestroy take the subscription out with a newly built
        // Action.
        TeamManager::OnContributionsCounted.Remove(counted);
        TeamManager::OnContributionsCounted.Add(counted);
    }
    UIScreen::Show();
    if (!first) return;
    // Without a manager no team answer comes: the screen is visible, but its cover stays up and
    // its buttons stay off.
    TeamManager* manager = TeamManager::Instance.get();
    if (!manager) return;
    // The answer can arrive after the screen is closed, so the callback keeps a handle and looks
    // the screen up again instead of capturing this.
    Handle<UIHeartEventScreen> self(this);
    manager->GetSelectedTeam([self](std::optional<TeamDefinition> team) {
        if (UIHeartEventScreen* screen = self.get()) screen->CheckTeamSelection(std::move(team));
    });
}

// Takes the answer to the request made in Show. No team sends the player to the team choice, whose
// completion shows this screen again; a team fills in the logo and name, enables the buttons and
// has the boards read.
void UIHeartEventScreen::CheckTeamSelection(std::optional<TeamDefinition> teamDefinition) {
    if (!teamDefinition) {
        StartCoroutine(HandOver(Handle<UIHeartEventScreen>(this)));
        return;
    }
    // The parameter is moved from here, so the lines below must read teamSelected.
    // UpdateStatFromContribution also relies on it to know which account's entry to raise.
    teamSelected = std::move(teamDefinition);
    ShowTeam(true);
    if (TeamImageHelper* logo = teamLogo.get()) logo->UpdateImage(teamSelected->id);
    if (TeamNameHelper* name = teamName.get()) name->UpdateText(teamSelected->id);
    SetPlayable(true);
    // A selected team can be known without a network. In that case the cover set up by Show stays,
    // with its offline text, although the team is already filled in beneath it.
    if (platform::Service<platform::Reachability>::Get().IsReachable())
        if (GameObject* cover = LoadingArea.get()) cover->SetActive(false);
    if (LeaderboardHelper* boards = leaderboardHelper.get()) boards->UpdateStats();
}

// Static, because it runs after the screen that opened the team choice has been removed; it needs
// only the manager and the screen's name.
void UIHeartEventScreen::ResummonEventScreen() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(kName);
}

// What can be done: give and leave with a team; no team change in the closed hour, when the next
// choice could not be made.
void UIHeartEventScreen::SetPlayable(bool hasTeam) {
    // The closed hour is 00:00 to 00:59 UTC, read at the moment of the call. It blocks both ways
    // of leaving the team but not giving, which needs only a team.
    const bool closedHour = Clock::UtcNow().Hour() == 0;
    if (Button* give = contributeButton.get()) give->interactable = hasTeam;
    if (Button* reset = runicResetButton.get()) reset->interactable = hasTeam && !closedHour;
    if (GameObject* ads = adTeamReset.get())
        if (Button* b = ads->GetComponent<Button>()) b->interactable = hasTeam && !closedHour;
    if (Text* note = noteText.get()) {
        // No team gives the "left" note only once left_ is set, so a screen still waiting for its
        // team shows none. With a team, 00:30 UTC gives the closed note and 01:00 gives none. A
        // null term writes an empty string, which clears the previous note.
        const char* term = !hasTeam && left_ ? "TEAM_EVENT/LEFT_TEAM" : hasTeam && closedHour ? "TEAM_EVENT/RESET_CLOSED" : nullptr;
        note->text = term ? LocalizationManager::GetTranslation(term) : std::string();
    }
}

// ---- leaving the team ----

void UIHeartEventScreen::WhenResetTeams() {
    // The path for watched videos. Unlike the runic path, it keeps this screen open and does not
    // lead on to the team choice.
    TeamManager::SetTeam(0);
    teamSelected.reset();
    // Must be set before SetPlayable(false), which reads it to choose the note.
    left_ = true;
    SetPlayable(false);
    ShowTeam(false);  // the screen stays, saying the player left: not as if still in the team
}

void UIHeartEventScreen::ShowTeam(bool shown) {
    if (TeamImageHelper* logo = teamLogo.get()) logo->gameObject()->SetActive(shown);
    if (TeamNameHelper* name = teamName.get()) name->gameObject()->SetActive(shown);
    if (GameObject* label = yourTeamLabel.get()) label->SetActive(shown);
}

// The path for runic blocks. It clears the team in the manager and here, then goes straight to a
// new choice. Once RemoveSelf is called no member is touched: OpenTeamChoice is a free function
// and works through the manager alone.
void UIHeartEventScreen::WhenResetTeamsRunic() {
    TeamManager::SetTeam(0);
    teamSelected.reset();
    RemoveSelf();
    if (UITeamSelectPopup* popup = OpenTeamChoice()) popup->SetupTeamSelectScreenFirst();
}

// ---- contributions ----

void UIHeartEventScreen::UpdateStatFromContribution(int32_t value) {
    // The contribution is recorded before the checks below, since those concern only the display:
    // it must count even when no board is attached or no team is held.
    TeamManager::AddContribution(value);
    LeaderboardHelper* boards = leaderboardHelper.get();
    if (!boards || !teamSelected || value < 1) return;
    // The bars and the player's total move at once; the next read brings the backend's.
    if (auto& top = boards->lastResultProgressBarData) {
        const std::string account = teamSelected->GetPlayerIDForEnvironment();
        // An entry that is found grows in place. Otherwise a new one goes to the end, numbered by
        // the count before it is added: with three entries held, numbered 0 to 2, a gift of 25
        // appends number 3 with the value 25. The list is not sorted again.
        bool found = false;
        for (auto& e : top->entries)
            if (e.playerId == account) SaturatingAdd(e.statValue, value), found = true;
        // The team's first blocks of the period: it has no entry yet.
        if (!found) top->entries.push_back({account, static_cast<int32_t>(top->entries.size()), value});
        // Redraws from the result just changed, without a new read, which could still return the
        // total from before the gift.
        boards->RedrawHeld(LeaderboardRequestType::GetLeaderboard);
    }
    // Only the first entry of the player's result is raised, and its rank is left alone. With no
    // result or an empty one nothing is added, so the rank and total keep their texts until a read
    // brings an entry.
    if (auto& mine = boards->lastResultPersonalData; mine && !mine->entries.empty()) {
        SaturatingAdd(mine->entries.front().statValue, value);
        boards->RedrawHeld(LeaderboardRequestType::GetLeaderboardAroundPlayer);
    }
}

void UIHeartEventScreen::CheckPendingStats() { TeamManager::CheckPendingStats(); }
void UIHeartEventScreen::SubmitPendingStats() { TeamManager::SubmitPendingStats(); }

// Once contributions are counted, the boards are read again, so the totals raised locally give way
// to the backend's.
void UIHeartEventScreen::OnCounted() {
    if (LeaderboardHelper* boards = leaderboardHelper.get()) boards->UpdateStats();
}

void UIHeartEventScreen::OnDestroy() {
    // The list of subscribers is static and outlives the screen; an entry left behind would call
    // into a destroyed object at the next count.
    TeamManager::OnContributionsCounted.Remove(Action(this, &UIHeartEventScreen::OnCounted));
    // Contributions still pending are submitted as the screen goes, so they do not wait for it to
    // be opened again.
    SubmitPendingStats();
    UIScreen::OnDestroy();
}

// ---- template ----

namespace {

constexpr Color kBarBack{0.1f, 0.1f, 0.14f, 1};
constexpr Color kGive{0.85f, 0.3f, 0.45f, 1};

// An empty term makes a label whose text is written later by code, such as a price, a total or a
// name. The zero-size Label is placed afterwards by anchor, offset and box.
GameObject* HeartText(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 anchor, Vector2 at, Vector2 box,
                 TextAlign align = TextAlign::MiddleCenter) {
    GameObject* go = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(parent, name, term, size));
    ScreenTemplates::Place(go, anchor, at, box);
    go->GetComponent<engine::Text>()->alignment = align;
    return go;
}

GameObject* Icon(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 at, float size) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    ScreenTemplates::Place(go, anchor, at, {size, size});
    go->GetComponent<Image>()->sprite = sprite;
    // Icons lie on top of buttons, so they must not catch the taps meant for the button below.
    go->GetComponent<Image>()->raycastTarget = false;
    return go;
}

// One team's row: logo, the bar in the team's colour, the star of the player's team and the total.
TeamProgressBar* BarRow(Transform* parent, const TeamDefinition& team) {
    // Taken as centres and sizes, the pieces fit the 440 width side by side: logo 1 to 47, bar 55
    // to 325, star 331 to 361, total 362 to 438. Widening one means moving its neighbours.
    GameObject* row = CreateUIObject("TeamBar" + std::to_string(team.id), parent);
    RectOf(row)->sizeDelta = {440, 52};
    GameObject* logo = ScreenTemplates::Panel(row->transform(), "Logo", 0, 0, 0, 0);
    ScreenTemplates::Place(logo, {0, 0.5f}, {24, 0}, {46, 46});
    logo->GetComponent<Image>()->raycastTarget = false;
    auto* logoView = logo->AddComponent<TeamImageHelper>();
    logoView->TeamImageInstance = logo->GetComponent<Image>();
    logoView->TeamID = team.id;
    GameObject* back = ScreenTemplates::Panel(row->transform(), "Bar", 0, 0, 0, 0);
    ScreenTemplates::Place(back, {0, 0.5f}, {190, 0}, {270, 28});
    back->GetComponent<Image>()->color = kBarBack;
    back->GetComponent<Image>()->raycastTarget = false;
    GameObject* fill = ScreenTemplates::Panel(back->transform(), "Fill", 0, 0, 0, 0);
    RectOf(fill)->StretchToParent();
    Image* fillImage = fill->GetComponent<Image>();
    fillImage->color = team.teamColor;
    // Filled makes fillAmount decide how much of the bar is drawn. It starts at 0, matching the
    // "0" written as the total, until the board's values arrive.
    fillImage->type = Image::Type::Filled;
    fillImage->fillAmount = 0;
    fillImage->raycastTarget = false;
    GameObject* star = Icon(row->transform(), "TeamStar", "Textures/GUI/star-filled", {0, 0.5f}, {346, 0}, 30);
    GameObject* value = HeartText(row->transform(), "Total", "", 20, {1, 0.5f}, {-40, 0}, {76, 36}, TextAlign::MiddleRight);
    value->GetComponent<engine::Text>()->text = "0";
    auto* bar = row->AddComponent<TeamProgressBar>();
    bar->ProgressBarImage = fillImage;
    bar->TeamStar = star;
    bar->TeamID = team.id;
    bar->ValueText = value->GetComponent<engine::Text>();
    return bar;
}

GameObject* BuildHeartEventScreen(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIHeartEventScreen::kName);
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 500, 860);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    Transform* b = box->transform();
    auto* screen = root->AddComponent<UIHeartEventScreen>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    HeartText(b, "Title", "TEAM_EVENT/HEART_TITLE", 32, {0.5f, 1}, {0, -36}, {440, 50});

    // The player's team.
    GameObject* logo = ScreenTemplates::Panel(b, "TeamLogo", 0, 0, 0, 0);
    ScreenTemplates::Place(logo, {0.5f, 1}, {-150, -116}, {76, 76});
    logo->GetComponent<Image>()->raycastTarget = false;
    // Starts transparent, because the player's team is not known while the template is built and a
    // bare panel would show as a plain square.
    logo->GetComponent<Image>()->color = Color::Clear();
    auto* logoView = logo->AddComponent<TeamImageHelper>();
    logoView->TeamImageInstance = logo->GetComponent<Image>();
    logoView->UseCurrentTeamStat = true;
    screen->teamLogo = logoView;
    screen->yourTeamLabel = HeartText(b, "YourTeam", "TEAM_EVENT/YOUR_TEAM", 20, {0.5f, 1}, {40, -96}, {300, 30}, TextAlign::MiddleLeft);
    GameObject* name = HeartText(b, "TeamName", "", 30, {0.5f, 1}, {40, -130}, {300, 40}, TextAlign::MiddleLeft);
    auto* nameView = name->AddComponent<TeamNameHelper>();
    nameView->TeamTextInstance = name->GetComponent<engine::Text>();
    screen->teamName = nameView;

    // The teams' totals and the time to the boards' reset.
    HeartText(b, "TotalsTitle", "TEAM_EVENT/TOTALS", 24, {0.5f, 1}, {0, -188}, {440, 34});
    // Shown once the backend tells when the boards start again.
    GameObject* resetRow = CreateUIObject("ResetRow", b);
    ScreenTemplates::Place(resetRow, {0.5f, 1}, {0, -218}, {440, 28});
    HeartText(resetRow->transform(), "ResetsIn", "TEAM_EVENT/RESETS_IN", 18, {0.5f, 0.5f}, {-60, 0}, {200, 28}, TextAlign::MiddleRight);
    GameObject* resetClock = HeartText(resetRow->transform(), "ResetClock", "", 18, {0.5f, 0.5f}, {120, 0}, {150, 28}, TextAlign::MiddleLeft);
    resetClock->GetComponent<engine::Text>()->color = {1, 0.85f, 0.4f, 1};
    auto* resetCountdown = resetRow->AddComponent<UITextCountdownHelper>();
    resetCountdown->TimerTextComponent = resetClock->GetComponent<engine::Text>();
    resetRow->SetActive(false);
    GameObject* bars = CreateUIObject("TeamBars", b);
    // The height of 172 holds three rows: 3 times 52 plus two gaps of 8. The rows come from the
    // team configuration, so a fourth team would need a taller box and the parts below moved down.
    ScreenTemplates::Place(bars, {0.5f, 1}, {0, -326}, {440, 172});
    auto* column = bars->AddComponent<VerticalLayoutGroup>();
    column->spacing = 8;
    auto* barList = bars->AddComponent<UILeaderboardTeamProgressBar>();
    UILeaderboardHolder teamBoard{.LeaderboardID = UIHeartEventScreen::kTeamBoard,
                                  .LeaderboardRequestType = LeaderboardRequestType::GetLeaderboard,
                                  .TimeRemainingComponent = resetCountdown};
    // Without the configuration asset the screen is still built, just with no team rows. Each row
    // goes into two lists: the bar component's own and the board holder's.
    if (const EventTeamConfigAsset* teams = EventTeamConfigAsset::Instance())
        for (const EventTeamConfig& config : teams->EventTeamConfigs) {
            if (config.specialEvent != SpecialEvent::Heart) continue;
            for (const TeamDefinition& team : config.TeamDefinitions) {
                TeamProgressBar* bar = BarRow(bars->transform(), team);
                barList->TeamProgressBars.push_back(bar);
                teamBoard.TeamProgressBars.push_back(bar);
            }
        }

    // The player's own standing.
    HeartText(b, "RankTitle", "TEAM_EVENT/YOUR_RANK", 20, {0.5f, 1}, {-110, -440}, {200, 30});
    // Numbers replace the text once the backend answers.
    GameObject* rank = HeartText(b, "Rank", "", 28, {0.5f, 1}, {-110, -474}, {200, 40});
    rank->GetComponent<engine::Text>()->text = LocalizationManager::GetTranslation("TEAM_EVENT/NOT_RANKED");
    HeartText(b, "MineTitle", "TEAM_EVENT/YOUR_TOTAL", 20, {0.5f, 1}, {110, -440}, {200, 30});
    GameObject* mine = HeartText(b, "Mine", "", 28, {0.5f, 1}, {110, -474}, {200, 40});
    mine->GetComponent<engine::Text>()->text = "0";
    UILeaderboardHolder playerBoard{.LeaderboardID = UIHeartEventScreen::kPlayerBoard,
                                    .LeaderboardRequestType = LeaderboardRequestType::GetLeaderboardAroundPlayer,
                                    .RankText = rank->GetComponent<engine::Text>(),
                                    .ValueText = mine->GetComponent<engine::Text>()};
    auto* boards = box->AddComponent<LeaderboardHelper>();
    // The holders are copied here, so this has to follow the loop above: a bar added to teamBoard
    // afterwards would be missing from the helper's copy.
    boards->LeaderboardHolders = {playerBoard, teamBoard};
    screen->leaderboardHelper = boards;

    // The gift: blocks for the team, a reward for the player.
    GameObject* give = ScreenTemplates::Panel(b, "ContributeButton", 0, 0, 0, 0);
    ScreenTemplates::Place(give, {0.5f, 1}, {0, -560}, {380, 80});
    give->GetComponent<Image>()->color = kGive;
    auto* giveButton = give->AddComponent<Button>();
    HeartText(give->transform(), "Label", "TEAM_EVENT/CONTRIBUTE", 26, {0, 0.5f}, {120, 0}, {220, 60});
    Icon(give->transform(), "BlockIcon", "Textures/Blocks/EnchantArrow", {1, 0.5f}, {-32, 0}, 40);
    GameObject* price = HeartText(give->transform(), "Price", "", 24, {1, 0.5f}, {-100, 0}, {84, 50}, TextAlign::MiddleRight);
    auto* cost = give->AddComponent<ItemCostHelper>();
    cost->blockIndexCost = BlockIndex::EnchantArrow;
    // A starting price only: Show replaces both block and amount when the balance has an entry for
    // the Heart event. The award of one golden block is set here and not touched by Show.
    cost->blockCost = 25;
    cost->blockCostText = price->GetComponent<engine::Text>();
    cost->ShouldAwardBlock = true;
    cost->blockIndexAward = BlockIndex::GoldenEnchantArrow;
    cost->blockAwardAmount = 1;
    // A tap attempts the purchase, and only its success reaches UpdateStatFromContribution with
    // the amount, so a failed attempt adds nothing to the team.
    giveButton->onClick.Add(Action(cost, &ItemCostHelper::OnButtonAttemptPurchase));
    cost->OnSuccessPurchase.Add(Delegate<void(int32_t)>(screen, &UIHeartEventScreen::UpdateStatFromContribution));
    screen->itemCostArrow = cost;
    screen->contributeButton = giveButton;
    HeartText(b, "Reward", "TEAM_EVENT/CONTRIBUTE_REWARD", 18, {0.5f, 1}, {0, -622}, {440, 30});
    GameObject* note = HeartText(b, "Note", "", 18, {0.5f, 1}, {0, -656}, {440, 30});
    note->GetComponent<engine::Text>()->color = {1, 0.7f, 0.5f, 1};
    screen->noteText = note->GetComponent<engine::Text>();

    // Leaving the team.
    HeartText(b, "LeaveTitle", "TEAM_EVENT/LEAVE", 20, {0.5f, 1}, {0, -694}, {440, 30});
    GameObject* leave = ScreenTemplates::Panel(b, "RunicResetButton", 0, 0, 0, 0);
    ScreenTemplates::Place(leave, {0.5f, 1}, {-110, -742}, {200, 60});
    leave->GetComponent<Image>()->color = PopupLook::kCancel;
    auto* leaveButton = leave->AddComponent<Button>();
    GameObject* leavePrice = HeartText(leave->transform(), "Price", "", 24, {0.5f, 0.5f}, {-20, 0}, {100, 44}, TextAlign::MiddleRight);
    Icon(leave->transform(), "RunicIcon", "Textures/GUI/RunicIcon", {0.5f, 0.5f}, {50, 0}, 32);
    auto* resetCost = leave->AddComponent<ItemCostHelper>();
    resetCost->blockIndexCost = BlockIndex::Runic;
    // Also a starting price, replaced by teamResetRunicCost each time the screen is shown. The
    // block stays Runic.
    resetCost->blockCost = 25;
    resetCost->blockCostText = leavePrice->GetComponent<engine::Text>();
    resetCost->ItemTerm = "TEAM_EVENT/LEAVE";
    leaveButton->onClick.Add(Action(resetCost, &ItemCostHelper::OnButtonAttemptPurchase));
    // The amount spent is ignored, since leaving has no use for it. The handle is resolved at the
    // call, so a purchase that succeeds after the screen has gone does nothing here.
    resetCost->OnSuccessPurchase.Add(Delegate<void(int32_t)>::Keyed(screen, 1, [h = Handle<UIHeartEventScreen>(screen)](int32_t) {
        if (UIHeartEventScreen* s = h.get()) s->WhenResetTeamsRunic();
    }));
    screen->itemCostTeamReset = resetCost;
    screen->runicResetButton = leaveButton;
    // Or for videos: the watched ones count across restarts until the last leaves the team.
    AdCostHelper* adReset =
        AdCostHelper::BuildButton(b, "AdResetButton", "TeamReset", HeartBalance().teamResetAdCost, AdsController::AdPlacements::ResetTeam);
    ScreenTemplates::Place(adReset->gameObject(), {0.5f, 1}, {110, -742}, {200, 60});
    // Fires when the required number of videos is reached, not after each one, and leads to
    // WhenResetTeams, which leaves this screen open.
    adReset->OnSuccessAdTotalWatched.Add(Action::Keyed(screen, 3, [h = Handle<UIHeartEventScreen>(screen)] {
        if (UIHeartEventScreen* s = h.get()) s->WhenResetTeams();
    }));
    screen->adTeamReset = adReset->gameObject();

    GameObject* close = ScreenTemplates::ButtonWithLabel(b, "CloseButton", "TEAM_EVENT/CLOSE", 0, 0, 0, 0);
    ScreenTemplates::Place(close, {0.5f, 0}, {0, 44}, {220, 60});
    close->GetComponent<Image>()->color = {0.3f, 0.32f, 0.4f, 1};
    close->GetComponent<Button>()->onClick.Add(Action::Keyed(screen, 2, [] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Back();
    }));

    // Over everything but the close button until the team is known and the backend reachable.
    GameObject* cover = ScreenTemplates::Panel(b, "LoadingArea", 0, 0, 0, 0);
    RectTransform* cr = RectOf(cover);
    cr->StretchToParent();
    // The bottom inset of 90 clears the close button, which reaches up to 74 (centre 44, height
    // 60), and the top inset of 80 clears the title, which ends at 61.
    cr->set_offsetMin({0, 90});
    cr->set_offsetMax({0, -80});
    cover->GetComponent<Image>()->color = {0.1f, 0.11f, 0.15f, 0.96f};
    HeartText(cover->transform(), "Loading", "TEAM_EVENT/LOADING", 24, {0.5f, 0.5f}, {0, 0}, {420, 80});
    screen->LoadingArea = cover;
    // The close button was built before the cover, so it has to be moved to the end to be drawn
    // and tapped above it. A part added after this call would lie over both.
    close->transform()->SetAsLastSibling();
    return root;
}

} // namespace

// The builder is passed on, not called, so registering needs neither the balance nor the team
// configuration yet.
void UIHeartEventScreen::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kName), BuildHeartEventScreen); }
