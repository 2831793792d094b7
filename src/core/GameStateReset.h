#pragma once
// Puts the whole game back as a fresh process has it: every object destroyed, the engine reset
// (manual clock, no resources, no scenes) and then every hook of the reset list, the subsystems'
// in registration order; then the subsystems connected to the ground floor's events again, as a
// fresh process's boot connects them. Every test fixture and benchmark starts from here; the
// program never calls it.
void ResetAllGameState();
