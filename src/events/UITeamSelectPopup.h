#pragma once
// "UITeamSelectionPopup", where the player joins a team of the team event: a pick by hand (free
// twice in each event run, then paid in runic) or a free pick by the roulette. During the first
// UTC hour of each day the choice is closed and a countdown shows instead. The team that leads
// now (title data "currentTeamStandings") shows when there is one. After a choice the popup fades
// out and runs OnCompleteCallback. Main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "ui/UIScreen.h"

class ItemCostHelper;
class TeamImageHelper;
class TeamNameHelper;
class TeamRandomHelper;
class UIButton;
class UITextCountdownHelper;
namespace engine {
class CanvasGroup;
}

class UITeamSelectPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = "UITeamSelectionPopup";
    static constexpr const char* lastWinningTeamKey = "currentTeamStandings";
    static constexpr int kFreePicksPerRun = 2;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kCloseDelaySeconds = 1.5f;

    std::vector<int32_t> TeamIDs;
    std::vector<engine::Handle<UIButton>> UIButtonConfigs;
    engine::Handle<engine::CanvasGroup> TeamSelectionMode, TeamManualSelect, TeamRandomSelect, EventCooldownMode;
    engine::Handle<engine::CanvasGroup> EventCooldown, ParentPopup;
    engine::Handle<UITextCountdownHelper> EventCooldownTimeCountdownHelper;
    engine::Handle<ItemCostHelper> itemCostHelper;  // the price of a pick by hand
    engine::Handle<engine::GameObject> runicIcon;   // beside a price in runic (none when free)
    ResourceManager::AudioLabel RunicSuccessSpend = ResourceManager::AudioLabel::RunicSFX;
    engine::Handle<TeamRandomHelper> teamRandomHelper;
    std::vector<engine::Handle<engine::GameObject>> LastTeamWinnerSections;
    std::vector<engine::Handle<TeamImageHelper>> teamImageHelperList;
    std::vector<engine::Handle<TeamNameHelper>> teamNameHelperList;
    engine::Event<> OnCompleteCallback;

    void Show() override;
    void OnBack() override;

    // Free while the running event run has seen fewer than two picks by hand.
    static bool IsValidForRunicPromotion();
    void UpdatePricingForRunic();
    void OnRunicPurchaseSelect();
    void SetTeam(int32_t teamID);
    void OnRandomTeamSelection();
    void WhenRandomSelectionCompletes();
    // Opens on the teams' buttons (after a paid team reset).
    void SetupTeamSelectScreenFirst();
    void CheckForLastWinningTeam();
    void CheckForCooldownTime();
    void DisableCooldown();
    void FadeOutCanvas(engine::CanvasGroup* group, float time, std::function<void()> callback, float delay = 0);

    static void RegisterTemplate();

private:
    void ShowLeader(int32_t teamId);
    void ShowPanel(engine::CanvasGroup* panel, bool shown);
    void CloseAfterChoice();
    void Finish();
    bool chosen_ = false;       // a team was chosen: the popup is on its way out
    bool finished_ = false;
    bool shown_ = false;        // set up by its first showing
    bool cooldown_ = false;     // the closed hour's countdown is up
    bool manualFirst_ = false;  // the teams' buttons come first
};
