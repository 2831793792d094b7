// Sections: teams and the choice, contributions (sealing, saving, sending, answers), standings,
// the scene object.
#include "events/TeamManager.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "backend/PFAuthController.h"
#include "backend/PFUserData.h"
#include "core/TimerController.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"

using nlohmann::json;
using engine::DateTime;

namespace {

// What only this run needs to know of the sending.
struct SendState {
    DateTime lastSubmitTime = DateTime::MinValue();
    bool sending = false;   // a request (or its login) is on its way
    bool saving = false;    // a sealed batch waits for its save
    bool batchSaved = true; // the batch on its way is in a save (one from the record is)
    bool teamAfterSend = false;
    bool failing = false;   // the last send failed; told once until one goes through
    int32_t sendLimit = TeamManager::kMaxContributionPerSend;
    uint64_t generation = 0; // answers of a run before the reset are not ours
};
SendState& S() {
    static SendState s;
    return s;
}

platform::Backend& TheBackend() { return platform::Service<platform::Backend>::Get(); }

double AgeSeconds(int64_t ticks) {
    return static_cast<double>(engine::Clock::UtcNow().Ticks() - ticks) / static_cast<double>(engine::TimeSpan::TicksPerSecond);
}

void LogContributionError(const std::string& error) {
    engine::Debug::LogWarning("Team contributions: " + error);
    Analytics::LogEvent(AnalyticsEvent::Error,
                        {{"content", std::string("TeamContributions")}, {"type", std::string("Error")}, {"error", error}});
}

void Send(bool afterLogin);

void AfterAnswer() {
    SendState& s = S();
    if (!std::exchange(s.teamAfterSend, false)) return;
    TeamManager::SetBackendTeam(TeamManager::TeamSelectedSaveData.lastTeamSelected);
}

// Not reached: the batch stays as it is and the next check sends it again.
void OnSendFailed(const platform::BackendError* error) {
    SendState& s = S();
    s.sending = false;
    s.lastSubmitTime = DateTime::MinValue();
    if (!std::exchange(s.failing, true) && error) Analytics::LogPFError("TeamContributions", *error);
    AfterAnswer();
}

void DropBatch(const std::string& why) {
    TeamContributionSaveData& p = TeamManager::PendingContributions;
    LogContributionError(why + "; " + std::to_string(p.batchAmount) + " contributions are dropped");
    p.batchId.clear();
    p.batchAmount = 0;
}

void OnAnswer(const std::string& batchId, const platform::Backend::FunctionResult& result) {
    SendState& s = S();
    TeamContributionSaveData& p = TeamManager::PendingContributions;
    s.sending = false;
    s.failing = false;
    if (p.batchId != batchId) return AfterAnswer();
    if (!result.error) {
        p.batchId.clear();
        p.batchAmount = 0;
        TeamManager::OnContributionsCounted.Invoke();
        return AfterAnswer();
    }
    if (result.errorName == "ContributionTooLarge") {
        // The server takes less at a time than this build thought: the batch was not counted, so
        // it goes back and leaves again in halves.
        p.pendingContributions = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, int64_t{p.pendingContributions} + p.batchAmount));
        s.sendLimit = std::max(1, p.batchAmount / 2);
        p.batchId.clear();
        p.batchAmount = 0;
        s.lastSubmitTime = DateTime::MinValue();
    } else if (result.errorName == "NoTeam") {
        // The server missed the choice (it was made offline): it hears it again, and the batch
        // waits for the next minute.
        const int32_t team = TeamManager::TeamSelectedSaveData.lastTeamSelected;
        const TeamManager* manager = TeamManager::Instance.get();
        if (team != 0 && (!manager || manager->GetTeamDefinitionForID(team))) TeamManager::SetBackendTeam(team);
        else DropBatch("the player has no team");
    } else {
        DropBatch("the backend refused them (" + result.errorName + ": " + result.error.value_or("") + ")");
    }
    AfterAnswer();
}

