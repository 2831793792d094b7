#pragma once
// The block tab of the inventory screen (tab 0 of "InventoryMenu"): every block the player holds,
// in collapsible groups, one per biome and then the special, mythical, boss-soul and seasonal
// groups. Groups without blocks are hidden; a player holding only blocks of the first biome finds
// that group open. Which groups were left open is remembered in biomeTabExpanded (saved with the
// game: one entry per biome, then the four special groups in that order).
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "ui/UISubcanvas.h"

class UIBlockBiomeGroup;
class UIBlockWidget;
namespace engine {
class RectTransform;
class Template;
} // namespace engine

class UIBlockInventoryTab : public UISubcanvas {
public:
    static constexpr const char* kGroupPool = "BlockInventory";
    static constexpr size_t kSpecialGroups = 4;
    static size_t MemoryLength() { return engine::EnumCount<Biomes>() + kSpecialGroups; }
    static inline std::vector<bool> biomeTabExpanded = std::vector<bool>(engine::EnumCount<Biomes>() + kSpecialGroups, false);

    std::shared_ptr<engine::Template> biomePrototype;
    engine::Handle<engine::RectTransform> layout;
    engine::Handle<engine::GameObject> tutorialText;  // optional
    std::vector<engine::Handle<UIBlockBiomeGroup>> preloadedGroups;

    // Display order: a group per biome, then these four.
    std::vector<engine::Handle<UIBlockBiomeGroup>> m_widgets;
    engine::Handle<UIBlockBiomeGroup> plainBiomeGroup, specialGroup, mythicalGroup, bossGroup, seasonalGroup;
    bool m_init = false;

    void Activate() override;
    void Deactivate() override;
    static bool HasBlocksInList(const std::vector<BlockIndex>& p_list, bool p_allowSpecial, bool p_allowSeasonal,
                                bool p_allowMythical, bool p_allowBoss);
    void RefreshHiddenGroups();

    // Sets the list's height to that of its shown groups, so its scroll view reaches the last one.
    static void FitListToGroups(engine::RectTransform* list);
    // The tab's panel with its scroll list and templates, for the inventory screen.
    static engine::GameObject* BuildTab(engine::Transform* parent);
    // The template of one block group; a picker's has cells that choose their block with `onTap`
    // (the furnace's target by default). Pools keep groups and cells by their names, so a picker
    // with another action names its own ("<kind>PickGroup", "<kind>PickCell").
    static std::shared_ptr<engine::Template> GroupTemplate(bool picker, void (UIBlockWidget::*onTap)() = nullptr,
                                                           const std::string& kind = "Block");
    // A scrolling column of groups filling the parent; the column is returned.
    static engine::RectTransform* BuildGroupList(engine::Transform* parent);
    // The saved open states over the fresh ones, as many as both hold.
    static void LoadExpanded(const std::vector<bool>& saved);
    static void ResetForTests();

private:
    UIBlockBiomeGroup* TakeGroup();
    void OnBlockAdded(BlockIndex block, int32_t count);
    void Subscribe(bool on);
};
