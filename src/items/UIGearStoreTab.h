#pragma once
// The gear store, tab 0 of "StoreScreen": every row on sale now, the rows priced in blocks before
// the runic ones, affordable before unaffordable, then in list order. The list is rebuilt and
// sorted on every activation; purchases only take rows off it. While shown, arriving blocks
// redraw the visible rows.
#include <cstdint>

#include "engine/Object.h"
#include "ui/UISubcanvas.h"

class GearStoreItem;
class GearStoreScrollController;
enum class BlockIndex : int32_t;
namespace engine {
class Button;
class Transform;
} // namespace engine

class UIGearStoreTab : public UISubcanvas {
public:
    engine::Handle<GearStoreScrollController> scrollController;

    // The failure counts of the lacking-block message, for the whole run (not saved).
    static inline int32_t errorCountToPopup = 6;
    static inline int32_t errorCountRemaining = 6;

    void Activate() override;
    void Deactivate() override;
    void GameData_BlockAddedEvent(BlockIndex blockIndex, int32_t numOfBlocks);
    // Builds the sorted, filtered display list and hands it to the list, at the top.
    void SetupScrollData();
    // The Boots row's buy button (the second tutorial points at it), or null.
    engine::Button* FetchBootsBuyButton() const;
    // Blocks-priced first, affordable (or unpriced) first, then the list order: a strict weak
    // order, so the sort is well defined for any mix of rows.
    static bool SortsBefore(const GearStoreItem& x, const GearStoreItem& y);

    void OnDestroy() override;

    static engine::GameObject* BuildTab(engine::Transform* body);
    static void ResetForTests() {
        errorCountToPopup = 6;
        errorCountRemaining = 6;
    }

private:
    void Listen(bool on);
    bool listening_ = false;
};
