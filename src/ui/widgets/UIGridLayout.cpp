/*
 * AddObject, RemoveChild and SetSiblingIndex edit the registry m_childDict and mark the order
 * stale. Sort drops destroyed elements and rebuilds m_sortedList from the registry. BalanceRows
 * always sorts first and then deals that list out over the rows, while GetTransformForIndex sorts
 * only when it has to.
 */
#include "ui/widgets/UIGridLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/WidthFit.h"

using namespace engine;

namespace {
// A per-line count of 0 or less would make "every Nth element" meaningless: it counts as 1.
int32_t AtLeastOne(int32_t perLine) { return std::max(perLine, 1); }
} // namespace

std::vector<UIGridLayout::LayoutOrder>::iterator UIGridLayout::Find(const RectTransform* p_obj) {
    return std::find_if(m_childDict.begin(), m_childDict.end(),
                        [p_obj](const LayoutOrder& o) { return o.transform.get() == p_obj; });
}

void UIGridLayout::AddObject(RectTransform* p_obj, bool forceBalanceRows, int32_t p_sibIndex) {
    if (!p_obj) return;
    // The count is taken before the insertion, so the fourth element gets index 3. An element that
    // is already registered counts itself: adding one of three again with -1 moves it to index 3,
    // behind the others.
    if (p_sibIndex == -1) p_sibIndex = RegisteredCount();
    if (auto it = Find(p_obj); it != m_childDict.end()) it->siblingIndex = p_sibIndex;
    else m_childDict.push_back({p_sibIndex, p_obj});
    if (forceBalanceRows) BalanceRows();
    // Set even after a balance has just sorted, so the next GetTransformForIndex sorts once more.
    m_dirty = true;
}

void UIGridLayout::RemoveChild(RectTransform* p_obj, bool forceBalanceRows) {
    if (auto it = Find(p_obj); p_obj && it != m_childDict.end()) m_childDict.erase(it);
    if (forceBalanceRows) BalanceRows();
    m_dirty = true;
}

void UIGridLayout::SetSiblingIndex(RectTransform* p_obj, int32_t p_sibIndex) {
    if (auto it = Find(p_obj); p_obj && it != m_childDict.end()) it->siblingIndex = p_sibIndex;
    m_dirty = true;
}

void UIGridLayout::ClearObjects() { m_childDict.clear(); }

void UIGridLayout::Sort() {
    // Destroyed elements leave the registry here, so no row is handed a dead child.
    std::erase_if(m_childDict, [](const LayoutOrder& o) { return !o.transform; });
    // Sorting works on a copy, because the registry has to keep its registration order for later
    // ties.
    m_sortedList = m_childDict;
    // Stable, so equal indices keep their registration order.
    std::stable_sort(m_sortedList.begin(), m_sortedList.end(),
                     [](const LayoutOrder& a, const LayoutOrder& b) { return a.siblingIndex < b.siblingIndex; });
    m_dirty = false;
}

// Rounds up, so a part-filled line counts: 7 elements at 5 per line make 2 lines, and none make 0.
int32_t UIGridLayout::GetNumLines() const {
    return static_cast<int32_t>(
        std::ceil(static_cast<double>(m_childDict.size()) / static_cast<double>(AtLeastOne(numElementsPerLine))));
}

// Takes the first sorted element as the measure for all. Both m_sortedList and layouts must be
// non-empty, which BalanceRows checks before calling. A LayoutElement's preferred width wins over
// the current width, and spacing stays 0 when the first row is not a horizontal or vertical group.
int32_t UIGridLayout::FitToWidth() const {
    RectTransform* first = m_sortedList.front().transform.get();
    float elementWidth = first->rect().width;
    if (auto* e = first->gameObject()->GetComponent<LayoutElement>()) elementWidth = e->preferredWidth;
    float spacing = 0;
    if (auto* row = ComponentCast<HorizontalOrVerticalLayoutGroup>(layouts.front().get())) spacing = row->spacing;
    const RectTransform* parent = first->parentRect();
    return WidthFit::Count(parent ? parent->rect().width : 0, elementWidth, spacing, /*spacingFromFirst=*/false);
}

void UIGridLayout::BalanceRows() {
    // Must come before the count, so that destroyed elements are not included in it.
    Sort();
    const int32_t count = RegisteredCount();
    int32_t perLine = numElementsPerLine;
    // Halves rounding up, so the first row takes the odd one: 7 elements at 5 per line would split
    // 5 and 2, but become 4 and 3.
    if (autoBalance && GetNumLines() == 2 && count > minElementsBeforeAutobalance) perLine = (count + 1) / 2;
    // Fitting the width comes last and so overrides both the fixed and the balanced count.
    if (limitByWidth && !m_sortedList.empty() && !layouts.empty()) perLine = FitToWidth();
    perLine = AtLeastOne(perLine);

    const int32_t rows = static_cast<int32_t>(layouts.size());
    int32_t row = 0;
    if (rows > 0) {
        for (size_t p = 0; p < m_sortedList.size(); ++p) {
            RectTransform* element = m_sortedList[p].transform.get();
            LayoutGroup* target = layouts[static_cast<size_t>(row)].get();
            if (target && element->parent() != target->transform()) {
                element->SetParent(target->transform(), false);
                element->gameObject()->set_name(std::to_string(m_sortedList[p].siblingIndex));
            }
            // Done for elements that were already in the row too: appending each in turn leaves
            // the row's children in sorted order.
            element->SetAsLastSibling();
            const bool moreFollow = p + 1 < m_sortedList.size();
            // Steps on only when another element follows, so row ends as the last one filled: 10
            // elements at 5 per line stop at row 1. The last row takes any surplus: 12 elements
            // over two rows give 5 and 7.
            if ((static_cast<int32_t>(p) + 1) % perLine == 0 && moreFollow && row < rows - 1) ++row;
        }
    }
    for (int32_t r = 0; r < rows; ++r)
        if (LayoutGroup* g = layouts[static_cast<size_t>(r)].get()) g->gameObject()->SetActive(count > 0 && r <= row);
}

RectTransform* UIGridLayout::GetTransformForIndex(int32_t index) {
    if (m_dirty || m_sortedList.empty()) Sort();
    if (index < 0 || index >= static_cast<int32_t>(m_sortedList.size())) return nullptr;
    return m_sortedList[static_cast<size_t>(index)].transform.get();
}
