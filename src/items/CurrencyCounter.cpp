/*
 * Changes the amount first and then tells the listeners, so they read the new value.
 */
#include "items/CurrencyCounter.h"

#include <algorithm>

#include "backend/PFCloudSave.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "progression/RecordsController.h"

void CurrencyCounter::Set(int32_t amount) {
    count = amount;
    updated.Invoke();
}

int32_t CurrencyCounter::InnerAward(int32_t amount) {
    const int32_t n = std::max(0, amount);
    count = engine::legacy::SaturateToInt32(static_cast<int64_t>(count) + n);
    updated.Invoke();
    RecordsController::AddToRecord(Record::LifetimeBlocks, static_cast<double>(n));
    PFCloudSave::AttemptSave(false);
    // The return value ignores the cap: 10 added at 2147483640 leaves 2147483647 but still returns
    // 10.
    return n;
}

void CurrencyCounter::Load(int32_t amount, const char* field) {
    if (amount < 0) {
        engine::Debug::LogError(std::string("Save record: ") + field + " holds " + std::to_string(amount) +
                                ", which is no amount; 0 is kept");
        amount = 0;
    }
    // Loading notifies listeners like any change, without touching records or asking for a save.
    Set(amount);
}

void CurrencyCounter::Clear() {
    count = 0;
    updated.Clear();
}
