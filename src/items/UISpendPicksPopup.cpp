/*
 * Supplies the picks side of the shared spend popup: the shortened price text, the balance and the
 * deduction. CreateModal sets the payment and texts on the shown popup, and the base class later
 * uses Held and Pay to colour the price and to answer Yes.
 */
#include "items/UISpendPicksPopup.h"

#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "state/GameDataPicks.h"
#include "ui/UIPickCount.h"
#include "ui/ScreenNames.h"

using namespace engine;

void UISpendPicksPopup::CreateModal(const std::string& titleTerm, const std::string& messageTerm, const std::string& item,
                                    double p_cost, Callback CallbackFn, const std::string& localizedItem,
                                    bool picksCountOnYes, bool payInCallback) {
    auto* popup = ShowScreen<UISpendPicksPopup>(ScreenNames::SpendPicksPopup);
    if (!popup) return;
    popup->SetPayment(item, p_cost, std::move(CallbackFn), payInCallback);
    // Only the display uses this shortened text; comparing and paying use the exact double kept by
    // SetPayment.
    const std::string price = UIPickCount::CreateShortPicksString(p_cost);
    popup->SetTexts(titleTerm, messageTerm, price, localizedItem);
    if (Text* t = popup->picksCountOnYesText.get(); t && picksCountOnYes) t->text = price;
    // Set both ways, so false also hides the price area. The price then appears only in the
    // message, through its "NUM" parameter.
    if (GameObject* root = popup->picksCountOnYesRoot.get()) root->SetActive(picksCountOnYes);
    popup->StartIntro();
}

double UISpendPicksPopup::Held() const { return GameData::currentPicks; }

// Spends the full double, with no rounding to whole units as the blocks popup does.
void UISpendPicksPopup::Pay() { GameData::SpendPicks(cost); }

void UISpendPicksPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::SpendPicksPopup), [](Transform* parent) {
        const Parts parts = BuildTemplate<UISpendPicksPopup>(parent, ScreenNames::SpendPicksPopup, "Textures/GUI/Icons/Picks",
                                                             "Textures/GUI/Icons/Picks");
        auto* popup = parts.root->GetComponent<UISpendPicksPopup>();
        // The blocks popup leaves this root alone; here it is kept so that CreateModal can switch
        // the price off.
        popup->picksCountOnYesRoot = parts.priceRoot;
        popup->picksCountOnYesText = parts.priceText;
        parts.root->SetActive(true);
        return parts.root;
    });
}
