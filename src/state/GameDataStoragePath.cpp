// Which folder the saves are loaded from: the app may have kept saves in more than one folder (the
// persistent data folder, and the folders of the setting "ExtraSaveFolders"); the one whose newest
// valid save has come furthest wins, and the saves of the others are moved into their "replaced"
// folder, so a later start cannot pick them up again and nothing is lost. Main thread, once per
// launch, before the load worker starts and before any save of this run.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/MobileSaveSystem.h"
#include "state/GameData.h"

namespace fs = std::filesystem;

namespace {

// The candidates in their order, each once: the persistent data folder first.
std::vector<std::string> CandidateFolders() {
    std::vector<std::string> folders{engine::Application::PersistentDataPath()};
    std::istringstream extra(engine::PlayerPrefs::GetString(GameData::kExtraSaveFoldersSetting));
    auto same = [](const std::string& a, const std::string& b) {
        return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
    };
    for (std::string line; std::getline(extra, line);) {
        if (line.empty()) continue;
        if (std::none_of(folders.begin(), folders.end(), [&](const std::string& f) { return same(f, line); }))
            folders.push_back(line);
    }
    return folders;
}

bool HasSaves(const std::string& folder) {
    return !MobileSaveSystem::ListNewestFirst(folder, &MobileSaveSystem::IsSaveFileName).empty();
}

// How far the folder's newest valid save has come: its lifetime picks. Saves of this version
// keep them in the records (their old single field is written as 0), older ones in that field.
std::optional<double> Score(const std::string& folder) {
    for (const auto& file : MobileSaveSystem::ListNewestFirst(folder, &MobileSaveSystem::IsSaveFileName)) {
        const auto record = EncryptPrefs::LoadSingleFileFromDisk(file.path);
        if (!record) continue;
        double picks = record->totalPicks;
        if (record->RecordDoubleList)
            for (const auto& r : *record->RecordDoubleList)
                if (r.rEnum == Record::LifetimePicks) picks = std::max(picks, r.rDat);
        return picks;
    }
    return std::nullopt;
}

// The saves of a folder that lost go where no load looks.
void MoveAside(const std::string& folder) {
    const std::string target = (fs::path(folder) / GameData::kReplacedFolder).string();
    if (MobileSaveSystem::MoveSavesInto(folder, target) > 0)
        engine::Debug::Log("Saves of " + folder + " moved to " + target + ": another folder's saves have come further");
}

std::string ChooseFolder(const std::vector<std::string>& folders) {
    const std::string& persistent = folders.front();
    if (folders.size() == 1) return persistent;
    if (folders.size() == 2) {
        const bool a = HasSaves(folders[0]), b = HasSaves(folders[1]);
        if (a && !b) return folders[0];
        if (b && !a) return folders[1];
    }
    std::optional<size_t> best;
    double bestPicks = 0.0;
    for (size_t i = 0; i < folders.size(); ++i) {
        const auto picks = Score(folders[i]);
        if (!picks) continue;
        // A later folder replaces the best only with strictly more.
        if (!best || *picks > bestPicks) {
            best = i;
            bestPicks = *picks;
        }
    }
    if (!best) return persistent;
    for (size_t i = 0; i < folders.size(); ++i)
        if (i != *best) MoveAside(folders[i]);
    return folders[*best];
}

} // namespace

void GameData::InitPath() {
    const std::string persistent = engine::Application::PersistentDataPath();
    // A run killed in the middle of a save left the writer's temporary file; nothing ever reads
    // it. Only the folder this program holds can have them from it, and no save of this run has
    // started yet.
    MobileSaveSystem::RemoveWriterLeftovers(persistent);
    try {
        StoragePath = ChooseFolder(CandidateFolders());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Choosing the save folder failed: ") + e.what() + "; the data folder is used");
        StoragePath = persistent;
    }
}
