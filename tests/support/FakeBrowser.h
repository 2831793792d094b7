#pragma once
// The device's browser for tests: the links it was handed, in order.
#include <memory>
#include <string>
#include <vector>

#include "platform/Browser.h"
#include "platform/Service.h"

namespace tw::test {

class FakeBrowser : public platform::Browser {
public:
    std::vector<std::string> opened;

    static FakeBrowser& Install() { return platform::Service<platform::Browser>::Install(std::make_unique<FakeBrowser>()); }
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

} // namespace tw::test
