#pragma once
// The subscriber's screen "VIPScreen": the runic waiting from the daily refill with its bar and
// the collect button, the countdown to the next refill, and the community link code (copied, or
// shown in a field to copy by hand when copying does not work). It shows loading dots until the
// server's time has answered, so the queue it shows is counted on the server's clock; without an
// answer it stays loading. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "ui/UIScreen.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class InputField;
class RectTransform;
class Text;
} // namespace engine

class UIVIPScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::VIPScreen;
    static constexpr float kBarFullRunic = 100.0f;

    engine::Handle<engine::CanvasGroup> loadingGroup, mainGroup, linkCopygroup, inputGroup;
    engine::Handle<engine::RectTransform> backgroundRT;
    engine::Handle<engine::Text> loadingText, nextRunicText, runicCountText, discordCodeText, noticeText;
    engine::Handle<engine::Image> runicBarFillImage;
    engine::Handle<engine::Button> collectRunicButton, notWorkingButton;
    engine::Handle<engine::GameObject> discordCodeInputRoot;
    engine::Handle<engine::InputField> discordCodeInputField;
    uint64_t m_loadingTextRoutine = 0;
    int m_linkCopiedLT = -1;
    std::string m_currDiscordLink;
    bool dismissed = false;
    std::vector<int> m_tweens;

    void Show() override;
    using UIScreen::Hide;
    void Hide() override;

    void UpdateView();
    // ---- bound in the template ----
    void OnCollectRunicButton();
    void OnCopyCodeButton();
    void OnNotWorkingButton();
    void OnInputFieldChange(const std::string& text);

    // The countdown's text for what is left: whole hours, so 24 and more over a day.
    static std::string CountdownText(engine::TimeSpan remaining);

    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();

protected:
    bool WantsUpdate() const override { return true; }

private:
    void OnServerTime();
    engine::Routine Reveal();
    engine::Routine LoadingDots();
    // The code, made now when there is none; "" while the backend session is away (the notice
    // then says so).
    const std::string& Code();
    void Notice(const std::string& term);
    int Track(int tweenId);
    std::string refillText_;
    int64_t shownSecond_ = -1;
};
