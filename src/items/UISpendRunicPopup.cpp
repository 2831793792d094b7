/*
 * Confirms a payment in runic and handles a player who has too little. Unlike the picks and blocks
 * popups, Yes ends this one whatever the outcome: the purchase goes through, the counter refuses
 * it, or the player is sent to the runic store. CreateBuyMorePopup is a separate entry for
 * features that already know the balance is short; it offers either the store or one pack picked
 * by ChooseRunicPack.
 */
#include "items/UISpendRunicPopup.h"

#include <memory>

#include "engine/Resources.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "items/RunicDust.h"
#include "items/UIRunicCount.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "store/IAPController.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {

constexpr float kSpendRunicPopupFlybySeconds = 1.0f;

} // namespace

void UISpendRunicPopup::CreateModal(const std::string& titleTerm, const std::string& messageTerm, const std::string& item,
                                    int32_t p_cost, Callback CallbackFn, const std::string& localizedItem,
                                    bool runicCountOnYes, bool payInCallback, Callback cancelCallback) {
    auto* popup = ShowScreen<UISpendRunicPopup>(ScreenNames::SpendRunicPopup);
    // Without a popup neither callback is stored or called.
    if (!popup) return;
    popup->cost = p_cost;
    popup->m_payRunicInCallback = payInCallback;
    popup->onFinishCallback = std::move(CallbackFn);
    popup->onCancelCallback = std::move(cancelCallback);
    popup->itemName = item;
    const std::string price = std::to_string(p_cost);
    popup->SetTexts(titleTerm, messageTerm, price, localizedItem);
    if (Text* t = popup->runicCountOnYesText.get(); t && runicCountOnYes) t->text = price;
    // When the price is not wanted on the button its area is hidden, and the message alone states
    // it.
    if (GameObject* root = popup->runicCountOnYesRoot.get()) root->SetActive(runicCountOnYes);
    popup->StartIntro();
}

void UISpendRunicPopup::OnYesButton() {
    // A balance equal to the cost is enough. When it is short, neither callback runs; the player
    // gets a brief notice and the store.
    if (RunicDust::GetCount() < cost) {
        if (PopupViewController* legacy = PopupViewController::Find())
            legacy->ShowPopup(std::make_shared<FlybyPopup>("Oh noes!", "Need more Runic!", kSpendRunicPopupFlybySeconds), false);
        ShowRunicStore();
    } else if (m_payRunicInCallback || RunicDust::Spend(cost, itemName)) {
        // A price the counter refuses (a negative one) buys nothing: no callback for it.
        if (onFinishCallback) onFinishCallback();
        Hide();
    }
    // Last, because the steps above still read the cost, the item name and the callback from this
    // popup.
    RemoveSelf();
}

void UISpendRunicPopup::OnNoButton() {
    Hide();
    if (onCancelCallback) onCancelCallback();
}

// Goes back to the root screen first, so the store isn't opened on top of the screens that led
// here.
void UISpendRunicPopup::ShowRunicStore() {
    if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->BackToRoot();
    UIRunicCount::StaticShowRunicStore();
}

// Finds the smallest pack that covers the shortfall, whatever the order of the enum. Suppose packs
// give 100, 500 and 1200 and the largest 5000: for a shortfall of 300, 100 is too little, 500
// replaces 5000, and 1200 is not below 500, so 500 wins. When nothing smaller covers it,
// RunicXXLarge stays the choice, even if it falls short too.
IAP UISpendRunicPopup::ChooseRunicPack(int32_t shortfall) {
    IAP choice = IAP::RunicXXLarge;
    int32_t choiceRunic = IAPController::RunicRewardForIAP(choice, false);
    for (IAP p : engine::EnumValues<IAP>()) {
        if (IAPController::IsSubscriptonIAP(p) || !IAPController::IsWhiteListed(p)) continue;
        const int32_t runic = IAPController::RunicRewardForIAP(p, false);
        // For a positive shortfall the second test also rules out purchases that give no runic.
        // The strict first test keeps the earlier of two equal packs.
        if (runic < choiceRunic && runic >= shortfall) {
            choice = p;
            choiceRunic = runic;
        }
    }
    return choice;
}

void UISpendRunicPopup::CreateBuyMorePopup(int32_t p_cost, bool force) {
    // A player with no valid purchase on record is pointed to the store in general, unless force
    // asks for a particular pack.
    if (RecordsController::GetIntRecord(Record::IAPsPurchasedValid) <= 0 && !force) {
        UISimplePopup::CreatePopup("UI_POPUP/NOT_ENOUGH_RUNIC_TITLE", "UI_POPUP/NOT_ENOUGH_RUNIC_BODY_STORE", true,
                                   &UIRunicCount::StaticShowRunicStore);
        return;
    }
    // A cost of 500 with 320 held looks for a pack of at least 180.
    const IAP pack = ChooseRunicPack(p_cost - RunicDust::GetCount());
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    manager->Show(ScreenNames::SimplePopup);
    auto* popup = manager->GetScreenComponent<UISimplePopup>();
    if (!popup) return;
    if (GameObject* c = popup->cancelButton.get()) c->SetActive(false);
    popup->SetupPopup("UI_POPUP/NOT_ENOUGH_RUNIC_TITLE", "UI_POPUP/NOT_ENOUGH_RUNIC_BODY", true, nullptr, nullptr);
    // The pack's name comes from a term built from its enum name, so a new pack needs a matching
    // "IAP/" term. "NUM" is what the pack costs, not the runic it gives.
    popup->SetParameter("ONE", LocalizationManager::GetTranslation("IAP/" + std::string(engine::EnumName(pack))));
    popup->SetParameter("NUM", IAPController::IAPcostStrings().at(pack));
    // Assigned after SetupPopup, so the setup can't replace it. The pack is captured by value
    // because this runs after the function has returned, and the network is tested at that moment,
    // not when the popup opens.
    popup->onFinishAction = [pack] {
        if (platform::Service<platform::Reachability>::Get().IsReachable()) IAPController::Purchase(pack);
        else UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/ERROR_NET_BODY", true);
    };
}

void UISpendRunicPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::SpendRunicPopup), [](Transform* parent) {
        const Parts parts = BuildTemplate<UISpendRunicPopup>(parent, ScreenNames::SpendRunicPopup, "Textures/GUI/RunicIcon",
                                                             "Textures/GUI/RunicIcon");
        auto* popup = parts.root->GetComponent<UISpendRunicPopup>();
        popup->runicCountOnYesRoot = parts.priceRoot;
        popup->runicCountOnYesText = parts.priceText;
        // Attached to the box while the root is still inactive, so it is in place when the popup
        // wakes.
        UIHiddenEggBundle::Create(parts.root->transform()->Find("Box"), "HiddenEgg", Struts::EasterEggUILocations::SpendRunicPop, {0, 1}, {26, -30},
                                  {22, 28});
        parts.root->SetActive(true);
        return parts.root;
    });
}
