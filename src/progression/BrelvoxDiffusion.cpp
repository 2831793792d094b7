/*
 * Turns a text answer from the game services into a set GachievementsEarned flag and an analytics
 * event; an answer that is malformed, unconfirmed or has an unknown id is dropped silently.
 */
#include "progression/BrelvoxDiffusion.h"

#include "progression/Achievements.h"
#include "services/Analytics.h"
#include "state/GameDataAccounts.h"

void BrelvoxDiffusion::OnAchievementReportComplete(const std::string& message) {
    const size_t comma = message.find(',');
    if (comma == std::string::npos) return;
    const size_t next = message.find(',', comma + 1);
    // For "abc,1,x" the commas sit at 3 and 5, so the length is 1 and the status "1".
    const std::string status = message.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    int32_t achievement = -1;
    if (status != "1" || !Achievements::AcIDforAchievementString(message.substr(0, comma), achievement)) return;
    const auto i = static_cast<size_t>(achievement);
    if (i < GameData::GachievementsEarned.size()) GameData::GachievementsEarned[i] = true;
    Analytics::LogEvent(AnalyticsEvent::AchievementUnlocked, {{"content", std::to_string(achievement)}});
}

void BrelvoxDiffusion::OnScoreReportComplete(const std::string& /*message*/) {}
