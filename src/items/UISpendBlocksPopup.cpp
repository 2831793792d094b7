/*
 * Supplies what is particular to paying in blocks: which block, how many are held and how they are
 * removed. CreateModal fills the shown popup, and the shared base then calls Held and Pay when it
 * paints the price and when Yes is pressed. Both go by m_chosenBlock, so it must name the same
 * kind of block that the cost counts.
 */
#include "items/UISpendBlocksPopup.h"

#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockData.h"
#include "state/GameDataInventory.h"
#include "ui/ScreenNames.h"

using namespace engine;

void UISpendBlocksPopup::CreateModal(const std::string& titleTerm, const std::string& messageTerm, const std::string& item,
                                     double p_cost, Callback CallbackFn, BlockIndex b, const std::string& localizedItem,
                                     bool payInCallback) {
    auto* popup = ShowScreen<UISpendBlocksPopup>(ScreenNames::SpendBlocksPopup);
    if (!popup) return;
    popup->SetPayment(item, p_cost, std::move(CallbackFn), payInCallback);
    popup->m_chosenBlock = b;
    const std::string price = text::FormatDouble(p_cost);
    popup->SetTexts(titleTerm, messageTerm, price, localizedItem);
    if (Text* t = popup->picksCountOnYesText.get()) t->text = price;
    if (Image* icon = popup->blockIcon.get()) {
        const BlockData* data = BlockCatalog::GetBlockData(b);
        // A block without catalog data gets an empty sprite name, and the popup still opens.
        icon->sprite = data ? data->Icon : "";
    }
    popup->StartIntro();
}

double UISpendBlocksPopup::Held() const { return GameData::GetBlockCount(m_chosenBlock); }

// A price of 2.5 needs at least 2.5 held, so three whole blocks, but takes 2.
void UISpendBlocksPopup::Pay() { GameData::RemoveBlockFromInventory(m_chosenBlock, legacy::TruncToInt32(cost)); }

void UISpendBlocksPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::SpendBlocksPopup), [](Transform* parent) {
        // No pictures here: the block's icon is set on each call, and the price stands without one
        // beside it.
        const Parts parts = BuildTemplate<UISpendBlocksPopup>(parent, ScreenNames::SpendBlocksPopup, "", "");
        auto* popup = parts.root->GetComponent<UISpendBlocksPopup>();
        popup->blockIcon = parts.icon;
        popup->picksCountOnYesText = parts.priceText;
        parts.root->SetActive(true);
        return parts.root;
    });
}
