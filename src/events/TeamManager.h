#pragma once
// The team event: the teams of the team file, the player's choice and the contributions the
// backend has not counted yet. The choice is saved with the record and sent to the backend as the
// statistic "teamSelectionStat". Contributions wait here, saved too, until the backend has counted
// them: sealed into a batch with an id of its own, saved, then sent (once a minute at most, and
// at pause and quit), and sent again with the same id until an answer comes, so a lost answer or
// a killed game counts nothing twice and loses nothing. The scene object (the first one is
// Instance) checks them every 5 s. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "events/EventTeamConfigAsset.h"
#include "events/TeamContributionSaveData.h"
#include "events/TeamSaveData.h"

// One team of the title data "currentTeamStandings".
struct PFTeamRecord {
    int32_t teamID = 0;
    int32_t teamScore = 0;
};

class TeamManager : public engine::Component {
public:
    static constexpr const char* teamStatName = "teamSelectionStat";
    static constexpr const char* kContributionsArg = "teamContributions";
    static constexpr const char* kCheckTimer = "TeamContributionCheck";
    static constexpr float kCheckSeconds = 5;
    static constexpr double kSubmitIntervalSeconds = 60;
    // A choice younger than this is the player's team without asking the backend.
    static constexpr double kFreshChoiceSeconds = 300;
    // The most one request carries; the backend's own limit may be lower (a refusal halves it).
    static constexpr int32_t kMaxContributionPerSend = 100000;

    using TeamCallback = std::function<void(std::optional<TeamDefinition>)>;

    static inline engine::SingleInstance<TeamManager> Instance;
    static inline TeamSaveData TeamSelectedSaveData{};
    static inline TeamContributionSaveData PendingContributions{};
    // Raised when the backend has counted a batch of contributions.
    static inline engine::Event<> OnContributionsCounted{};

    // Every team of every event kind; a later team with an id replaces an earlier one.
    std::map<int32_t, TeamDefinition> teamDefinitionDict;

    const TeamDefinition* GetTeamDefinitionForID(int32_t id) const;
    // The player's team: at once from a choice younger than 5 minutes (sent to the backend again),
    // else from the backend's statistic once it answers (nothing when the read fails).
    void GetSelectedTeam(TeamCallback callback);
    // Records the choice (0 clears it) and sends it; contributions still waiting go out first, so
    // they count for the team they were given to.
    static void SetTeam(int32_t teamId);
    static void SetBackendTeam(int32_t teamId);

    // ---- contributions ----
    static void AddContribution(int32_t value);
    // Waiting and on the way.
    static int64_t ContributionsNotCounted();
    // Sends when a minute has passed since the last send.
    static void CheckPendingStats();
    // Sends now what waits (a batch on its way is sent again).
    static void SubmitPendingStats();

    // ---- standings ----
    // The records of a "currentTeamStandings" text; none (and why, in `error`) for one that is
    // not a list of {"teamID", "teamScore"} with 32-bit whole numbers.
    static std::optional<std::vector<PFTeamRecord>> ParseStandings(const std::string& text, std::string& error);
    // The team with the highest score above 0 (the first of equals); 0 for none.
    static int32_t LeadingTeam(const std::vector<PFTeamRecord>& standings);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void ResetForTests();

protected:
    bool WantsUpdate() const override { return false; }
};
