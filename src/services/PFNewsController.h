#pragma once
// The server news. Not built yet: only when the player last read them (saved); a fetch is only
// noted.
#include "core/StandInCalls.h"
#include "engine/DateTime.h"

class PFNewsController {
public:
    static inline engine::DateTime lastReadTime{};
    // Fetches the title news unless they were fetched less than 5 minutes ago.
    static void FetchNewsFromServer() { TW_STAND_IN("PFNewsController.FetchNewsFromServer"); }
    static void ResetForTests() { lastReadTime = {}; }
};
