/*
 * Joins kind names and completed flags in the vector's order, without separators; the snooze
 * fields do not enter the text.
 */
#include "services/ConditionalCTAData.h"

#include "engine/Enum.h"

std::string ConditionalCTATexts::GetHashString(const std::vector<ConditionalCTAData>& prompts) {
    std::string out;
    for (const auto& p : prompts) out += std::string(engine::EnumName(p.ctaType)) + (p.completed ? "True" : "False");
    return out;
}
