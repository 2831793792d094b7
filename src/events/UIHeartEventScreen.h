#pragma once
// "HeartEventScreen", the home of the team event: the player's team, the teams' totals as bars
// with the time to the boards' reset, the player's own rank and total, the contribution (blocks
// for the team, a reward for the player) and leaving the team, paid in runic or in videos.
// Without a team it hands over to the team choice and opens again after it. Contributions are
// held and sent by TeamManager; the bars move at once from the last answer held. Main thread.
#include <cstdint>
#include <optional>

#include "engine/Object.h"
#include "events/EventTeamConfigAsset.h"
#include "events/SpecialEvent.h"
#include "ui/UIScreen.h"

class ItemCostHelper;
class LeaderboardHelper;
class TeamImageHelper;
class TeamNameHelper;
namespace engine {
class Button;
class Text;
} // namespace engine

class UIHeartEventScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = "HeartEventScreen";
    // The two boards of the team event on the backend.
    static constexpr const char* kPlayerBoard = "teamContributions";
    static constexpr const char* kTeamBoard = "teamTotals";

    std::optional<TeamDefinition> teamSelected;
    engine::Handle<ItemCostHelper> itemCostArrow;
    engine::Handle<ItemCostHelper> itemCostTeamReset;
    engine::Handle<engine::GameObject> adTeamReset;
    engine::Handle<engine::GameObject> LoadingArea;
    engine::Handle<LeaderboardHelper> leaderboardHelper;
    // The views of the player's team and what can be done with it.
    engine::Handle<TeamImageHelper> teamLogo;
    engine::Handle<TeamNameHelper> teamName;
    engine::Handle<engine::GameObject> yourTeamLabel;  // "Your team", over the name
    engine::Handle<engine::Button> contributeButton, runicResetButton;
    engine::Handle<engine::Text> noteText;  // why a button does not act

    void Show() override;
    void CheckTeamSelection(std::optional<TeamDefinition> teamDefinition);
    // Opens the screen again once the team choice closes after a choice.
    static void ResummonEventScreen();
    void WhenResetTeams();
    void WhenResetTeamsRunic();
    void UpdateStatFromContribution(int32_t value);
    void CheckPendingStats();
    void SubmitPendingStats();
    static void UpdateItemContributionCostForEvent(SpecialEvent specialEvent, ItemCostHelper* itemCostHelper);

    void OnDestroy() override;

    static void RegisterTemplate();

private:
    void SetPlayable(bool hasTeam);
    // The team's logo and name: hidden once the player left it.
    void ShowTeam(bool shown);
    void OnCounted();
    bool shown_ = false;
    bool left_ = false;  // the player left the team here
};
