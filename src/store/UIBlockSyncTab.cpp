// The pick sink's HUD tab and its block buttons.
//
// Index: copies and tutorial state | opening and closing | the grid | texts and prices |
//        buying and the chest | tutorial bar | pooled buttons | template
#include "store/UIBlockSyncTab.h"

#include <algorithm>

#include "abilities/AbilityController.h"
#include "chests/ChestController.h"
#include "chests/ChestSize.h"
#include "core/AudioManager.h"
#include "core/PoolController.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/Biome.h"
#include "mining/BiomeController.h"
#include "mining/BlockData.h"
#include "mining/BlockLevelManager.h"
#include "mining/InventoryPop.h"
#include "save/SaveSystem.h"
#include "state/GameBalance.h"
#include "state/GameDataPicks.h"
#include "store/PickSyncController.h"
#include "tutorials/FTETutorial_6.h"
#include "tutorials/TutorialController.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDStrips.h"
#include "ui/UIPickCount.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/DelayedCall.h"
#include "ui/widgets/UIGridLayout.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;
using PSC = PickSyncController;

namespace {
constexpr float kSlideSeconds = 0.25f, kArrowSeconds = 0.3f, kFadeInSeconds = 0.5f;
constexpr float kBarSeconds = 0.5f, kFTEFillSeconds = 0.3f, kRedPulseSeconds = 0.5f;
constexpr Color kSelectedSize{0.3f, 0.85f, 0.3f, 1};
constexpr Color kWarning{1, 0.25f, 0.25f, 1};

// Calls SetActive only on a real change, so the repeated refreshes don't switch objects
// needlessly. A handle whose object is gone is ignored, as in the two text helpers below.
void SetShown(const Handle<GameObject>& go, bool shown) {
    if (GameObject* g = go.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}
void SetText(const Handle<Text>& t, const std::string& s) {
    if (Text* text = t.get()) text->text = s;
}
void SetTextColor(const Handle<Text>& t, Color c) {
    if (Text* text = t.get()) text->color = c;
}
// Can be null, so each caller tests it and leaves out its tutorial step when the pick-store
// tutorial isn't the one shown.
FTETutorial_6* PickStoreTutorial() { return FTETutorialBase::ShownAs<FTETutorial_6>(); }
int32_t BlocksForChest() { return PSC::GetPickSinkBlocksForChest(); }

} // namespace

// ---- copies and tutorial state ----

UIBlockSyncTab* UIBlockSyncTab::GetInstance(bool landscape) {
    // Handles of destroyed tabs are passed over. The result is null until the copy for that
    // orientation has run Awake, and again after it was destroyed.
    for (const Handle<UIBlockSyncTab>& tab : s_instances)
        if (UIBlockSyncTab* t = tab.get(); t && t->bLandscape == landscape) return t;
    return nullptr;
}

void UIBlockSyncTab::Awake() { s_instances.emplace_back(this); }

void UIBlockSyncTab::Start() {
    const Action check(this, &UIBlockSyncTab::CheckFTE), biome(this, &UIBlockSyncTab::OnBiomeChange);
    // Each handler is removed before it is added, here and for the two events below, so a second
    // run can't register it twice.
    SaveSystem::LoadCompletedEvent.Remove(check);
    SaveSystem::LoadCompletedEvent.Add(check);
    BiomeController::BiomeChange.Remove(biome);
    BiomeController::BiomeChange.Add(biome);
    if (Ability* potato = AbilityController::GetAbility(AbilityType::Potato)) {
        const Delegate<void(Ability::AbilityState, Ability::AbilityState)> h(this, &UIBlockSyncTab::OnPotatoState);
        potato->OnAbilityStateChange.Remove(h);
        potato->OnAbilityStateChange.Add(h);
    }
    // Closed: the arrow points the way the panel comes.
    if (GameObject* arrow = Arrow.get()) Tween::RotateZ(arrow, 180, 0.01f);
    CheckFTE();
}

void UIBlockSyncTab::OnDestroy() {
    // Drops this tab and, in the same pass, handles whose tab is already gone. The delegates below
    // are built from the same object and method as in Start, which is what lets Remove find them.
    std::erase_if(s_instances, [this](const Handle<UIBlockSyncTab>& t) { return !t || t.get() == this; });
    SaveSystem::LoadCompletedEvent.Remove(Action(this, &UIBlockSyncTab::CheckFTE));
    BiomeController::BiomeChange.Remove(Action(this, &UIBlockSyncTab::OnBiomeChange));
    if (Ability* potato = AbilityController::GetAbility(AbilityType::Potato))
        potato->OnAbilityStateChange.Remove(
            Delegate<void(Ability::AbilityState, Ability::AbilityState)>(this, &UIBlockSyncTab::OnPotatoState));
    Subscribe(false);
}

// Brings the tab in line with the tutorials, in one of three states: invisible and untouchable,
// the pick-store tutorial's bar, or the ordinary handle with its arrow. It runs at start, after
// each load and at the end of the fade-in, so it must give the same result when repeated.
void UIBlockSyncTab::CheckFTE() {
    CanvasGroup* group = sinkCanvasGroup.get();
    if (!group || !FTEBar || !Arrow || !FTEbg) return;
    using T = TutorialType;
    if (TutorialController::IsTutorialEnabled(T::FTE1_swing) || TutorialController::IsTutorialEnabled(T::FTE2_buy) ||
        TutorialController::IsTutorialEnabled(T::FTE11_fire)) {
        // Alpha alone would leave an unseen handle that still takes taps, so input is switched off
        // with it. The group is hidden instead of deactivated, which keeps the component running
        // and able to fade in later.
        group->alpha = 0;
        group->interactable = group->blocksRaycasts = false;
        return;
    }
    if (TutorialController::IsTutorialEnabled(T::FTE6_pickstore)) {
        // The bar and its background take the arrow's place beside the handle, and the tutorial
        // starts from a closed panel.
        CloseMenu();
        SetShown(FTEBar, true);
        SetShown(FTEbg, true);
        SetShown(Arrow, false);
    } else {
        SetShown(FTEBar, false);
        SetShown(FTEbg, false);
        SetShown(Arrow, true);
        // Holds only for a fully hidden group. Once the fade has begun alpha is above 0, and when
        // it ends the group is interactable, so the CheckFTE call from the fade's completion
        // doesn't start another one.
        if (group->alpha <= 0 && !group->interactable) FadeInElement();
    }
    PSC::UpdateController();
}

void UIBlockSyncTab::FadeInElement() {
    CanvasGroup* group = sinkCanvasGroup.get();
    if (!group) return;
    // The tween can outlast the tab, so its completion goes through a handle and does nothing when
    // the tab is gone.
    Handle<UIBlockSyncTab> self(this);
    Tween::Alpha(group->gameObject(), 1, kFadeInSeconds).setOnComplete([self] {
        UIBlockSyncTab* tab = self.get();
        if (!tab) return;
        if (CanvasGroup* g = tab->sinkCanvasGroup.get()) g->interactable = g->blocksRaycasts = true;
        // A tutorial may have been enabled during the half second of fading; checking again hides
        // the tab or shows the bar in that case.
        tab->CheckFTE();
    });
}

void UIBlockSyncTab::OnPotatoState(Ability::AbilityState /*from*/, Ability::AbilityState to) {
    // Tests m_openWanted and not m_opened, so a panel that was asked for but hasn't begun to slide
    // is closed as well.
    if (to == Ability::AbilityState::InUse && m_openWanted) CloseMenu();
}

void UIBlockSyncTab::OnBiomeChange() {
    // A closed tab needs no refresh here, because OpenMenu rebuilds the grid for whatever biome is
    // current by then.
    if (m_opened) UpdateView();
}

// ---- opening and closing ----

void UIBlockSyncTab::OnMoveButton() {
    if (FTETutorial_6* tut = PickStoreTutorial()) {
        // While the pick-store tutorial is shown it decides whether the handle works at all; a
        // refused tap changes nothing.
        if (!FTETutorial_6::CanOpenPickSink()) return;
        // Must run before the toggle below: the first argument says whether this tap is about to
        // open the panel, the second whether the chest is already filled.
        tut->PickSinkButtonPressed(!m_openWanted, PSC::pickSyncBlocks >= BlocksForChest());
    }
    Subscribe(false);
    if (m_openWanted) {
        CloseMenu();
    } else {
        // Listeners are added before the panel opens. CloseMenu doesn't remove them, so when
        // something other than the handle closes the panel they stay until the next tap or
        // OnDestroy; a refresh they cause can't reopen it, since SlideOpenAfterLayout checks
        // m_openWanted.
        Subscribe(true);
        OpenMenu();
    }
}

void UIBlockSyncTab::Subscribe(bool add) {
    const Action bought(this, &UIBlockSyncTab::OnBlockBuy), closed(this, &UIBlockSyncTab::OnPickStoreClosed);
    const Delegate<void(bool)> reset(this, &UIBlockSyncTab::OnPickStoreReset);
    // The pick sink's events belong to PickSyncController and are shared by both tabs. Removing
    // first keeps a single registration for this tab, and with add false that is all that happens.
    PSC::OnBlockBuyEvent.Remove(bought);
    PSC::OnPickStoreClosed.Remove(closed);
    PSC::OnPickStoreReset.Remove(reset);
    if (!add) return;
    PSC::OnBlockBuyEvent.Add(bought);
    PSC::OnPickStoreClosed.Add(closed);
    PSC::OnPickStoreReset.Add(reset);
}

void UIBlockSyncTab::OpenMenu() {
    // Records the wish to be open at once, while m_opened follows only when the slide begins a few
    // frames later. The two differ in between, and code that must react to a pending opening has
    // to read this one.
    m_openWanted = true;
    // A closing slide still under way would hide the content when it completes, so it is cancelled
    // before the content is shown.
    Tween::Cancel(m_moveTween);
    // Stopping the earlier routine keeps one colour refresh running per tab.
    if (m_colorRoutine) StopCoroutine(m_colorRoutine);
    m_colorRoutine = StartCoroutine(SpendColorRefresh());
    RotateArrow(0);
    // The content has to be active before the view is refreshed, because the slide that UpdateView
    // sets off gives up on inactive content.
    SetShown(content, true);
    UpdateView();
}

void UIBlockSyncTab::CloseMenu() {
    m_openWanted = false;
    Tween::Cancel(m_moveTween);
    m_moveTween = -1;
    if (RectTransform* root = tabRootTransform.get()) {
        // The completion holds only the content's handle, not the tab. The content stays visible
        // during the slide and is hidden at its end, so the panel doesn't vanish halfway.
        Handle<GameObject> shown = content;
        m_moveTween = Tween::Move(root->gameObject(), Vector3{0, 0, 0}, kSlideSeconds)
                          .setEase(Ease::OutCirc)
                          .setOnComplete([shown] { SetShown(shown, false); })
                          .id();
    }
    if (m_colorRoutine) StopCoroutine(m_colorRoutine);
    m_colorRoutine = 0;
    RotateArrow(180);
    // Stops the work in Update from the next frame on, even though the panel is still sliding.
    m_opened = false;
}

void UIBlockSyncTab::RotateArrow(float degrees) {
    if (GameObject* arrow = Arrow.get()) Tween::RotateZ(arrow, degrees, kArrowSeconds).setEase(Ease::OutCirc);
}

Routine UIBlockSyncTab::SpendColorRefresh() {
    // Has no end of its own: CloseMenu stops it, and OpenMenu does so before starting a new one.
    // The first pass colours the texts at once, before m_opened lets Update run.
    for (;;) {
        UpdatePickSpendColor();
        co_await WaitForSeconds{1.0f};
    }
}

// ---- the grid ----

void UIBlockSyncTab::UpdateView() {
    // Rebuilds the panel for the current biome: texts first, then one button per block, their
    // order, the selection, the open or closed layout and last the slide to the new height.
    // Existing buttons are reused from the front, missing ones come from the pool and surplus ones
    // go back to it.
    UpdateFillBar();
    UpdateButtonSelection();
    UpdatePickSpendText();
    UpdateBlocksLeftText();
    UpdateChestProgressBar();

    size_t used = 0;
    const auto& tables = GameBalance::gameBalance->BiomeDef;
    // A biome without a table leaves used at 0, so the loop after this block releases all the
    // buttons and the grid is empty.
    if (auto it = tables.find(BiomeController::CurrentBiome().biomeLocation); it != tables.end()) {
        for (const auto& [kind, block] : it->second) {
            // Rare blocks get no button and so can't be bought here.
            if (BlockLevelManager::IsBlockRare(kind)) continue;
            UIBlockSyncButton* button = used < m_children.size() ? m_children[used].get() : SpawnChild();
            // Without a button for this block the filling ends early; used still counts just the
            // buttons that were set up, and the rest are released below.
            if (!button) break;
            button->SetParent(this);
            button->SetBlockIndex(kind);
            button->UpdateView();
            // A reused or pooled button may still show the highlight from its last use.
            button->SetBlockSelected(false);
            ++used;
        }
    }
    while (m_children.size() > used) ReleaseChild(m_children.back().get());

    const auto& data = BlockLevelManager::BlockDataDict();
    // Orders by OrderRank first and by the block's own number on a tie: rank 2 with number 7 comes
    // after rank 2 with number 4, but before rank 3 with number 1. A block without data has rank
    // 0.
    auto rank = [&data](const Handle<UIBlockSyncButton>& b) {
        auto it = data.find(b->selectedBlock());
        return std::pair{it != data.end() && it->second ? it->second->OrderRank : 0, static_cast<int32_t>(b->selectedBlock())};
    };
    std::stable_sort(m_children.begin(), m_children.end(),
                     [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
    // Each refresh puts the selection back on the first block. A purchase doesn't pass through
    // here, so the player can buy the same block again and again without selecting it anew.
    if (!m_children.empty()) SelectButton(m_children.front().get());
    if (UIGridLayout* grid = gridLayout.get())
        for (size_t i = 0; i < m_children.size(); ++i)
            grid->SetSiblingIndex(RectOf(m_children[i]->gameObject()), static_cast<int32_t>(i));

    // Chosen on each refresh, so the closed, reset and biome events need only call UpdateView to
    // get the right set of controls.
    if (PSC::IsPickStoreClosed()) ClosePickStoreUI();
    else ResetPickStoreUI();
    // Comes after the buttons have their final number and order; the slide started next measures
    // the rows this leaves active.
    if (UIGridLayout* grid = gridLayout.get()) grid->BalanceRows();
    ResizeToContentSize();
}

void UIBlockSyncTab::ResizeToContentSize() {
    // No slide is started on an inactive tab, such as the one built for the other orientation.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(SlideOpenAfterLayout());
}

// The rows are laid out in the frame after they were balanced; the panel slides by what they
// then take.
Routine UIBlockSyncTab::SlideOpenAfterLayout() {
    co_await NextFrame{};
    co_await NextFrame{};
    RectTransform* root = tabRootTransform.get();
    GameObject* shown = content.get();
    // Closed meanwhile (the content still shows while it slides away): it stays closed.
    if (!root || !shown || !shown->activeSelf() || !m_openWanted) co_return;
    // From here on Update keeps the texts and the countdown current.
    m_opened = true;
    int rows = 0;
    if (UIGridLayout* grid = gridLayout.get())
        for (const Handle<LayoutGroup>& row : grid->layouts)
            if (row && row->gameObject()->activeSelf()) ++rows;
    // At least one row is counted, so an empty grid still leaves a strip. With the template's
    // sizes the fixed part is 172 and a row 52: two rows give 172 + 104 = 276, three give 328,
    // none gives 224.
    const float height = contentFixedHeight + static_cast<float>(std::max(rows, 1)) * cellHeight;
    RectOf(shown)->sizeDelta.y = height;
    Tween::Cancel(m_moveTween);
    // The content sits on top of the root and grows upward, so moving the root down by exactly its
    // height brings the content's upper edge to where the handle's was. A wrong height would leave
    // a gap or an overhang.
    m_moveTween = Tween::Move(root->gameObject(), Vector3{0, -height, 0}, kSlideSeconds).setEase(Ease::OutCirc).id();
}

// Keeps at most one button highlighted by clearing all of them first. A null button clears the
// selection, after which the buy button does nothing.
void UIBlockSyncTab::SelectButton(UIBlockSyncButton* button) {
    for (const Handle<UIBlockSyncButton>& b : m_children)
        if (b) b->SetBlockSelected(false);
    m_selectedButton = button;
    if (!button) return;
    button->SetBlockSelected(true);
    if (Image* img = selectedBlockImage.get()) img->sprite = button->GetSprite();
}

void UIBlockSyncTab::ClosePickStoreUI() { ShowLayout(true); }

void UIBlockSyncTab::ResetPickStoreUI() { ShowLayout(false); }

// The closed sink shows the countdown and the resets in place of the buying controls.
void UIBlockSyncTab::ShowLayout(bool closed) {
    // The two closed areas lie in the same places as the multiplier and purchase rows, so the
    // groups must be switched together.
    const Handle<GameObject>* closedAreas[] = {&ResetButtonsArea, &BlockRefillTimerArea};
    const Handle<GameObject>* openAreas[] = {&MultiplierButtonsArea, &PurchaseBlocksArea, &BlockSelectTextArea, &BlockSelectImageArea};
    for (auto* area : closedAreas)
        if (!*area) return;
    // If one area is missing nothing is switched at all, which avoids a half-changed layout with
    // controls on top of each other.
    for (auto* area : openAreas)
        if (!*area) return;
    for (auto* area : closedAreas) SetShown(*area, closed);
    for (auto* area : openAreas) SetShown(*area, !closed);
}

// ---- texts and prices ----

void UIBlockSyncTab::Update() {
    // Runs its work each frame, but only between the start of the opening slide and the closing.
    // The picks, the countdown and the stock can change without an event that this tab hears,
    // hence the polling.
    if (!m_opened) return;
    UpdatePickSpendText();
    UpdateTimer();
    UpdateChestProgressText();
    // Lets the pick sink's controller advance while the panel is in view; CheckFTE gives it the
    // same call outside this loop.
    PSC::UpdateController();
}

// The chosen size is kept in PickSyncController and not in the tab, so both orientations buy with
// the same one. A tab shows a choice made on the other at its next refresh.
void UIBlockSyncTab::On1xButton() { PSC::s_spendRate = PSC::PickSpendRate::Single; UpdateButtonSelection(); UpdatePickSpendText(); }
// Wired to the button Buy5x: the size is five blocks, whatever the method's name suggests.
void UIBlockSyncTab::On10pButton() { PSC::s_spendRate = PSC::PickSpendRate::Five; UpdateButtonSelection(); UpdatePickSpendText(); }
void UIBlockSyncTab::On25pButton() { PSC::s_spendRate = PSC::PickSpendRate::TwentyFive; UpdateButtonSelection(); UpdatePickSpendText(); }
void UIBlockSyncTab::OnMaxButton() { PSC::s_spendRate = PSC::PickSpendRate::Max; UpdateButtonSelection(); UpdatePickSpendText(); }

void UIBlockSyncTab::UpdateButtonSelection() {
    // The Max button isn't in this table, so with Max chosen all three images here turn white.
    const std::pair<Handle<Image>*, PSC::PickSpendRate> sizes[] = {
        {&buyButton1x, PSC::PickSpendRate::Single},
        {&buyButton5x, PSC::PickSpendRate::Five},
        {&buyButton25x, PSC::PickSpendRate::TwentyFive}};
    for (auto [image, rate] : sizes)
        if (Image* img = image->get()) img->color = PSC::s_spendRate == rate ? kSelectedSize : Color::White();
}

void UIBlockSyncTab::UpdatePickSpendText() {
    // A single block shows its price and a fixed count of 1. The other sizes show what
    // PickSyncController works out, so under Max both numbers can move from frame to frame.
    if (PSC::s_spendRate == PSC::PickSpendRate::Single) {
        SetText(pickSpendRateText, UIPickCount::CreateShortPicksString(PSC::GetBlockCost()));
        SetText(blockBuyCountText, "1");
    } else {
        SetText(pickSpendRateText, UIPickCount::CreateShortPicksString(PSC::PicksSpent()));
        SetText(blockBuyCountText, std::to_string(static_cast<int64_t>(PSC::BuyableBlocks())));
    }
    SetText(ResetPickCountText, UIPickCount::CreateShortPicksString(PSC::GetPickResetCost()));
    const int32_t runic = PSC::GetRunicResetCost();
    // A runic cost of 0 is shown as the word for free instead of a number.
    SetText(ResetRunicCountText, runic == 0 ? LocalizationManager::GetTranslation("UI_POPUP/PICKSINK_FREE") : std::to_string(runic));
    UpdatePickSpendColor();
}

void UIBlockSyncTab::UpdatePickSpendColor() {
    // Red marks what stands in the way of the purchase. With 5 blocks at 200 picks each and 900
    // picks held, 1000 exceeds 900 and the price turns red; with only 3 blocks in stock the count
    // turns red as well.
    const double n = PSC::BuyableBlocks();
    SetTextColor(pickSpendRateText, n * PSC::GetBlockCost() <= GameData::currentPicks ? Color::White() : kWarning);
    SetTextColor(blockBuyCountText, n <= PSC::m_blocksLeft ? Color::White() : kWarning);
    SetTextColor(ResetPickCountText, GameData::currentPicks >= PSC::GetPickResetCost() ? Color::White() : kWarning);
}

void UIBlockSyncTab::UpdateBlocksLeftText() {
    if (!blocksLeftText) return;
    const double left = PSC::m_blocksLeft;
    // A stock of 0 or less is red, above 0 up to 5 yellow, and more than 5 white: 5 is still
    // yellow, 6 is white. The number itself is printed with its fraction cut off.
    const char* colour = left <= 0 ? "#ff0000" : left <= 5 ? "#ffff00" : "#ffffff";
    SetText(blocksLeftText, LocalizationManager::GetTranslation("UI_POPUP/PICKSINK_BLOCKS_LEFT") + " <color=" + colour + ">" +
                                std::to_string(static_cast<int64_t>(left)) + "</color>");
}

void UIBlockSyncTab::UpdateTimer() {
    // Counts from the stored UTC moment at which the stock ran out. Emptied 100 seconds ago with a
    // refill time of 600 leaves 500; once the time has passed the text stays at zero instead of
    // turning negative.
    const double remaining =
        (PSC::m_LastBlockEmpty.AddSeconds(GameBalance::gameBalance->pickSinkRefillTime) - engine::Clock::UtcNow()).TotalSeconds();
    SetText(blockRefillTimerText, LocalizationManager::GetTranslation("UI_POPUP/PICKSINK_BLOCK_REFILL_IN") + " " +
                                      GUIUtil::SecondsToTimeOfDayString(static_cast<int32_t>(std::max(0.0, remaining))));
}

// ---- buying and the chest ----

void UIBlockSyncTab::OnBuyButton() {
    UIBlockSyncButton* button = m_selectedButton.get();
    if (!button) return;
    // Yields 0 when nothing was bought, whatever the reason. The check below tells them apart: the
    // stock text pops only when fewer blocks are left than the chosen size asks for, while a lack
    // of picks is answered by the sound alone.
    const int32_t bought = button->PurchaseBlock();
    if (bought > 0) UpdateBlocksLeftText();
    else if (PSC::m_blocksLeft < PSC::BuyableBlocks())
        if (UIPopColorAnimation* pop = blocksLeftErrorAni.get()) pop->DoAnimation();
}

void UIBlockSyncTab::OnBlockBuy() {
    // Pops the chest progress text after a purchase made outside the highest unlocked biome, as
    // long as the chest isn't full yet.
    if (BiomeController::CurrentBiome().biomeLocation != BiomeController::TopBiomeUnlocked() &&
        static_cast<int64_t>(PSC::pickSyncBlocks) < BlocksForChest())
        if (UIPopColorAnimation* pop = latestBiomeAnimation.get()) pop->DoAnimation();
    // Only the animated bar is started here. The claim button follows when its tween ends and
    // calls UpdateFillBar, so it appears as the bar arrives at full.
    UpdateChestProgressBar();
    // The flag is static in UIPickCount, so the pick counter pulses whichever tab made the
    // purchase. The delayed call below takes it back after half a second.
    UIPickCount::PPSRedPulse = true;
    DelayedCall::After(this, kRedPulseSeconds, &UIBlockSyncTab::ClearRedPulse);
}

void UIBlockSyncTab::ClearRedPulse() { UIPickCount::PPSRedPulse = false; }

void UIBlockSyncTab::OnPickStoreClosed() { UpdateView(); }

void UIBlockSyncTab::OnPickStoreReset(bool fromButton) {
    // The sound belongs to a reset the player asked for; one that wasn't made by a button redraws
    // the view silently.
    if (fromButton) AudioManager::Play(ResourceManager::AudioLabel::PickSinkBuy);
    UpdateView();
}

void UIBlockSyncTab::UpdateChestProgressBar() {
    Image* fill = fillBar.get();
    if (!fill) return;
    // The share of the chest collected: 30 of 120 blocks gives 0.25. The value isn't limited to 1
    // here, as more blocks than needed may have gathered.
    const float target = static_cast<float>(PSC::pickSyncBlocks) / static_cast<float>(BlocksForChest());
    const float start = fill->fillAmount;
    // A second purchase within the half second cancels the running animation. The new one starts
    // from the fill shown at that moment, so the bar doesn't jump back.
    Tween::Cancel(m_barTween);
    UpdateChestProgressText();
    Handle<UIBlockSyncTab> self(this);
    m_barTween = Tween::Value(gameObject(), 0.0f, 1.0f, kBarSeconds)
                     .setEase(Ease::InOutCubic)
                     .setOnUpdate([self, start, target](float t) {
                         if (UIBlockSyncTab* tab = self.get())
                             if (Image* f = tab->fillBar.get()) f->fillAmount = start + (target - start) * t;
                     })
                     .setOnComplete([self] {
                         // Sets the end value directly and updates the claim button, which the
                         // animation itself never touches.
                         if (UIBlockSyncTab* tab = self.get()) tab->UpdateFillBar();
                     })
                     .id();
}

void UIBlockSyncTab::UpdateChestProgressText() {
    if (barText) SetText(barText, std::to_string(static_cast<int64_t>(PSC::pickSyncBlocks)) + " / " + std::to_string(BlocksForChest()));
}

void UIBlockSyncTab::UpdateFillBar() {
    const int32_t needed = BlocksForChest();
    if (Image* fill = fillBar.get()) fill->fillAmount = static_cast<float>(PSC::pickSyncBlocks / needed);
    GameObject* claim = claimChestRoot.get();
    const bool full = PSC::pickSyncBlocks >= needed;
    // Goes on only when the claim button has to change, so the tutorial below hears of a filled
    // chest once, at the moment the button appears, and not on each refresh.
    if (!claim || claim->activeSelf() == full) return;
    claim->SetActive(full);
    if (full)
        if (FTETutorial_6* tut = PickStoreTutorial()) tut->PickSinkButtonPressed(true, true);
}

void UIBlockSyncTab::OnClaimChest() {
    const int32_t needed = BlocksForChest();
    // Tested again because the button may still be on screen after the number has dropped.
    if (PSC::pickSyncBlocks < needed) return;
    ChestController::OpenOrQueueChest(ChestSize::picksink, {}, [needed] {
        // The blocks are taken when the chest controller runs this callback, not at the tap, since
        // the chest may have to wait in a queue. The captured amount is the one that was tested,
        // and a surplus stays: 130 with 120 needed leaves 10 for the next chest.
        PSC::pickSyncBlocks -= needed;
        return true;
    });
    // If the callback has already run, this lowers the bar and hides the claim button straight
    // away.
    UpdateFillBar();
}

// Nothing is redrawn here; the view changes when OnPickStoreReset reaches this tab.
void UIBlockSyncTab::OnResetRunicButton() { PSC::ResetWithRunic(); }

void UIBlockSyncTab::OnResetPicksButton() {
    // When the reset is refused only the sound plays, and the view and the pick counter stay as
    // they are.
    if (!PSC::ResetWithPicks()) {
        AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
        return;
    }
    UIPickCount::PPSRedPulse = true;
    DelayedCall::After(this, kRedPulseSeconds, &UIBlockSyncTab::ClearRedPulse);
    UpdateView();
}

// ---- tutorial bar ----

void UIBlockSyncTab::SetFTEFill(double percent, double pickCount) {
    Image* fill = FTEBarFill.get();
    // Without the text or the fill image the call has no effect.
    if (!FTEText || !fill) return;
    SetText(FTEText, UIPickCount::CreatePicksString(pickCount));
    Tween::Cancel(m_pickFillTween);
    // Despite its name percent is a fraction: 0.4 fills 40 per cent of the bar, and 1.4 is cut to
    // 1. pickCount is only printed and has no part in the fill.
    const float start = fill->fillAmount, target = static_cast<float>(std::clamp(percent, 0.0, 1.0));
    // The tween writes to this one image, so a handle to it is enough and the tab needn't be
    // reached.
    Handle<Image> bar(fill);
    m_pickFillTween = Tween::Value(gameObject(), start, target, kFTEFillSeconds)
                          .setOnUpdate([bar](float v) {
                              if (Image* f = bar.get()) f->fillAmount = v;
                          })
                          .id();
}

void UIBlockSyncTab::PlayFTEDoneAnimation() {
    // Takes the bar away at once and gives the arrow its place back. It does nothing when one of
    // the three objects is missing, which also makes a call without a tutorial bar harmless.
    if (!FTEText || !FTEBar || !FTEbg) return;
    SetText(FTEText, "");
    SetShown(FTEbg, false);
    SetShown(FTEBar, false);
    SetShown(Arrow, true);
}

// ---- the block buttons ----

void UIBlockSyncButton::OnClick() {
    UIBlockSyncTab* parent = m_parent.get();
    // A button that no tab has claimed through SetParent ignores taps.
    if (!parent) return;
    parent->SelectButton(this);
    if (FTETutorial_6* tut = PickStoreTutorial()) tut->OnSelectBlock();
}

int32_t UIBlockSyncButton::PurchaseBlock() {
    // Read before buying, because the purchase spends picks and stock and the same question may
    // then have another answer. This number is returned and also sets how many icons fly.
    const auto n = static_cast<int32_t>(PSC::BuyableBlocks());
    // Nothing to buy ends quietly; the sound for a lack of funds is kept for a purchase that was
    // tried and refused.
    if (n <= 0) return 0;
    if (!PSC::BuyBlock(m_blockIndex)) {
        AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
        return 0;
    }
    AudioManager::Play(ResourceManager::AudioLabel::PickSinkBuy);
    if (auto* pop = ComponentCast<InventoryPop>(ResourceManager::inventoryPop.get())) {
        // The flight starts at the icon, or at the whole button when there is no icon.
        RectTransform* r = RectOf(blockIcon ? blockIcon->gameObject() : gameObject());
        const Vector2 at = r->WorldPivot();
        const Rect size = r->rect();
        // A few icons stand for the amount: 1 to 4 blocks send one, 5 to 19 two and 20 or more
        // three. Each starts 0.1 seconds after the one before.
        const int copies = n >= 20 ? 3 : n >= 5 ? 2 : 1;
        for (int k = 0; k < copies; ++k)
            pop->TweenIntoPopCanvas(GetSprite(), {at.x, at.y, size.width, size.height}, 0.8f, 0.1f * k, Ease::InSine, true,
                                    InventoryPop::BUTTONINDEX_INVENTORY);
    }
    return n;
}

// Changes only the block. The icon follows with UpdateView, which has to be called afterwards.
void UIBlockSyncButton::SetBlockIndex(BlockIndex block) { m_blockIndex = block; }

void UIBlockSyncButton::UpdateView() {
    if (Image* icon = blockIcon.get()) icon->sprite = GetSprite();
}

void UIBlockSyncButton::SetParent(UIBlockSyncTab* parent) { m_parent = parent; }

void UIBlockSyncButton::SetBlockSelected(bool selected) {
    // Fades the highlight through its alpha and leaves the colour alone, so the layer object stays
    // active all the time.
    if (Image* layer = selectionLayer.get()) layer->color.a = selected ? 1.0f : 0.0f;
}

std::string UIBlockSyncButton::GetSprite() const {
    const auto& data = BlockLevelManager::BlockDataDict();
    auto it = data.find(m_blockIndex);
    // A block without data yields an empty sprite name instead of failing.
    return it != data.end() && it->second ? it->second->Icon : std::string();
}

// ---- pooled buttons ----

UIBlockSyncButton* UIBlockSyncTab::SpawnChild() {
    UIGridLayout* grid = gridLayout.get();
    if (!blockButtonTemplate || !grid) return nullptr;
    // The pool group is looked up by name and created on first use, so both orientations draw
    // their buttons from the same one.
    M8::PoolController* pool = M8::PoolController::GetPool(kPoolGroup);
    if (!pool) pool = M8::PoolController::CreatePool(kPoolGroup);
    if (!pool) return nullptr;
    // Registers the template only if the pool doesn't know its name yet. That name is the key for
    // spawning too, so it must match the name given in BuildCopy.
    if (pool->CapacityCount(blockButtonTemplate->name) == 0) pool->AddType(blockButtonTemplate, 10, 20);
    Transform* t = pool->Spawn(blockButtonTemplate->name, blockButtonTemplate->name, grid->transform());
    auto* button = t ? t->gameObject()->GetComponent<UIBlockSyncButton>() : nullptr;
    if (!button) return nullptr;
    // Recorded in m_children as well as in the grid below. ReleaseChild undoes both, and the two
    // lists have to stay in step.
    m_children.emplace_back(button);
    grid->AddObject(RectOf(t->gameObject()), false);
    return button;
}

void UIBlockSyncTab::ReleaseChild(UIBlockSyncButton* button) {
    // Dead handles are erased together with the given button. UpdateView and ReleaseChildren loop
    // until the list is short enough, and passing the null of a dead last entry still shortens it,
    // so those loops end.
    std::erase_if(m_children, [button](const Handle<UIBlockSyncButton>& b) { return !b || b.get() == button; });
    if (!button) return;
    // The button leaves the grid before it goes back to the pool, so that the grid holds no button
    // the pool may hand out again.
    if (UIGridLayout* grid = gridLayout.get()) grid->RemoveChild(RectOf(button->gameObject()), false);
    if (M8::PoolController* pool = M8::PoolController::GetPool(kPoolGroup)) pool->Release(button->transform());
}

void UIBlockSyncTab::ReleaseChildren() {
    while (!m_children.empty()) ReleaseChild(m_children.back().get());
}

// ---- template ----

namespace {

constexpr float kPanelWidth = 330, kHandleHeight = 40, kCell = 52;
// Heights of the parts above and below the grid. BuildCopy gives their sum to the tab as its fixed
// height, so a control that needs more room must raise them here.
constexpr float kTopPart = 44, kBottomPart = 128;
constexpr float kTopOffset = 262;  // under the counters and the boss quest
constexpr int kRows = 3, kPerRow = 5;
constexpr Color kBack{0.08f, 0.08f, 0.12f, 0.97f};
constexpr Color kTrack{0.22f, 0.22f, 0.25f, 1};
constexpr Color kHandle{0.3f, 0.55f, 0.75f, 0.95f};

// Anchored at the parent's top-left (or bottom-left) corner, `y` down from it (or up from it).
RectTransform* Corner(GameObject* go, bool top, float x, float y, float w, float h) {
    RectTransform* rt = RectOf(go);
    // Anchor and pivot are the same corner, so y is a distance inward from that edge: 6 from the
    // top becomes -6, 6 from the bottom stays 6.
    const Vector2 at{0, top ? 1.0f : 0.0f};
    rt->SetAnchors(at, at);
    rt->pivot = at;
    rt->anchoredPosition = {x, top ? -y : y};
    rt->sizeDelta = {w, h};
    return rt;
}

GameObject* Area(Transform* parent, const char* name, bool top, float x, float y, float w, float h) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0, false);
    Corner(go, top, x, y, w, h);
    return go;
}

Text* Caption(Transform* parent, const char* name, const char* term, float x, float y, float w, float h, int size,
              TextAlign align = TextAlign::MiddleLeft) {
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(parent, name, term, size));
    Corner(label, true, x, y, w, h);
    Text* text = label->GetComponent<Text>();
    text->alignment = align;
    // Captions lie over buttons and bars; taking no input, they let a tap through to what is
    // below.
    text->raycastTarget = false;
    return text;
}

GameObject* TapButton(Transform* parent, const char* name, const char* term, Color color, float x, float y, float w, float h,
                      UIBlockSyncTab* tab, void (UIBlockSyncTab::*tap)()) {
    GameObject* b = ScreenTemplates::ButtonWithLabel(parent, name, term, 0, 0, 0, 0);
    Corner(b, true, x, y, w, h);
    b->GetComponent<Image>()->color = color;
    // Binds a method of the tab itself, so the button has to belong to the same copy as the tab it
    // calls.
    b->GetComponent<Button>()->onClick.Add(Action(tab, tap));
    return b;
}

// Returns the inner image, whose fillAmount is the progress. The track is its parent, and callers
// that want to place text on the bar or hide it as a whole go through that parent.
Image* Fill(Transform* parent, const char* name, float x, float y, float w, float h, Color color) {
    GameObject* track = Area(parent, name, true, x, y, w, h);
    track->AddComponent<Image>()->color = kTrack;
    GameObject* fill = ScreenTemplates::Panel(track->transform(), "Fill", 0, 0, 0, 0);
    RectOf(fill)->StretchToParent();
    auto* image = fill->GetComponent<Image>();
    image->color = color;
    image->type = Image::Type::Filled;
    image->fillAmount = 0;
    image->raycastTarget = false;
    return image;
}

GameObject* BuildButton(Transform* parent) {
    // Four units smaller than the cell, which together with the row's spacing of 4 keeps the
    // buttons 52 apart: five of them take 256 of the row's 318.
    GameObject* go = ScreenTemplates::Panel(parent, "BlockSyncButton", 0, 0, kCell - 4, kCell - 4);
    go->GetComponent<Image>()->color = {0.2f, 0.2f, 0.26f, 1};
    auto* cell = go->AddComponent<UIBlockSyncButton>();
    GameObject* selection = ScreenTemplates::Panel(go->transform(), "Selection", 0, 0, 0, 0);
    RectOf(selection)->StretchToParent();
    cell->selectionLayer = selection->GetComponent<Image>();
    // Starts with alpha 0 and so unselected; SetBlockSelected changes just that alpha.
    cell->selectionLayer->color = {0.95f, 0.8f, 0.2f, 0};
    cell->selectionLayer->raycastTarget = false;
    GameObject* icon = ScreenTemplates::Panel(go->transform(), "BlockIcon", 0, 0, kCell - 14, kCell - 14);
    cell->blockIcon = icon->GetComponent<Image>();
    cell->blockIcon->raycastTarget = false;
    go->AddComponent<Button>()->onClick.Add(Action(cell, &UIBlockSyncButton::OnClick));
    return go;
}

// The grid, the selected block and the stock over the buying controls (or, while the sink is
// closed, the refill countdown and the resets) and the chest progress.
void BuildContent(UIBlockSyncTab* tab, GameObject* content) {
    Transform* c = content->transform();
    content->AddComponent<Image>()->color = kBack;

    GameObject* selectImage = Area(c, "BlockSelectImageArea", true, 8, 6, 32, 32);
    tab->selectedBlockImage = selectImage->AddComponent<Image>();
    tab->BlockSelectImageArea = selectImage;
    GameObject* selectText = Area(c, "BlockSelectTextArea", true, 46, 6, 150, 32);
    Caption(selectText->transform(), "Title", "UI_MENUS/PICKSINK_TITLE", 0, 0, 150, 32, 18);
    tab->BlockSelectTextArea = selectText;
    tab->blocksLeftText = Caption(c, "BlocksLeft", "", 196, 6, kPanelWidth - 204, 32, 16, TextAlign::MiddleRight);

    GameObject* grid = Area(c, "Grid", true, 6, kTopPart, kPanelWidth - 12, kRows * kCell);
    auto* column = grid->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    auto* layout = grid->AddComponent<UIGridLayout>();
    layout->numElementsPerLine = kPerRow;
    // All the rows are built in advance. The panel's height depends on how many of them are
    // active, not on how many exist.
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = ScreenTemplates::Panel(grid->transform(), "Row" + std::to_string(i), 0, 0, kPanelWidth - 12, kCell, false);
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 4;
        layout->layouts.emplace_back(h);
    }
    tab->gridLayout = layout;
    tab->fingerAnchorBlockRow = RectOf(grid);

