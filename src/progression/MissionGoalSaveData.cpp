/*
 * Joins each mission's id, progress and start progress without separators, so list order affects
 * the digest text.
 */
#include "progression/MissionGoalSaveData.h"

#include "engine/text/Format.h"

std::string MissionGoalTexts::GenerateHashString(const std::vector<MissionGoalSaveData>& goals) {
    std::string out;
    for (const auto& g : goals)
        out += g.enumID + engine::text::FormatDouble(g.progress) + engine::text::FormatDouble(g.startProgress);
    return out;
}
