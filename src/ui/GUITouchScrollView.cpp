/*
 * Draws a list of equally high rows in immediate mode and turns touches into row numbers. A pass
 * runs BeginList, then the rows that RowVisible accepts, then EndList; BeginList has to come first
 * because it sets the scroll range and position the others read.
 */
#include "ui/GUITouchScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ResourceManager.h"
#include "engine/Application.h"

using namespace engine;

GUITouchScrollView::GUITouchScrollView(Rect wRect, int32_t rowHeight) : windowRect(wRect) {
    const float w = wRect.width, h = wRect.height;
    // Both margins are taken from the width, so the border is equally thick on all sides.
    listMargin = {0.025f * w, 0.025f * w};
    rowSize = {w - 2 * listMargin.x, static_cast<float>(rowHeight)};
    listSize = {w - 2 * listMargin.x, h - 2 * listMargin.y};
    ResourceManager::Init();
    scrollThumbTexture = ResourceManager::scrollThumb;
    scrollThumb = {wRect.x + 0.97f * w, 0, 0.015f * w, 0.05f * h};
}

Rect GUITouchScrollView::ListArea() const {
    return {windowRect.x + listMargin.x, windowRect.y + listMargin.y, listSize.x, listSize.y};
}

void GUITouchScrollView::BeginList(int32_t rows) {
    numRows = rows;
    // Negative when the rows do not fill the list: 5 rows of 50 in a height of 400 give -150, and
    // then no thumb is drawn and no saved position is applied.
    scrollMax = rowSize.y * static_cast<float>(numRows) - listSize.y;
    const Rect content{0, 0, rowSize.x, static_cast<float>(numRows) * rowSize.y};
    scrollThumbEnabled = content.height > listSize.y;
    if (std::isnan(scrollPosition.y)) scrollPosition.y = 0;
    scrollPosition = Gui::BeginScrollView(ListArea(), scrollPosition, content);
}

// Only rows that reach into the visible band are drawn; touching its edge counts.
bool GUITouchScrollView::RowVisible(int32_t i) const {
    // With rows of 50, a list height of 400 and a scroll of 100, rows 1 to 10 pass; 1 and 10 just
    // touch the edges.
    const float y = static_cast<float>(i) * rowSize.y;
    return !(y + rowSize.y < scrollPosition.y || y > scrollPosition.y + listSize.y);
}

void GUITouchScrollView::EndList() {
    Gui::EndScrollView();
    if (scrollThumbEnabled) DrawScrollThumb();
    // Put back after drawing, so it shows from the next pass, and checked against this pass's
    // scrollMax.
    if (savedScroll) RestoreSavedScrollPosition();
}

void GUITouchScrollView::DrawWindow() {
    BeginList(20);
    for (int32_t i = 0; i < numRows; ++i)
        if (RowVisible(i)) Gui::Button({0, static_cast<float>(i) * rowSize.y, rowSize.x, rowSize.y}, "Row Number " + std::to_string(i));
    EndList();
}

void GUITouchScrollView::DrawScrollThumb() {
    const float H = windowRect.height, t = scrollThumb.height;
    // The gap kept at both ends: a window of 1000 with a thumb of 50 gives 23.75, so the thumb
    // travels from 23.75 to 926.25 below the window's top.
    const float a = (H - t) * 0.025f;
    // Past the end of the list the thumb stays at its lowest place.
    const float along = scrollMax > 0 ? std::min(1.0f, scrollPosition.y / scrollMax) : 0.0f;
    scrollThumbPos = windowRect.y + a + along * (H - t - 2 * a);
    scrollThumb.y = scrollThumbPos;
    Gui::DrawTexture(scrollThumb, kScrollThumbTexture);
}

void GUITouchScrollView::RestoreSavedScrollPosition() {
    if (savedScrollPos > 0 && savedScrollPos <= scrollMax) scrollPosition.y = savedScrollPos;
    savedScroll = false;
}

void GUITouchScrollView::setScrollToPosition(float newPos) {
    savedScrollPos = newPos;
    savedScroll = true;
}

bool GUITouchScrollView::IsTouchInsideList(Vector2 touchPos) const {
    return ListArea().Contains({touchPos.x, static_cast<float>(Screen::height) - touchPos.y});
}

int32_t GUITouchScrollView::TouchToRowIndex(Vector2 touchPos) const {
    // On a screen 1000 high, with the list's top at 100, rows of 50 and a scroll of 120, a touch
    // at y 700 gives (120 + 300 - 100) / 50 = 6.4, row 6.
    const float along =
        (scrollPosition.y + (static_cast<float>(Screen::height) - touchPos.y) - (windowRect.y + listMargin.y)) / rowSize.y;
    // Truncated toward zero; a touch below the last row names the row after it.
    const float row = std::isfinite(along) ? std::trunc(std::clamp(along, -2.0e9f, 2.0e9f)) : 0.0f;
    // The clamp above keeps this cast within int32_t. Touches above the first row can give a
    // negative index, as there is no lower limit.
    return std::min(static_cast<int32_t>(row), numRows);
}
