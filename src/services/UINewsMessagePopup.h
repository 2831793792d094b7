#pragma once
// The screen "UINewsMessagePopup": one news message page by page, opened as a queued modal by the
// start of play for news marked for a popup. Its one button turns to the next page (the page fades
// out and in) and closes the popup on the last. A page's remote picture is not shown.
#include "engine/Object.h"
#include "services/NewsMessage.h"
#include "ui/UIScreenManager.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class UINewsMessagePopup : public UIScreenManager::UIScreen {
public:
    static constexpr float kFadeSeconds = 0.5f;

    engine::Handle<engine::Text> TitleText, BodyText, ButtonText;
    engine::Handle<engine::Image> ImageContent;
    engine::Handle<engine::CanvasGroup> canvasGroupPage, canvasGroupPopup;
    NewsMessage NewsContent;
    int32_t currentPageIndex = 0;
    int32_t maxPageCount = 0;

    // Fills the shown popup with the message from its first page and fades it in.
    static void SetupAndShow(UIScreenManager::UIScreen& screen, const NewsMessage& item);
    void SetupPopupContent(int32_t page);
    void ButtonPressedAction();

    static void RegisterTemplate();
};
