#pragma once
// The base of a vertically scrolling list of the legacy layer: a window with margins, rows of one
// height inside a clipped scroll area, a thin thumb at the right edge, a scroll position that can
// be saved and put back, and the conversions from a touch to the list. The owning screen makes
// the list and calls DrawWindow in each pass of the immediate-mode GUI; a subclass supplies the
// rows and drives the touch scrolling (the base draws numbered placeholder rows).
// Main thread only.
#include <cstdint>
#include <memory>

#include "engine/Gui.h"
#include "engine/Math.h"

namespace engine {
class Texture2D;
}

class GUITouchScrollView {
public:
    static constexpr const char* kScrollThumbTexture = "Textures/GUI/scrollCrumb";

    engine::Rect windowRect;  // screen pixels, origin top-left
    engine::Vector2 listMargin, listSize, rowSize;
    int32_t numRows = 0;
    engine::Vector2 scrollPosition;
    float scrollMax = 0;  // rows x row height - list height
    engine::Rect rList;   // the list area, kept by the subclass
    bool scrollThumbEnabled = false;
    engine::Rect scrollThumb;
    float scrollThumbPos = 0;
    std::shared_ptr<engine::Texture2D> scrollThumbTexture;
    // A scroll position to put back at the end of the next draw.
    bool savedScroll = false;
    float savedScrollPos = 0;
    // The subclass's touch and desktop scrolling.
    float scrollVelocity = 0, timeTouchPhaseEnded = 0;
    bool desktopScrolling = false;
    engine::Rect desktopScrollBarRect;
    engine::GUIStyle scrollBarStyle;
    bool localGUIenabled = true;

    GUITouchScrollView(engine::Rect wRect, int32_t rowHeight);
    virtual ~GUITouchScrollView() = default;

    // Refreshes the list's data.
    virtual void updateData() {}
    virtual void ActionSubscribe() {}
    virtual void ActionUnSubscribe() {}
    // The list in the current pass.
    virtual void DrawWindow();

    void DrawScrollThumb();
    // Applies the saved position when it lies in (0, scrollMax]; the saved position is gone
    // either way.
    void RestoreSavedScrollPosition();
    void setScrollToPosition(float newPos);

    // For touches as the input reports them (origin bottom-left).
    bool IsTouchInsideList(engine::Vector2 touchPos) const;
    // The row under the touch; at most numRows, one past the last row.
    int32_t TouchToRowIndex(engine::Vector2 touchPos) const;

protected:
    engine::Rect ListArea() const;
    // The scrolled list of rows of the current pass, and whether row i shows in its band.
    void BeginList(int32_t rows);
    bool RowVisible(int32_t i) const;
    void EndList();
};
