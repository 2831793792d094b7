/*
 * Fetches the server's news, turns the items into paged messages and keeps the last successful set
 * for the run. A successful fetch replaces raw items and messages together and stamps
 * lastUpdateTime; the getters hand them out only while that stamp is fresh. Format does the
 * conversion: its reading helpers throw BadNews at the first value of a wrong type, and Format
 * turns that into an error text. The page getters choose the language when called, so a language
 * change needs no new fetch.
 */
#include "services/PFNewsController.h"

#include <nlohmann/json.hpp>

#include "backend/PFServerTime.h"
#include "core/Common.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ui/Localization.h"
#include "platform/Service.h"
#include "services/Analytics.h"

using Json = nlohmann::ordered_json;

namespace {

// The news speak in language codes; the game's tables are named after their language.
std::string CurrentLanguageCode() {
    // A language missing from the table is returned by its name, which then matches a text only if
    // the server used that name as the key.
    static const std::pair<const char*, const char*> kCodes[] = {
        {"English", "en"}, {"German", "de"}, {"French", "fr"},    {"Spanish", "es"}, {"Italian", "it"},
        {"Portuguese", "pt"}, {"Russian", "ru"}, {"Japanese", "ja"}, {"Korean", "ko"}, {"Chinese", "zh"}};
    const std::string& language = engine::LocalizationManager::CurrentLanguage();
    for (const auto& [name, code] : kCodes)
        if (language == name) return code;
    return language;
}

// With texts for en and de, in that order, and the game in French, the en text is returned. A
// matching entry wins even when its text is empty.
std::string ForCurrentLanguage(const LocalisedTexts& texts) {
    if (texts.empty()) return "";
    const std::string code = CurrentLanguageCode();
    for (const auto& [language, text] : texts)
        if (language == code) return text;
    return texts.front().second;
}

struct BadNews {
    std::string what;
};

// Absent and null read the same. The pointer goes into the parsed document and is valid only as
// long as that lives.
const Json* Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The ordered JSON type keeps members in document order, which makes the front entry the server's
// first language.
LocalisedTexts ReadTexts(const Json& page, const char* name) {
    LocalisedTexts out;
    const Json* texts = Member(page, name);
    if (!texts) return out;
    if (!texts->is_object()) throw BadNews{std::string("\"") + name + "\" is not a map of language codes"};
    for (const auto& [code, text] : texts->items()) {
        if (!text.is_string()) throw BadNews{std::string("\"") + name + "." + code + "\" is not a text"};
        out.emplace_back(code, text.get<std::string>());
    }
    return out;
}

// The type is checked before the conversion because get would turn 5.9 into the whole number 5
// without complaint. The fallback covers only an absent or null member, never a wrong type.
template <class T>
T Read(const Json& object, const char* name, T fallback) {
    const Json* value = Member(object, name);
    if (!value) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        if (!value->is_boolean()) throw BadNews{std::string("\"") + name + "\" is not true or false"};
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value->is_string()) throw BadNews{std::string("\"") + name + "\" is not a text"};
    } else {
        if (!value->is_number_integer()) throw BadNews{std::string("\"") + name + "\" is not a whole number"};
    }
    return value->get<T>();
}

NewsPageObject ReadPage(const Json& page) {
    if (!page.is_object()) throw BadNews{"a page is not an object"};
    NewsPageObject out;
    out.title = ReadTexts(page, "title");
    out.body = ReadTexts(page, "body");
    out.buttonText = ReadTexts(page, "buttonText");
    if (const Json* image = Member(page, "image")) {
        if (!image->is_object()) throw BadNews{"\"image\" is not an object"};
        const int32_t filter = Read<int32_t>(*image, "filterMode", 0);
        if (filter < 0 || filter > 2) throw BadNews{"\"filterMode\" is not 0, 1 or 2"};
        out.image = RemoteImageObject{Read<std::string>(*image, "uri", ""), static_cast<engine::FilterMode>(filter)};
    }
    return out;
}

} // namespace

std::string NewsPageObject::GetTitleForCurrentLanguage() const { return ForCurrentLanguage(title); }
std::string NewsPageObject::GetBodyForCurrentLanguage() const { return ForCurrentLanguage(body); }
std::string NewsPageObject::GetButtonTextForCurrentLanguage() const { return ForCurrentLanguage(buttonText); }

