// Applying cached and server copies of the balance. Reading, parsing and writing run on worker
// threads that touch only their own candidate, text and file; everything else runs on the main
// thread, and results come back through the main-thread queue.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "save/SaveReports.h"
#include "state/BiomeCosts.h"
#include "state/GameBalance.h"
#include "state/GameBalanceReport.h"
#include "state/GameDataSession.h"

namespace {

std::string CachePath() {
    return (std::filesystem::path(GameData::StoragePath) / GameBalance::kCacheFileName).string();
}

} // namespace

void GameBalanceReport::Error(const std::string& type, const std::string& error) {
    // Never shown to the player and never stops the game: the record in force stays current.
    engine::Debug::LogError("GameBalance " + type + ": " + error);
    SaveReports::Now("Error", {{"content", std::string("GameBalance")}, {"type", type}, {"error", error}});
}

void GameBalance::CheckLocalBalance() {
    const std::string path = CachePath();
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (ec) {
        GameBalanceReport::Error("Error", "CheckLocalBalanceFileIO:" + ec.message());
        return;
    }
    if (!exists) return;
    ++localChecksPending_;
    auto report = [](const std::string& error) {
        --localChecksPending_;
        GameBalanceReport::Error("Exception", "CheckLocalBalanceThread:" + error);
    };
    engine::WorkerThreads::Run(
        [path, report] {
            std::string error;
            std::shared_ptr<GameBalance> candidate;
            if (auto text = engine::AtomicFile::Read(path))
                candidate = DeserializeGameBalance(*text, error);
            else
                error = "could not read " + path;
            engine::MainThreadQueue::Enqueue([candidate, error, report] {
                if (!candidate) return report(error);
                --localChecksPending_;
                InitGameBalance(candidate);
            });
        },
        report);
}

void GameBalance::OnCloudBalanceCheckResult(const std::optional<std::string>& scriptError,
                                            const std::optional<std::string>& functionResult) {
    if (scriptError) {
        GameBalanceReport::Error("Error", "OnCloudBalanceCheckResult-Error:" + *scriptError);
        return;
    }
    if (!functionResult) return;
    auto report = [](const std::string& error) { GameBalanceReport::Error("Error", "OnCloudBalanceCheckResult:" + error); };
    engine::WorkerThreads::Run(
        [text = *functionResult, report] {
            std::string error;
            std::shared_ptr<GameBalance> candidate = DeserializeGameBalance(text, error);
            engine::MainThreadQueue::Enqueue([candidate, error, report] {
                if (candidate) InitCloudGameBalance(candidate);
                else report(error);
            });
        },
        report);
}

bool GameBalance::InitGameBalance(std::shared_ptr<GameBalance> candidate) {
    if (!candidate) return false;
    // A document that is dropped says why: otherwise a balance that never applies looks like one
    // that was never sent.
    if (!candidate->IsValid()) {
        GameBalanceReport::Error("Error", "InitGameBalance:" + std::string(candidate->gameBalanceHash.empty()
                                                                              ? "the document carries no digest"
                                                                              : "its digest does not match its contents"));
        return false;
    }
    if (candidate->GameBalanceVersionString != CurrentGameBalanceVersionString) {
        GameBalanceReport::Error("Error", "InitGameBalance:balance version " + candidate->GameBalanceVersionString +
                                              ", this build plays version " + CurrentGameBalanceVersionString);
        return false;
    }
    // Read documents are checked on their worker already; a record made in code is checked here.
    if (std::string problem = candidate->RangeProblem(); !problem.empty()) {
        GameBalanceReport::Error("Error", "InitGameBalance:" + problem);
        return false;
    }
    gameBalance = std::move(candidate);

    BiomeCosts::ClearData();
    // The subsystems' derived values follow first (the block tables, the pickaxes' stats and hit
    // values, the price caches, the income), then whoever else listens.
    OnGameBalanceRefreshed.Invoke();
    engine::Debug::Log("GameBalance applied, version " + gameBalance->GameBalanceVersionString + "." +
                     std::to_string(gameBalance->GameBalanceMinorVersionNumber));
    return true;
}

void GameBalance::InitCloudGameBalance(std::shared_ptr<GameBalance> candidate) {
    if (InitGameBalance(candidate)) SaveGameBalanceData(gameBalance);
}

void GameBalance::SaveGameBalanceData(std::shared_ptr<GameBalance> record) {
    if (!record) return;
    const std::string path = CachePath();
    record->SetHashAndVersion();
    // The text is made here, so the worker never reads a record the main thread may change.
    std::string text = SerializeGameBalanceToString(*record);
    auto report = [](const std::string& error) { GameBalanceReport::Error("Error", "SaveGameBalanceData:" + error); };
    engine::WorkerThreads::Run(
        [path, text = std::move(text), report] {
            std::string error;
            if (engine::AtomicFile::Write(path, text, &error)) return;
            engine::MainThreadQueue::Enqueue([report, error] { report(error); });
        },
        report);
}

void GameBalance::ResetForTests() {
    gameBalance = std::make_shared<GameBalance>();
    CurrentGameBalanceMinorVersionNumber = 0;
    localChecksPending_ = 0;
    OnGameBalanceRefreshed.Clear();
}
