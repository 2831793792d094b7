#pragma once
// The player state: the save folder, loading, old records, the start of play and the time away
// (see state/GameData.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "mining/Biomes.h"

class EncryptPrefs;

namespace GameData {
inline constexpr std::string_view APPVERSION = "4.18.3";   // written into every save, compared on load
inline constexpr std::string_view SAVEVERSION = "5.4";     // layout of the save record

// ---- Kept from the loaded record ----
// The record's values for the start of play; the record itself takes them from their
// features when it is made (the equipped pickaxe, the biome in play, the time of the save).
inline std::string _lastSaveTimeFromSave{};  // file time as decimal text
inline bool _isRecoverySave{};
inline engine::DateTime lastSaveTime{};    // the save system sets it when it saves

// ---- Run-time: session and loading bookkeeping ----
inline std::string StoragePath{};
inline bool isLoading{};
inline bool loadSucceeded{};
inline bool loadExceptionOccured{};
// The start of play has paid the time away since the loaded save: this run pays it no more
// (a recovery copy, another load completion, the main scene again); pauses pay their own.
inline bool _lastSaveTimeSpent{};

inline engine::Event<> OnTimerEvent{};

// ---- The save folder (state/GameDataStoragePath.cpp) ----
// Right before the first load: the folder among the app's save folders (the persistent data
// folder and the setting "ExtraSaveFolders") whose newest valid save has the most lifetime
// picks; the others' save files are moved into their "replaced" folder. Also clears the save
// writer's leftovers of a killed run from the candidates.
void InitPath();
inline constexpr const char* kExtraSaveFoldersSetting = "ExtraSaveFolders";  // paths, one a line
inline constexpr const char* kReplacedFolder = "replaced";

// ---- core/: loading, old records, the start of play and the time away (GameDataLoad.cpp,
// GameDataMigrations.cpp, GameDataStart.cpp, GameDataIdle.cpp) ----
// Applies a save record to the state and the features (older records converted on the way),
// then reports the load as completed. A record marked as a test build's applies nothing.
// fromRecovery: the record came from outside the local files; it leaves the kept values of
// the last local load and pays no time away.
void LoadData(const EncryptPrefs& record, bool fromRecovery);
// Applies a record from outside the local files (the cloud copy) while the game runs, over a
// blank state (behind the fade in the main scene), then saves; null applies nothing. With
// checkHash a record that fails the save's load check is refused, and the player told when it
// was a recovery (in the main scene at once, else once when it starts).
void CloudLoadEncryptPrefs(const EncryptPrefs* record, bool checkHash, bool recovery);
// Converts the state a record of an older version produced (and the record's fields the rest
// of the load reads) to the current layout.
void NewVersionMigrations(EncryptPrefs& encPrefs);
// The popup of a refused outside record.
void SendHashErrorPopup();
// Each start of the main scene, once the save has been applied: the power meter, the pickaxe,
// the one-second timer, the time away since the loaded save (once a run), the first popups.
void StartGame();
void updateTimersInScene(const std::string& lastSaveTimeFromSave, Biomes fromBiome, int32_t furnaceBoostTime,
                         int32_t furnaceBoostLevel, bool isRecovery);
void AttemptToShowLatestNewsPopup();
inline constexpr const char* kSeasonalTimer = "SeasonalTimer";
void OnTimerTick();  // every second: the two countdowns, then OnTimerEvent
// The time away since lastSave: every module's countdowns, the player state's, then the
// income (the return-reward screen past a quarter of an hour, else at once).
void HandleIdleTime(engine::DateTime lastSave, Biomes rewardBiome);
// The seconds paid for an absence from lastSave to now: whole seconds, 0 for a time in the
// future, at most the balance's cap (and three days on the device's own clock); -1 when the
// absence is over 360 days, which pays nothing.
int32_t SecondsAwayToPay(engine::DateTime lastSave, engine::DateTime now);
// Pays the time away at once: the hopper's blocks (from 300 s) and the picks, with the "+".
void PayTimeAway(int32_t seconds);
double CalculatePicksGainFromOfflineSeconds(int32_t seconds);
}  // namespace GameData
