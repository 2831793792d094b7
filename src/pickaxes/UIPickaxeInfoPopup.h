#pragma once
// The screen "PickaxeInfoPopup": what the equipped pickaxe is (opened by the info button of the
// inventory's pickaxe tab): name, flavour and passive texts, power, rarity, level, strength and
// critical hit now and at the next level, the designer's credit and a note for pickaxes whose
// strength follows the player's best. Openers set the pickaxe and call UpdateView.
#include <vector>

#include "engine/Object.h"
#include "pickaxes/Pickaxe.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"

namespace engine {
class Image;
class LocalizationParamsManager;
class Text;
} // namespace engine

class UIPickaxeInfoPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = ScreenNames::PickaxeInfoPopup;

    Pickaxe pickaxe = Pickaxe::Wood;
    std::vector<engine::Handle<engine::Image>> powerIcons;
    engine::Handle<engine::Text> nameText, flavorText, tierText, powerText, scalingText, specialThanksText;
    engine::Handle<engine::LocalizationParamsManager> levelParams, strParams, critParams, nextStrParams, nextCritParams;
    engine::Handle<engine::GameObject> CrossPromoButton;

    void UpdateView();
    void SetData(Pickaxe p);

    static void RegisterTemplate();
};
