#pragma once
// The base of the quest rows: a title, a progress bar and text, an icon and the tracking dot. A
// tap on a row tracks or untracks its quest, keeping at least one quest tracked, and the tab
// stores the choice in the player state.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

class UIBarFill;
class UIQuestTab;
namespace engine {
class CanvasGroup;
class Image;
class Localize;
class Text;
}

class UIQuestRow : public engine::Component {
public:
    static constexpr const char* kKeepOneTracked = "Must have at least one quest tracked!";

    engine::Handle<UIQuestTab> parentTab;
    bool ShowTrackingDot = true;
    engine::Handle<engine::CanvasGroup> TrackingDotCG;
    engine::Handle<UIBarFill> progressBar;
    engine::Handle<engine::Localize> titleLoc;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Image> questIcon;
    bool currentlyTracked = false;

    virtual void Init();
    virtual void ActivateView();
    virtual void DeactivateView() {}
    virtual void UpdateView();
    virtual void QuestClicked();

    // The strip and the quests tab show the same rows: each holds a row while it shows it, and the
    // row follows its controllers while anyone holds it, so one letting go never silences the
    // other's. Holding redraws the row.
    void Hold(const void* owner);
    void Release(const void* owner);

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::vector<const void*> holders_;
};
