#include "items/PPSGear.h"

#include "progression/PrestigeController.h"

int32_t PPSGear::FinalLevelForItem(PPSEquipment /*itemType*/) {
    // Widened so that a corrupt prestige level cannot overflow; the result is clamped to int32.
    const int64_t level = static_cast<int64_t>(maxPPSTierLevel) * (static_cast<int64_t>(PrestigeController::Level) + 1);
    if (level > INT32_MAX) return INT32_MAX;
    if (level < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(level);
}
