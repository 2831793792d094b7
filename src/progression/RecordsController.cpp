#include "progression/RecordsController.h"

#include "engine/Enum.h"

bool RecordsController::IsDoubleRecord(Record r) {
    const auto v = engine::EnumToInt(r);
    return v >= engine::EnumToInt(Record::LifetimePicks) && v <= engine::EnumToInt(Record::LifetimeBlocksBroken);
}

int32_t RecordsController::GetIntRecord(Record r) {
    auto it = intRecords_.find(r);
    return it == intRecords_.end() ? 0 : it->second;
}

double RecordsController::GetDoubleRecord(Record r) {
    auto it = doubleRecords_.find(r);
    return it == doubleRecords_.end() ? 0.0 : it->second;
}

void RecordsController::SetRecord(Record r, int32_t value) {
    if (!IsDoubleRecord(r)) intRecords_[r] = value;
}

void RecordsController::SetRecord(Record r, double value) {
    if (IsDoubleRecord(r)) doubleRecords_[r] = value;
}

void RecordsController::IncrementRecord(Record r) {
    if (IsDoubleRecord(r)) {
        doubleRecords_[r] += 1.0;
    } else {
        // Saves keep the counter as a 32-bit int: it wraps rather than overflows.
        intRecords_[r] = static_cast<int32_t>(static_cast<uint32_t>(GetIntRecord(r)) + 1u);
    }
}

void RecordsController::ResetFreshData() {
    intRecords_.clear();
    doubleRecords_.clear();
}
