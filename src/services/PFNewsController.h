#pragma once
// The server news. Not built yet: only when the player last read them (saved), a fetch (only
// noted) and the current news as the news will keep them once fetched (nothing is fetched yet, so
// there are none unless something sets them).
#include <optional>
#include <vector>

#include "core/StandInCalls.h"
#include "engine/DateTime.h"
#include "services/NewsMessage.h"

class PFNewsController {
public:
    static inline engine::DateTime lastReadTime{};
    // Fetches the title news unless they were fetched less than 5 minutes ago.
    static void FetchNewsFromServer() { TW_STAND_IN("PFNewsController.FetchNewsFromServer"); }
    static inline std::optional<std::vector<NewsMessage>> currentNews{};
    // The current news in their order; none when there is no news.
    static std::optional<std::vector<NewsMessage>> GetFormattedNews();
    static void ResetForTests() {
        lastReadTime = {};
        currentNews.reset();
    }
};
