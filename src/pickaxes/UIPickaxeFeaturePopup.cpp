/*
 * Runs the offer's popup from opening to purchase. ShowOffer asks the screen manager for the
 * screen by name, and the template registered at the end builds it and fills the handles. Awake
 * hides it, then Start fills the view, settles the price and fades it in. SetupPrice leaves its
 * choice in isRunicCost and isMediumSize, and PurchaseClick later reads those two flags, so the
 * price shown and the product bought agree. Closing goes through DismissClick, which is immediate,
 * or through the fade after a purchase tap.
 */
#include "pickaxes/UIPickaxeFeaturePopup.h"

#include <algorithm>
#include <limits>

#include "backend/SegmentController.h"
#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "items/UIRunicCount.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "pickaxes/PickaxeTemplates.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "state/GameBalance.h"
#include "store/IAPController.h"
#include "ui/FlybyPopup.h"
#include "ui/GUIUtil.h"
#include "ui/PopupLook.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {
// Used both for the tween and for the wait beside it, so a routine goes on just as its fade ends.
constexpr float kFadeSeconds = 0.5f;
constexpr float kFlybySeconds = 1.0f;

// Only a definite True counts; any other status is treated as not in the segment.
bool InSegment(SegmentEnum s) { return SegmentController::IsPlayerInSegment(s) == SegmentStatus::True; }

// The countdown texts take whole seconds as 32-bit numbers; a far end time shows the largest.
int32_t SecondsLeft() {
    return static_cast<int32_t>(std::clamp<int64_t>(PickaxeFeatureController::FeatureSecondsRemaining, 0,
                                                     std::numeric_limits<int32_t>::max()));
}

// Read from the balance on every call, for the label, the affordability test and the spending
// alike.
int32_t RunicCost() { return GameBalance::gameBalance->PickaxeFeatureRunicCost; }
} // namespace

void UIPickaxeFeaturePopup::ShowOffer() {
    if (!PickaxeFeatureController::FeatureActive()) return;
    if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->Show(PrefabScreenName);
}

// Start shows the popup only after the checks and the setup, so until then it must be neither seen
// nor tapped.
void UIPickaxeFeaturePopup::Awake() {
    if (CanvasGroup* g = RootCG.get()) {
        g->alpha = 0;
        g->interactable = false;
    }
}

void UIPickaxeFeaturePopup::Start() {
    // The offer can end between ShowOffer's check and this one; leaving here also skips the setup,
    // which needs a featured pickaxe.
    if (!PickaxeFeatureController::FeatureActive()) {
        RemoveSelf();
        return;
    }
    SetupView();
    SetupPrice();
    StartCoroutine(FadeIn());
}

void UIPickaxeFeaturePopup::SetupView() {
    const Pickaxe featured = PickaxeFeatureController::FeaturedPickaxe;
    const bool owned = PickaxeController::IsUnlocked(featured);
    if (GameObject* g = ChestOnlyRoot.get()) g->SetActive(owned);
    if (GameObject* g = ChestWithPickRoot.get()) g->SetActive(!owned);
    // With the pickaxe owned, the general text is used, which is given no name, and the hidden
    // pickaxe picture needs no sprite.
    if (owned) {
        if (Localize* l = InfoTextLoc.get()) l->SetTerm(LOC_ANY);
        return;
    }
    // The name goes in before the term is set, so the text is resolved with its parameter already
    // in place.
    if (LocalizationParamsManager* p = InfoTextLocParams.get())
        p->SetParameterValue(Localizer::NUM_KEY, PickaxeController::GetName(featured), false);
    if (Localize* l = InfoTextLoc.get()) l->SetTerm(LOC_PICK);
    if (Image* i = PickImage.get()) i->sprite = PickaxeController::PicturePath(featured, std::nullopt, true);
}

