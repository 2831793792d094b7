// Trusted proxies: address ranges, and the client a forwarded request names.
#include "platform/service/TrustedProxies.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace platform::service {

namespace {

// The address as 16 bytes, IPv4 as IPv4-mapped IPv6, so both families compare alike. Accepts
// "[v6]" and "v4:port" as some proxies write them.
std::optional<std::array<uint8_t, 16>> AddressBytes(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Only what stands between the brackets is kept: "[::1]:443" becomes "::1", and the port after
    // the bracket is dropped. An opening bracket without a closing one is refused.
    if (text.size() > 2 && text.front() == '[') {
        const size_t close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        text = text.substr(1, close - 1);
    } else if (const size_t colon = text.find(':'); colon != std::string_view::npos && text.find('.') != std::string_view::npos &&
                                                    text.find(':', colon + 1) == std::string_view::npos) {
        text = text.substr(0, colon);  // "10.0.0.1:5000"
    }
    // The cap matches the size inet_ntop needs for its longest result, terminator included. The
    // copy below is needed because inet_pton wants a terminated string, which a view into a longer
    // header is not.
    if (text.empty() || text.size() >= INET6_ADDRSTRLEN) return std::nullopt;
    const std::string s(text);
    std::array<uint8_t, 16> bytes{};
    in_addr v4{};
    if (inet_pton(AF_INET, s.c_str(), &v4) == 1) {
        bytes[10] = bytes[11] = 0xff;
        std::memcpy(bytes.data() + 12, &v4, 4);
        return bytes;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, s.c_str(), &v6) == 1) {
        std::memcpy(bytes.data(), &v6, 16);
        return bytes;
    }
    return std::nullopt;
}

bool IsMappedV4(const std::array<uint8_t, 16>& b) {
    for (int i = 0; i < 10; ++i)
        if (b[i] != 0) return false;
    return b[10] == 0xff && b[11] == 0xff;
}

std::string AddressText(const std::array<uint8_t, 16>& b) {
    char out[INET6_ADDRSTRLEN] = {};
    // Mapped addresses are written in dotted form, so one client gets one text whichever way its
    // address was spelled.
    if (IsMappedV4(b)) inet_ntop(AF_INET, b.data() + 12, out, sizeof out);
    else inet_ntop(AF_INET6, b.data(), out, sizeof out);
    return out;
}

// Compares the first `bits` bits, byte by byte. With 12 bits the first byte is compared under mask
// 0xff and the second under 0xf0, then bits drops below zero and the loop ends. Zero bits match
// everything; more than 128 would read past the arrays, which the constructor's limits rule out.
bool SamePrefix(const std::array<uint8_t, 16>& a, const std::array<uint8_t, 16>& b, int bits) {
    for (int i = 0; bits > 0; ++i, bits -= 8) {
        const uint8_t mask = bits >= 8 ? 0xff : static_cast<uint8_t>(0xff << (8 - bits));
        if ((a[i] & mask) != (b[i] & mask)) return false;
    }
    return true;
}

} // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& ranges) {
    for (const std::string& r : ranges) {
        const size_t slash = r.find('/');
        // Without a slash the position is npos, so substr takes the whole text.
        const auto bytes = AddressBytes(std::string_view(r).substr(0, slash));
        if (!bytes) throw std::invalid_argument("not an address or a range of addresses: " + r);
        const bool v4 = IsMappedV4(*bytes) && r.find(':') == std::string::npos;
        int bits = 128;
        if (slash != std::string::npos) {
            const std::string n = r.substr(slash + 1);
            const int most = v4 ? 32 : 128;
            if (n.empty() || n.size() > 3 || n.find_first_not_of("0123456789") != std::string::npos || std::stoi(n) > most)
                throw std::invalid_argument("not a range of addresses: " + r + " (the prefix is 0 to " + std::to_string(most) + " bits)");
            // The 96 bits of the mapped prefix come on top for IPv4: "/8" is stored as 104.
            bits = std::stoi(n) + (v4 ? 96 : 0);
        }
        ranges_.push_back({*bytes, bits});
    }
}

bool TrustedProxies::Trusts(const std::string& address) const {
    if (ranges_.empty()) return false;
    const auto bytes = AddressBytes(address);
    if (!bytes) return false;
    for (const Range& r : ranges_)
        if (SamePrefix(*bytes, r.bytes, r.bits)) return true;
    return false;
}

std::optional<std::string> TrustedProxies::ClientOf(const std::vector<std::string>& forwardedFor) const {
    // The views point into forwardedFor's strings, which outlive this call.
    std::vector<std::string_view> hops;
    for (const std::string& value : forwardedFor)
        for (size_t at = 0; at <= value.size();) {
            // After the last comma find gives npos, which min turns into the end of the value. An
            // empty value or a trailing comma yields an empty hop, which the walk below treats as
            // malformed.
            const size_t comma = std::min(value.find(',', at), value.size());
            hops.push_back(std::string_view(value).substr(at, comma - at));
            at = comma + 1;
        }
    std::optional<std::string> nearest;
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
        const auto bytes = AddressBytes(*hop);
        if (!bytes) return std::nullopt;  // what lies beyond a malformed hop cannot be told
        nearest = AddressText(*bytes);
        if (!Trusts(*nearest)) return nearest;
    }
    return nearest;  // every hop is a proxy of ours: the first of them is the client
}

std::optional<std::string> TrustedProxies::Normalized(const std::string& address) {
    const auto bytes = AddressBytes(address);
    if (!bytes) return std::nullopt;
    return AddressText(*bytes);
}

} // namespace platform::service
