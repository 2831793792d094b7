#pragma once
// One item of the server news as the news screens and popups show it: one or more pages with
// their texts per language code and an optional remote image. The JSON form of a news body has
// these members under the same names.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ImageUtil.h"
#include "engine/DateTime.h"

// Language code -> text, in the order the server wrote them (the first is the fallback).
using LocalisedTexts = std::vector<std::pair<std::string, std::string>>;

struct NewsPageObject {
    LocalisedTexts title, body, buttonText;
    std::optional<RemoteImageObject> image;

    // The text for the game's language, else the first one given; "" without any.
    std::string GetTitleForCurrentLanguage() const;
    std::string GetBodyForCurrentLanguage() const;
    std::string GetButtonTextForCurrentLanguage() const;
};

struct NewsMessage {
    std::string id;
    bool usePopup = false;          // shown once as a popup at the start of play
    engine::DateTime dateOfNewsItem{};
    int64_t expirationTime = 0;     // Unix seconds
    bool hasExpirationTime = false;
    std::vector<NewsPageObject> content;

    // It has an end, and the server's clock is past it (without a server time nothing expires).
    bool IsExpired() const;
};
