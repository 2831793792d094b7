#pragma once
// Spreads a registered set of child elements over rows (layout groups), in the order of the
// indices they were registered with: a fixed number per row, two balanced rows, or as many as fit
// the width. Owners register with ClearObjects, AddObject per item, then one BalanceRows; nothing
// re-balances by itself. Elements are only re-parented and ordered, never hidden; rows that hold
// nothing are deactivated.
#include <cstdint>
#include <vector>

#include "engine/Object.h"

namespace engine {
class LayoutGroup;
class RectTransform;
} // namespace engine

class UIGridLayout : public engine::Component {
public:
    struct LayoutOrder {
        int32_t siblingIndex = 0;
        engine::Handle<engine::RectTransform> transform;
    };

    std::vector<engine::Handle<engine::LayoutGroup>> layouts;  // the rows, row 0 first
    bool autoBalance = false;
    int32_t numElementsPerLine = 5;
    int32_t minElementsBeforeAutobalance = 4;
    bool limitByWidth = false;

    // p_sibIndex -1: the next index (the number registered). Registering an element again
    // replaces its index.
    void AddObject(engine::RectTransform* p_obj, bool forceBalanceRows, int32_t p_sibIndex = -1);
    void RemoveChild(engine::RectTransform* p_obj, bool forceBalanceRows);
    void SetSiblingIndex(engine::RectTransform* p_obj, int32_t p_sibIndex);
    // Forgets the registrations only; rows and elements stay where they are.
    void ClearObjects();
    void BalanceRows();
    // The element at that place in index order, or null.
    engine::RectTransform* GetTransformForIndex(int32_t index);

    int32_t RegisteredCount() const { return static_cast<int32_t>(m_childDict.size()); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    int32_t GetNumLines() const;
    int32_t FitToWidth() const;
    void Sort();
    std::vector<LayoutOrder>::iterator Find(const engine::RectTransform* p_obj);

    // In registration order, which breaks ties between equal indices.
    std::vector<LayoutOrder> m_childDict;
    std::vector<LayoutOrder> m_sortedList;
    bool m_dirty = true;
};