void UIPickaxeFeaturePopup::SetupPrice() {
    // Players who never spend see the small money product, lapsed spenders the medium one; the
    // rest, and everyone before the segments arrive, pay in runic.
    isRunicCost = true;
    // Both flags start from the runic default, so a segment found by an earlier call can't linger.
    isMediumSize = false;
    if (SegmentController::SegmentsInitalized()) {
        // The tests run in order and the first hit decides. A lapsed spender fails this one,
        // passes the next and ends with isRunicCost false and isMediumSize true, hence the medium
        // product and its store price.
        if (InSegment(SegmentEnum::NonSpender)) {
            isRunicCost = false;
        } else if (InSegment(SegmentEnum::SpenderWithNoRecentSpend)) {
            isRunicCost = false;
            isMediumSize = true;
        }
    }
    if (isRunicCost) {
        if (Text* t = RunicCostText.get()) t->text = std::to_string(RunicCost());
    } else if (Text* t = PurchaseCostText.get()) {
        t->text = IAPController::IAPcostStrings().at(isMediumSize ? IAP::PickFeatureMedium : IAP::PickFeatureSmall);
    }
    // The two cost displays share one button, so exactly one of them may be visible.
    if (GameObject* g = RunicCostRoot.get()) g->SetActive(isRunicCost);
    if (GameObject* g = PurchaseCostRoot.get()) g->SetActive(!isRunicCost);
}

// Buttons stay dead until the fade is over. The handle is fetched again after the wait, because
// the popup may have been removed meanwhile.
Routine UIPickaxeFeaturePopup::FadeIn() {
    if (CanvasGroup* g = RootCG.get()) Tween::Alpha(g->gameObject(), 1.0f, kFadeSeconds);
    co_await WaitForSeconds{kFadeSeconds};
    if (CanvasGroup* g = RootCG.get()) g->interactable = true;
}

// When the time runs out the text goes blank, but the popup stays open until it is dismissed or
// used.
void UIPickaxeFeaturePopup::Update() {
    if (Text* t = ExpireTimer.get()) {
        const int32_t left = SecondsLeft();
        t->text = left > 0 ? GUIUtil::SecondsToMinutesPrettyString(left) : std::string();
    }
}

void UIPickaxeFeaturePopup::DismissClick() {
    // Blocked first, so a second tap can't reach the buttons while the removal is under way.
    if (CanvasGroup* g = RootCG.get()) g->interactable = false;
    RemoveSelf();
}

void UIPickaxeFeaturePopup::OnBack() { DismissClick(); }

void UIPickaxeFeaturePopup::PurchaseClick() {
    // isMediumSize is set only together with a money price, so a runic buyer always redeems the
    // small product.
    const IAP product = isMediumSize ? IAP::PickFeatureMedium : IAP::PickFeatureSmall;
    if (isRunicCost) {
        // Too little runic spends nothing: the player gets a short message, if the popup
        // controller is found, and the runic store opens.
        if (RunicDust::GetCount() < RunicCost()) {
            if (PopupViewController* legacy = PopupViewController::Find())
                legacy->ShowPopup(std::make_shared<FlybyPopup>("Oh noes!", "Need more Runic!", kFlybySeconds), false);
            UIRunicCount::StaticShowRunicStore();
        } else if (RunicDust::Spend(RunicCost(),
                                    "pickaxe_feature_" + std::string(EnumName(PickaxeFeatureController::FeaturedPickaxe)))) {
            // Reached only when Spend reports success, so the product is never handed out unpaid.
            IAPController::RedeemIAP(product);
        }
    } else if (platform::Service<platform::Reachability>::Get().IsReachable()) {
        // Starts the store purchase without waiting for its result; the popup closes regardless.
        IAPController::Purchase(product);
    } else {
        UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/ERROR_NET_BODY", true);
    }
    // All branches end here, including the ones where nothing was bought, so another try means
    // opening the offer again.
    StartCoroutine(FadeOutAndRemove());
}

// Input is cut before the fade starts, so a quick second tap can't buy twice during the half
// second the popup is still visible.
Routine UIPickaxeFeaturePopup::FadeOutAndRemove() {
    if (CanvasGroup* g = RootCG.get()) {
        g->interactable = false;
        Tween::Alpha(g->gameObject(), 0.0f, kFadeSeconds);
    }
    co_await WaitForSeconds{kFadeSeconds};
    RemoveSelf();
}

// ---- template ----

void UIPickaxeFeaturePopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(PrefabScreenName), [](Transform* parent) {
        PickaxeTemplates::Popup p = PickaxeTemplates::BuildPopup(parent, PrefabScreenName, 460, 560);
        // A little low, clear of the HUD's strips under the counters.
        RectOf(p.panel)->anchoredPosition = {0, -60};
        auto* popup = p.root->AddComponent<UIPickaxeFeaturePopup>();
        popup->isModal = true;
        popup->useLandscapeModalRoot = true;
        // Sits on the root, so one alpha and one interactable flag cover the whole popup.
        popup->RootCG = p.root->AddComponent<CanvasGroup>();

        GameObject* title = ScreenTemplates::Label(p.panel->transform(), "Title", "CHEST_OPEN/CHEST_PICKAXECHEST", 30);
        ScreenTemplates::Place(title, {0.5f, 0.5f}, {0, 235}, {420, 50});

        // Builds a square picture that takes no taps, centred vertically in its holder.
        auto picture = [](GameObject* holder, const std::string& name, float x, float size) {
            GameObject* go = ScreenTemplates::Panel(holder->transform(), name, x, 0, size, size);
            go->GetComponent<Image>()->raycastTarget = false;
            return go->GetComponent<Image>();
        };
        // Two holders share the same spot, one with the chest alone and one with chest and pickaxe
        // at 95 to either side; SetupView shows one of them.
        GameObject* chestOnly = ScreenTemplates::Panel(p.panel->transform(), "ChestOnly", 0, 110, 420, 170, false);
        Image* lone = picture(chestOnly, "Chest", 0, 160);
        GameObject* withPick = ScreenTemplates::Panel(p.panel->transform(), "ChestWithPick", 0, 110, 420, 170, false);
        Image* chest = picture(withPick, "Chest", -95, 150);
        GameObject* plus = ScreenTemplates::Label(withPick->transform(), "Plus", "", 40);
        // Written straight into the text because the label was given an empty term; a plus sign
        // needs no translation.
        plus->GetComponent<Text>()->text = "+";
        ScreenTemplates::Place(plus, {0.5f, 0.5f}, {0, 0}, {40, 60});
        popup->PickImage = picture(withPick, "Pickaxe", 95, 150);
        // The chest is the same for every offer, so its picture is set once here, while the
        // pickaxe's waits for SetupView.
        PickaxeTemplates::ShowChest(lone, ChestSize::pickaxechest);
        PickaxeTemplates::ShowChest(chest, ChestSize::pickaxechest);
        popup->ChestOnlyRoot = chestOnly;
        popup->ChestWithPickRoot = withPick;

        // The empty term is a placeholder until SetupView picks the text for an owned or a locked
        // pickaxe.
        GameObject* info = ScreenTemplates::Label(p.panel->transform(), "Info", "", 20);
        ScreenTemplates::Place(info, {0.5f, 0.5f}, {0, -25}, {420, 80});
        popup->InfoTextLoc = info->GetComponent<Localize>();
        popup->InfoTextLocParams = info->AddComponent<LocalizationParamsManager>();
        popup->ExpireTimer = PickaxeTemplates::TextAt(p.panel, "ExpireTimer", 24, -95, 420, 36);

        // A single button serves both currencies; PurchaseClick tells them apart by the flags, not
        // by which display was tapped.
        GameObject* buy = ScreenTemplates::Panel(p.panel->transform(), "PurchaseButton", 0, -165, 240, 70);
        buy->GetComponent<Image>()->color = PopupLook::kOk;
        buy->AddComponent<Button>()->onClick.Add(Action(popup, &UIPickaxeFeaturePopup::PurchaseClick));
        GameObject* runic = ScreenTemplates::Panel(buy->transform(), "RunicCost", 0, 0, 240, 70, false);
        GameObject* runicIcon = ScreenTemplates::Panel(runic->transform(), "RunicIcon", -60, 0, 44, 44);
        runicIcon->GetComponent<Image>()->sprite = "Textures/GUI/RunicIcon";
        runicIcon->GetComponent<Image>()->raycastTarget = false;
        popup->RunicCostText = PickaxeTemplates::TextAt(runic, "RunicCostText", 28, 0, 100, 44);
        ScreenTemplates::Place(popup->RunicCostText->gameObject(), {0.5f, 0.5f}, {20, 0}, {110, 44});
        GameObject* money = ScreenTemplates::Panel(buy->transform(), "PurchaseCost", 0, 0, 240, 70, false);
        popup->PurchaseCostText = PickaxeTemplates::TextAt(money, "PurchaseCostText", 28, 0, 220, 44);
        popup->RunicCostRoot = runic;
        popup->PurchaseCostRoot = money;

        GameObject* close = ScreenTemplates::ButtonWithLabel(p.panel->transform(), "DismissButton", "UI_POPUP/CANCEL", 0,
                                                             -240, 180, 52);
        close->GetComponent<Image>()->color = PopupLook::kCancel;
        close->GetComponent<Button>()->onClick.Add(Action(popup, &UIPickaxeFeaturePopup::DismissClick));
        // Switched on last, after the handles that Awake and Start read have been filled.
        p.root->SetActive(true);
        return p.root;
    });
}
