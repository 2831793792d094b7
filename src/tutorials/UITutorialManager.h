#pragma once
// The first-time tutorials shown over the screens. Not built yet (a stand-in): no tutorial is ever
// shown, so there is none to destroy.
class UITutorialManager {
public:
    // Destroys the tutorial being shown, if any.
    static void DestroyTutorials();
};
