#pragma once
// One collapsible group of block cells: the blocks of one biome, or the special, mythical,
// boss-soul or seasonal blocks, as its filters say. Its cells exist only while it is open; they
// come from the pool "Furnace" through one queue shared by every group, which fills one group at
// a time and makes no new cell in a frame once that frame's slice of wall-clock time is spent
// (reused cells cost nothing). The inventory tab, the furnace's picker and the snow figure's picker
// use it with different filters. Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/EventSystem.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"

class UIBlockWidget;
class UIGridLayout;
namespace engine {
class Button;
class LayoutElement;
class Localize;
class RectTransform;
class Template;
class Text;
} // namespace engine

class UIBlockBiomeGroup : public engine::Component {
public:
    static constexpr const char* kWidgetPool = "Furnace";
    // 8.3334 ms in 100-ns ticks: the most one frame spends making new cells.
    static constexpr int64_t kSpawnSliceTicks = 83334;
    // The slice in force; tests shrink it to watch a group fill over frames.
    static inline int64_t spawnSliceTicks = kSpawnSliceTicks;

    Biomes targetBiome = Biomes::Plain;
    engine::Handle<engine::RectTransform> layoutTransform;  // parent of the cells
    engine::Handle<UIGridLayout> layout;                    // optional; without it the cells follow their order
    engine::Handle<engine::GameObject> spinnerRoot;         // optional
    std::shared_ptr<engine::Template> blockSelectPrototype;
    engine::Handle<engine::Localize> biomeNameLocalizer;
    engine::Handle<engine::Button> mainButton;
    engine::Handle<engine::Text> expandMark;                // optional "+" / "-" beside the title

    // ---- filters ----
    bool isFurnace = false;
    bool dontMemorizeExpanded = false;
    bool startExpanded = false;
    bool allowForCollapse = true;
    bool showSpecialBlocks = false;
    bool hideSpecialBiomeAffinity = false;
    bool showMythicalBlocks = false;
    bool showSeasonalBlocks = false;
    bool showBossSoulBlocks = false;
    bool showBlocksWithoutRecipe = true;
    bool showBlocksWithoutQuantity = false;
    bool showOutOfSeasonBlocks = true;
    bool showBlocksWithoutWalls = true;
    bool deregisterEventsOnDeactivate = true;
    bool sortOnUpdate = true;
    bool autoShrinkOnDisable = true;
    float buttonReenableTime = 0.25f;

    // ---- the group's height, worked out here since the canvas has no content-size fitter ----
    float headerHeight = 52;
    float cellHeight = 112;
    float cellSpacing = 4;
    int32_t cellsPerRow = 5;

    engine::Event<const engine::BaseEventData&> OnExpandEvent;
    engine::Event<const engine::BaseEventData&> OnContractEvent;

    std::vector<engine::Handle<UIBlockWidget>> m_children;  // display order
    bool m_expanded = false;
    bool m_sorted = false;
    bool m_poolSpawned = false;
    bool HasActiveChildren = false;

    void ExpandView(bool suppressAnimation);
    void ContractView(bool suppressAnimation);
    void ToggleView(bool expanded, bool suppressAnimation);
    bool isExpanded() const { return m_expanded; }
    void OnActivate();
    void OnDeactivate();
    void OnButtonClick();
    void UpdateView();
    bool DoesShowBlock(BlockIndex bi) const;
    bool CheckPossibleChildren();
    bool HasBlockInChildren(BlockIndex bi) const;
    void SpawnChildren();
    // Gives every cell back to the pool, whether or not the group may collapse.
    void ReleaseChildren() { ReleaseFrom(0); }
    // The blocks this group draws from, in list order.
    const std::vector<BlockIndex>& BlockList() const;

    // The shared queue, for tests and the reset.
    static bool SpawnQueueRunning() { return s_spawnRoutine != 0; }
    static void ResetForTests();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnBlockAdded(BlockIndex block, int32_t count);
    void Subscribe(bool on);
    void RememberExpanded();
    void ResizeToContent();
    UIBlockWidget* NewWidget();
    void ReleaseFrom(size_t index);
    engine::BaseEventData EventData() const;
    engine::Routine DoSpawnChildren();
    engine::Routine ReenableButton();
    static engine::Routine QueuedSpawnRoutine();

    bool m_buttonLocked = false;

    static inline std::deque<engine::Handle<UIBlockBiomeGroup>> s_spawnRoutines{};
    static inline uint64_t s_spawnRoutine = 0;
    static inline engine::Handle<engine::Component> s_spawnHost{};
    static inline engine::Handle<UIBlockBiomeGroup> s_currentSpawnGroup{};
};
