// Reading a request's body: the framing check, the chunked coding and a streaming inflater that
// stops at the cap. The HTTP library's own reader inflated a body whole before its size was
// known, so a megabyte of gzip could take a gigabyte; this one never holds more than the cap.
#include "platform/service/RequestBody.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::service {

namespace {

std::string LowerTrimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A header's items: "a, b" and the header sent twice with "a" and "b" are the same list. Empty
// items say nothing and are left out.
std::vector<std::string> HeaderItems(const std::vector<std::string>& values) {
    std::vector<std::string> items;
    for (const std::string& v : values) {
        for (size_t at = 0; at <= v.size();) {
            const size_t comma = std::min(v.find(',', at), v.size());
            if (std::string item = LowerTrimmed(std::string_view(v).substr(at, comma - at)); !item.empty())
                items.push_back(std::move(item));
            at = comma + 1;
        }
    }
    return items;
}

// A whole number of decimal digits (at most 19, so it fits); none otherwise.
std::optional<uint64_t> Digits(const std::string& text) {
    if (text.empty() || text.size() > 19) return std::nullopt;
    uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    return n;
}

RequestBody Refused(int status, std::string why) {
    RequestBody body;
    body.status = status;
    body.text = std::move(why);
    return body;
}

// Where what arrives goes: decoded when the body is compressed, and refused once the body would
// pass the cap. Each call answers 0 or the status of a refusal, its reason in `why`.
class BodySink {
public:
    BodySink(bool inflate, size_t maxBytes) : inflate_(inflate), max_(maxBytes) {
        if (inflate_) ready_ = inflateInit2(&z_, 15 + 32) == Z_OK;  // gzip or zlib, told by its header
    }
    ~BodySink() {
        if (inflate_ && ready_) inflateEnd(&z_);
    }
    BodySink(const BodySink&) = delete;
    BodySink& operator=(const BodySink&) = delete;

    bool Ready() const { return !inflate_ || ready_; }

    int Take(const char* data, size_t size, std::string& why) {
        if (!inflate_) return Append(data, size, why);
        if (size == 0) return 0;
        if (ended_) return Fail(why, 400, "data follows the end of the compressed body");
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z_.avail_in = static_cast<uInt>(size);
        char out[16384];
        do {
            z_.next_out = reinterpret_cast<Bytef*>(out);
            z_.avail_out = sizeof out;
            const int r = ::inflate(&z_, Z_NO_FLUSH);
            if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR)
                return Fail(why, 400, "the compressed body does not decode");
            if (const int s = Append(out, sizeof out - z_.avail_out, why)) return s;
            if (r == Z_STREAM_END) {
                ended_ = true;
                return z_.avail_in ? Fail(why, 400, "data follows the end of the compressed body") : 0;
            }
            if (r == Z_BUF_ERROR) break;  // it needs more input
        } while (z_.avail_in > 0 || z_.avail_out == 0);
        return 0;
    }
    int Finish(std::string& why) {
        return inflate_ && !ended_ ? Fail(why, 400, "the compressed body is cut short") : 0;
    }
    std::string Take() { return std::move(body_); }

private:
    int Append(const char* data, size_t size, std::string& why) {
        if (size > max_ - body_.size())
            return Fail(why, 413, "the request's body is over " + std::to_string(max_) + " bytes" +
                                      (inflate_ ? " once decoded" : ""));
        body_.append(data, size);
        return 0;
    }
    static int Fail(std::string& why, int status, std::string reason) {
        why = std::move(reason);
        return status;
    }

    bool inflate_;
    bool ready_ = false;
    bool ended_ = false;
    size_t max_;
    z_stream z_{};
    std::string body_;
};

// The chunked coding: each chunk's size in hexadecimal on a line of its own, its bytes, an empty
// line; a chunk of size 0 ends the body after the trailer lines (read and left aside). Every byte
// of it counts against the wire's cap.
class ChunkedReader {
public:
    ChunkedReader(const RequestBody::Source& source, uint64_t wireCap) : source_(source), cap_(wireCap) {}

