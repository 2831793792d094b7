#include "save/EncryptPrefs.h"

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "save/EncryptPrefsFields.h"
#include "save/SavedState.h"
#include "state/GameDataAccounts.h"

EncryptPrefs::EncryptPrefs() : digestKeys_(DigestKeys::FromSettings()) {}

void EncryptPrefs::ResetNewVariables() {
    EncryptPrefs defaults;
    codec::VisitPairs(*this, defaults, [](const codec::Field& field, auto& member, auto& fallback) {
        if (field.since > 0) member = fallback;
    });
}

engine::TimeSpan EncryptPrefs::GetTotalPlayTime() { return engine::DateTime::Now() - GameData::firstLaunchDate.ToLocalTime(); }

EncryptPrefs EncryptPrefs::Snapshot() {
    EncryptPrefs record;
    SavedState::Capture(record);
    // A number that is not finite would make the record unreadable; the field's default is
    // saved instead and the log says which.
    std::vector<std::string> notes;
    codec::ReplaceNonFinite(record, EncryptPrefs(), "EncryptPrefs", notes);
    for (const auto& note : notes) engine::Debug::LogError("Save snapshot: " + note);
    record.finalHash = record.EncryptSalt();
    return record;
}