    // The lower part keeps to the panel's bottom as the grid grows and shrinks.
    GameObject* bottom = Area(c, "Controls", false, 0, 0, kPanelWidth, kBottomPart);
    Transform* b = bottom->transform();
    GameObject* sizes = Area(b, "MultiplierButtonsArea", true, 8, 4, kPanelWidth - 16, 30);
    struct Size {
        const char* name;
        const char* term;
        void (UIBlockSyncTab::*tap)();
        // Pairs each button with the tab's field for its image, so that one loop can build all
        // four. The Max button has no such field, and the null is tested before it is used.
        Handle<Image> UIBlockSyncTab::*image;
    } sizeButtons[] = {
        {"Buy1x", "UI_MENUS/PICKSINK_X1", &UIBlockSyncTab::On1xButton, &UIBlockSyncTab::buyButton1x},
        {"Buy5x", "UI_MENUS/PICKSINK_X5", &UIBlockSyncTab::On10pButton, &UIBlockSyncTab::buyButton5x},
        {"Buy25x", "UI_MENUS/PICKSINK_X25", &UIBlockSyncTab::On25pButton, &UIBlockSyncTab::buyButton25x},
        {"BuyMax", "UI_MENUS/PICKSINK_MAX", &UIBlockSyncTab::OnMaxButton, nullptr},
    };
    // Four buttons with three gaps of 6: (330 - 16 - 18) / 4 = 74, so they start at 0, 80, 160 and
    // 240.
    const float sizeWidth = (kPanelWidth - 16 - 3 * 6) / 4;
    for (int i = 0; i < 4; ++i) {
        const Size& s = sizeButtons[i];
        GameObject* button = TapButton(sizes->transform(), s.name, s.term, Color::White(), i * (sizeWidth + 6), 0, sizeWidth, 30, tab, s.tap);
        button->transform()->Find("Label")->gameObject()->GetComponent<Text>()->color = {0.1f, 0.1f, 0.1f, 1};
        if (s.image) tab->*s.image = button->GetComponent<Image>();
    }
    tab->MultiplierButtonsArea = sizes;

