#pragma once
// The screen "MythicalBlockPopup": one mythical machine with its icon, name and level, its
// description and its effect with its picks per second. The gear screens open it from a store
// row (store mode: what the next level brings) or from the inventory (the current level): they
// show the screen, set IsInventoryPopup, then AssignItem.
#include <memory>

#include "engine/Object.h"
#include "mining/MythicalBlockController.h"
#include "ui/UIScreen.h"

class GearStoreItem;
namespace engine {
class Image;
class Text;
} // namespace engine

class UIMythicalBlockPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = "MythicalBlockPopup";

    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Text> nameText, descriptionText, subDescriptionText;
    bool IsInventoryPopup = false;
    MythicalItemDefinition m_itemType;

    void Show() override;
    void AssignItem(const GearStoreItem& gi);
    void AssignItem(const std::shared_ptr<GearStoreItem>& gi) {
        if (gi) AssignItem(*gi);
    }
    void UpdateView();

    static void RegisterTemplate();
};
