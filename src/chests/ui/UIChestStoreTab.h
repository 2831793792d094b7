#pragma once
// The chest screen "ChestScreen", opened by the HUD's chest button: the four chest slots and the
// free chest, the blocks counted toward the next chest found by mining, covers over the slots
// until chest discovery opens, and the featured-pickaxe chest's row, told as the screen shows and
// hides. The slot widgets follow their slots only while it is shown.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UISubcanvas.h"

class BlockLevelManager;
class UIChestController;
class UIChestWidget;
class UIPickaxeFeatureChest;
enum class BlockIndex : int32_t;
enum class ChestSize : int32_t;
enum class SkillType : int32_t;
namespace engine {
class Image;
class LayoutGroup;
class RectTransform;
class Text;
class Transform;
} // namespace engine

class UIChestStoreTab : public UISubcanvas {
public:
    // ---- given with the template ----
    engine::Handle<engine::Text> blockProgressCount;
    engine::Handle<engine::LayoutGroup> layout, layout2;
    engine::Handle<UIChestController> chestHolder;
    engine::Handle<UIChestWidget> freeChestWidget;
    engine::Handle<engine::Image> freeChestSeasonalImage;
    std::vector<engine::Handle<UIChestWidget>> chestWidgets;
    std::vector<engine::Handle<engine::GameObject>> LockedOverlays;
    engine::Handle<UIPickaxeFeatureChest> featurePickaxeChestRow;
    int32_t errorCount = 0;

    void Activate() override;
    void Deactivate() override;
    void UpdateView();
    void CheckForSeasonalUpdate();
    void UpdateBlockProgress();
    void OnBlockBreak(BlockIndex block);
    void SkillUpdatedCallUpdate(SkillType skill);
    void buttonShake(engine::RectTransform* button);
    // The info popup for a kind the player does not own; the title and cost are the popup's own.
    void ShowConfirmBuyPopup(const std::string& titleTerm, ChestSize size, int32_t cost);

    void OnDestroy() override;

    static void RegisterTemplate();

private:
    engine::Routine ResetLayouts();
    engine::Routine TutorialHook();
    void ListenToBreaks(bool on);
    engine::Handle<BlockLevelManager> breaksOf_;
};
