#include "abilities/StatusEffectData.h"

#include "engine/Enum.h"
#include "engine/text/Format.h"

std::string StatusEffectTexts::GetHashString(const std::vector<StatusEffectData>& effects) {
    std::string out;
    for (const auto& e : effects)
        out += engine::text::FormatFloat(e.durationRemaining) + engine::text::FormatFloat(e.statusValueFloat) +
               std::string(engine::EnumName(e.statusSource));
    return out;
}
