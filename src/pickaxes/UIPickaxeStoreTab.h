#pragma once
// The pickaxe store, tab 0 of "StoreScreen": one row per pickaxe the player could buy with blocks
// (or runic), built once at the first showing from the catalogue's display order; rows of
// pickaxes not offered now hide. Affordable rows come first; with nothing offered a single text
// says why. Failed buys show the not-enough flyby only now and then, the gap growing by 10 up to
// 100. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/UISubcanvas.h"

class PickaxeStoreRow;
class UIPickaxeStoreRow;
namespace engine {
class Localize;
class RectTransform;
class Template;
class Transform;
} // namespace engine

class UIPickaxeStoreTab : public UISubcanvas {
public:
    static constexpr const char* emptyNeedBiome = "UI_MENUS/PICKAXE_STORE_EMPTY_BIOME";
    static constexpr const char* emptyNeedSpecial = "UI_MENUS/PICKAXE_STORE_EMPTY_SPECIAL";
    static constexpr const char* emptyNeedChest = "UI_MENUS/PICKAXE_STORE_EMPTY_CHEST";
    static constexpr const char* emptyAllUnlocked = "UI_MENUS/PICKAXE_STORE_EMPTY_DONE";
    static constexpr const char* kRowPool = "UIPickaxeStoreRow";

    engine::Handle<engine::RectTransform> layout;
    std::shared_ptr<engine::Template> itemTemplate;
    engine::Handle<engine::Localize> emptyTextLoc;

    std::map<std::shared_ptr<PickaxeStoreRow>, engine::Handle<UIPickaxeStoreRow>> m_pickToWidgetDict;
    std::vector<std::shared_ptr<PickaxeStoreRow>> m_pickItems;
    bool m_init = false;
    int32_t errorCountToPopup = 6;
    int32_t errorCountRemaining = 6;

    void Activate() override;
    void Deactivate() override;
    void initPickStoreData();
    void UpdateView();
    static std::string GetEmptyTextTerm();
    // A failed buy of that row: counts towards the next not-enough flyby of its block.
    void CountFailedPurchase(const PickaxeStoreRow& row);

    // The tab panel with its row template, under the store's body.
    static engine::GameObject* BuildTab(engine::Transform* parent);
};
