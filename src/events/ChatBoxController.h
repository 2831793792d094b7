#pragma once
// Speech bubbles of the game's characters, started by name. Until the bubbles themselves exist
// this only notes the bubble asked for (and logs it); callers need nothing back.
#include <string>

class ChatBoxController {
public:
    // Plays the bubble of that id (nothing is shown yet).
    static void PlayChat(const std::string& chatBoxDataId);
    // The id of the last bubble asked for, empty before the first.
    static const std::string& LastChatId();
};
