#pragma once
// Opens outbound links in the device's browser, or in the app that handles them. Every link of the
// game goes through here; one that no browser takes is copied and the player told so.
#include <string>

class URLController {
public:
    static void OpenURL(const std::string& url);
};
