/*
 * Runs the skill tab: a shop that sells skill points for picks, a paid reset, and three trees of
 * which one is shown at a time. RefreshSkillPointArea takes the current price and decides whether
 * the picks suffice; while they don't, Update moves the progress bar each frame until
 * CompleteProgressBar ends the wait. The two sides share enoughPicks and picksTarget, and a new
 * price restarts the wait only through a refresh. Activate and Deactivate bracket the event
 * subscription and the updates. A small gate that reacts to a skill being locked or unlocked sits
 * beside it.
 */
#include "abilities/ui/UISkillTab.h"

#include <algorithm>
#include <memory>

#include "abilities/SkillController.h"
#include "abilities/ui/UISkillInfoPopup.h"
#include "abilities/ui/UISkillTree.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "items/UISpendRunicPopup.h"
#include "state/GameBalance.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSkills.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIBarFill.h"
#include "ui/widgets/UIPopColorAnimation.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

// ---- the shop ----

void UISkillTab::Subscribe(bool add) {
    // Removing first keeps a second Activate from registering the handler twice. It relies on an
    // Action made from the same object and method comparing equal to the earlier one.
    const Action handler(this, &UISkillTab::RefreshSkillPointArea);
    SkillController::SkillPointsChanged.Remove(handler);
    if (add) SkillController::SkillPointsChanged.Add(handler);
}

void UISkillTab::Activate() {
    UISubcanvas::Activate();
    for (auto& tree : trees)
        if (tree) tree->Activate();
    // Changes made while the tab was closed were not heard, so the area is redrawn on opening,
    // before listening begins.
    RefreshSkillPointArea();
    Subscribe(true);
    useUpdate = true;
}

void UISkillTab::Deactivate() {
    UISubcanvas::Deactivate();
    Subscribe(false);
    for (auto& tree : trees)
        if (tree) tree->Deactivate();
    useUpdate = false;
    // The info popup is a screen of its own and would otherwise stay open after the tab it was
    // opened from has closed.
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->DestroyScreen(UISkillInfoPopup::kScreenName);
}

void UISkillTab::RefreshSkillPointArea() {
    picksTarget = SkillController::NextSkillPointCost;
    if (Text* t = SkillPointCost.get()) t->text = SkillController::NextSkillPointCostString;
    if (LocalizationParamsManager* p = pendingPointsTextParam.get())
        p->SetParameterValue("NUM", std::to_string(GameData::skillPointsPending));
    // Picks equal to the price are enough. Clearing the flag is what sets Update going again, for
    // instance when a purchase has left too few picks for the next point.
    if (picksTarget > GameData::currentPicks) {
        enoughPicks = false;
        if (GameObject* root = SkillPointProgPercentRoot.get(); root && !root->activeSelf()) root->SetActive(true);
    } else {
        CompleteProgressBar();
    }
    if (GameObject* reset = ResetButtonRoot.get()) {
        // Shown from 5 earned points on. It is bright only with no point pending, the condition
        // ResetButtonClicked tests too; with points still to spend it is dimmed but can be
        // pressed.
        const bool shown = GameData::skillPointsEarned >= 5;
        if (reset->activeSelf() != shown) reset->SetActive(shown);
        if (shown)
            if (CanvasGroup* cg = resetbuttonCG.get()) cg->alpha = GameData::skillPointsPending < 1 ? 1.0f : 0.5f;
    }
    // Only the look changes here. The button stays clickable, and PurchaseSkillPoint decides
    // whether the sale happens.
    if (CanvasGroup* cg = unlockButtonCG.get()) cg->alpha = enoughPicks ? 1.0f : 0.5f;
}

// Also reached from Update, when the picks catch up while the tab is open and no refresh follows;
// that is why it lights the buy button itself. Calling it again changes nothing.
void UISkillTab::CompleteProgressBar() {
    enoughPicks = true;
    if (GameObject* root = SkillPointProgPercentRoot.get(); root && root->activeSelf()) root->SetActive(false);
    if (UIBarFill* bar = SkillPointProgressBar.get()) bar->SetBarFillPercent(1);
    if (CanvasGroup* cg = unlockButtonCG.get()) cg->alpha = 1;
}

// Rounds to whole percents without claiming too much or too little: 0.996 is held at 0.99, so 100%
// never shows before the price is reached, and 0.004 rounds to 0 but is lifted to 0.01. Halves go
// to the even side: 0.125 gives 12.5 and then 0.12.
double UISkillTab::ShownPercent(double share) {
    const double f = share > 0.99 && share < 1 ? 0.99 : share;
    return std::max(0.01, legacy::RoundHalfEven(f * 100) / 100);
}

