#pragma once
// The web page that hosts a browser build: script evaluated in the page. Off a web page (the
// phone and desktop builds) nothing hosts the game and evaluating does nothing.
#include <string>

namespace platform {

class PageScript {
public:
    virtual ~PageScript() = default;
    virtual void Evaluate(const std::string& script) = 0;

    static PageScript& Offline();
};

} // namespace platform
