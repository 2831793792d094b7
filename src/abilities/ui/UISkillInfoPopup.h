#pragma once
// The skill's info popup, the screen "UISkillInfoPopup", opened from a cell of a skill tree: name,
// description, level and boosts, the stat now and at the next level, and why it cannot be bought
// yet; its action button spends a pending point. It is where the screen rules of spending live:
// not at the cap, not in a closed row, not with unmet parents.
#include <string>

#include "engine/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
} // namespace engine
class SkillScriptableObject;
class UISkillTreeRowItem;
class UIPopColorAnimation;

class UISkillInfoPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = "UISkillInfoPopup";

    engine::Handle<UISkillTreeRowItem> SkillRowItem;
    SkillScriptableObject* SkillData = nullptr;

    // ---- given with the template ----
    engine::Handle<engine::CanvasGroup> popupGroup, unlockBtnTxtGroup;
    engine::Handle<UIPopColorAnimation> popAnimation;
    engine::Handle<engine::GameObject> upgradeButtonArea, iconProgressBarArea, StatsArea, SkillPointsCounterArea, RowReqArea;
    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<engine::Image> icon;  // the skill's picture
    engine::Handle<engine::Image> effectBorder, iconProgressBar;
    engine::Handle<engine::Text> iconProgressBarTxt, skillPointCounterTxt, effectTxt, statTxt;
    engine::Handle<engine::Localize> nameTxt, subtitleTxt, descTxt, statLocTxt, actionButtonTxt, rowReqTxt;
    engine::Handle<engine::LocalizationParamsManager> subtitleTxtParam, statTxtParam, skillPointCounterTxtParam,
        effectLevelTxtParam, rowReqTxtParam;

    void Setup(UISkillTreeRowItem* cell);
    void RefreshView();
    void UpgradeButtonClicked();
    void Cleanup();

    // The level line's value: "3", then " <color=#E600FF>(+2 [inactive])</color>" for legacy and
    // the same in blue for artifact levels ("[inactive]" while the base level is 0).
    static std::string LevelText(const SkillScriptableObject& skill);

    void OnEnable() override;

    static void RegisterTemplate();
};