void UISkillTab::Update() {
    if (!useUpdate || enoughPicks) return;
    if (picksTarget <= GameData::currentPicks) {
        CompleteProgressBar();
        return;
    }
    // The check above has already returned for picks at or over the price, so the share is below
    // 1, and a price of 0 does not get here unless the picks are negative. 250 picks of 1000 give
    // 0.25.
    const double f = GameData::currentPicks / picksTarget;
    // The bar never drops under 3%, so a sliver stays visible even when the label says 1%.
    if (UIBarFill* bar = SkillPointProgressBar.get()) bar->SetBarFillPercent(static_cast<float>(std::max(0.03, f)));
    const double p = ShownPercent(f);
    // The values are already rounded to hundredths, so the exact comparison holds, and the text is
    // formatted again only when the shown percent changes.
    if (p != skillPercentDub) {
        skillPercentDub = p;
        if (Text* t = SkillPointProgPercent.get()) t->text = text::FormatNumber(p, "#0%");
    }
}

// A refused purchase is silent. Nothing is redrawn from here: the new price and count reach the
// tab through SkillPointsChanged.
void UISkillTab::UnlockSkillPointClick() {
    if (!SkillController::PurchaseSkillPoint()) return;
    AudioManager::Play(ResourceManager::AudioLabel::SkillPointUnlock);
    if (UIPopColorAnimation* pop = skillPointsCountPopAni.get()) pop->DoAnimation();
}

// Pending points have to be spent before a reset is offered. The refresh dims the button in that
// case without disabling it, so such presses arrive here and get the error sound.
void UISkillTab::ResetButtonClicked() {
    if (GameData::skillPointsEarned > 0 && GameData::skillPointsPending < 1) {
        // The modal can outlive the tab, so the callback holds a handle: the reset is carried out
        // either way, and just the redraw is skipped if the tab is gone.
        Handle<UISkillTab> self(this);
        UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_SKILLRESET_TITLE", "UI_POPUP/SPENDRUNIC_SKILLRESET_BODY",
                                       "ResetSkillPoints", GameBalance::gameBalance->skillTreeResetCost, [self] {
                                           SkillController::ResetSkillPoints();
                                           if (self) self->RefreshSkillPointArea();
                                       });
        return;
    }
    ++resetButtonErrorCount;
    AudioManager::Play(ResourceManager::AudioLabel::GenericError);
    // The first four refused presses only sound; the fifth also queues the hint and starts the
    // count over. Opening the reset modal does not clear the count.
    if (resetButtonErrorCount > 4) {
        resetButtonErrorCount = 0;
        if (PopupViewController* queue = ResourceManager::PopupViewController.get())
            queue->ShowPopup(std::make_shared<FlybyPopup>(kFlybyTitle, kFlybyMessage, 2.5f), false);
    }
}

void UISkillTab::ShowTree(int32_t index) {
    // The same index selects the tree and its button. One outside 0 to 2 would hide all the trees
    // and highlight no button.
    shownTree = index;
    for (size_t i = 0; i < trees.size(); ++i)
        if (UISkillTree* tree = trees[i].get(); tree && tree->gameObject()->activeSelf() != (static_cast<int32_t>(i) == index))
            tree->gameObject()->SetActive(static_cast<int32_t>(i) == index);
    for (size_t i = 0; i < TreeTabButtons.size(); ++i)
        if (Button* b = TreeTabButtons[i].get())
            b->GetComponent<Image>()->color = static_cast<int32_t>(i) == index ? Color{1, 0.92f, 0.2f, 1} : Color{0.55f, 0.58f, 0.66f, 1};
}

// ---- the gate ----

void UISkillGate::CheckGate() {
    // Listeners receive the gate's own object as the selected one, and each check raises exactly
    // one of the two events.
    BaseEventData data;
    data.selectedObject = gameObject();
    if (SkillController::IsSkillUnlocked(skillToGateOn)) {
        OnSkillUnlocked.Invoke(data);
        return;
    }
    OnSkillLocked.Invoke(data);
    // When the window last stood on the gated tab, it is sent back to tab 0 so that a locked page
    // does not stay in front.
    if (UITabbedWindow* window = TabWindow.get(); window && window->m_lastIndex == TabIndexToCheck) window->ShowTabIndex(0);
}

// ---- the template ----

namespace {
// Heights of the two strips above the trees. Together they push the tree area down by 92 + 38 =
// 130, so changing either one moves the trees as well.
constexpr float kShop = 92;
constexpr float kTreeBar = 38;
// The order must match the SkillTree values 0 to 2, because the builder uses one index for the
// term, the button and the tree.
constexpr std::array<const char*, 3> kTreeTerms{"UI_MENUS/SKILLS_TREE_PLAYER", "UI_MENUS/SKILLS_TREE_CHEST",
                                                "UI_MENUS/SKILLS_TREE_IDLE"};
} // namespace

