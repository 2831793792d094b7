// A request's body as the server reads it: framing that contradicts itself refused, chunked and
// compressed bodies decoded, and the cap kept on what arrives and on what it decodes to.
#include <gtest/gtest.h>

#include <cstring>

#include "Compressed.h"
#include "platform/service/RequestBody.h"

namespace tw::test {
namespace {

using platform::service::RequestBody;

// The connection: the bytes a client sent, read from the front.
struct Wire {
    std::string bytes;
    // Never passes bytes.size(), since each read adds at most what is left; so the subtraction in
    // Source() cannot wrap. The tests read it afterwards to see how much was taken.
    size_t at = 0;
    // The returned function keeps a pointer to this Wire, so the Wire must outlive it. Once the
    // bytes run out it returns 0, which is how the cut-short cases show a client that stopped
    // sending.
    RequestBody::Source Source() {
        return [this](char* to, size_t size) -> ssize_t {
            const size_t n = std::min(size, bytes.size() - at);
            std::memcpy(to, bytes.data() + at, n);
            at += n;
            return static_cast<ssize_t>(n);
        };
    }
};

// Lower-case hexadecimal with no prefix, the form of a chunk-size line: 14 gives "e", 100 gives
// "64".
std::string Hex(size_t n) {
    char text[32];
    std::snprintf(text, sizeof text, "%zx", n);
    return text;
}

// Cuts the body into pieces of `chunk` bytes, the last one shorter: 18 bytes by 5 become 5, 5, 5
// and 3. `chunk` must not be zero, or the loop would never advance.
std::string Chunked(const std::string& body, size_t chunk) {
    std::string out;
    for (size_t at = 0; at < body.size(); at += chunk) {
        const std::string part = body.substr(at, chunk);
        out += Hex(part.size()) + "\r\n" + part + "\r\n";
    }
    // The zero-size chunk and the empty line after it end the body; an empty body is just this.
    return out + "0\r\n\r\n";
}

constexpr size_t kCap = 1000;

TEST(RequestBodyTest, BodiesAreReadWholeInEachFramingAndEncodingAndNothingPastThem) {
    const std::string json = R"({"data":{"k":"v"}})";
    const std::string next = "POST /api/GetTime HTTP/1.1\r\n";  // a pipelined request behind the body
    const std::string gzip = Compressed(json), zlib = Compressed(json, false);
    struct Case {
        const char* name;
        RequestBody::Framing framing;
        std::string wire;
    };
    // A framing holds three lists of header values: lengths, transfer codings, content encodings.
    // The capitals in "Chunked" and "Deflate" check that names match in either case. The extension
    // case sends 4 bytes, then 14 under the size line "e ;a", with a space before the extension.
    const Case cases[] = {
        {"a length", {{std::to_string(json.size())}, {}, {}}, json},
        {"the same length twice, in two headers and in one", {{std::to_string(json.size()), std::to_string(json.size()) + ", " + std::to_string(json.size())}, {}, {}}, json},
        {"chunked", {{}, {"chunked"}, {}}, Chunked(json, 5)},
        {"chunked, an extension and a trailer", {{}, {"Chunked"}, {}}, "4;name=x\r\n" + json.substr(0, 4) + "\r\n" + Hex(json.size() - 4) + " ;a\r\n" + json.substr(4) + "\r\n0\r\nX-Trailer: 1\r\n\r\n"},
        {"gzip", {{std::to_string(gzip.size())}, {}, {"gzip"}}, gzip},
        {"deflate", {{std::to_string(zlib.size())}, {}, {"Deflate"}}, zlib},
        {"gzip, chunked", {{}, {"chunked"}, {"x-gzip"}}, Chunked(gzip, 3)},
        {"identity", {{std::to_string(json.size())}, {}, {"identity"}}, json},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wire wire{c.wire + next};
        const RequestBody body = RequestBody::Read(c.framing, kCap, wire.Source());
        EXPECT_EQ(body.status, 0) << body.text;
        EXPECT_EQ(body.text, json);
        // A reader that took even one byte too many would have eaten the start of the pipelined
        // request, so the position must be exactly the body's end.
        EXPECT_EQ(wire.bytes.substr(wire.at), next) << "the next request is left where it was";
    }
    // With no framing the source must not be asked for bytes at all; what waits there belongs to
    // the next request.
    Wire none{next};
    EXPECT_EQ(RequestBody::Read({}, kCap, none.Source()).text, "") << "neither length nor chunks: no body";
    EXPECT_EQ(none.at, 0u);
}

TEST(RequestBodyTest, WhatCannotBeReadSafelyIsRefusedWithItsStatus) {
    const std::string gzip = Compressed(std::string(300, 'a'));
    // Starts with gzip's two magic bytes, so it is the decoding that fails and not a check of the
    // first bytes.
    const std::string notGzip = "\x1f\x8b this is not a gzip stream";
    // Decodes to 1001 bytes, one past the cap, yet is far below 1000 on the wire, so only the
    // limit on decoded size can refuse it.
    const std::string pastCap = Compressed(std::string(kCap + 1, 'a'));
    struct Case {
        const char* name;
        RequestBody::Framing framing;
        std::string wire;
        int status;
    };
    // Broken framing or data is 400, an encoding that is not handled 415, too much data 413. In
    // the framing-alone case 500 one-byte chunks take 6 bytes each, 3005 on the wire with the
    // ending, though the body itself is only half the cap.
    const Case cases[] = {
        {"two different lengths", {{"2", "40"}, {}, {}}, std::string(40, ' '), 400},
        {"two different lengths in one header", {{"2, 40"}, {}, {}}, std::string(40, ' '), 400},
        {"a length that is no number", {{"+2"}, {}, {}}, "{}", 400},
        {"a length and chunks", {{"2"}, {"chunked"}, {}}, "2\r\n{}\r\n0\r\n\r\n", 400},
        {"a transfer coding other than chunked", {{}, {"gzip, chunked"}, {}}, "", 400},
        {"a chunk size that is no number", {{}, {"chunked"}, {}}, "zz\r\n{}\r\n0\r\n\r\n", 400},
        {"a chunk line ended by a bare LF", {{}, {"chunked"}, {}}, "2\n{}\r\n0\r\n\r\n", 400},
        {"a chunk longer than its size", {{}, {"chunked"}, {}}, "1\r\n{}\r\n0\r\n\r\n", 400},
        {"cut short", {{"10"}, {}, {}}, "{}", 400},
        {"chunks cut short", {{}, {"chunked"}, {}}, "2\r\n{}\r\n", 400},
        {"gzip that does not decode", {{std::to_string(notGzip.size())}, {}, {"gzip"}}, notGzip, 400},
        {"gzip cut short", {{std::to_string(gzip.size() / 2)}, {}, {"gzip"}}, gzip.substr(0, gzip.size() / 2), 400},
        {"data after the gzip stream", {{std::to_string(gzip.size() + 2)}, {}, {"gzip"}}, gzip + "{}", 400},
        {"an encoding not decoded", {{"2"}, {}, {"br"}}, "{}", 415},
        {"two encodings", {{"2"}, {}, {"gzip", "gzip"}}, "{}", 415},
        {"a length past the cap", {{std::to_string(kCap + 1)}, {}, {}}, std::string(kCap + 1, ' '), 413},
        {"chunks past the cap", {{}, {"chunked"}, {}}, Chunked(std::string(kCap + 1, ' '), 100), 413},
        {"chunks past the wire's cap in framing alone", {{}, {"chunked"}, {}}, Chunked(std::string(kCap / 2, ' '), 1), 413},
        {"gzip that decodes past the cap", {{std::to_string(pastCap.size())}, {}, {"gzip"}}, pastCap, 413},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wire wire{c.wire};
        const RequestBody body = RequestBody::Read(c.framing, kCap, wire.Source());
        EXPECT_EQ(body.status, c.status) << body.text;
        // `text` serves two ends: the decoded body when the status is 0, the reason when the
        // request is refused.
        EXPECT_FALSE(body.text.empty()) << "a refusal says why";
    }
}

TEST(RequestBodyTest, ABodyThatInflatesPastTheCapStopsAtOnce) {
    // 64 MiB of zeros in some 64 KB of gzip: decoding stops in the first piece read off the
    // wire, which decodes past the cap by itself.
    const std::string bomb = Compressed(std::string(64 << 20, '\0'));
    Wire wire{bomb};
    // The cap is 1 MiB, well above the compressed length, so the declared length passes and only
    // the decoded size can bring the 413.
    const RequestBody body = RequestBody::Read({{std::to_string(bomb.size())}, {}, {"gzip"}}, 1 << 20, wire.Source());
    EXPECT_EQ(body.status, 413);
    EXPECT_LE(wire.at, 16384u) << "read " << wire.at << " of " << bomb.size();
}

} // namespace
} // namespace tw::test
