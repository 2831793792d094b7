#pragma once
// The HUD's warning that saving fails: a strip under the top of the screen saying "Your progress
// is not being saved: <reason>", shown from the first failed write until a write goes through
// again. A HUD screen of its own (outside the name stack), drawn from the save hub's status and
// redrawn when it changes; it takes no taps. It also asks before a close that would lose progress.
#include <string>

#include "engine/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class LocalizationParamsManager;
class Localize;
} // namespace engine

class UISaveWarning : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = "UISaveWarning";
    static constexpr const char* kTerm = "UI_MAIN/SAVE_FAILING";

    // ---- given with the template ----
    engine::Handle<engine::GameObject> strip;
    engine::Handle<engine::Localize> message;
    engine::Handle<engine::LocalizationParamsManager> params;

    // Shows or hides the strip after the save hub's status.
    void Redraw();
    // A close found the last write failed and one more try failing too: quit anyway, or play on.
    void AskBeforeClose();

    static void RegisterTemplate();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