void Send(bool afterLogin) {
    SendState& s = S();
    const TeamContributionSaveData& p = TeamManager::PendingContributions;
    if (p.batchId.empty()) return AfterAnswer();
    const uint64_t generation = s.generation;
    s.sending = true;
    if (!PFAuthController::IsClientLoggedIn()) {
        if (afterLogin) return OnSendFailed(nullptr);
        PFAuthController::PlayFabAuth(
            true,
            [generation] {
                if (S().generation == generation) Send(true);
            },
            [generation] {
                if (S().generation == generation) OnSendFailed(nullptr);
            });
        return;
    }
    s.lastSubmitTime = engine::Clock::UtcNow();
    const std::string id = p.batchId;
    const json args = {{TeamManager::kContributionsArg, p.batchAmount}, {"contributionId", id}};
    TheBackend().ExecuteFunction(
        "UpdateUserStatData", args.dump(),
        [generation, id](const platform::Backend::FunctionResult& result) {
            if (S().generation == generation) OnAnswer(id, result);
        },
        [generation](const platform::BackendError& error) {
            if (S().generation == generation) OnSendFailed(&error);
        });
}

// Waiting contributions become a batch with an id of its own.
bool Seal() {
    TeamContributionSaveData& p = TeamManager::PendingContributions;
    if (!p.batchId.empty()) return true;
    if (p.pendingContributions < 1) return false;
    SendState& s = S();
    p.batchAmount = std::min(p.pendingContributions, s.sendLimit);
    p.pendingContributions -= p.batchAmount;
    p.batchId = engine::Random::NewGuid(false);
    s.batchSaved = false;
    return true;
}

// closing: the game is pausing or quitting, and no later frame may come to hear the save.
void Submit(bool closing) {
    SendState& s = S();
    if (s.sending || s.saving) return;
    if (!Seal()) return AfterAnswer();
    // A batch leaves only once a save holds it: a game killed after sending it sends the same id
    // again at its next start, never the same blocks under a new one.
    if (s.batchSaved || !SaveSystem::IsBound()) return Send(false);
    const std::string folder = engine::Application::PersistentDataPath();
    if (closing) {
        SaveSystem::Save(folder, true);
        s.batchSaved = true;
        return Send(false);
    }
    s.saving = true;
    const uint64_t generation = s.generation;
    SaveSystem::Save(folder, false, [generation](const SaveSystem::SaveOutcome& outcome) {
        SendState& st = S();
        if (st.generation != generation) return;
        st.saving = false;
        if (!outcome.written) return;  // the next check tries the save again
        st.batchSaved = true;
        Send(false);
    });
}

} // namespace

// ---- teams and the choice ----

const TeamDefinition* TeamManager::GetTeamDefinitionForID(int32_t id) const {
    auto it = teamDefinitionDict.find(id);
    return it == teamDefinitionDict.end() ? nullptr : &it->second;
}

void TeamManager::GetSelectedTeam(TeamCallback callback) {
    if (!callback) return;
    const TeamSaveData choice = TeamSelectedSaveData;
    if (choice.lastTeamSelectedUTCTicks <= 0 || AgeSeconds(choice.lastTeamSelectedUTCTicks) > kFreshChoiceSeconds) {
        engine::Handle<TeamManager> self(this);
        auto read = [self, callback] {
            PFUserData::GetStatistic(teamStatName, [self, callback](int32_t id) {
                const TeamManager* manager = self.get();
                const TeamDefinition* team = manager ? manager->GetTeamDefinitionForID(id) : nullptr;
                callback(team ? std::optional<TeamDefinition>(*team) : std::nullopt);
            });
        };
        if (PFAuthController::SessionGate(false, read)) read();
        return;
    }
    const TeamDefinition* team = GetTeamDefinitionForID(choice.lastTeamSelected);
    if (team) SetBackendTeam(team->id);
    callback(team ? std::optional<TeamDefinition>(*team) : std::nullopt);
}

