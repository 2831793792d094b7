/*
 * Walks the player from collecting Dirt to buying boots in the store. Update handles the steps
 * that start by themselves, block breaks move WaitForBreak on through RefreshProgress, and
 * ScreenClick handles the steps that wait for a tap. Between steps the state is Wait, which both
 * Update and ScreenClick ignore, so a delayed call has to set the next state. The chain is Init,
 * WaitForBreak, FingerToMenu, OpenMenu, BuyBoots, ExitMenu, with BuyBoots left out when no boots
 * button is found.
 */
#include "tutorials/FTETutorial_2.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/Localizer.h"
#include "core/SceneController.h"
#include "engine/Animation.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/UIGearStoreTab.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockLevelManager.h"
#include "services/Analytics.h"
#include "state/GameDataInventory.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "tutorials/UITutorialManager.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;
using Bits = UIHUDController::MenuButtonDisabledState;

namespace {
constexpr float kPointerShare = 0.9f;  // of the pointer's size, right and up from the target
constexpr float kFTETutorial2HandOverSeconds = 1.0f;
} // namespace

bool FTETutorial_2::CreateTutorial(bool force) { return Show(kTemplateName, force); }

// ---- frame steps ----

void FTETutorial_2::Update() {
    if (!SceneController::IsMainScene()) return;
    KeepPlacing();
    switch (state) {
    case TutState::Init:
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE2_buy)) {
            state = TutState::Wait;
            KillTutorial();
            return;
        }
        Begin();
        break;
    case TutState::FingerToMenu:
        state = TutState::Wait;
        // The hint comes up only after ten seconds of collecting, so a quick player reaches this
        // point without it.
        if (Visible(TapFingerCorner.get())) AlphaTweenCanvas(TapFingerCorner.get(), 0, 0.5f, fingerCornerTween);
        if (UIHUDController* hud = Hud()) PlacePointer(ActionFingerLoc.get(), hud->storeLoc.get(), {kPointerShare, kPointerShare});
        if (MainAnimator) MainAnimator->Play(kTapLoopClip);
        AlphaTweenCanvas(ActionFinger.get(), 1, 1, actionFingerTween);
        if (UIHUDController* hud = Hud()) hud->ClearButtonState(Bits::Store);
        // For this second taps find the state in Wait and do nothing, which gives the pointer time
        // to fade in.
        AdvanceAfterDelay(state, TutState::OpenMenu, 1, std::optional(TutState::Wait));
        break;
    default:
        break;
    }
}

void FTETutorial_2::Begin() {
    if (UIHUDController* hud = Hud()) hud->SetButtonStatus(Bits::Store | Bits::Player | Bits::Chest | Bits::Biome);
    // Exactly three are left to collect, however much Dirt the player holds.
    const int32_t held = GameData::GetBlockCount(BlockIndex::Dirt);
    // With the target at 10, holding 12 raises it to 15, and holding 2 adds 5 so that 7 are held.
    // Holding 7, 8 or 9 changes neither the target nor the inventory.
    if (held >= dirtTarget) dirtTarget = held + kLeftToCollect;
    else if (dirtTarget - held > kLeftToCollect) GameData::AddBlockToInventory(BlockIndex::Dirt, dirtTarget - held - kLeftToCollect, false, 0);
    BlockLevelManager::AddBlocksToStack(BlockIndex::Dirt, kDirtOnStack);
    // The label takes the target only now, since the lines above may have raised it.
    if (LocalizationParamsManager* params = collectParam.get())
        params->SetParameterValue(Localizer::NUM_KEY, std::to_string(dirtTarget));
    WatchBlockBreaks(true);
    state = TutState::WaitForBreak;
    // currentDirt starts at -1, so this first call finds a change and draws the starting count
    // before any block breaks.
    RefreshProgress();
    AlphaTweenCanvas(BlockProgressArea.get(), 1, 1);
    AfterDelayIn(state, std::optional(TutState::WaitForBreak), kHesitationSeconds,
                 [this] { AlphaTweenCanvas(TapFingerCorner.get(), 1, 1, fingerCornerTween); });
}

// The kind of block is ignored: the count is read afresh from the inventory, and a break that
// brought no Dirt changes nothing.
void FTETutorial_2::BlockBreakEvent(BlockIndex) {
    if (state == TutState::WaitForBreak) RefreshProgress();
}

void FTETutorial_2::RefreshProgress() {
    const int32_t dirt = GameData::GetBlockCount(BlockIndex::Dirt);
    if (dirt != currentDirt) {
        currentDirt = dirt;
        if (BlockProgressCount) BlockProgressCount->text = std::to_string(dirt);
        if (Animation* pop = MainAnimator.get()) {
            // Stopping a pop still in play lets it start over when blocks break in quick
            // succession. The clip is named because the same Animation also holds the pointer's
            // tap loop.
            if (pop->IsPlaying(kBlockPopClip)) pop->Stop(kBlockPopClip);
            pop->Play(kBlockPopClip);
        }
        // An unfinished fill tween would go on writing fillAmount against the new one.
        CancelTween(dirtFillTween);
        if (Image* fill = BlockProgressFillImg.get()) {
            // The casts keep the fraction: 7 of 10 gives 0.7, where integer division would give 0.
            // The clamp holds the bar at full if the count passes the target.
            const float to = std::clamp(static_cast<float>(dirt) / static_cast<float>(dirtTarget), 0.0f, 1.0f);
            Handle<Image> held = fill;
            dirtFillTween = Tween::Value(gameObject(), fill->fillAmount, to, 0.3f)
                                .setOnUpdate([held](float v) {
                                    if (held) held->fillAmount = v;
                                })
                                .id();
        }
    }
    if (dirt < dirtTarget) return;
    // Leaving WaitForBreak here makes BlockBreakEvent ignore later breaks, so the step is finished
    // and logged once.
    state = TutState::FingerToMenu;
    Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_DirtCollected, {});
    if (CanvasGroup* area = BlockProgressArea.get()) {
        Handle<CanvasGroup> held = area;
        Tween::Alpha(area->gameObject(), 0, 1).setOnComplete([held] {
            if (held) held->alpha = 0;
        });
    }
}

