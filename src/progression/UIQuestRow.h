#pragma once
// The base of the quest rows: a title, a progress bar and text, an icon and the tracking dot.
// Not built yet (a stand-in) beyond what the boss rows use: without the quest tab no row is
// tracked against the others, so a click only toggles this row's own tracking.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

class UIBarFill;
namespace engine {
class Image;
class Localize;
class Text;
}

class UIQuestRow : public engine::Component {
public:
    engine::Handle<UIBarFill> progressBar;
    engine::Handle<engine::Localize> titleLoc;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Image> questIcon;
    engine::Handle<engine::GameObject> trackingDot;
    bool currentlyTracked = false;
    engine::Color trackedTitleColor{1, 0.85f, 0.3f, 1};
    engine::Color untrackedTitleColor = engine::Color::White();

    virtual void Init();
    virtual void ActivateView();
    virtual void DeactivateView() {}
    virtual void UpdateView();
    virtual void QuestClicked();

protected:
    bool WantsUpdate() const override { return false; }
};
