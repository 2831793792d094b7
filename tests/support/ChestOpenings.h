#pragma once
// Chest opening scenes wait for the player's taps. Tests that open chests along the way, and are
// not about the scene, close it as the player's last tap does.
namespace tw::test {

// Closes the opening scene on screen, as the last tap does: the next waiting chest then opens in
// its place, or the opener's callback runs. False when no scene is up.
bool CloseChestOpening();

// Closes scenes until none is left, the chained openings of the waiting chests included; returns
// how many closed.
int CloseChestOpenings();

} // namespace tw::test
