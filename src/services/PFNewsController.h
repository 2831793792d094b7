#pragma once
// The server news. Not built yet: only when the player last read them (saved).
#include "engine/DateTime.h"

class PFNewsController {
public:
    static inline engine::DateTime lastReadTime{};
    static void ResetForTests() { lastReadTime = {}; }
};
