#pragma once
// The screen "PickaxeLockedPopup": a locked pickaxe tapped in the inventory, with its picture, its
// name and how it is obtained (or that it is coming soon). It fades and slides in as it shows.
#include "engine/Object.h"
#include "pickaxes/Pickaxe.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIPickaxeLockedPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = ScreenNames::PickaxeLockedPopup;
    static constexpr float kIntroSeconds = 0.2f;
    static constexpr float kRestY = 15.0f;

    engine::Handle<engine::Image> pickaxeIcon;
    engine::Handle<engine::Text> nameText, reasonText;
    engine::Handle<engine::RectTransform> mainRt;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    Pickaxe pickaxe = Pickaxe::Wood;

    void Show() override;
    void UpdateView();
    void SetPickaxe(Pickaxe p);

    static void RegisterTemplate();
};
