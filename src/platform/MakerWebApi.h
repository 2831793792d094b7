#pragma once
// The maker's web API (redeem codes, version check): GET and form POST requests below its base address (scheme
// and host, a setting) with the request headers the caller gives, answered with the status, the
// headers and the body on the main thread. The caller signs the complete address, so it builds
// the path and query itself (EncodeQueryValue keeps a value from adding keys or changing the
// path). Offline (none installed) every request fails without leaving the machine.
#include <functional>
#include <map>
#include <string>

namespace platform {

class MakerWebApi {
public:
    struct Response {
        int status = 0;  // 0: the host could not be reached (see error)
        std::map<std::string, std::string> headers;
        std::string body;
        std::string error;
        // A header by name, regardless of case; empty when absent.
        std::string Header(const std::string& name) const;
    };
    virtual ~MakerWebApi() = default;
    // "https://host" without a trailing slash; empty offline.
    virtual std::string BaseAddress() const = 0;
    // pathAndQuery starts with '/'; the request goes to BaseAddress() + pathAndQuery as given.
    virtual void Get(const std::string& pathAndQuery, const std::map<std::string, std::string>& headers,
                     std::function<void(const Response&)> onDone) = 0;
    // The same as a POST carrying a form-encoded body ("key=value&...", already encoded).
    virtual void Post(const std::string& pathAndQuery, const std::map<std::string, std::string>& headers,
                      const std::string& formBody, std::function<void(const Response&)> onDone) = 0;

    // Percent-encoding of a query value.
    static std::string EncodeQueryValue(const std::string& text);

    static MakerWebApi& Offline();
};

} // namespace platform
