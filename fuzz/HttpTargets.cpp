// What the backend server reads off a connection itself: a request's body in any framing and
// encoding, and a trusted proxy's X-Forwarded-For. A body is read whole within the cap or refused
// with its status, never read past its end; a client named is an address.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "platform/service/RequestBody.h"
#include "platform/service/TrustedProxies.h"

namespace fuzz {

int HttpRequest(const uint8_t* data, size_t size) {
    // Four lines (Content-Length, Transfer-Encoding, Content-Encoding, X-Forwarded-For; each a
    // header's values separated by '|', empty for none), then what the connection carries.
    const std::string text = Text(data, size);
    std::vector<std::vector<std::string>> headers;
    size_t at = 0;
    for (int line = 0; line < 4; ++line) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) return 0;
        std::vector<std::string> values;
        for (size_t from = at; from < end;) {
            const size_t bar = std::min(text.find('|', from), end);
            values.push_back(text.substr(from, bar - from));
            from = bar + 1;
        }
        headers.push_back(std::move(values));
        at = end + 1;
    }
    const std::string wire = text.substr(at);
    size_t read = 0;
    const auto source = [&](char* to, size_t n) -> ssize_t {
        const size_t take = std::min(n, wire.size() - read);
        std::memcpy(to, wire.data() + read, take);
        read += take;
        return static_cast<ssize_t>(take);
    };
    constexpr size_t kCap = 4096;
    const auto body = platform::service::RequestBody::Read({headers[0], headers[1], headers[2]}, kCap, source);
    if (body.status == 0 && body.text.size() > kCap) Broken("a body past the cap was taken");
    if (body.status != 0 && body.status != 400 && body.status != 413 && body.status != 415 && body.status != 503)
        Broken("a refusal with a status the server does not answer");
    if (body.status != 0 && body.text.empty()) Broken("a refusal without its reason");

    static const platform::service::TrustedProxies proxies({"10.0.0.0/8", "::1", "fd00::/8"});
    if (const auto client = proxies.ClientOf(headers[3]); client && !platform::service::TrustedProxies::Normalized(*client))
        Broken("a client named that is no address");
    return 0;
}

} // namespace fuzz
