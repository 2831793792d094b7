#pragma once
// "NewsScreen", the news reader of the social tab: one message at a time with its pages, stepping
// between messages; it fetches when the news are stale and shows loading dots until they come
// (then the newest message). A fetch that failed, or one that takes longer than a few seconds,
// leaves the dots for a line that says there is no news yet; news that comes later still shows.
// Viewing a message at least as new as the read marker moves the marker to it. The message shown
// is kept while the screen object lives.
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIScreenManager.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine

class UINewsScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = "NewsScreen";
    static constexpr float kFadeSeconds = 0.5f, kPageFadeSeconds = 0.25f;
    static constexpr float kDotSeconds = 0.3f, kMinimumLoadingSeconds = 1.5f, kSettleSeconds = 0.2f;
    // The longest the dots run while a fetch has not come back.
    static constexpr float kLongestLoadingSeconds = 6.0f;

    engine::Handle<engine::Text> subtitleText, newsContentText, loadingText, pageCountText;
    engine::Handle<engine::GameObject> PaginateMoreButton, ImagePlaceHolder;
    // Off at the ends of the list: there is nothing further that way.
    engine::Handle<engine::Button> prevButton, nextButton;
    engine::Handle<engine::Image> NewsImage;
    engine::Handle<engine::CanvasGroup> loadingRoot, newsRoot;
    int32_t CurrentPagedIndex = 0;
    int32_t m_currIndex = 0;

    void Show() override;
    void OnNextButton();
    void OnPrevButton();
    void OnPaginateButton();
    void ShowNews();
    void ShowLoading();
    void ShowIndexedNews();
    void CheckIfPaginateNeeded();
    void SelectNewestNews();

    static void RegisterTemplate();

private:
    engine::Routine WaitForNews();
    void Step(int32_t by);
};
