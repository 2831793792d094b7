#pragma once
// The furnace's block picker, the screen "FurnaceBlockSelect" opened by the furnace tab's swap
// button: the block kinds in collapsible groups (one per biome, then the special, mythical and
// seasonal groups), rebuilt from the pool "FurnaceBiome" on every showing and given back when it
// closes. A cell's tap makes its block the furnace's target, which closes the picker. Which groups
// the player left open is remembered in biomeTabExpanded (saved): one entry per biome, then the
// special, mythical and seasonal groups. The snow figure's picker derives from it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/Biomes.h"
#include "ui/UIScreen.h"

class ScrollViewTween;
class UIBlockBiomeGroup;
namespace engine {
class RectTransform;
class Template;
class Transform;
} // namespace engine

class UIFurnaceBlockSelectScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = "FurnaceBlockSelect";
    static constexpr const char* kGroupPool = "FurnaceBiome";
    static inline std::vector<bool> biomeTabExpanded = std::vector<bool>(engine::EnumCount<Biomes>() + 3, false);

    std::shared_ptr<engine::Template> biomePrototype;
    engine::Handle<engine::RectTransform> layout;
    engine::Handle<ScrollViewTween> tweenToTarget;

    // ---- filters ----
    bool showRecipeBlocks = true;
    bool showInventoryBlocks = false;
    bool showMythicals = true;
    bool showLockedBiomes = false;
    bool disableRowCollapse = false;
    bool showBlocksWithoutRecipe = false;
    bool showBlocksWithoutQuantity = true;

    engine::Handle<UIBlockBiomeGroup> targetBiomeTransform;
    std::map<Biomes, engine::Handle<UIBlockBiomeGroup>> m_widgets;
    std::vector<engine::Handle<UIBlockBiomeGroup>> m_widgetList;  // building order

    void Show() override;
    using UIScreen::Hide;
    void Hide() override;
    void OnBack() override;
    void OnRegainActive() override;
    // Opens the first biome's group and brings it into view (the furnace tutorial).
    void FindAndSetupForClay();
    // The image of the first Clay cell of the first biome's group, or none.
    engine::RectTransform* GetClayRect() const;

    void OnDestroy() override;

    static void RegisterTemplate();

    // The picker's looks, shared with the snow figure's picker: a shade, the panel below the HUD's
    // counters with its title and close button, and the body that holds the list, starting
    // headerHeight below the title.
    struct PickerFrame {
        engine::GameObject* root = nullptr;
        engine::GameObject* frame = nullptr;
        engine::GameObject* title = nullptr;
        engine::GameObject* close = nullptr;
        engine::GameObject* body = nullptr;
    };
    static PickerFrame BuildFrame(engine::Transform* parent, const std::string& screenName, const std::string& titleTerm,
                                  float headerHeight);
    // Makes this screen the frame's: the list of groups from groupTemplate in the body, the close button.
    void Wire(const PickerFrame& frame, std::shared_ptr<engine::Template> groupTemplate);

    static void ResetForTests() { biomeTabExpanded.assign(engine::EnumCount<Biomes>() + 3, false); }

private:
    UIBlockBiomeGroup* SpawnGroup();
    void CleanUp();
    void OpenTargetBiome();
    void OnBlockChosen();
    engine::Routine OpenTargetRoutine(engine::Handle<UIBlockBiomeGroup> group);
    engine::Routine OpenTargetNextFrame();
};
