#pragma once
// The team event's boards on its screen: each holder names a backend leaderboard and how it is
// read — around the player (their rank and value) or from the top (one bar per team, filled by
// its share of the teams' sum and ordered highest first, the player's own team starred) — and the
// countdown to the board's next reset. The helper reads them one request a frame at most, every
// 60 s, and keeps the last answers, which the screen moves at once when the player contributes.
// Main thread.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/Backend.h"

class UITextCountdownHelper;
namespace engine {
class Image;
class Text;
} // namespace engine

#define TW_LEADERBOARDREQUESTTYPE_MEMBERS(X) X(GetLeaderboardAroundPlayer, 0) X(GetLeaderboard, 1)
TW_ENUM(LeaderboardRequestType, int32_t, TW_LEADERBOARDREQUESTTYPE_MEMBERS)

// One team's bar.
class TeamProgressBar : public engine::Component {
public:
    static constexpr float kFillSeconds = 0.5f;

    engine::Handle<engine::Image> ProgressBarImage;
    engine::Handle<engine::GameObject> TeamStar;  // the player's own team
    int32_t TeamID = 0;
    engine::Handle<engine::Text> ValueText;  // the team's total, when set

    // Fills from 0 to the share over half a second.
    void UpdateProgress(float progressToUpdate);
    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    int tween_ = 0;
};

// The bars of one board, kept together.
class UILeaderboardTeamProgressBar : public engine::Component {
public:
    std::vector<engine::Handle<TeamProgressBar>> TeamProgressBars;

protected:
    bool WantsUpdate() const override { return false; }
};

struct UILeaderboardHolder {
    std::string LeaderboardID;
    ::LeaderboardRequestType LeaderboardRequestType = ::LeaderboardRequestType::GetLeaderboardAroundPlayer;
    engine::Handle<engine::Text> RankText = {};
    engine::Handle<engine::Text> ValueText = {};
    engine::Handle<UITextCountdownHelper> TimeRemainingComponent = {};  // shown once a reset time is known
    std::vector<engine::Handle<TeamProgressBar>> TeamProgressBars = {};
};

class LeaderboardHelper : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 60;
    static constexpr int32_t kTopEntries = 10;
    using Board = platform::Backend::Leaderboard;

    std::vector<UILeaderboardHolder> LeaderboardHolders;
    std::deque<size_t> CurrentQueue;  // holders still to read, by index
    bool IsRequestInProgress = false;
    std::optional<Board> lastResultProgressBarData;
    std::optional<Board> lastResultPersonalData;

    // Reads every holder again, in their order.
    void UpdateStats();
    void UpdatePersonalRankWithResult(const Board& result, UILeaderboardHolder& holder);
    void UpdateProgressBarLeaderboardEntriesWithResult(const Board& result, UILeaderboardHolder& holder);
    // Draws every holder of that kind from the answer held for it.
    void RedrawHeld(LeaderboardRequestType type);

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Requests();
    engine::Routine Refresh();
    void Request(size_t holder);
    bool requesting_ = false;  // the request routine runs
};
