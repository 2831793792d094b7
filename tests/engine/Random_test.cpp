// The engine's own random numbers: draws taken together under one lock are the single draws, and a
// seed gives the numbers of the standard library's mt19937 (seeded runs and their logs rely on it).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/Random.h"

TEST(RandomTest, DrawsTakenTogetherAreTheSingleDrawsInOrderAndTheGeneratorGoesOnFromThem) {
    engine::Random::InitState(20261228);
    std::vector<float> single;
    for (int i = 0; i < 60; ++i) single.push_back(engine::Random::value());

    engine::Random::InitState(20261228);
    std::vector<float> mixed;
    {
        engine::Random::Draws draws;
        for (int i = 0; i < 50; ++i) mixed.push_back(draws.value());
    }
    for (int i = 0; i < 10; ++i) mixed.push_back(engine::Random::value());
    EXPECT_EQ(mixed, single);
}

TEST(RandomTest, ASeedGivesTheStandardMersenneTwistersNumbers) {
    // Past the first regeneration of the state (624 words), floats and integer ranges mixed.
    struct Case {
        uint32_t seed;
        int32_t lo, hi;
    };
    const Case cases[] = {{0, 0, 10}, {1, -5, 5}, {20261228, 0, 1000000}, {0xFFFFFFFFu, INT32_MIN, INT32_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        std::mt19937 reference(c.seed);
        std::uniform_int_distribution<int64_t> range(c.lo, static_cast<int64_t>(c.hi) - 1);
        engine::Random::InitState(c.seed);
        for (int i = 0; i < 1500; ++i) {
            if (i % 3 == 2) {
                ASSERT_EQ(engine::Random::Range(c.lo, c.hi), range(reference)) << i;
            } else {
                const float expected = static_cast<float>(reference() >> 8) / 16777215.0f;
                ASSERT_EQ(engine::Random::value(), expected) << i;
            }
        }
    }
}
