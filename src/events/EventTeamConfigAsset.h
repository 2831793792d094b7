#pragma once
// The teams of the team events, one list per event kind, from the team file data/teams.json:
// each team's id (1 and up; 0 is no team), the term of its name, its logo, its colour and the id
// of its own backend account in each environment. The file is checked whole when it is loaded: a
// fault anywhere refuses all of it (the log names the place) and the game has no teams.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ScriptableSingleton.h"
#include "engine/Math.h"
#include "events/SpecialEvent.h"

struct TeamDefinition {
    // The backend title of the beta environment, a stored setting; the game runs against beta when
    // its own title (PFAuthController::TitleId) is that one.
    static constexpr const char* kBetaTitleSetting = "BackendBetaTitleId";
    static constexpr const char* kDefaultBetaTitleId = "TW1B";

    int32_t id = 0;
    std::string teamName;  // for the file's editors
    std::string term;
    std::string image;  // the logo's resource path
    engine::Color teamColor = engine::Color::White();
    std::string teamPlayerIDProduction;
    std::string teamPlayerIDBeta;

    std::string GetPlayerIDForEnvironment() const;
};

struct EventTeamConfig {
    SpecialEvent specialEvent = SpecialEvent::None;
    std::vector<TeamDefinition> TeamDefinitions;
};

class EventTeamConfigAsset : public Brelvox::ScriptableSingleton<EventTeamConfigAsset> {
public:
    static constexpr const char* kFileName = "teams.json";

    std::vector<EventTeamConfig> EventTeamConfigs;

    // The first team with that id, configs and teams in their order; null when none has it.
    const TeamDefinition* GetTeamForID(int32_t id) const;

    // The asset read from the file's text; an empty asset (with the reason logged, naming the place
    // in `source`) for a file with a fault anywhere.
    static std::shared_ptr<EventTeamConfigAsset> ReadDocument(const std::string& text, const std::string& source);
    // The loader of the asset's path: the team file of the data folder.
    static void RegisterResources();
};