// ---- taps ----

void FTETutorial_2::ScreenClick() {
    switch (state) {
    case TutState::Init:
    case TutState::WaitForBreak:
        // The tap area lies over the field, so taps have to be passed on as hits while the player
        // is still digging.
        TapHit();
        break;
    case TutState::OpenMenu:
        state = TutState::Wait;
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        ShowScreenOnTab(ScreenNames::StoreScreen, 0);
        // The boots button is looked up a moment after the store is shown rather than in the same
        // call; until then the state is Wait.
        ActionAfterDelay([this] { PointAtBoots(); }, 0.1f);
        break;
    case TutState::BuyBoots:
        state = TutState::Wait;
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        // The gear store decides the purchase, as if the player had pressed the button.
        if (Button* buy = bootsBuy.get()) buy->onClick.Invoke();
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_BuyBoots, {});
        // The next step comes whatever the store decided, so a refused purchase does not hold the
        // player here.
        AdvanceAfterDelay(state, TutState::ExitMenu, 1, std::optional<TutState>());
        break;
    case TutState::ExitMenu:
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
        state = TutState::Wait;
        CompleteTutorial();
        break;
    default:
        break;
    }
}

void FTETutorial_2::PointAtBoots() {
    UIGearStoreTab* gear = TabComponent<UIGearStoreTab>(ScreenNames::StoreScreen, 0);
    bootsBuy = gear ? gear->FetchBootsBuyButton() : nullptr;
    // Without a button to show, the purchase is skipped: the pointer stays hidden and the next tap
    // closes the store.
    if (!bootsBuy) {
        state = TutState::ExitMenu;
        return;
    }
    PlacePointer(ActionFingerLoc.get(), RectOf(bootsBuy->gameObject()), {kPointerShare, kPointerShare});
    AlphaTweenCanvas(ActionFinger.get(), 1, 0.25f, actionFingerTween);
    state = TutState::BuyBoots;
}

// ---- completion ----

void FTETutorial_2::CompleteTutorial() {
    TutorialController::MarkTutorialComplete(TutorialType::FTE2_buy);
    HandOver(TutorialType::FTE11_fire, kFTETutorial2HandOverSeconds);
    KillTutorial();
}

// ---- the template ----

GameObject* FTETutorial_2::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_2>();
    tut->ParentRect = RectOf(root);

    // The bar of the Dirt collected, in the band under the block.
    GameObject* area = ScreenTemplates::Panel(root->transform(), "BlockProgressArea", 0, -265, 440, 110);
    area->GetComponent<Image>()->color = {0.08f, 0.08f, 0.1f, 0.8f};
    area->GetComponent<Image>()->raycastTarget = false;
    // Under the block, where its label stands: it makes way for the label as a caption does.
    OverTheField(area);
    tut->BlockProgressArea = Hidden(area);
    GameObject* collect = ScreenTemplates::Label(area->transform(), "CollectText", "TUTORIAL/FTE2_COLLECT", 26);
    ScreenTemplates::Place(collect, {0.5f, 1}, {0, -24}, {420, 36});
    tut->collectParam = collect->AddComponent<LocalizationParamsManager>();
    GameObject* track = ScreenTemplates::Panel(area->transform(), "Track", -30, -20, 320, 30);
    track->GetComponent<Image>()->color = {0.25f, 0.22f, 0.2f, 1};
    GameObject* fill = ScreenTemplates::Panel(track->transform(), "Fill", 0, 0, 0, 0);
    RectOf(fill)->StretchToParent();
    auto* fillImage = fill->GetComponent<Image>();
    if (const BlockData* dirt = BlockCatalog::GetBlockData(BlockIndex::Dirt)) fillImage->sprite = dirt->Icon;
    fillImage->color = {0.62f, 0.45f, 0.3f, 1};
    fillImage->type = Image::Type::Filled;
    fillImage->fillAmount = 0;
    tut->BlockProgressFillImg = fillImage;
    GameObject* count = ScreenTemplates::Label(area->transform(), "BlockProgressCount", "", 30);
    ScreenTemplates::Place(count, {0.5f, 0.5f}, {170, -20}, {80, 40});
    tut->BlockProgressCount = count->GetComponent<engine::Text>();

    tut->TapFingerCorner = Caption(root->transform(), "TapFingerCorner", "TUTORIAL/FTE2_HINT", 26, {0, -345});
    Pointer pointer = ActionPointer(root->transform());
    tut->ActionFingerLoc = pointer.loc;
    tut->ActionFinger = pointer.group;
    tut->MainAnimator = pointer.animator;
    // The pop is made for the progress area but plays on the pointer's Animation, so MainAnimator
    // serves both clips.
    AddPopClip(*pointer.animator, kBlockPopClip, tut->BlockProgressArea);

    // The area stops above the menu bar, so the HUD buttons that are not locked can still be
    // pressed.
    TapArea(root->transform(), Action(tut, &FTETutorial_2::ScreenClick), TapReach::AboveMenuBar);
    return root;
}

void FTETutorial_2::RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
