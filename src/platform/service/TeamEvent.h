#pragma once
// The team event on the server. Title data "TeamEvent" names the event whose runs it follows,
// the statistic of each player's contributions, the statistic of the team totals (kept on each
// team's own shared account) and the teams. Both boards start again at the end of every run of
// that event in title data "EventPayload": a value last written before the latest end counts as
// 0. A player's team is their statistic "teamSelectionStat"; a contribution goes to the player
// and to the team the server has on record, never to one the request names. Rules and answers:
// docs/backend.md. Included by the service's sources only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::service {

class StoreTx;
struct FunctionContext;

struct TeamAccount {
    int32_t teamId = 0;
    std::string playerId;  // the team's shared account
};

struct TeamEventConfig {
    std::string event;                  // the runs' "eventName" in EventPayload, in any case
    std::string contributionStatistic;  // each player's own total
    std::string teamStatistic;          // each team account's total
    std::vector<TeamAccount> teams;

    const TeamAccount* Team(int64_t id) const;
};

inline constexpr const char* kTeamSelectionStat = "teamSelectionStat";
inline constexpr const char* kTeamContributionsArg = "teamContributions";
inline constexpr const char* kContributionIdArg = "contributionId";
inline constexpr const char* kTeamStandingsKey = "currentTeamStandings";

// Checks the title value "TeamEvent"; throws std::runtime_error "<path>: <fault>".
void CheckTeamEvent(const nlohmann::json& value, const std::string& path);
// None when title data has no team event (or one that does not pass the check).
std::optional<TeamEventConfig> ReadTeamEvent(StoreTx& tx);

// Where a board's current period began and when it ends, Unix milliseconds: the boards of the
// team event follow its runs' ends, every other statistic has one period from the beginning.
struct BoardPeriod {
    int64_t startMs = 0;
    std::optional<int64_t> nextResetMs;
};
BoardPeriod StatisticPeriod(StoreTx& tx, const std::string& statistic, int64_t nowMs);
// The period of the team event's two boards, read once for a request that looks at many
// statistics; none without a team event.
struct TeamBoards {
    std::string contributionStatistic, teamStatistic;
    BoardPeriod period;
    bool Holds(const std::string& statistic) const { return statistic == contributionStatistic || statistic == teamStatistic; }
};
std::optional<TeamBoards> ReadTeamBoards(StoreTx& tx, int64_t nowMs);

// The value of "currentTeamStandings": [{"teamID", "teamScore"}, ...] in the teams' order, from
// the totals of the current period; none without a team event.
std::optional<std::string> TeamStandings(StoreTx& tx, int64_t nowMs);

// The team members of an "UpdateUserStatData" argument, checked before anything is written.
class TeamStatUpdate {
public:
    // Throws FunctionError for a team member the server refuses, and for a statistic of the
    // team boards named directly (only contributions move them).
    static TeamStatUpdate Read(FunctionContext& ctx, const nlohmann::json& args);
    // The members the plain statistics loop leaves to this update.
    static bool IsTeamMember(const std::string& name);
    // Writes the choice and the contribution; adds what it did to the answer.
    void Apply(FunctionContext& ctx, nlohmann::json& answer) const;

private:
    std::optional<TeamEventConfig> config_;
    std::optional<int64_t> team_;          // a new choice
    std::optional<int64_t> contribution_;  // blocks to add
    std::optional<std::string> receipt_;   // the client's id of this contribution
};

} // namespace platform::service