// The end second itself still counts as valid: with expirationTime 1000 the message expires at
// 1001.
bool NewsMessage::IsExpired() const { return hasExpirationTime && expirationTime < PFServerTime::PFUnixTime(); }

std::optional<NewsMessage> PFNewsController::Format(const platform::Backend::NewsItem& item, std::string* error) {
    NewsMessage message;
    message.id = item.newsId;
    message.dateOfNewsItem = Brelvox::Common::FromUnixTime(item.timestamp);
    // A body without a brace is plain text: it becomes one page stored under en, which other
    // languages get through the fallback.
    if (item.body.find('{') == std::string::npos) {
        message.content.push_back({.title = {{"en", item.title}}, .body = {{"en", item.body}}, .buttonText = {}, .image = {}});
        return message;
    }
    try {
        const Json body = Json::parse(item.body);
        if (!body.is_object()) throw BadNews{"the body is not an object"};
        message.usePopup = Read<bool>(body, "usePopup", false);
        message.expirationTime = Read<int64_t>(body, "expirationTime", 0);
        message.hasExpirationTime = Read<bool>(body, "hasExpirationTime", false);
        if (const Json* pages = Member(body, "content")) {
            if (!pages->is_array()) throw BadNews{"\"content\" is not a list of pages"};
            // One unreadable page throws out of the loop and drops the whole message; a body
            // without content gives a message with no pages.
            for (const Json& page : *pages) message.content.push_back(ReadPage(page));
        }
        return message;
    } catch (const Json::exception& e) {
        if (error) *error = std::string("the body is not JSON: ") + e.what();
    } catch (const BadNews& bad) {
        if (error) *error = bad.what;
    }
    return std::nullopt;
}

void PFNewsController::FetchNewsFromServer() {
    // A failure leaves lastUpdateTime alone, so the next call may ask again at once, while a
    // success holds off further requests for five minutes.
    if (engine::Clock::LocalNow() - lastUpdateTime <= engine::TimeSpan::FromMinutes(kFreshMinutes)) return;
    // Set before the request so that an answer arriving within the call can still clear it.
    fetching = true;
    platform::Service<platform::Backend>::Get().GetTitleNews(
        0,
        [](const std::vector<platform::Backend::NewsItem>& items) {
            fetching = lastFetchFailed = false;
            newsItems = items;
            lastUpdateTime = engine::Clock::LocalNow();
            formattedNewsItems.clear();
            for (const auto& item : items) {
                std::string error;
                if (auto message = Format(item, &error)) formattedNewsItems.push_back(std::move(*message));
                else engine::Debug::LogWarning("News " + item.newsId + " skipped: " + error);
            }
            // Raised after the loop, so listeners already see the new messages; a failure raises
            // nothing.
            OnNewsReceived.Invoke();
        },
        [](const platform::BackendError& error) {
            fetching = false;
            lastFetchFailed = true;
            Analytics::LogPFError("PF-CheckSave:", error);
        });
}

// After five minutes the set stays stored but is no longer handed out.
bool PFNewsController::HasNews() {
    return newsItems && engine::Clock::LocalNow() - lastUpdateTime <= engine::TimeSpan::FromMinutes(kFreshMinutes);
}

std::optional<std::vector<platform::Backend::NewsItem>> PFNewsController::GetNews() {
    if (!HasNews()) return std::nullopt;
    return newsItems;
}

std::optional<std::vector<NewsMessage>> PFNewsController::GetFormattedNews() {
    if (!HasNews()) return std::nullopt;
    return formattedNewsItems;
}

// The date is stored before the event, so listeners read the new one; RestoreLastReadTime sets it
// without raising anything.
void PFNewsController::SetLastReadTime(engine::DateTime date) {
    s_lastReadTime = date;
    OnNewsReceived.Invoke();
}

void PFNewsController::ResetForTests() {
    OnNewsReceived.Clear();
    newsItems.reset();
    formattedNewsItems.clear();
    lastUpdateTime = {};
    s_lastReadTime = {};
    fetching = lastFetchFailed = false;
}
