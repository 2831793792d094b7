/*
 * Finds response headers, percent-encodes query values, and supplies the API object used when no
 * host is installed. That object sends nothing: GET and POST both end in the same failure, handed
 * over through the main-thread queue.
 */
#include "platform/MakerWebApi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/MainThreadQueue.h"

namespace platform {

std::string MakerWebApi::Response::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                // The casts are needed because tolower on a negative char is undefined.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return value;
    return "";
}

std::string MakerWebApi::EncodeQueryValue(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // Works byte by byte: a space becomes %20, '&' becomes %26, and a UTF-8 é becomes %C3%A9.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

namespace {
class NoWebApi final : public MakerWebApi {
public:
    std::string BaseAddress() const override { return ""; }
    void Get(const std::string&, const std::map<std::string, std::string>&,
             std::function<void(const Response&)> onDone) override {
        Fail(std::move(onDone));
    }
    void Post(const std::string&, const std::map<std::string, std::string>&, const std::string&,
              std::function<void(const Response&)> onDone) override {
        Fail(std::move(onDone));
    }

private:
    static void Fail(std::function<void(const Response&)> onDone) {
        // Queued, so the callback runs from the queue and not inside the request. Status 0 marks a
        // host that was not reached.
        engine::MainThreadQueue::Enqueue([onDone] {
            if (onDone) onDone({0, {}, "", "no web API host"});
        });
    }
};
} // namespace

MakerWebApi& MakerWebApi::Offline() {
    static NoWebApi offline;
    return offline;
}

} // namespace platform
