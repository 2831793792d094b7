#pragma once
// A player far into the game, for the window tests of the HUD's layout: every strip the HUD can
// show at once in the first biome's field is on.
namespace tw::test {

// Past the first biome with a boss beaten (the rush offered), three buffs running and three
// abilities equipped. False when an ability could not be given or equipped.
bool ShowEveryStrip();

} // namespace tw::test
