#pragma once
// Where each value of the save record lives in the running game: the snapshot copies the live
// values into a record, the loader copies a record back. SavedState.cpp holds the identity, the
// versions and GameData's own saved fields, both directions side by side, and calls every
// module's hooks for the rest (core/GameModule.h): each subsystem captures and restores its own
// members in its folder, so that a value cannot be saved without being restored or the other way
// round. Main thread only.
class EncryptPrefs;

class SavedState {
public:
    // Fills every member the snapshot takes from the live game (everything but the digest).
    static void Capture(EncryptPrefs& record);
    // The loader's copy of the record into the live game, before the version conversions:
    // every module's restoreSave Before, GameData's own fields, every module's restoreSave After.
    static void RestoreState(const EncryptPrefs& record);
    // The loader's steps after the version conversions (every module's restoreConverted around
    // the player state's own: the kept values for the start of play, picks per second).
    // fromRecovery: the record came from outside the local files, so the start-of-play values of
    // the last local load are kept.
    static void RestorePayloads(const EncryptPrefs& record, bool fromRecovery);
};
