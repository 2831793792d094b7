// The team event's server rules: its title data, the periods of its two boards, the standings and
// the team members of "UpdateUserStatData". docs/backend.md writes them down; keep the two together.
#include "platform/service/TeamEvent.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <set>
#include <stdexcept>

#include "platform/service/BackendService.h"
#include "platform/service/ServerFunctions.h"
#include "platform/service/ServiceJson.h"
#include "platform/service/Store.h"

namespace platform::service {

namespace {

// Turns two title values, the event's definition and its schedule, into the current period of two
// boards, and moves those boards by players' contributions. Reads go through ReadTeamEvent, which
// checks the stored definition again, and RunPeriod, which finds the moment before which totals
// count as 0. A reset writes nothing here: the standings and the additions pass that moment to the
// store, and older totals stop counting. An update takes two steps on the same context: Read
// refuses bad input without writing, then Apply writes and relies on what Read has checked.
constexpr const char* kConfigKey = "TeamEvent";
constexpr const char* kScheduleKey = "EventPayload";
constexpr size_t kMaxTeams = 16;
// A contribution sent again later than this after its first arrival counts again.
constexpr int64_t kReceiptMs = 30LL * 24 * 3600 * 1000;
const TextRule kStatisticRule{1, 64, Charset::Name};
const TextRule kReceiptRule{1, 64, Charset::Id};

[[noreturn]] void RefuseConfig(const std::string& path, const std::string& what) { throw std::runtime_error(path + ": " + what); }

bool UpperHex16(const json& v) {
    if (!v.is_string() || v.get_ref<const std::string&>().size() != 16) return false;
    for (char c : v.get_ref<const std::string&>())
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// The lengths are compared first because std::equal, given no end for the second range, would read
// past a shorter name. The casts matter too: std::tolower is undefined for a negative char.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A whole number that fits 32 bits, or none (a fraction, text, or past the range).
std::optional<int64_t> Whole32(const json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    // Tested before the conversion to a signed number: 18446744073709551615 would turn into -1
    // there and pass the range test below.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
    const int64_t n = v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return n;
}

// The ends of the event's runs, from the schedule the start-up check hands out. Entries that are
// not runs of the event (or not readable) are passed over, so one bad entry never brings back a
// board that was reset.
std::vector<int64_t> RunEnds(StoreTx& tx, const std::string& event) {
    std::vector<int64_t> ends;
    auto text = tx.GetTitleValue(kScheduleKey);
    auto doc = text ? ParseJson(*text, ServiceLimits::kMaxDepth) : std::nullopt;
    if (!doc || !doc->is_object()) return ends;
    auto list = doc->find("eventPayloadList");
    if (list == doc->end() || !list->is_array()) return ends;
    for (const json& run : *list) {
        if (!run.is_object()) continue;
        auto name = run.find("eventName");
        auto end = run.find("eventEnd");
        if (name == run.end() || !name->is_string() || !SameName(*name, event)) continue;
        if (end == run.end() || !end->is_number_integer()) continue;
        const int64_t seconds = end->get<int64_t>();
        // The schedule is in seconds, the store in milliseconds. The upper bound keeps the product
        // within int64_t, and an unsigned number too large for int64_t has turned negative by now,
        // so it is passed over as well.
        if (seconds > 0 && seconds < INT64_MAX / 1000) ends.push_back(seconds * 1000);
    }
    return ends;
}

// The latest end that has passed starts the period, and the nearest one ahead closes it. With ends
// at 100, 200 and 300 seconds and the time at 250, startMs is 200000 and nextResetMs 300000. An
// end equal to nowMs has passed. With no past end startMs stays 0 and old values count, so taking
// the last finished run out of the schedule moves the start back.
BoardPeriod RunPeriod(StoreTx& tx, const TeamEventConfig& config, int64_t nowMs) {
    BoardPeriod p;
    for (int64_t end : RunEnds(tx, config.event)) {
        if (end <= nowMs) p.startMs = std::max(p.startMs, end);
        else if (!p.nextResetMs || end < *p.nextResetMs) p.nextResetMs = end;
    }
    return p;
}

// Read without a start time, so a player's choice outlasts the resets of the boards. 0 stands for
// no team, whether chosen or never written.
int64_t TeamOf(FunctionContext& ctx) { return ctx.tx.GetStatistic(ctx.playerId, kTeamSelectionStat).value_or(0); }

} // namespace

// The pointer leads into `teams`, so it is valid while this config lives and its list is
// unchanged. Id 0 finds nothing in a checked config, where ids start at 1.
const TeamAccount* TeamEventConfig::Team(int64_t id) const {
    for (const TeamAccount& t : teams)
        if (t.teamId == id) return &t;
    return nullptr;
}

void CheckTeamEvent(const json& v, const std::string& path) {
    if (!v.is_object()) RefuseConfig(path, "must be an object");
    auto text = [&](const char* key, const TextRule& rule) {
        auto it = v.find(key);
        if (it == v.end() || !it->is_string() || !FitsRule(it->get_ref<const std::string&>(), rule))
            RefuseConfig(path + "." + key, "must be a name (letters, digits and _)");
        return it->get<std::string>();
    };
    text("event", {1, 32, Charset::Id});
    const std::string mine = text("contributionStatistic", kStatisticRule), theirs = text("teamStatistic", kStatisticRule);
    // Leaderboards are read by statistic name: under one shared name the team accounts would rank
    // among the players.
    if (mine == theirs) RefuseConfig(path + ".teamStatistic", "must differ from contributionStatistic");
    // Contributions are added to both boards, so a board under this name would change the stored
    // team id with each one.
    if (mine == kTeamSelectionStat || theirs == kTeamSelectionStat) RefuseConfig(path, "the team choice is not a board");
    auto teams = v.find("teams");
    if (teams == v.end() || !teams->is_array() || teams->empty() || teams->size() > kMaxTeams)
        RefuseConfig(path + ".teams", "must list 1 to 16 teams");
    std::set<int64_t> ids;
    std::set<std::string> accounts;
    for (size_t i = 0; i < teams->size(); ++i) {
        const json& t = (*teams)[i];
        const std::string at = path + ".teams[" + std::to_string(i) + "]";
        if (!t.is_object()) RefuseConfig(at, "must be an object");
        auto id = t.contains("teamID") ? Whole32(t["teamID"]) : std::nullopt;
        if (!id || *id < 1) RefuseConfig(at + ".teamID", "must be a whole number from 1 (0 is no team)");
        // Team() returns the first match, so a second team with the same id could not be reached.
        if (!ids.insert(*id).second) RefuseConfig(at + ".teamID", "names a team twice");
        if (!t.contains("playerId") || !UpperHex16(t["playerId"]))
            RefuseConfig(at + ".playerId", "must be a player id (16 upper-case hexadecimal digits)");
        // Two teams on one account would add to the same total and show the same score.
        if (!accounts.insert(t["playerId"].get<std::string>()).second) RefuseConfig(at + ".playerId", "is another team's account");
    }
}

// The stored text passes the full check on each read, so the code below can index the members and
// narrow teamID to 32 bits without testing them again. A definition that fails gives the same
// answer as none at all.
std::optional<TeamEventConfig> ReadTeamEvent(StoreTx& tx) {
    auto text = tx.GetTitleValue(kConfigKey);
    auto doc = text ? ParseJson(*text, ServiceLimits::kMaxDepth) : std::nullopt;
    if (!doc) return std::nullopt;
    try {
        CheckTeamEvent(*doc, kConfigKey);
    } catch (const std::runtime_error&) {
        return std::nullopt;  // only a checked definition takes contributions
    }
    TeamEventConfig c{(*doc)["event"], (*doc)["contributionStatistic"], (*doc)["teamStatistic"], {}};
    for (const json& t : (*doc)["teams"]) c.teams.push_back({static_cast<int32_t>(t["teamID"].get<int64_t>()), t["playerId"]});
    return c;
}

std::optional<TeamBoards> ReadTeamBoards(StoreTx& tx, int64_t nowMs) {
    auto config = ReadTeamEvent(tx);
    if (!config) return std::nullopt;
    return TeamBoards{config->contributionStatistic, config->teamStatistic, RunPeriod(tx, *config, nowMs)};
}

// A statistic that is neither board gets the default period: start 0, no reset. Each call parses
// the title data again, so a loop over many statistics should call ReadTeamBoards once instead.
BoardPeriod StatisticPeriod(StoreTx& tx, const std::string& statistic, int64_t nowMs) {
    auto boards = ReadTeamBoards(tx, nowMs);
    return boards && boards->Holds(statistic) ? boards->period : BoardPeriod{};
}

// A team whose account has no total in this period is listed with 0: one that reached 500 before
// the last run's end shows 0 until its next contribution.
std::optional<std::string> TeamStandings(StoreTx& tx, int64_t nowMs) {
    auto config = ReadTeamEvent(tx);
    if (!config) return std::nullopt;
    const BoardPeriod period = RunPeriod(tx, *config, nowMs);
    json standings = json::array();
    for (const TeamAccount& t : config->teams)
        standings.push_back(
            {{"teamID", t.teamId}, {"teamScore", tx.GetStatistic(t.playerId, config->teamStatistic, period.startMs).value_or(0)}});
    return standings.dump();
}

// ---- UpdateUserStatData's team members ----

bool TeamStatUpdate::IsTeamMember(const std::string& name) {
    return name == kTeamSelectionStat || name == kTeamContributionsArg || name == kContributionIdArg;
}

// Checks run from the general to the particular, and the first fault throws. The board names are
// refused before the early return, so a request without team members cannot set a board directly
// either.
TeamStatUpdate TeamStatUpdate::Read(FunctionContext& ctx, const json& args) {
    TeamStatUpdate u;
    u.config_ = ReadTeamEvent(ctx.tx);
    if (u.config_) {
        for (const auto& [name, value] : args.items()) {
            if (IsTeamMember(name)) continue;
            if (name == u.config_->contributionStatistic || name == u.config_->teamStatistic)
                throw FunctionError("InvalidStatistic", name + " is kept by the server: it moves only with contributions");
        }
    }
    const auto team = args.find(kTeamSelectionStat), contribution = args.find(kTeamContributionsArg),
               receipt = args.find(kContributionIdArg);
    // The update returned here holds no choice and no contribution, so Apply leaves the store and
    // the answer as they are.
    if (team == args.end() && contribution == args.end() && receipt == args.end()) return u;
    if (!u.config_) throw FunctionError("NoTeamEvent", "this title runs no team event");

    if (team != args.end()) {
        const auto id = Whole32(*team);
        if (!id || (*id != 0 && !u.config_->Team(*id)))
            throw FunctionError("UnknownTeam", "teamSelectionStat must be 0 (no team) or the id of a team");
        // Kept before the contribution is looked at, so a request with both is judged by its new
        // team. Choosing 0 and contributing in one request therefore ends in NoTeam.
        u.team_ = *id;
    }
    if (contribution != args.end()) {
        const auto n = Whole32(*contribution);
        if (!n || *n < 1) throw FunctionError("InvalidContribution", "teamContributions must be a whole number from 1 to 2147483647");
        if (*n > ctx.config.maxTeamContribution)
            throw FunctionError("ContributionTooLarge",
                                "teamContributions may be at most " + std::to_string(ctx.config.maxTeamContribution) + " in one request");
        // Also refuses a player whose stored team has since left the definition. Apply uses the
        // account without a null test because of this line.
        if (!u.config_->Team(u.team_.value_or(TeamOf(ctx)))) throw FunctionError("NoTeam", "the player has not chosen a team");
        u.contribution_ = *n;
    }
    if (receipt != args.end()) {
        // A receipt without a contribution would mark an id as used though nothing was counted.
        // The type test must precede get_ref, which throws on anything but a string.
        if (!u.contribution_ || !receipt->is_string() || !FitsRule(receipt->get_ref<const std::string&>(), kReceiptRule))
            throw FunctionError("InvalidArguments", "contributionId must be an id, sent with teamContributions");
        u.receipt_ = receipt->get<std::string>();
    }
    return u;
}

void TeamStatUpdate::Apply(FunctionContext& ctx, json& answer) const {
    if (team_) {
        ctx.tx.PutStatistic(ctx.playerId, kTeamSelectionStat, *team_, ctx.nowMs);
        // Adds to a count already in the answer, or starts from 0: 3 becomes 4, a missing one
        // becomes 1.
        answer["updated"] = answer.value("updated", 0) + 1;
    }
    if (!contribution_) return;
    if (receipt_) {
        // A client whose answer was lost sends the same contribution again: it counts once.
        ctx.tx.DropReceipts(ctx.playerId, ctx.nowMs - kReceiptMs);
        // Old receipts are dropped first, so an id past its time counts as new. A repeat leaves
        // the boards alone, but the team choice above has still been written. The receipt and the
        // totals share the transaction, so neither is committed without the other.
        if (!ctx.tx.PutReceipt(ctx.playerId, *receipt_, ctx.nowMs)) {
            answer["duplicate"] = true;
            ctx.Log("contribution " + *receipt_ + " was counted before");
            return;
        }
    }
    const TeamAccount* account = config_->Team(team_.value_or(TeamOf(ctx)));
    // One period serves both additions, so the player's and the team's totals start again at the
    // same moment. If the player's 500 dates from before startMs, adding 20 gives 20, not 520.
    const BoardPeriod period = RunPeriod(ctx.tx, *config_, ctx.nowMs);
    answer[kTeamContributionsArg] =
        ctx.tx.AddStatistic(ctx.playerId, config_->contributionStatistic, *contribution_, period.startMs, ctx.nowMs);
    ctx.tx.AddStatistic(account->playerId, config_->teamStatistic, *contribution_, period.startMs, ctx.nowMs);
}

} // namespace platform::service
