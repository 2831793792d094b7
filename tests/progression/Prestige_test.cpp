// The prestige panel's percentage: two decimals halved to even, never 100% before the cost and
// never 0%.
#include <gtest/gtest.h>

#include "progression/UIPrestigeTab.h"

namespace {

TEST(PrestigeTab, ThePercentageNeverReadsFullEarlyOrEmpty) {
    struct Case {
        double fraction, shown;
    } cases[] = {
        {0.996, 0.99}, {0.9951, 0.99}, {0.99, 0.99}, {0.002, 0.01}, {0.0, 0.01}, {0.125, 0.12}, {0.375, 0.38}, {0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_DOUBLE_EQ(UIPrestigeTab::ShownFraction(c.fraction), c.shown);
    }
}

} // namespace
