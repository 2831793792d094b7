#pragma once
// The player state: its blank state and starting over (see state/GameData.h).

namespace GameData {
// ---- Blank state and starting over (state/GameData.cpp, state/GameDataReset.cpp) ----
// Gives the progress arrays new blank arrays and the blank fields their blank values.
void SetGameDataToBlank();
// Puts the player state and every feature back to a new game, the player's ids forgotten
// (the destructive reset: the save system then saves and loads the fresh state). Settings,
// the rating state and the other player choices stay.
void resetData();
// A prestige's share, after its price was paid and the level raised: only Plain unlocked and
// in play, the blocks cleared on prestige gone, the power's progress reset, Wood (first
// prestige, with one Wood block more) or Endstone when owned equipped.
void ExecutePrestigeDataReset();

// Back to the start-up values of a new player, with no event subscribers and no store rows.
void ResetForTests();

// ---- debug/: the test menu's fill (GameDataTesting.cpp) ----
// The debug menu's random fill of picks, blocks and runic (the shared generator).
void testingData();

}  // namespace GameData
