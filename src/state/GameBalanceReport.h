#pragma once
// Where balance errors go: content "GameBalance", the error's type and its prefixed message.
#include <string>

class GameBalanceReport {
public:
    static void Error(const std::string& type, const std::string& error);
};
