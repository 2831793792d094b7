#pragma once
// The chest screen "ChestScreen", opened by the HUD's chest button: the four chest slots and the
// free chest, the blocks counted toward the next chest found by mining, covers over the slots
// until chest discovery opens, and rows other features put under the slots (RegisterRow: the
// featured-pickaxe chest, season gates), which are told "ChestMenuShow" and "ChestMenuHide" as
// the screen shows and hides. The slot widgets follow their slots only while it is shown.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UISubcanvas.h"

class BlockLevelManager;
class UIChestController;
class UIChestWidget;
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
    static constexpr const char* kShowMessage = "ChestMenuShow";
    static constexpr const char* kHideMessage = "ChestMenuHide";

    // ---- given with the template ----
    engine::Handle<engine::Text> blockProgressCount;
    engine::Handle<engine::LayoutGroup> layout, layout2;
    engine::Handle<UIChestController> chestHolder;
    engine::Handle<UIChestWidget> freeChestWidget;
    engine::Handle<engine::Image> freeChestSeasonalImage;
    std::vector<engine::Handle<UIChestWidget>> chestWidgets;
    std::vector<engine::Handle<engine::GameObject>> LockedOverlays;
    // The rows other features added (made when the tab is made).
    std::vector<engine::Handle<engine::GameObject>> rows;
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

    // A row under the slots, made by its feature when the screen is made; registering a name
    // again replaces its builder. Rows come in the order of their first registration.
    using RowBuilder = std::function<engine::GameObject*(engine::Transform* parent)>;
    static void RegisterRow(const std::string& name, RowBuilder build);
    static void RegisterTemplate();
    static void ResetForTests();

private:
    engine::Routine ResetLayouts();
    engine::Routine TutorialHook();
    void ListenToBreaks(bool on);
    engine::Handle<BlockLevelManager> breaksOf_;
};
