#pragma once
// The proxies an operator puts in front of the server. A connection from one of them carries
// many players, so only its request's X-Forwarded-For tells whose share of connections a request
// counts against; anyone else's X-Forwarded-For is ignored, so a client cannot pose as others.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::service {

class TrustedProxies {
public:
    TrustedProxies() = default;
    // Addresses and ranges: "10.0.0.7", "10.0.0.0/8", "::1", "fd00::/8". Throws
    // std::invalid_argument naming the first one that is neither.
    explicit TrustedProxies(const std::vector<std::string>& ranges);

    bool Empty() const { return ranges_.empty(); }
    bool Trusts(const std::string& address) const;
    // The client of a request a trusted proxy sent, from its X-Forwarded-For values in the order
    // they came: the nearest address that is not a trusted proxy itself (each proxy adds the
    // address it was reached from at the end). None when the header is missing or that address
    // is not one.
    std::optional<std::string> ClientOf(const std::vector<std::string>& forwardedFor) const;

    // An address in the one form the caps count by ("::ffff:10.0.0.1" is "10.0.0.1"); none when
    // the text is no address.
    static std::optional<std::string> Normalized(const std::string& address);

private:
    struct Range {
        std::array<uint8_t, 16> bytes;  // IPv4 as IPv4-mapped IPv6
        int bits;
    };
    std::vector<Range> ranges_;
};

} // namespace platform::service
