/*
 * Fills one choice of the block discovery popup with a block's icon and name, fades it in and out,
 * and passes the stored block to the parent popup when it is picked.
 */
#include "progression/UIBlockDiscoveryWidget.h"

#include "abilities/ui/UIBlockDiscoveryPopup.h"
#include "core/Localizer.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "mining/BlockCatalog.h"

void UIBlockDiscoveryWidget::SetBlockToDiscover(BlockIndex block) {
    targetBlock = block;
    const BlockData* data = BlockCatalog::GetBlockData(block);
    if (icon) icon->sprite = data ? data->Icon : std::string();
    if (titleText) {
        // A title with a Localize component gets the block's term; a plain one shows the enum name
        // instead.
        if (auto* loc = titleText->gameObject()->GetComponent<engine::Localize>())
            loc->SetTerm(Localizer::GetTermKey(block).value_or(""));
        else
            titleText->text = std::string(engine::EnumName(block));
    }
}

void UIBlockDiscoveryWidget::Show() {
    if (viewRoot) viewRoot->SetActive(true);
    if (tweenColors) {
        // Starting from zero lets a choice that is shown again fade in again.
        tweenColors->alpha = 0;
        engine::Tween::Alpha(tweenColors->gameObject(), 1.0f, 0.3f);
    }
}

void UIBlockDiscoveryWidget::Hide() {
    if (viewRoot) viewRoot->SetActive(false);
}

// Only fades: viewRoot stays active until Hide switches it off.
void UIBlockDiscoveryWidget::OutroAnimation() {
    if (tweenColors) engine::Tween::Alpha(tweenColors->gameObject(), 0.0f, 0.3f);
}

void UIBlockDiscoveryWidget::OnSelectBlockDiscovery() {
    if (UIBlockDiscoveryPopup* popup = parentPopup.get()) popup->SelectBlock(targetBlock);
}