    GameObject* purchase = Area(b, "PurchaseBlocksArea", true, 8, 40, kPanelWidth - 16, 40);
    tab->blockBuyCountText = Caption(purchase->transform(), "BlockBuyCount", "", 0, 0, 50, 40, 20, TextAlign::MiddleCenter);
    tab->pickSpendRateText = Caption(purchase->transform(), "PickSpendRate", "", 54, 0, 130, 40, 20);
    GameObject* buy = TapButton(purchase->transform(), "BuyButton", "UI_MENUS/PICKSINK_BUY", {0.25f, 0.6f, 0.3f, 1}, 190,
                                0, kPanelWidth - 16 - 190, 40, tab, &UIBlockSyncTab::OnBuyButton);
    tab->fingerAnchorBuyButton = RectOf(buy);
    tab->PurchaseBlocksArea = purchase;

    // Takes the same place as the multiplier row, as the resets below take that of the purchase
    // row. Only one pair may be active at a time; ShowLayout sees to that, and the closed pair
    // starts hidden.
    GameObject* timer = Area(b, "BlockRefillTimerArea", true, 8, 4, kPanelWidth - 16, 30);
    tab->blockRefillTimerText = Caption(timer->transform(), "RefillTimer", "", 0, 0, kPanelWidth - 16, 30, 18, TextAlign::MiddleCenter);
    tab->BlockRefillTimerArea = timer;
    GameObject* resets = Area(b, "ResetButtonsArea", true, 8, 40, kPanelWidth - 16, 40);
    const float half = (kPanelWidth - 16 - 8) / 2;
    GameObject* picks = TapButton(resets->transform(), "ResetPicks", "", {0.2f, 0.45f, 0.3f, 1}, 0, 0, half, 40, tab,
                                  &UIBlockSyncTab::OnResetPicksButton);
    // Built with an empty label, which UpdatePickSpendText fills with the current price; the runic
    // button next to it works the same way.
    tab->ResetPickCountText = picks->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    GameObject* runic = TapButton(resets->transform(), "ResetRunic", "", {0.35f, 0.2f, 0.6f, 1}, half + 8, 0, half, 40, tab,
                                  &UIBlockSyncTab::OnResetRunicButton);
    tab->ResetRunicCountText = runic->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    tab->ResetButtonsArea = resets;
    for (GameObject* go : {timer, resets}) go->SetActive(false);

