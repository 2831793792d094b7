#pragma once
// The cloud copy of the save record, in the backend's player data under "saveData" (base64 of
// the record's JSON form). Ordinary saves go through the server function "CheckAndSave", which
// decides whether to keep them; a copy on the server that is further on than the game being
// played is taken silently when it holds at least as many valid purchases, else offered to the
// player (CloudRecovPopup). Force save and force load write and read the copy directly; a full
// reset backs it up and wipes it. Every record from the server passes the save's load check
// before it can decide anything. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"

class CloudRecovPopup;
class EncryptPrefs;
struct EventBadgeSaveData;

class PFCloudSave {
public:
    static constexpr const char* SAVEKEY = "saveData";
    static constexpr const char* SAVEKEY_BACKUP = "saveData_backup";
    static constexpr double MAX_SAVE_INTERVAL_SEC = 180.0;

    // The class's state, made at its first use in a run (the start-up check uses it first), which
    // is when the first throttle window starts.
    struct State {
        engine::DateTime saveThreshold;  // before this instant a throttled save waits
        bool scheduledSave = false;      // a deferred save is waiting
        bool PFSaveInProgress = false;   // a "CheckAndSave" is in flight
        int32_t SkippedSavesWhileInProgress = 0;
        bool PFLoadSkipped = false;  // the start-up check brought no copy further on than the game
        bool shownDeviceSyncConflict = false;
        int32_t serverRelogins = 0;  // logins the server's answers asked for in this run
        std::shared_ptr<const EncryptPrefs> pendingConflict;  // offered when the main scene starts
    };
    static State& state();

    // Throttled: at most one save per window of 180 s; saves asked for inside a window are gathered
    // into one, 2 s after it ends.
    static void AttemptSave(bool isClosing);
    // Saves now and starts a new window.
    static void AttemptSaveWithoutDelay(bool isClosing);
    // The "CheckAndSave" call. While closing it neither logs in nor acts on a copy further on.
    static void SaveToPlayFab(bool retryCall, bool onClose);
    // Writes the game being played as the copy, without the server's verdict.
    static void ForceSave(bool retryCall);
    // Reads the copy and loads it as a recovery.
    static void ForceLoad(bool retryCall);
    // Whether the record is further on than the game being played: the first of the sum of
    // pickaxe levels, the missions completed, the chests opened and the blocks collected that
    // differs decides; equal on all four is not further on.
    static bool IsSaveFurtherInProgression(const EncryptPrefs& record);
    static int64_t CountMissionsCompleted(const std::vector<EventBadgeSaveData>* badges);
    // Asks twice, then backs the copy up, wipes it and resets the game.
    static void ResetSaveConfirm();
    static void ResetPFCloudSave(bool skipTutorial);

    // A record the server sent as JSON text: read leniently like a local file and passed through
    // the save's load check; nothing (logged and reported) when it fails.
    static std::optional<EncryptPrefs> ReadServerRecord(const std::string& jsonText);
    // A record from outside the device's own files (`source` names it in the log) passed
    // through the save's load check; nothing (logged and reported) when it fails.
    static std::optional<EncryptPrefs> CheckOutsideRecord(std::optional<EncryptPrefs> record, const std::string& source);
    enum class Decision { KeepLocal, LoadSilently, AskPlayer };
    // The conflict rule for a copy from the server (null: none).
    static Decision Decide(const EncryptPrefs* record);
    // The two-step question for a copy further on: Yes loads it as a recovery, the final No
    // overwrites the server's copy with the game being played.
    static std::shared_ptr<CloudRecovPopup> ConflictPopup(std::shared_ptr<const EncryptPrefs> record);
    // Shows it at once in the main scene (after taking any tutorial away), else when the main
    // scene starts.
    static void ShowConflictPopup(std::shared_ptr<const EncryptPrefs> record);

    static void ResetForTests();

private:
    static void OnCheckAndSaveAnswer(const std::string& functionResult, bool onClose);
    static void LoginAgainAndSave();
    static void ShowPendingConflict();
};
