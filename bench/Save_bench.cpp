// Saving and loading: the snapshot of the live game with its XML form (what a save does on the
// main thread plus what its worker writes), and a load's work of picking the newest of ten save
// files, reading it and checking its digest; and applying a full record to the game's state.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "GameStateReset.h"

#include "core/StandInCalls.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/MobileSaveSystem.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/GameDataSkills.h"
#include "state/GameDataStore.h"

namespace {

namespace fs = std::filesystem;

// A player some way into the game: every inventory count, level and record non-zero.
void FillPlayer() {
    int n = 1;
    for (auto* array : {&GameData::activeBlockInventory, &GameData::totalBlockInventory, &GameData::totalBlocksBroken,
                        &GameData::pickaxeLevels, &GameData::biomeItems, &GameData::skillLevels})
        for (int32_t& v : *array) v = 1000 + n++;
    for (size_t i = 0; i < GameData::pickaxesUnlocked.size(); ++i) GameData::pickaxesUnlocked[i] = i % 2 == 0;
    for (Record r : engine::EnumValues<Record>()) {
        if (RecordsController::IsDoubleRecord(r)) RecordsController::SetRecord(r, 123456.789 * ++n);
        else RecordsController::SetRecord(r, ++n);
    }
    GameData::currentPicks = 9.87654321e12;
    GameData::offersPurchased = {"offer1", "offer2", "offer3"};
}

void BM_SnapshotAndXmlWrite(benchmark::State& state) {
    bench::ResetGameState();
    FillPlayer();
    size_t bytes = 0;
    for (auto _ : state) {
        const EncryptPrefs record = EncryptPrefs::Snapshot();
        const auto xml = record.ToXml();
        bytes = xml->size();
        benchmark::DoNotOptimize(xml->data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    bench::ResetGameState();
}
BENCHMARK(BM_SnapshotAndXmlWrite)->Unit(benchmark::kMillisecond);

void BM_LoadNewestOfTenAndCheckDigest(benchmark::State& state) {
    bench::ResetGameState();
    FillPlayer();
    const fs::path folder = fs::temp_directory_path() / "tw-bench-saves";
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::DateTime when(2026, 1, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    for (int i = 0; i < 10; ++i) {
        GameData::currentPicks = i;
        std::ofstream(folder / MobileSaveSystem::SaveFileName(when.AddMinutes(i))) << *EncryptPrefs::Snapshot().ToXml();
    }
    for (auto _ : state) {
        const auto files = MobileSaveSystem::ListNewestFirst(folder.string(), &MobileSaveSystem::IsSaveFileName);
        auto record = EncryptPrefs::LoadSingleFileFromDisk(files.front().path);
        if (!record) state.SkipWithError("the newest file did not load");
        benchmark::DoNotOptimize(record);
    }
    fs::remove_all(folder);
    bench::ResetGameState();
}
BENCHMARK(BM_LoadNewestOfTenAndCheckDigest)->Unit(benchmark::kMillisecond);

void BM_LoadDataOfAFullRecord(benchmark::State& state) {
    bench::ResetGameState();
    FillPlayer();
    const EncryptPrefs record = EncryptPrefs::Snapshot();
    int64_t n = 0;
    for (auto _ : state) {
        GameData::LoadData(record, false);
        // Each load queues its completion for the main thread; run the queue now and then.
        if (++n % 256 == 0) {
            state.PauseTiming();
            engine::Engine::StepFrame(1.0 / 60.0);
            StandInCalls::Clear();
            state.ResumeTiming();
        }
    }
    if (GameData::currentPicks != 9.87654321e12) state.SkipWithError("the record's picks did not load");
    bench::ResetGameState();
}
BENCHMARK(BM_LoadDataOfAFullRecord)->Unit(benchmark::kMillisecond);

} // namespace
