#include "mining/InventoryPop.h"

#include "core/StandInCalls.h"

void InventoryPop::TweenIntoPopCanvas(const std::string& image, engine::Rect, float, float, engine::Ease, bool,
                                      int32_t buttonIndex) {
    TW_STAND_IN("InventoryPop.TweenIntoPopCanvas", image + " to " + std::to_string(buttonIndex));
}
