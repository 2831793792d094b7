#pragma once
// The device's browser, or the app that handles a link. Offline (none installed) nothing opens.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;
    // False when nothing took the link.
    virtual bool Open(const std::string& url) = 0;

    static Browser& Offline();
};

// Links come from the server, the social links table and text assets, and the system hands them
// to whatever program claims the scheme: only web and mail addresses, in one piece, are links.
bool IsOpenableLink(const std::string& url);

// A browser that hands each link to the system's opener (the window's, which knows the desktop).
std::unique_ptr<Browser> SystemBrowser(std::function<bool(const std::string&)> opener);

} // namespace platform