    tab->fillBar = Fill(b, "ChestProgress", 8, 90, kPanelWidth - 110, 28, {0.85f, 0.6f, 0.2f, 1});
    // Attached to the track, the fill's parent, so the numbers belong to the whole bar and don't
    // depend on how far it is filled.
    tab->barText = Caption(tab->fillBar->transform()->parent(), "ChestProgressText", "", 0, 0, kPanelWidth - 110, 28, 16,
                           TextAlign::MiddleCenter);
    // The progress text and the stock text each get their own pop animation: OnBlockBuy plays this
    // one, OnBuyButton the one on the stock.
    auto* pop = tab->barText->gameObject()->AddComponent<UIPopColorAnimation>();
    pop->WithColor = true;
    pop->PopColor = kWarning;
    pop->PopText = tab->barText;
    tab->latestBiomeAnimation = pop;
    auto* stockPop = tab->blocksLeftText->gameObject()->AddComponent<UIPopColorAnimation>();
    stockPop->WithColor = true;
    stockPop->PopColor = kWarning;
    stockPop->PopText = tab->blocksLeftText;
    tab->blocksLeftErrorAni = stockPop;
    GameObject* claim = TapButton(b, "ClaimChest", "UI_MENUS/PICKSINK_CLAIM", {0.8f, 0.5f, 0.15f, 1}, kPanelWidth - 96, 90, 88, 28,
                                  tab, &UIBlockSyncTab::OnClaimChest);
    claim->SetActive(false);
    tab->claimChestRoot = claim;
    tab->fingerAnchorButton = RectOf(claim);
}

