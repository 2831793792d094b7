#pragma once
// The lifetime records: LifetimePicks to LifetimeBlocksBroken hold doubles, every other record a
// 32-bit integer. Until the records subsystem exists the values are only kept in memory: no
// statistics are updated and no record-change event is raised.
#include <cstdint>
#include <map>

#include "progression/Record.h"

class RecordsController {
public:
    static bool IsDoubleRecord(Record r);
    // 0 when the record is unknown or of the other type.
    static int32_t GetIntRecord(Record r);
    static double GetDoubleRecord(Record r);
    // Ignored when the record has the other type.
    static void SetRecord(Record r, int32_t value);
    static void SetRecord(Record r, double value);
    // Adds 1, as an integer or a double by the record's type.
    static void IncrementRecord(Record r);

    static void ResetFreshData();

private:
    static inline std::map<Record, int32_t> intRecords_{};
    static inline std::map<Record, double> doubleRecords_{};
};
