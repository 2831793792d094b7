#pragma once
// Boss trophies. Not built yet (a stand-in): no trophy has levels or icons, so a boss's trophy
// shows none, and a won boss opens no trophy modal; the modal's one effect that play relies on,
// the boss's win record raised one second after it would open, is kept.
#include <map>
#include <string>

#include "progression/TrophyType.h"

class BossData;

struct TrophyData {
    TrophyType Trophy = TrophyType::BunnyBoss;
    // The trophy's icon at its current level.
    std::string CurrentTrophySprite() const { return {}; }
};

class TrophyController {
public:
    static inline std::map<TrophyType, TrophyData> TrophyDataCollection{};

    // The trophy's data; none while trophies are not built.
    static const TrophyData* FindTrophy(TrophyType trophy);
    // A boss with a trophy was beaten: the trophy win modal and the trophy achievements.
    static void BossWinCompleted(const BossData& bData);
};
