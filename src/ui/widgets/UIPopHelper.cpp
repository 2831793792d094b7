/*
 * Both methods fetch a feedback object from the resource manager, cast it to the type they need
 * and pass it the target's current sprite.
 */
#include "ui/widgets/UIPopHelper.h"

#include "core/ResourceManager.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mining/InventoryPop.h"
#include "ui/GUI_imagePulse.h"

using namespace engine;

void UIPopHelper::PopUI() {
    auto* pop = ComponentCast<InventoryPop>(ResourceManager::inventoryPop.get());
    Image* item = targetItem.get();
    RectTransform* from = rectTransform.get();
    if (!pop || !item || !from) return;
    // The flight starts from the pivot's world position with the rectangle's own size: a pivot at
    // (300, 200) on a 64 by 64 element gives {300, 200, 64, 64}.
    const Vector2 at = from->WorldPivot();
    const Rect size = from->rect();
    pop->TweenIntoPopCanvas(item->sprite, {at.x, at.y, size.width, size.height}, kFlightSeconds, 0, Ease::InSine,
                            /*useWorld=*/true, InventoryPop::BUTTONINDEX_INVENTORY);
}

void UIPopHelper::ImagePulse() {
    auto* pulse = ComponentCast<GUI_imagePulse>(ResourceManager::imagePulse.get());
    if (pulse && targetItem) pulse->ShowIndicatorSprite(targetItem->sprite, /*withCount=*/0);
}
