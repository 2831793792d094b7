#pragma once
// The gear info popup, the screen "GearInfoPopup", opened from a gear inventory slot: the item's
// icon, name, level or count and effect, locked while not owned. Its content stays invisible from
// Show until the frame it was filled in has been laid out. The helmet, shovel, panda and bunny
// trophy hide an Easter egg here.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIScreen.h"

class GearItem;
class UIHiddenEggBundle;
namespace engine {
class CanvasGroup;
class Image;
class LayoutGroup;
class Localize;
class LocalizationParamsManager;
class Text;
} // namespace engine

class UIGearInfoPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = "GearInfoPopup";

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Localize> titleLoc;
    engine::Handle<engine::LocalizationParamsManager> titleLocParams;
    engine::Handle<engine::Text> nameText, effectText, levelText;
    std::vector<engine::Handle<engine::GameObject>> lockRoot;
    engine::Handle<engine::LayoutGroup> layout;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    engine::Handle<UIHiddenEggBundle> hiddenEgg;

    void Show() override;
    using UIScreen::Hide;
    void Hide() override;
    // Fills the popup from a slot's item (right after the popup is shown).
    void SetGearItem(const GearItem& gearInfo);
    // A tap beside the box closes the popup.
    void OnCloseButton() { RemoveSelf(); }

    static void RegisterTemplate();

private:
    // A title through titleLoc: a term with its parameters, the last one refreshing the text.
    void SetTitleTerm(const std::string& term, const std::vector<std::pair<const char*, std::string>>& params = {});
    void PlaceHiddenEgg(const GearItem& item);
    engine::Routine ResizePopup();
};
