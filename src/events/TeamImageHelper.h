#pragma once
// The views of one team: its logo on an image (TeamImageHelper) and its name on a text
// (TeamNameHelper). A view given an id that names no team keeps what it showed. A logo that
// follows the player's choice looks at it once a second.
#include <cstdint>

#include "engine/Object.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class TeamImageHelper : public engine::Component {
public:
    static constexpr const char* kTimer = "TeamImageHelper";

    int32_t TeamID = 0;
    engine::Handle<engine::Image> TeamImageInstance;
    bool UseCurrentTeamStat = false;

    void UpdateImage();
    void UpdateImage(int32_t newTeamId);
    // The player's chosen team, when it names one.
    void CheckTeamUpdate();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Show(int32_t teamId);
};

class TeamNameHelper : public engine::Component {
public:
    int32_t TeamID = 0;
    engine::Handle<engine::Text> TeamTextInstance;

    void UpdateText();
    void UpdateText(int32_t newTeamId);

    void OnEnable() override;

protected:
    bool WantsUpdate() const override { return false; }
};
