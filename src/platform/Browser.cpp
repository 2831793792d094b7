/*
 * Decides which links may be opened and passes them to an opener, or to nothing when offline. Open
 * doesn't check the link itself, so callers ask IsOpenableLink first.
 */
#include "platform/Browser.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

namespace {

class NoBrowser final : public Browser {
public:
    bool Open(const std::string&) override { return false; }
};

class HandedToSystem final : public Browser {
public:
    explicit HandedToSystem(std::function<bool(const std::string&)> opener) : opener_(std::move(opener)) {}
    // An empty opener counts as nothing having taken the link.
    bool Open(const std::string& url) override { return opener_ && opener_(url); }

private:
    std::function<bool(const std::string&)> opener_;
};

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
    return s.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char p, char c) { return std::tolower(static_cast<unsigned char>(c)) == p; });
}

} // namespace

Browser& Browser::Offline() {
    static NoBrowser none;
    return none;
}

bool IsOpenableLink(const std::string& url) {
    const bool scheme = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
                        StartsWithNoCase(url, "mailto:");
    const bool onePiece = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7F;
    });
    return scheme && onePiece;
}

std::unique_ptr<Browser> SystemBrowser(std::function<bool(const std::string&)> opener) {
    return std::make_unique<HandedToSystem>(std::move(opener));
}

} // namespace platform
