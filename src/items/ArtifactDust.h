#pragma once
// Artifact dust, a special currency. Not built yet: the amount held.
#include <cstdint>

class ArtifactDust {
public:
    static int32_t GetCount() { return count_; }
    static void Setup(int32_t amount) { count_ = amount; }
    static void ResetForTests() { count_ = 0; }

private:
    static inline int32_t count_ = 0;
};
