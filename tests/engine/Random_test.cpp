// The engine's own random numbers: draws taken together under one lock are the single draws.
#include <gtest/gtest.h>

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