    int Read(BodySink& sink, std::string& why) {
        std::string line;
        for (;;) {
            if (const int s = Line(line, why)) return s;
            const auto size = ChunkSize(line);
            if (!size) return Fail(why, 400, "a chunk's size is not a hexadecimal number");
            if (*size == 0) break;
            if (*size > cap_ - wire_) return TooLarge(why);
            for (uint64_t left = *size; left > 0;) {
                char buffer[16384];
                const ssize_t n = source_(buffer, static_cast<size_t>(std::min<uint64_t>(left, sizeof buffer)));
                if (n <= 0) return CutShort(why);
                wire_ += static_cast<uint64_t>(n);
                left -= static_cast<uint64_t>(n);
                if (const int s = sink.Take(buffer, static_cast<size_t>(n), why)) return s;
            }
            if (const int s = Line(line, why)) return s;
            if (!line.empty()) return Fail(why, 400, "a chunk is longer than its size says");
        }
        // Trailer lines, up to the empty line that ends the body.
        do {
            if (const int s = Line(line, why)) return s;
        } while (!line.empty());
        return 0;
    }

private:
    // A line ended by CR LF, without them; a bare LF is refused, as a proxy in front might read
    // it otherwise.
    int Line(std::string& line, std::string& why) {
        line.clear();
        for (;;) {
            char c;
            if (source_(&c, 1) != 1) return CutShort(why);
            if (++wire_ > cap_) return TooLarge(why);
            if (c == '\n') {
                if (line.empty() || line.back() != '\r') return Fail(why, 400, "a line of the chunked body ends without CR LF");
                line.pop_back();
                return 0;
            }
            if (line.size() >= kMaxLine) return Fail(why, 400, "a line of the chunked body is too long");
            line.push_back(c);
        }
    }
    // The size before any extension (";name=value"), which says nothing to this server.
    static std::optional<uint64_t> ChunkSize(const std::string& line) {
        std::string_view digits(line);
        digits = digits.substr(0, digits.find(';'));
        while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) digits.remove_suffix(1);
        if (digits.empty() || digits.size() > 15) return std::nullopt;
        uint64_t n = 0;
        for (char c : digits) {
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return std::nullopt;
            n = n * 16 + static_cast<uint64_t>(d);
        }
        return n;
    }
    int TooLarge(std::string& why) {
        return Fail(why, 413, "the chunked body is over " + std::to_string(cap_) + " bytes on the wire");
    }
    static int CutShort(std::string& why) { return Fail(why, 400, "the body was cut short or came too slowly"); }
    static int Fail(std::string& why, int status, std::string reason) {
        why = std::move(reason);
        return status;
    }

    static constexpr size_t kMaxLine = 1024;
    const RequestBody::Source& source_;
    uint64_t cap_;
    uint64_t wire_ = 0;
};

} // namespace

RequestBody RequestBody::Read(const Framing& framing, size_t maxBytes, const Source& source) {
    const auto lengths = HeaderItems(framing.contentLength);
    const auto transfer = HeaderItems(framing.transferEncoding);
    const auto encodings = HeaderItems(framing.contentEncoding);
    // Two ways of telling where a body ends are one too many: a proxy in front may take the other
    // and see a second request where this server sees a body.
    if (!transfer.empty() && !lengths.empty())
        return Refused(400, "a request gives either Content-Length or Transfer-Encoding, not both");
    if (!transfer.empty() && (transfer.size() != 1 || transfer[0] != "chunked"))
        return Refused(400, "the only transfer coding this server reads is chunked");
    std::optional<uint64_t> length;
    for (const std::string& item : lengths) {
        const auto n = Digits(item);
        if (!n) return Refused(400, "Content-Length is not a whole number");
        // The same value repeated is one length; two different ones leave the body's end unknown.
        if (length && *length != *n) return Refused(400, "Content-Length is given twice with different values");
        length = n;
    }
    bool inflate = false;
    if (encodings.size() > 1) return Refused(415, "the body is encoded more than once");
    if (encodings.size() == 1 && encodings[0] != "identity") {
        if (encodings[0] != "gzip" && encodings[0] != "x-gzip" && encodings[0] != "deflate")
            return Refused(415, "the body's encoding " + encodings[0] + " is not one this server decodes (gzip, deflate)");
        inflate = true;
    }
    if (length && *length > maxBytes) return Refused(413, "the request's body is over " + std::to_string(maxBytes) + " bytes");

    BodySink sink(inflate, maxBytes);
    if (!sink.Ready()) return Refused(503, "the body cannot be decoded now");
    std::string why;
    if (!transfer.empty()) {
        if (const int s = ChunkedReader(source, 2 * static_cast<uint64_t>(maxBytes)).Read(sink, why)) return Refused(s, why);
    } else if (length) {
        for (uint64_t left = *length; left > 0;) {
            char buffer[16384];
            const ssize_t n = source(buffer, static_cast<size_t>(std::min<uint64_t>(left, sizeof buffer)));
            if (n <= 0) return Refused(400, "the body was cut short or came too slowly");
            left -= static_cast<uint64_t>(n);
            if (const int s = sink.Take(buffer, static_cast<size_t>(n), why)) return Refused(s, why);
        }
    }
    // Neither: a request without a body.
    if (const int s = sink.Finish(why)) return Refused(s, why);
    RequestBody body;
    body.text = sink.Take();
    return body;
}

} // namespace platform::service