// One tab: the handle at the left under the counters and the boss quest, with the panel above it
// that the handle pulls down.
GameObject* BuildCopy(Transform* parent, bool landscape) {
    GameObject* side = ScreenTemplates::Panel(parent, landscape ? "Landscape" : "Portrait", 0, 0, 0, 0, false);
    RectOf(side)->StretchToParent();
    GameObject* go = Area(side->transform(), landscape ? "BlockSyncLandscape" : "BlockSyncPortrait", true, 0, 0, kPanelWidth,
                          kHandleHeight);
    RectTransform* place = RectOf(go);
    // Replaces the position Area has just set; the anchor stays the top-left corner.
    place->anchoredPosition = {10, -kTopOffset};
    auto* tab = go->AddComponent<UIBlockSyncTab>();
    tab->bLandscape = landscape;
    // These two must match the grid and the parts built in BuildContent, because
    // SlideOpenAfterLayout works out the panel's height from them alone.
    tab->cellHeight = kCell;
    tab->contentFixedHeight = kTopPart + kBottomPart;
    tab->sinkCanvasGroup = go->AddComponent<CanvasGroup>();
    auto t = std::make_shared<Template>();
    t->name = "BlockSyncButton";
    t->build = BuildButton;
    tab->blockButtonTemplate = t;

    GameObject* root = Area(go->transform(), "TabRoot", true, 0, 0, kPanelWidth, kHandleHeight);
    tab->tabRootTransform = RectOf(root);
    GameObject* content = Area(root->transform(), "Content", true, 0, 0, kPanelWidth, kTopPart + kBottomPart + kCell);
    RectTransform* cr = RectOf(content);
    cr->pivot = {0, 0};  // sits on the handle; grows upward
    cr->anchoredPosition = {0, 0};
    BuildContent(tab, content);
    // The tab starts closed, in keeping with the arrow that Start turns to 180 degrees.
    content->SetActive(false);
    tab->content = content;

    GameObject* handle = TapButton(root->transform(), "Handle", "UI_MENUS/PICKSINK_TAB", kHandle, 0, 0, 140, kHandleHeight, tab,
                                   &UIBlockSyncTab::OnMoveButton);
    tab->fingerAnchor = RectOf(handle);
    // The handle keeps clear of the other strips; the panel it pulls down covers them.
    UIHUDStrips::Join({.moved = place, .footprint = RectOf(handle), .rank = 40});
    RectTransform* label = RectOf(handle->transform()->Find("Label")->gameObject());
    // Keeps the label off the last 26 of the handle's 140 units, where the arrow sits.
    label->set_offsetMax({-26, 0});
    GameObject* arrow = ScreenTemplates::Label(handle->transform(), "Arrow", "", 20);
    Corner(arrow, true, 114, 0, 26, kHandleHeight);
    arrow->GetComponent<Text>()->text = "\u25B2";
    arrow->GetComponent<Text>()->raycastTarget = false;
    // RotateZ turns around the pivot, so it is moved to the middle to make the arrow turn on the
    // spot. The position must then name the centre: 114 + 26 / 2 = 127 across and half the
    // handle's height down.
    RectOf(arrow)->pivot = {0.5f, 0.5f};
    RectOf(arrow)->anchoredPosition = {127, -kHandleHeight / 2};
    tab->Arrow = arrow;

    // The pick-store tutorial's bar beside the handle: the picks still to collect.
    GameObject* bg = Area(root->transform(), "FTEbg", true, 146, 0, kPanelWidth - 146, kHandleHeight);
    bg->AddComponent<Image>()->color = kBack;
    tab->FTEbg = bg;
    tab->FTEBarFill = Fill(root->transform(), "FTEBar", 152, 8, kPanelWidth - 158, 24, {0.35f, 0.7f, 0.95f, 1});
    // The tab's FTEBar is the track, so hiding it takes the fill and the text along.
    GameObject* bar = tab->FTEBarFill->transform()->parent()->gameObject();
    tab->FTEBar = bar;
    tab->FTEText = Caption(bar->transform(), "FTEText", "", 0, 0, kPanelWidth - 158, 24, 14, TextAlign::MiddleCenter);
    return side;
}

