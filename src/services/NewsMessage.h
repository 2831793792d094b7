#pragma once
// One item of the server news as the news screens and popups show it.
#include <cstdint>
#include <string>

struct NewsMessage {
    std::string id;
    bool usePopup = false;          // shown once as a popup at the start of play
    int64_t expirationTime = 0;     // Unix seconds
    bool hasExpirationTime = false;

    // It has an end, and the server's clock is past it (without a server time nothing expires).
    bool IsExpired() const;
};
