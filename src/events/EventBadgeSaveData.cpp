/*
 * Joins the records' fields in list order without separators; collected and earnDate stay out, and
 * an empty list gives "".
 */
#include "events/EventBadgeSaveData.h"

#include "engine/Enum.h"

std::string EventBadgeTexts::GenerateHashString(const std::vector<EventBadgeSaveData>& badges) {
    std::string out;
    for (const auto& b : badges)
        out += std::to_string(b.uniqueId) + std::string(engine::EnumName(b.specialEvent)) + std::to_string(b.level) +
               std::to_string(b.missionsCompleted);
    return out;
}
