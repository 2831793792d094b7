#pragma once
// The server news: fetched from the backend's title news after every login and when the news
// screen opens (at most once in five minutes), kept for the run and formatted into pages. A body
// holding "{" is a JSON news message; one that does not read as one is skipped with a warning and
// the others still show. The date of the newest news the player has read is saved; writing it,
// like every successful fetch, raises OnNewsReceived. Main thread.
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "platform/Backend.h"
#include "services/NewsMessage.h"

class PFNewsController {
public:
    static constexpr double kFreshMinutes = 5.0;

    static inline engine::Event<> OnNewsReceived{};

    // Fetches unless the last success is less than five minutes old (device clock).
    static void FetchNewsFromServer();
    // A fetch succeeded no more than five minutes ago.
    static bool HasNews();
    // A fetch is on its way; the last one that came back failed.
    static bool Fetching() { return fetching; }
    static bool LastFetchFailed() { return lastFetchFailed; }
    // The raw items and the formatted messages of the last fetch while HasNews, else none.
    static std::optional<std::vector<platform::Backend::NewsItem>> GetNews();
    static std::optional<std::vector<NewsMessage>> GetFormattedNews();

    static engine::DateTime lastReadTime() { return s_lastReadTime; }
    static void SetLastReadTime(engine::DateTime date);
    // The saved date, put back by the load.
    static void RestoreLastReadTime(engine::DateTime date) { s_lastReadTime = date; }

    // One backend item as a message; none for a JSON body that does not read as one (the reason
    // in `error`).
    static std::optional<NewsMessage> Format(const platform::Backend::NewsItem& item, std::string* error = nullptr);

    static void ResetForTests();

private:
    static inline std::optional<std::vector<platform::Backend::NewsItem>> newsItems{};
    static inline std::vector<NewsMessage> formattedNewsItems{};
    static inline engine::DateTime lastUpdateTime{};
    static inline engine::DateTime s_lastReadTime{};
    static inline bool fetching = false, lastFetchFailed = false;
};