void TeamManager::SetTeam(int32_t teamId) {
    TeamSelectedSaveData = {teamId, engine::Clock::UtcNow().Ticks()};
    SendState& s = S();
    if (PendingContributions.batchId.empty() && PendingContributions.pendingContributions < 1 && !s.sending && !s.saving) {
        SetBackendTeam(teamId);
        return;
    }
    s.teamAfterSend = true;
    Submit(false);
}

void TeamManager::SetBackendTeam(int32_t teamId) { PFUserData::UpdateUserStat({{teamStatName, teamId}}, false); }

// ---- contributions ----

void TeamManager::AddContribution(int32_t value) {
    if (value < 1) return;
    int32_t& pending = PendingContributions.pendingContributions;
    pending = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, int64_t{pending} + value));
}

int64_t TeamManager::ContributionsNotCounted() {
    return int64_t{PendingContributions.pendingContributions} + (PendingContributions.batchId.empty() ? 0 : PendingContributions.batchAmount);
}

void TeamManager::CheckPendingStats() {
    if ((engine::Clock::UtcNow() - S().lastSubmitTime).TotalSeconds() < kSubmitIntervalSeconds) return;
    SubmitPendingStats();
}

void TeamManager::SubmitPendingStats() { Submit(false); }

// ---- standings ----

std::optional<std::vector<PFTeamRecord>> TeamManager::ParseStandings(const std::string& text, std::string& error) {
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        error = "the standings are not a list";
        return std::nullopt;
    }
    auto whole32 = [](const json& v) {
        return v.is_number_integer() && !(v.is_number_unsigned() && v.get<uint64_t>() > uint64_t{INT32_MAX}) &&
               v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    };
    std::vector<PFTeamRecord> out;
    for (size_t i = 0; i < doc.size(); ++i) {
        const json& r = doc[i];
        if (!r.is_object() || !r.contains("teamID") || !r.contains("teamScore") || !whole32(r["teamID"]) || !whole32(r["teamScore"])) {
            error = "standings[" + std::to_string(i) + "] is not a team record";
            return std::nullopt;
        }
        out.push_back({r["teamID"].get<int32_t>(), r["teamScore"].get<int32_t>()});
    }
    return out;
}

int32_t TeamManager::LeadingTeam(const std::vector<PFTeamRecord>& standings) {
    const PFTeamRecord* leader = nullptr;
    for (const PFTeamRecord& r : standings)
        if (r.teamScore > 0 && (!leader || r.teamScore > leader->teamScore)) leader = &r;
    return leader ? leader->teamID : 0;
}

// ---- the scene object ----

void TeamManager::Awake() {
    if (!Instance.ClaimFirst(this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    teamDefinitionDict.clear();
    if (const EventTeamConfigAsset* asset = EventTeamConfigAsset::Instance())
        for (const EventTeamConfig& config : asset->EventTeamConfigs)
            for (const TeamDefinition& team : config.TeamDefinitions) teamDefinitionDict[team.id] = team;
}

void TeamManager::Start() {
    if (Instance != this) return;
    // A timer runs its first time one interval after it starts.
    TimerController::AddStartTimer(kCheckTimer, 0, kCheckSeconds, true, engine::Action(&TeamManager::CheckPendingStats));
}

void TeamManager::OnDestroy() {
    if (Instance != this) return;
    TimerController::StopAndUnsubscribe(kCheckTimer, engine::Action(&TeamManager::CheckPendingStats));
    Instance.Release(this);
}

void TeamManager::OnApplicationPause(bool paused) {
    if (paused && Instance == this) Submit(true);
}

void TeamManager::OnApplicationQuit() {
    if (Instance == this) Submit(true);
}

void TeamManager::ResetForTests() {
    TeamSelectedSaveData = {};
    PendingContributions = {};
    OnContributionsCounted.Clear();
    Instance.Reset();
    const uint64_t generation = S().generation + 1;
    S() = SendState{};
    S().generation = generation;
}
