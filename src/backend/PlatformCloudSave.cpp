/*
 * Hands one saved game through a chain of callbacks: the picker's choice is opened, the opened
 * game is read, and its bytes become a record that is checked and compared with the game. A link
 * goes on only when it has a result, so a failure simply ends the chain. A record that passes is
 * loaded at once or offered in a popup; only the popup's path sets sendAfterLoad and subscribes
 * SendAfterLoad, which asks PFCloudSave for a save when the load completes.
 */
#include "backend/PlatformCloudSave.h"

#include <memory>
#include <utility>

#include "backend/CloudRecovPopup.h"
#include "backend/PFCloudSave.h"
#include "engine/Clock.h"
#include "engine/Delegate.h"
#include "platform/Service.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SaveSystem.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataSession.h"
#include "ui/PopupViewController.h"
#include "ui/UISimplePopup.h"

using platform::SavedGames;

namespace {

SavedGames& Games() { return platform::Service<SavedGames>::Get(); }

// The cloud copy after a recovered record is sent once that record is the game being played: in
// the main scene the load waits behind the fade, and sending at once would send the old game.
bool sendAfterLoad = false;
// Unsubscribes itself first and clears the flag as it reads it, so one accepted recovery gives one
// send and later loads give none.
void SendAfterLoad() {
    SaveSystem::LoadCompletedEvent.Remove(engine::Action(&SendAfterLoad));
    if (!std::exchange(sendAfterLoad, false)) return;
    PFCloudSave::AttemptSaveWithoutDelay(false);
}

} // namespace

void PlatformCloudSave::DownloadPopup() {
    if (GameData::UserAchievementAuth) {
        ShowAndroidCloudSaveFiles(true);
        return;
    }
    Achievements::AuthenticateCallback(&ShowAndroidCloudSaveFiles);
}

void PlatformCloudSave::ShowAndroidCloudSaveFiles(bool signedIn) {
    if (!signedIn) {
        UISimplePopup::CreatePopup_directText("Cloud Error", "Please login on Google Play");
        return;
    }
    Games().ShowSelectUI("Save game progress", kPickerMaxShown, false, true, &OnSavedGameSelected);
}

std::string PlatformCloudSave::NameForUnnamedGame() {
    // The binary form of a local date and time: its ticks with the kind in the top two bits.
    const engine::DateTime now = engine::Clock::LocalNow();
    // A kind of 2 sets the highest bit, so the signed number is negative and the name reads
    // "save-" and digits.
    const uint64_t binary = static_cast<uint64_t>(now.Ticks()) | (static_cast<uint64_t>(now.Kind()) << 62);
    return "save" + std::to_string(static_cast<int64_t>(binary));
}

void PlatformCloudSave::OnSavedGameSelected(SavedGames::SelectStatus status, const SavedGames::SavedGame& game) {
    if (status != SavedGames::SelectStatus::Selected) return;
    const std::string name = game.name.empty() ? NameForUnnamedGame() : game.name;
    Games().Open(name, SavedGames::ConflictResolution::LongestPlaytime, &OnSavedGameOpened);
}

void PlatformCloudSave::AutoCloudRetrieveFile() {
    Games().Open(cloudSavePath, SavedGames::ConflictResolution::LongestPlaytime, &OnSavedGameOpened);
}

void PlatformCloudSave::OnSavedGameOpened(const std::optional<SavedGames::SavedGame>& game) {
    if (game) Games().Read(*game, &OnSavedGameLoaded);
}

void PlatformCloudSave::OnSavedGameLoaded(const std::optional<std::string>& bytes) {
    if (bytes) CloudLoadFromBytes(*bytes);
}

void PlatformCloudSave::CloudLoadFromBytes(const std::string& bytes) {
    auto record = PFCloudSave::CheckOutsideRecord(EncryptPrefs::CreateFromBytes(bytes), "The saved game");
    // The order matters: an empty result must end here before the comparison dereferences it.
    if (!record || !PFCloudSave::IsSaveFurtherInProgression(*record)) return;
    // Equal counts load without a question: 2 against 2 loads at once, 1 against 2 asks.
    if (record->validIAPsPurchased >= RecordsController::GetIntRecord(Record::IAPsPurchasedValid)) {
        GameData::CloudLoadEncryptPrefs(&*record, true, true);
        return;
    }
    // Fewer purchases than the game: loading it loses some, so the player decides.
    auto popup = std::make_shared<CloudRecovPopup>(
        std::make_shared<const EncryptPrefs>(std::move(*record)), [] {},
        [](const EncryptPrefs& chosen) {
            // Flag and subscription must stand before the load starts, or a load completing inside
            // the call would go unnoticed. Removing first keeps a single subscription if an
            // earlier one is still waiting.
            sendAfterLoad = true;
            const engine::Action send(&SendAfterLoad);
            SaveSystem::LoadCompletedEvent.Remove(send);
            SaveSystem::LoadCompletedEvent += send;
            GameData::CloudLoadEncryptPrefs(&chosen, true, true);
        });
    popup->showConfimStep = false;
    popup->title = "Save Conflict";
    popup->message = std::string(cloudPlatformName) +
                     "\nfound save with\nfurther progression.\n\nWould you like to recover\nthis progress?";
    // Without a queue the popup is dropped together with the record it holds, and the game stays
    // as it is.
    if (PopupViewController* queue = PopupViewController::Find()) queue->ShowPopup(std::move(popup), true);
}

void PlatformCloudSave::ResetForTests() {
    sendAfterLoad = false;
    SaveSystem::LoadCompletedEvent.Remove(engine::Action(&SendAfterLoad));
}
