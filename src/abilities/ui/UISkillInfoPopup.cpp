/*
 * Shows one skill in a modal box and lets the player put a pending point into it. The box starts
 * transparent with its button disabled; Setup binds it to a tree cell, fills it and makes it
 * visible. RefreshView works the whole view out again from the skill's and the cell's current
 * values, so it runs both on opening and after a successful purchase. It does nothing until Setup
 * has supplied a skill and while the cell is gone. The builder at the end creates the widgets and
 * stores the handles the other methods write through.
 */
#include "abilities/ui/UISkillInfoPopup.h"

#include "abilities/SkillController.h"
#include "abilities/ui/ModalFrame.h"
#include "abilities/ui/UISkillTree.h"
#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/Enum.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/GameDataSkills.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;

namespace {
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kShortRed{1, 0.25f, 0.25f, 1};

// Leaves the object alone when it is already in the wanted state, so RefreshView can run
// repeatedly without switching areas off and on. A null object is passed over.
void SetShownSkillInfoPopup(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
// Puts no "#" in front of the colour, so hex has to bring its own.
std::string Colored(const std::string& hex, const std::string& text) { return "<color=" + hex + ">" + text + "</color>"; }
} // namespace

// Keeps the box unseen and the button dead between waking and Setup, when the labels do not yet
// belong to any skill. The alpha goes back to 1 only in Setup.
void UISkillInfoPopup::OnEnable() {
    if (Button* b = upgradeButton.get()) b->interactable = false;
    if (CanvasGroup* g = popupGroup.get()) g->alpha = 0;
}

// A null cell, or a cell without a skill, returns before the alpha is raised, so the box stays
// invisible. Otherwise the order matters: the texts and states are filled first, then the box is
// shown, then the pop animation plays on finished content.
void UISkillInfoPopup::Setup(UISkillTreeRowItem* cell) {
    SkillRowItem = cell;
    SkillData = cell ? cell->SkillData : nullptr;
    if (!SkillData) return;
    const std::string term = Localizer::GetTermKey(SkillData->skillType).value_or("");
    if (Localize* n = nameTxt.get()) n->SetTerm(term);
    // The description's key is the name's key with "_DESC" added, so a new skill needs both
    // entries among the terms.
    if (Localize* d = descTxt.get()) d->SetTerm(term + "_DESC");
    if (Image* i = icon.get()) i->sprite = SkillData->skillIcon;
    RefreshView();
    if (CanvasGroup* g = popupGroup.get()) g->alpha = 1;
    if (UIPopColorAnimation* pop = popAnimation.get()) pop->DoAnimation();
}

std::string UISkillInfoPopup::LevelText(const SkillScriptableObject& s) {
    const int32_t base = s.UnlockLevel();
    std::string text = std::to_string(base);
    // Closes both brackets below, so legacy and boosted levels turn inactive together. Base 3 with
    // 2 legacy and 1 boosted reads "3 (+2) (+1)"; base 0 with 2 boosted reads "0 (+2 [inactive])".
    // A count of 0 adds nothing.
    const std::string close = base == 0 ? " [inactive])" : ")";
    if (s.LegacyLevels > 0) text += " " + Colored(ResourceManager::skillPinkHex, "(+" + std::to_string(s.LegacyLevels) + close);
    if (s.BoostedLevels > 0) text += " " + Colored(ResourceManager::skillBlueHex, "(+" + std::to_string(s.BoostedLevels) + close);
    return text;
}

void UISkillInfoPopup::RefreshView() {
    SkillScriptableObject* s = SkillData;
    UISkillTreeRowItem* cell = SkillRowItem.get();
    if (!s || !cell) return;
    const int32_t base = s->UnlockLevel();
    const bool max = s->IsMaxLevel();
    const bool parentsOk = s->IsParentReqMet();
    // The row's condition is read from the cell and not worked out here, so the cell's flag has to
    // be current before a refresh.
    const bool canUpgrade = !max && cell->RowReqMet && parentsOk;
    // This skill counts as having an effect even at base level 0: it is lit, and shows its present
    // value beside the next one.
    const bool hopper = s->skillType == SkillType::HopperEfficiency;

    // Subtitle and action.
    if (base > 0 || s->BoostedLevels > 0 || s->LegacyLevels > 0) {
        // Legacy or boosted levels alone are enough to get here, so a skill at base 0 with 2
        // boosted levels shows a level line and offers "upgrade", not "unlock".
        if (s->isLevelable()) {
            if (LocalizationParamsManager* p = subtitleTxtParam.get()) p->SetParameterValue("NUM", LevelText(*s), false);
            if (Localize* t = subtitleTxt.get()) t->SetTerm("UI_MAIN/COMMON_LEVEL");
        } else if (Localize* t = subtitleTxt.get()) {
            t->SetTerm("UI_MAIN/COMMON_UNLOCKED");
        }
        if (Localize* a = actionButtonTxt.get()) a->SetTerm("UI_POPUP/RESPONSE_UPGRADE");
    } else {
        if (Localize* t = subtitleTxt.get()) t->SetTerm(Localizer::EMPTY_TERM);
        if (Localize* a = actionButtonTxt.get()) a->SetTerm("UI_POPUP/RESPONSE_UNLOCK");
    }

    // Colours of the effect.
    const bool lit = base > 0 || hopper;
    // Lit depends on the base level, not on the extra ones: at base 0 boosted levels leave the
    // effect grey, in step with the "[inactive]" mark in the level text.
    if (Image* border = effectBorder.get()) border->color = lit ? ResourceManager::skillOrange : kGrey;
    if (Text* t = effectTxt.get()) t->color = lit ? ResourceManager::skillOrange : kGrey;
    if (Text* t = statTxt.get()) t->color = lit ? Color::White() : kGrey;

    // The level bar.
    const bool bar = !max && s->isLevelable();
    SetShownSkillInfoPopup(iconProgressBarArea.get(), bar);
    if (bar) {
        // The bar counts base levels only. Base 3 of a cap of 5 fills 0.6; without the casts the
        // integer division would give 0 for every level below the cap. A cap of 0 gives an empty
        // bar instead of a division by zero.
        const int32_t cap = s->CurrentMaxUnlockLevel();
        if (Image* fill = iconProgressBar.get()) fill->fillAmount = cap > 0 ? static_cast<float>(base) / static_cast<float>(cap) : 0;
        if (Text* t = iconProgressBarTxt.get()) t->text = std::to_string(base) + " / " + std::to_string(cap);
    }

    // The stat.
    SetShownSkillInfoPopup(StatsArea.get(), s->isStatModifier);
    if (s->isStatModifier) {
        LocalizationParamsManager* stat = statTxtParam.get();
        // One value is shown when there is no pair to compare: at the cap nothing follows, and
        // before the first level there is no present value. In between, NUM is the present value
        // and NUM2 the next.
        if (max || (base == 0 && !hopper)) {
            if (Localize* l = statLocTxt.get()) l->SetTerm("UI_POPUP/SKILLS_STAT_INFO");
        } else {
            if (stat) stat->SetParameterValue("NUM2", Colored(ResourceManager::skillGreenHex, s->NextLevelStatValueString()), false);
            if (Localize* l = statLocTxt.get()) l->SetTerm("UI_POPUP/SKILLS_STAT_INFO_NEXT");
        }
        LocalizationParamsManager* effect = effectLevelTxtParam.get();
        if (lit) {
            if (stat) stat->SetParameterValue("NUM", Colored(ResourceManager::skillOrangeHex, s->StatValueString()), false);
            if (effect) effect->SetParameterValue("NUM", std::to_string(s->CurrentLevel()));
        } else {
            // Not bought yet: the single value is what the first level would give, left
            // uncoloured, and the effect line names level 1 to match.
            if (stat) stat->SetParameterValue("NUM", s->NextLevelStatValueString(), false);
            if (effect) effect->SetParameterValue("NUM", "1");
        }
        if (stat) stat->SetParameterValue("STAT", Localizer::GetLocalString(s->statType));
        // After a purchase the term is often the same and only the numbers differ, so the text is
        // localized again here, once NUM, NUM2 and STAT are all set.
        if (Localize* l = statLocTxt.get()) l->OnLocalize();
    }

    // The action and the points left.
    SetShownSkillInfoPopup(upgradeButtonArea.get(), canUpgrade);
    // Two kinds of refusal look different: a skill closed by its cap, row or parents hides the
    // button altogether, while a mere lack of points leaves it in view, disabled and with a dimmed
    // label. The counter then turns red at 0.
    const bool pressable = canUpgrade && GameData::skillPointsPending > 0;
    if (Button* b = upgradeButton.get()) b->interactable = pressable;
    if (CanvasGroup* g = unlockBtnTxtGroup.get()) g->alpha = pressable ? 1.0f : 0.5f;
    SetShownSkillInfoPopup(SkillPointsCounterArea.get(), canUpgrade);
    if (canUpgrade) {
        if (LocalizationParamsManager* p = skillPointCounterTxtParam.get())
            p->SetParameterValue("NUM", std::to_string(GameData::skillPointsPending));
        if (Text* t = skillPointCounterTxt.get()) t->color = GameData::skillPointsPending < 1 ? kShortRed : Color::White();
    }

    // Why it cannot be bought yet.
    UISkillTreeRow* row = cell->parentRow.get();
    // Unmet parents come before an unmet row: when both fail, only the parent message is shown,
    // and the row's message appears once the parents are met.
    if (parentsOk && cell->RowReqMet) {
        SetShownSkillInfoPopup(RowReqArea.get(), false);
    } else if (parentsOk) {
        SetShownSkillInfoPopup(RowReqArea.get(), true);
        if (LocalizationParamsManager* p = rowReqTxtParam.get()) {
            p->SetParameterValue("NUM", std::to_string(row ? row->TotalPointReq : 0), false);
            // The enumerator's own name goes into the sentence, so renaming one in SkillTree
            // changes what the player reads.
            p->SetParameterValue("TREE", std::string(engine::EnumName(s->skillTree)), false);
        }
        if (Localize* r = rowReqTxt.get()) r->SetTerm("UI_POPUP/SKILLS_UNLOCKREQ");
    } else {
        SetShownSkillInfoPopup(RowReqArea.get(), true);
        // Only the first parent is named, however many the skill has.
        const std::string parent = s->parents.empty() ? "" : Localizer::GetLocalString(s->parents.front());
        if (LocalizationParamsManager* p = rowReqTxtParam.get()) p->SetParameterValue("PARENT", parent, false);
        if (Localize* r = rowReqTxt.get()) r->SetTerm("UI_POPUP/SKILLS_UNLOCKREQ_PARENT");
    }
}

// The cap, row and parent rules are applied by RefreshView, which hides the button; here just the
// result of the spending is tested. A refused spend plays the error sound and leaves the view as
// it was.
void UISkillInfoPopup::UpgradeButtonClicked() {
    if (!SkillData || !SkillController::SpendPointOnSkill(SkillData->skillType)) {
        AudioManager::Play(ResourceManager::AudioLabel::GenericError);
        return;
    }
    RefreshView();
    AudioManager::Play(ResourceManager::AudioLabel::SkillUnlocked);
}

// Both the shade and the corner button end here. The skill tab also takes this screen down by name
// when it is deactivated.
void UISkillInfoPopup::Cleanup() {
    Hide();
    RemoveSelf();
}

// ---- the template ----

namespace {

// Places a label by its offset from the parent's centre. Callers fetch the Localize from the same
// object, also for labels made with an empty term, because Setup fills those terms later.
Text* Line(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 at, Vector2 extent) {
    GameObject* go = ScreenTemplates::Label(parent, name, term, size);
    ScreenTemplates::Place(go, {0.5f, 0.5f}, at, extent);
    return go->GetComponent<Text>();
}

GameObject* BuildSkillInfoPopup(Transform* parent) {
    auto frame = ModalFrame<UISkillInfoPopup>::Build(parent, UISkillInfoPopup::kScreenName, 470, 600);
    GameObject* root = frame.root;
    auto* popup = frame.screen;
    GameObject* shade = frame.shade;
    shade->AddComponent<Button>()->onClick.Add(Action(popup, &UISkillInfoPopup::Cleanup));

    GameObject* box = frame.box;
    popup->popupGroup = box->AddComponent<CanvasGroup>();
    auto* pop = box->AddComponent<UIPopColorAnimation>();
    pop->PopDuration = 0.08f;
    popup->popAnimation = pop;
    Transform* b = box->transform();

    GameObject* iconBox = ScreenTemplates::Panel(b, "Icon", -160, 215, 90, 90);
    iconBox->GetComponent<Image>()->color = {0.24f, 0.26f, 0.33f, 1};
    // The panel behind the picture doubles as the border: 90 against 72 leaves 9 units showing on
    // each side. RefreshView replaces the colour given above.
    popup->effectBorder = iconBox->GetComponent<Image>();
    GameObject* picture = ScreenTemplates::Panel(iconBox->transform(), "Picture", 0, 0, 72, 72);
    picture->GetComponent<Image>()->raycastTarget = false;
    popup->icon = picture->GetComponent<Image>();
    popup->nameTxt = Line(b, "Name", "", 28, {50, 240}, {340, 40})->gameObject()->GetComponent<Localize>();
    Text* subtitle = Line(b, "Subtitle", Localizer::EMPTY_TERM, 20, {50, 204}, {340, 30});
    popup->subtitleTxt = subtitle->gameObject()->GetComponent<Localize>();
    popup->subtitleTxtParam = subtitle->gameObject()->AddComponent<LocalizationParamsManager>();
    popup->descTxt = Line(b, "Description", "", 19, {0, 130}, {430, 70})->gameObject()->GetComponent<Localize>();

    GameObject* barArea = ScreenTemplates::Panel(b, "LevelBar", 0, 78, 300, 22);
    barArea->GetComponent<Image>()->color = {0, 0, 0, 0.6f};
    GameObject* bar = ScreenTemplates::Panel(barArea->transform(), "Fill", 0, 0, 0, 0);
    RectOf(bar)->StretchToParent();
    popup->iconProgressBar = bar->GetComponent<Image>();
    // RefreshView drives the bar through fillAmount, which works on a filled image.
    popup->iconProgressBar->type = Image::Type::Filled;
    popup->iconProgressBar->fillMethod = Image::FillMethod::Horizontal;
    popup->iconProgressBar->color = ResourceManager::skillOrange;
    popup->iconProgressBarTxt = ScreenTemplates::Label(barArea->transform(), "Text", "", 15)->GetComponent<Text>();
    popup->iconProgressBarArea = barArea;

    GameObject* stats = ScreenTemplates::Panel(b, "Stats", 0, 0, 430, 110, false);
    Text* effect = Line(stats->transform(), "EffectLevel", "UI_POPUP/SKILLS_EFFECT_LEVEL", 18, {0, 36}, {420, 28});
    popup->effectTxt = effect;
    popup->effectLevelTxtParam = effect->gameObject()->AddComponent<LocalizationParamsManager>();
    Text* stat = Line(stats->transform(), "Stat", "UI_POPUP/SKILLS_STAT_INFO", 20, {0, -10}, {420, 60});
    popup->statTxt = stat;
    popup->statLocTxt = stat->gameObject()->GetComponent<Localize>();
    popup->statTxtParam = stat->gameObject()->AddComponent<LocalizationParamsManager>();
    popup->StatsArea = stats;

    Text* req = Line(b, "RowReq", "UI_POPUP/SKILLS_UNLOCKREQ", 19, {0, -100}, {430, 50});
    req->color = {1, 0.6f, 0.3f, 1};
    popup->rowReqTxt = req->gameObject()->GetComponent<Localize>();
    popup->rowReqTxtParam = req->gameObject()->AddComponent<LocalizationParamsManager>();
    popup->RowReqArea = req->gameObject();

    Text* counter = Line(b, "PointsCounter", "UI_POPUP/SKILLS_POINTS_LEFT", 20, {-110, -230}, {200, 30});
    popup->skillPointCounterTxt = counter;
    popup->skillPointCounterTxtParam = counter->gameObject()->AddComponent<LocalizationParamsManager>();
    popup->SkillPointsCounterArea = counter->gameObject();
    GameObject* action = ScreenTemplates::ButtonWithLabel(b, "ActionButton", "UI_POPUP/RESPONSE_UNLOCK", 110, -230, 200, 70);
    action->GetComponent<Image>()->color = PopupLook::kOk;
    popup->upgradeButton = action->GetComponent<Button>();
    popup->upgradeButton->onClick.Add(Action(popup, &UISkillInfoPopup::UpgradeButtonClicked));
    // Relies on the label being the button's first child. The group sits on the label, so the half
    // alpha of an unaffordable upgrade dims the words and not the button's face.
    GameObject* actionLabel = action->transform()->GetChild(0)->gameObject();
    popup->actionButtonTxt = actionLabel->GetComponent<Localize>();
    popup->unlockBtnTxtGroup = actionLabel->AddComponent<CanvasGroup>();
    popup->upgradeButtonArea = action;
    GameObject* close = ScreenTemplates::ButtonWithLabel(b, "CloseButton", "UI_POPUP/OK", 0, 0, 44, 44);
    ScreenTemplates::Place(close, {1, 1}, {-30, -30}, {44, 44});
    close->GetComponent<Image>()->color = PopupLook::kCancel;
    close->GetComponent<Button>()->onClick.Add(Action(popup, &UISkillInfoPopup::Cleanup));
    // Has to stay last: OnEnable writes to upgradeButton and popupGroup, which must be assigned by
    // then.
    root->SetActive(true);
    return root;
}

} // namespace

void UISkillInfoPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildSkillInfoPopup);
}
