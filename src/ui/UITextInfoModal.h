#pragma once
// The screen "UITextInfoModal": a short text note that fades in, stays two seconds, fades out and
// removes itself. A second note while one is shown reuses it, replaces the text and starts the
// countdown again.
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "ui/UIScreenManager.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UITextInfoModal : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::UITextInfoModal;
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kRemoveAfterFadeSeconds = 0.8f;

    engine::Handle<engine::RectTransform> rectTrans;
    engine::Handle<engine::CanvasGroup> FullModal;
    engine::Handle<engine::Image> BackgroundImg;
    engine::Handle<engine::Text> InfoText;
    // The part of the note its words take (its box is taller): what keeps clear of the field's
    // label and the strips under the field.
    engine::Handle<engine::RectTransform> wordsRect;

    static void CreateModal(const std::string& message, bool withBackground = true);
    // yLoc: a fraction of the screen height (limited to 0..1) for the note's vertical place.
    static void CreateModal(const std::string& message, std::optional<float> yLoc, bool withBackground = true);

    void Initalize(const std::string& message, bool background, std::optional<float> yLoc);

    void Awake() override;

private:
    engine::Routine DelayedDismiss(float seconds);
    engine::Color defaultBackgroundColor;
    uint64_t dismiss_ = 0;
    bool initialised_ = false;
};
