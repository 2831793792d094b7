#pragma once
// The first-time tutorials shown over the screens. Not built yet (a stand-in): no tutorial is ever
// shown, so there is none to destroy.
namespace engine {
class GameObject;
}

class UITutorialManager {
public:
    // The tutorial shown now; none while tutorials are not shown.
    static engine::GameObject* CurrentTutorial() { return nullptr; }
    // Destroys the tutorial being shown, if any.
    static void DestroyTutorials();
};
