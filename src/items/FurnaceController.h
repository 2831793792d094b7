#pragma once
// The furnace of the main scene. Until it exists, catching its ad boost up is only noted.
#include <cstdint>
#include <optional>

#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"

class FurnaceController : public engine::Component {
public:
    static inline engine::SingleInstance<FurnaceController> Instance;

    // Without saved boost values (as on resume) a running boost loses the seconds since lastSession.
    void SetupBoostFromResume(engine::DateTime lastSession, std::optional<int32_t> saveDataBoostSeconds = {},
                              std::optional<int32_t> saveDataBoostLevel = {});

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
