#include "items/CurrencyCounter.h"

#include <algorithm>
#include <limits>

#include "backend/PFCloudSave.h"
#include "engine/Log.h"
#include "progression/RecordsController.h"

void CurrencyCounter::Set(int32_t amount) {
    count = amount;
    updated.Invoke();
}

int32_t CurrencyCounter::InnerAward(int32_t amount) {
    const int32_t n = std::max(0, amount);
    const int64_t sum = static_cast<int64_t>(count) + n;
    count = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    updated.Invoke();
    RecordsController::AddToRecord(Record::LifetimeBlocks, static_cast<double>(n));
    PFCloudSave::AttemptSave(false);
    return n;
}

void CurrencyCounter::Load(int32_t amount, const char* field) {
    if (amount < 0) {
        engine::Debug::LogError(std::string("Save record: ") + field + " holds " + std::to_string(amount) +
                                ", which is no amount; 0 is kept");
        amount = 0;
    }
    Set(amount);
}

void CurrencyCounter::Clear() {
    count = 0;
    updated.Clear();
}
