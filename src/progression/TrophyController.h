#pragma once
// Boss trophies. Not built yet (a stand-in): the collection is empty (tests fill it), so a boss's
// trophy has no levels nor icon, and a won boss opens no trophy modal; the modal's one effect that
// play relies on, the boss's win record raised one second after it would open, is kept. A
// trophy's levels follow its win record.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "progression/Record.h"
#include "progression/TrophyType.h"

class BossData;

// One level of a trophy: the wins it takes, the term of its title and its icon.
struct TrophyLevelData {
    int32_t WinRequirement = 0;
    std::string LevelLocalizePrefix;
    std::string TrophyIcon;
};

struct TrophyData {
    TrophyType Trophy = TrophyType::BunnyBoss;
    Record TrophyRecord = Record::BossWins;  // the wins its levels follow
    std::vector<TrophyLevelData> Levels;     // by rising WinRequirement

    // The last level whose requirement the wins meet, the first at least; null without levels.
    const TrophyLevelData* CurrentTrophyLevelData() const;
    // The level after the current one, or the current one at the last level.
    const TrophyLevelData* NextLevelTrophyData() const;
    bool IsTrophyMaxed() const;
    // The trophy's icon at its current level.
    std::string CurrentTrophySprite() const;

private:
    size_t CurrentIndex() const;
};

class TrophyController {
public:
    static inline std::map<TrophyType, TrophyData> TrophyDataCollection{};

    // The trophy's data; none while trophies are not built.
    static const TrophyData* FindTrophy(TrophyType trophy);
    // A boss with a trophy was beaten: the trophy win modal and the trophy achievements.
    static void BossWinCompleted(const BossData& bData);
};