// The HUD strip with the two tabs, each shown in its own orientation.
class BlockSyncStrip : public UIScreenManager::UIScreen {
public:
    Handle<GameObject> portraitSide, landscapeSide;

    void Start() override {
        Listen(true);
        // Sets the right side at once, without waiting for the first rescale.
        OrientationChanged();
    }
    void OnDestroy() override {
        UIScreen::OnDestroy();
        Listen(false);
    }

private:
    void Listen(bool add) {
        const Action rescaled(this, &BlockSyncStrip::OrientationChanged);
        GUIextensions::ScreenRescaled.Remove(rescaled);
        if (add) GUIextensions::ScreenRescaled.Add(rescaled);
    }
    void OrientationChanged() {
        // Exactly one side is shown for either orientation; both tabs exist throughout and are
        // only switched.
        SetShown(portraitSide, !GUIextensions::IsLandscape);
        SetShown(landscapeSide, GUIextensions::IsLandscape);
    }
};

GameObject* BuildStrip(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::UIBlockSyncPanel, false);
    root->SetActive(false);  // wakes once wired
    auto* strip = root->AddComponent<BlockSyncStrip>();
    strip->isHud = true;
    GameObject* panels = ScreenTemplates::Panel(root->transform(), "Panels", 0, 0, 0, 0, false);
    RectOf(panels)->StretchToParent();
    panels->AddComponent<Canvas>();
    strip->portraitSide = BuildCopy(panels->transform(), false);
    strip->landscapeSide = BuildCopy(panels->transform(), true);
    // The tabs need their fields by now: Start turns the arrow and CheckFTE gives up without the
    // canvas group, the bar and its background.
    root->SetActive(true);
    return root;
}

} // namespace

void UIBlockSyncTab::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::UIBlockSyncPanel), BuildStrip);
}
