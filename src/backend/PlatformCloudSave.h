#pragma once
// The platform's saved games as a way back to a saved game: the player opens the service's own
// picker, chooses one, and its bytes are read as the XML form of a save record. A record further
// on than the game replaces it, after a question when it holds fewer valid purchases; every other
// outcome (a closed picker, a failed open or read, bytes that hold no record) ends silently. The
// record is checked and normalised like a local file first, so a damaged one is never loaded.
// On this platform nothing looks for a saved game by itself. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/SavedGames.h"

class PlatformCloudSave {
public:
    static constexpr const char* cloudSavePath = "cloudSave.xml";
    static constexpr const char* cloudPlatformName = "Google Play Games";
    static constexpr int kPickerMaxShown = 5;

    // Opens the picker, signing in to the game services first when needed.
    static void DownloadPopup();
    static void ShowAndroidCloudSaveFiles(bool signedIn);
    static void OnSavedGameSelected(platform::SavedGames::SelectStatus status, const platform::SavedGames::SavedGame& game);
    static void OnSavedGameOpened(const std::optional<platform::SavedGames::SavedGame>& game);
    static void OnSavedGameLoaded(const std::optional<std::string>& bytes);
    static void CloudLoadFromBytes(const std::string& bytes);
    // Opens the saved game named cloudSavePath; nothing starts it.
    static void AutoCloudRetrieveFile();
    // The name of a saved game chosen without one: "save" and the local time's binary form.
    static std::string NameForUnnamedGame();

    // Other platforms' ways to their saved games; none here.
    static void CheckPlatformCloud() {}
    static bool CloudAvailable() { return false; }

    static void ResetForTests();
};
