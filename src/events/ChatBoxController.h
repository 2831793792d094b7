#pragma once
// Speech bubbles of the game's characters, started by name. A stand-in until the bubbles exist:
// the call is only noted (StandInCalls), nothing is shown.
#include <string>

class ChatBoxController {
public:
    static void PlayChat(const std::string& chatBoxDataId);
};
