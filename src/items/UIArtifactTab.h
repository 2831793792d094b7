#pragma once
// The equipment menu's artifact tab (tab 2 of "PlayerEquipMenu"): the held artifacts sorted with
// the equipped first, the equip counter "equipped / slots", the collection counter past 24 held,
// the buy-a-slot button while fewer than ten slots exist and the trash-all button. It redraws on
// every equip, unequip and trash while shown; the widgets refresh it after their own actions.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "ui/UISubcanvas.h"

namespace engine {
class LocalizationParamsManager;
class Template;
} // namespace engine
class UIArtifactWidget;
class UITabArrowIndicator;

class UIArtifactTab : public UISubcanvas {
public:
    static constexpr int32_t kTabIndex = 2;
    static constexpr const char* kWidgetPool = "ArtifactWidget";
    static constexpr int32_t kCollectionCounterAbove = 24;

    // ---- given with the template ----
    engine::Handle<engine::GameObject> artifactLayout;
    std::shared_ptr<engine::Template> widgetPrototype;
    engine::Handle<engine::GameObject> numArtifactTextRow, dividerTransform, addSlotButtonTransform;
    engine::Handle<engine::LocalizationParamsManager> numEquipTextParam, numArtifactTextParam;
    engine::Handle<UITabArrowIndicator> tabController;

    void Activate() override;
    void Deactivate() override;
    void PopulateArtifacts();
    // Whether the menu offers the tab: once seen, or once an artifact is held or a prestige done.
    bool CheckFTEVisible();
    void OnAddSlotButton();
    void IncreaseSlots();
    void WhenTrashAllButton();

    // The runic price of the next bought slot.
    static int32_t SlotPrice();
    const std::vector<engine::Handle<UIArtifactWidget>>& widgets() const { return m_widgets; }

    static engine::GameObject* BuildTab(engine::Transform* parent);

private:
    bool m_init = false;
    std::vector<engine::Handle<UIArtifactWidget>> m_widgets;
};
