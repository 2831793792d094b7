#pragma once
// One skill tree of the equip menu's skill tab: a row per row of its record, three cells a row,
// requirement arrows into the skills that have parents (made one frame after the rows, once the
// cells are placed), and a bottom row with the points invested and the transcend level. Rows are
// re-evaluated only when the invested total changes; a cell redraws only when its record is
// marked dirty. Its row pieces, cells and arrows live here too.
#include <array>
#include <map>
#include <vector>

#include "abilities/SkillScriptableObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class LocalizationParamsManager;
class Localize;
class RectTransform;
class Text;
} // namespace engine
class UISkillTab;
class UISkillTree;
class UISkillTreeRow;

class UISkillTreeReqArrow : public engine::Component {
public:
    enum class ColorState { Unavailable = 0, Available = 1, Invested = 2 };

    engine::Handle<engine::RectTransform> rTransform;
    engine::Handle<engine::Image> Head;
    std::vector<engine::Handle<engine::Image>> ArrowImageArray;
    engine::Handle<engine::GameObject> LeftHorizTail, RightHorizTail;
    float heightPerRow = 75;
    engine::Color unavailableColor{0.35f, 0.35f, 0.4f, 1}, availableColor{1, 1, 1, 1}, investedColor{1, 0.64f, 0, 1};
    std::map<ColorState, engine::Color> colorMap;
    float arrowCenterOffset = 0;
    ColorState lastState = ColorState::Unavailable;

    void SetupArrow(float x, float y, float centerOffset, SkillScriptableObject::SkillRequirementConfig config);
    void SetupVertical(int rowDistance);
    void SetColor(ColorState state);
    static void BalanceLeftRightUpperArrows(UISkillTreeReqArrow* left, UISkillTreeReqArrow* right);

    void Awake() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class UISkillTreeRowItem : public engine::Component {
public:
    static constexpr float disabledAlpha = 0.5f;

    engine::Handle<engine::GameObject> contents;
    engine::Handle<engine::RectTransform> rTransform;
    engine::Handle<engine::CanvasGroup> blackoutLayer;
    engine::Handle<engine::Button> iconButton;
    engine::Handle<engine::Image> icon;  // the skill's picture
    engine::Handle<engine::Text> countText;
    SkillScriptableObject* SkillData = nullptr;
    engine::Handle<UISkillTreeRow> parentRow;
    engine::Handle<UISkillTree> parentTree;
    engine::Handle<UISkillTreeReqArrow> reqArrow, reqArrow2;
    bool IsEmptyItem = false;
    bool RowReqMet = false;
    bool ParentReqMet = false;

    void SetupItem(const SkillScriptableObject* record);
    void RefreshView();
    void OnSkillClick();

    void Update() override;
};

class UISkillTreeRow : public engine::Component {
public:
    engine::Handle<engine::GameObject> rowReq;
    engine::Handle<engine::LocalizationParamsManager> rowReqTextParams;
    int32_t RowNumber = 0, RowPointReq = 0, TotalPointReq = 0;
    std::array<engine::Handle<UISkillTreeRowItem>, 3> SkillItems{};
    std::optional<bool> CanSpendPoints;

    void SetupRow(const SkillTreeScriptableObject::SkillTreeRow& row, int32_t previousTotal);
    void UpdateRequirements(int32_t invested);

protected:
    bool WantsUpdate() const override { return false; }
};

class UISkillTreeBottomRow : public engine::Component {
public:
    engine::Handle<engine::GameObject> prestigeRoot, bufferRoot;
    engine::Handle<engine::Localize> prestigeText;
    engine::Handle<engine::LocalizationParamsManager> pointsInvestedTextParam, prestigeTextParam;

    void SetPointsInvested(int32_t n);
    void SetPrestige(int32_t level);

protected:
    bool WantsUpdate() const override { return false; }
};

class UISkillTree : public engine::Component {
public:
    static constexpr float kRowHeight = 68;
    static constexpr float kCell = 56;

    engine::Handle<UISkillTab> parentTab;
    const SkillTreeScriptableObject* SkillTreeData = nullptr;
    engine::Handle<engine::RectTransform> ContentParent, RowArrowParent;
    int32_t SkillPointsInvested = -1;
    std::vector<engine::Handle<UISkillTreeRow>> Rows;
    engine::Handle<UISkillTreeBottomRow> BottomRow;
    bool m_init = false, m_arrowsCreated = false;

    void Activate();
    void Deactivate();
    void UpdateRowRequirements();
    engine::Button* GetTopMiddleSkillButton() const;

    void OnEnable() override;

    // The view of one tree under parent, filling it.
    static UISkillTree* Build(engine::Transform* parent, SkillTree tree);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine StartShow();
    void Subscribe(bool add);
};
