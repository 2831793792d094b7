#pragma once
// The lifetime records: LifetimePicks to LifetimeBlocksBroken hold doubles, every other record a
// 32-bit integer. Every set, increment or addition raises OnRecordChange at once (the missions
// follow it), also a call of the other kind, which stores nothing; restoring a save raises nothing.
// Five records are mirrored as analytics user properties on every change.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "progression/Record.h"
#include "progression/RecordSaveData.h"

class RecordsController {
public:
    static bool IsDoubleRecord(Record r);
    // 0 when the record is unknown or of the other type.
    static int32_t GetIntRecord(Record r);
    static double GetDoubleRecord(Record r);
    // Ignored when the record has the other type.
    static void SetRecord(Record r, int32_t value);
    static void SetRecord(Record r, double value);
    // No record holds a text: stores nothing, but the change is still raised.
    static void SetRecord(Record r, const std::string& value);
    // Adds 1, as an integer or a double by the record's type.
    static void IncrementRecord(Record r);
    // Adds value to a double-valued record; ignored for an integer record.
    static void AddToRecord(Record r, double value);
    // Adds value to an integer record, stopping at the 32-bit limits; ignored for a double record.
    static void AddToRecord(Record r, int32_t value);

    // The value as text: an int record in decimal, a double one in its default text form.
    static std::string GetRecordAsString(Record r);

    static void ResetFreshData();
    // Raised after every change of a record, with the record.
    static inline engine::Event<Record> OnRecordChange{};
    // Where the five mirrored records go as user properties (name, value as text). The
    // progression module points it at the analytics; left empty, nothing is mirrored. A sink
    // rather than an include keeps the records free of the services above them.
    static inline engine::Delegate<void(const std::string&, const std::string&)> UserPropertySink{};
    // The backend statistic (and leaderboard) a record is kept under, or "" when it has none.
    static std::string GetLeaderboardForRecord(Record r);

    // ---- Saving and restoring ----
    // Fresh lists of every record, in the records' walking order (61 and 62 change places there,
    // as saves have always listed them).
    static void FillSerializedLists(std::vector<RecordIntData>& ints, std::vector<RecordDoubleData>& doubles,
                                    std::vector<RecordStringData>& texts);
    // The values of the three lists, in order, without separators: the save digest's share.
    static std::string GenerateSerializedString(const std::vector<RecordIntData>& ints,
                                                const std::vector<RecordDoubleData>& doubles,
                                                const std::vector<RecordStringData>& texts);
    // Takes each entry's value (a later entry for the same record wins); no events.
    static void DeserializeData(const std::vector<RecordIntData>& ints, const std::vector<RecordDoubleData>& doubles,
                                const std::vector<RecordStringData>& texts);

private:
    static void Changed(Record r);
    static inline std::map<Record, int32_t> intRecords_{};
    static inline std::map<Record, double> doubleRecords_{};
};
