#pragma once
// Opens outbound links. Not built yet (a stand-in): there is no browser to hand a link to, so the
// address is noted in the log.
#include <string>

class URLController {
public:
    static void OpenURL(const std::string& url);
};
