#pragma once
// A scene component that adds one fixed stat modifier while it exists. Every helper shares the
// one source, so removing any helper takes the modifiers of all of them off every stat, and two
// helpers on one stat share one modifier (the later value wins). It also lights the picks
// counter's multiplier.
#include <cstdint>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "state/Stat.h"

class StatAdderHelper : public engine::Component {
public:
#define TW_STAT_ADDER_HELPER_SOURCES_MEMBERS(X) X(Source1, 0)
    TW_NESTED_ENUM(StatAdderHelperSources, int32_t, TW_STAT_ADDER_HELPER_SOURCES_MEMBERS)

    Stat StatToUse = Stat::Luck;
    float StatValue = 0.0f;

    // Bound in the scene (a button or an event); nothing in code calls it.
    void ApplyStat();
    void RemoveStat();

    void OnDestroy() override { RemoveStat(); }

protected:
    bool WantsUpdate() const override { return false; }
};
