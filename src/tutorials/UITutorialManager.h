#pragma once
// The layer of the first-time tutorials: at most one tutorial template at a time, placed on the
// screen manager's over-layer above every screen. A forced show replaces the tutorial shown, an
// unforced one never does. A tutorial that destroyed itself counts as none once it is gone, so one
// that finished or gave up never blocks the next.
#include <string>

#include "engine/Object.h"
#include "engine/SingleInstance.h"

namespace engine {
class RectTransform;
}

class UITutorialManager : public engine::Component {
public:
    static constexpr const char* kTemplateFolder = "UI/Tutorials/";

    static engine::SingleInstance<UITutorialManager> _instance;
    static UITutorialManager* Instance() { return _instance.get(); }

    // Above all screens; the screen manager's over-layer when the scene gives none.
    engine::Handle<engine::RectTransform> overLayer;
    std::string templateFolder{kTemplateFolder};
    engine::Handle<engine::GameObject> currentTutorial;

    // False (and nothing changes) while a tutorial is shown and the show is not forced, or when
    // the template is missing; otherwise the shown one goes and the new one is placed.
    bool ShowTutorial(const std::string& templateName, bool forceTakeover);

    // The tutorial shown now, or none.
    static engine::GameObject* CurrentTutorial();
    // Destroys the tutorial shown, if any, and enables every HUD menu button again.
    static void DestroyTutorials();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
