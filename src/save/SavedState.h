#pragma once
// Where each value of the save record lives in the running game: the snapshot copies the live
// values into a record, the loader copies a record back. Both directions are kept side by side in
// one file (SavedState.cpp), in the order the loader applies them, so that a value cannot be saved
// without being restored or the other way round. Main thread only.
//
// The features that are not built yet keep their saved values in small holders of their own
// (named as their Parts name them) that give back what they were given.
class EncryptPrefs;

class SavedState {
public:
    // Fills every member the snapshot takes from the live game (everything but the digest).
    static void Capture(EncryptPrefs& record);
    // The loader's copy of the record into the live game, before the version conversions.
    static void RestoreState(const EncryptPrefs& record);
    // The loader's steps after the version conversions: payloads, the equipped pickaxe, the
    // biome. fromRecovery: the record came from outside the local files, so the start-of-play
    // values of the last local load are kept.
    static void RestorePayloads(const EncryptPrefs& record, bool fromRecovery);
};
