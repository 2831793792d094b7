#pragma once
// A request's body as the HTTP server reads it off the connection: its length told one way only
// (one Content-Length, or chunked), and both what arrives and what it decodes to (gzip, deflate)
// capped as it comes in, so a small body that would inflate past the cap stops at once and
// nothing past the cap is ever held. Reads exactly the body: a pipelined request after it stays
// on the connection.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform::service {

class RequestBody {
public:
    // The headers that frame a body, each with every value it came with (a header sent twice has
    // two).
    struct Framing {
        std::vector<std::string> contentLength, transferEncoding, contentEncoding;
    };
    // Reads at most `size` bytes into `to`: how many, 0 at the end of the connection, negative on
    // a failure or a passed deadline.
    using Source = std::function<ssize_t(char* to, size_t size)>;

    // 0 when the body was read whole (`text` holds it), else the HTTP status of the refusal with
    // its reason in `text`: 400 for framing that contradicts itself, a body cut short or a
    // compressed body that does not decode, 413 past the cap, 415 an encoding the server does
    // not decode. After a refusal the connection holds an unknown rest and must close.
    int status = 0;
    std::string text;

    // `maxBytes` caps the decoded body and a Content-Length; a chunked body may take twice that
    // on the wire, for its chunks' framing.
    static RequestBody Read(const Framing& framing, size_t maxBytes, const Source& source);
};

} // namespace platform::service
