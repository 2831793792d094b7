#pragma once
// The developer test menu. Not built yet: only the flag the game reset sets.
class GUITest {
public:
    static inline bool resetGameEnabled = false;  // a reset skipped the tutorials
};
