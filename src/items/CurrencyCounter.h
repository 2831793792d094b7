#pragma once
// The amount and the update event of one special currency, and the steps the three counters
// (RunicDust, EnderPearls, ArtifactDust) share: the plain award every one of them makes, and the
// amount taken from a save. Main thread only.
#include <cstdint>
#include <string>

#include "engine/Delegate.h"

class CurrencyCounter {
public:
    int32_t count = 0;
    engine::Event<> updated;

    // Makes the amount that and tells the listeners.
    void Set(int32_t amount);
    // Adds max(0, amount), stopping at the 32-bit limit (a save holds 32 bits: it never wraps
    // into a debt), tells the listeners, counts it toward the lifetime blocks as if it were a
    // mined block and asks for a throttled cloud save. Gives back what was awarded, max(0, amount).
    int32_t InnerAward(int32_t amount);
    // The amount of a save record: a negative one names no amount, so 0 is kept and the log says
    // which field of the record held it.
    void Load(int32_t amount, const char* field);
    // Back to a fresh process: 0 and no listeners.
    void Clear();
};
