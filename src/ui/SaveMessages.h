#pragma once
// The save files' messages to the player (SaveSystem::MessageEvent): a simple popup at once, or,
// asked before the screens exist (the first load runs in the loading scene), when the main scene
// starts, in the order asked. Main thread.
#include <string>

class SaveMessages {
public:
    static void Show(const std::string& title, const std::string& message, bool force);
    // Forgets the messages waiting for the main scene.
    static void ResetForTests();
};