// Assembles the tab while its panel is asleep and wires the handles as it goes.
GameObject* UISkillTab::BuildTab(Transform* parent) {
    GameObject* panel = ScreenTemplates::Panel(parent, "SkillTab", 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    panel->SetActive(false);  // wakes once wired
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    auto* tab = panel->AddComponent<UISkillTab>();
    tab->SetActivateOnDisable = true;
    Transform* p = panel->transform();
    UIHiddenEggBundle::Create(p, "HiddenEgg", Struts::EasterEggUILocations::SkillTree, {1, 1}, {-22, -24}, {22, 28});

    // The shop: points to spend and the price on the left, buy and reset on the right.
    GameObject* pending = ScreenTemplates::Label(p, "PendingPoints", "UI_MENUS/SKILLS_PENDING", 22);
    ScreenTemplates::Place(pending, {0, 1}, {150, -20}, {280, 30});
    tab->pendingPointsTextParam = pending->AddComponent<LocalizationParamsManager>();
    auto* pop = pending->AddComponent<UIPopColorAnimation>();
    pop->WithColor = true;
    pop->PopColor = {0.3f, 1, 0.4f, 1};
    pop->PopText = pending->GetComponent<Text>();
    tab->skillPointsCountPopAni = pop;
    GameObject* cost = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(p, "Cost", "", 18));
    ScreenTemplates::Place(cost, {0, 1}, {150, -50}, {280, 24});
    cost->GetComponent<Text>()->color = {1, 0.9f, 0.5f, 1};
    tab->SkillPointCost = cost->GetComponent<Text>();
    GameObject* barBack = ScreenTemplates::Panel(p, "Progress", 0, 0, 0, 0);
    ScreenTemplates::Place(barBack, {0, 1}, {150, -76}, {270, 16});
    barBack->GetComponent<Image>()->color = {0, 0, 0, 0.6f};
    GameObject* bar = ScreenTemplates::Panel(barBack->transform(), "Bar", 0, 0, 0, 0);
    RectOf(bar)->StretchToParent();
    auto* barImage = bar->GetComponent<Image>();
    barImage->type = Image::Type::Filled;
    barImage->fillMethod = Image::FillMethod::Horizontal;
    barImage->color = ResourceManager::progressBarMidway;
    auto* fill = bar->AddComponent<UIBarFill>();
    fill->barImage = barImage;
    tab->SkillPointProgressBar = fill;
    GameObject* percent = ScreenTemplates::Label(barBack->transform(), "Percent", "", 14);
    tab->SkillPointProgPercent = percent->GetComponent<Text>();
    tab->SkillPointProgPercentRoot = percent;

    GameObject* buy = ScreenTemplates::ButtonWithLabel(p, "BuyButton", "UI_MENUS/SKILLS_BUY", 0, 0, 120, 50);
    ScreenTemplates::Place(buy, {1, 1}, {-190, -34}, {120, 50});
    buy->GetComponent<Image>()->color = {0.22f, 0.6f, 0.3f, 1};
    tab->UnlockButton = buy->GetComponent<Button>();
    tab->UnlockButton->onClick.Add(Action(tab, &UISkillTab::UnlockSkillPointClick));
    tab->unlockButtonCG = buy->AddComponent<CanvasGroup>();
    GameObject* reset = ScreenTemplates::ButtonWithLabel(p, "ResetButton", "UI_MENUS/SKILLS_RESET", 0, 0, 110, 50);
    ScreenTemplates::Place(reset, {1, 1}, {-64, -34}, {110, 50});
    reset->GetComponent<Image>()->color = {0.6f, 0.25f, 0.22f, 1};
    reset->GetComponent<Button>()->onClick.Add(Action(tab, &UISkillTab::ResetButtonClicked));
    tab->resetbuttonCG = reset->AddComponent<CanvasGroup>();
    // Stays hidden until a refresh finds enough earned points.
    reset->SetActive(false);
    tab->ResetButtonRoot = reset;

    // The tree buttons and the trees under them.
    for (int i = 0; i < 3; ++i) {
        GameObject* b = ScreenTemplates::ButtonWithLabel(p, "TreeButton" + std::to_string(i), kTreeTerms[static_cast<size_t>(i)],
                                                         0, 0, 150, 32);
        // Steps of 160 around the centre put the buttons at -160, 0 and 160; at 150 wide that
        // leaves gaps of 10.
        ScreenTemplates::Place(b, {0.5f, 1}, {(static_cast<float>(i) - 1) * 160, -kShop - kTreeBar / 2 + 4}, {150, 32});
        b->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->color = Color::Black();
        Handle<UISkillTab> h(tab);
        // The key tells the three actions apart, as they all belong to the same tab. The index is
        // captured by value, so each button keeps its own.
        b->GetComponent<Button>()->onClick.Add(Action::Keyed(tab, static_cast<uintptr_t>(i), [h, i] {
            if (h) h->ShowTree(i);
        }));
        tab->TreeTabButtons.emplace_back(b->GetComponent<Button>());
    }
    GameObject* area = ScreenTemplates::Panel(p, "Trees", 0, 0, 0, 0, false);
    RectTransform* ar = RectOf(area);
    ar->StretchToParent();
    ar->set_offsetMax({0, -kShop - kTreeBar});
    for (int i = 0; i < 3; ++i) {
        UISkillTree* tree = UISkillTree::Build(area->transform(), static_cast<SkillTree>(i));
        tree->parentTab = tab;
        tab->trees[static_cast<size_t>(i)] = tree;
    }
    // Needs the trees and the buttons in place, and comes before the panel wakes, so the two other
    // trees are already switched off by then.
    tab->ShowTree(0);
    panel->SetActive(true);
    return panel;
}
