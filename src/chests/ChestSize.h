/*
 * Defines the chest kinds as one list of names and fixed numbers, from which the enum is made. The
 * numbers also serve as bit positions in the group masks of ChestKinds, so they must be distinct
 * and stay within 0 to 63. They follow no grouping: free is 2 and pumpkin_free is 14, so a group
 * cannot be tested by a range of numbers.
 */
#pragma once
// The chest kinds. The lower-case names are also parts of resource paths, localisation terms and
// balance-document keys, so they are spelled exactly as stored.
#include <cstdint>

#include "engine/Enum.h"

// A new kind also needs a place in one mask in ChestKinds.cpp; without it all five group tests
// return false and ChestMemory keeps no counter for it. A line comment inside this list would
// swallow the entries after it, because the backslashes join the lines first.
#define TW_CHEST_SIZE_MEMBERS(X) \
    X(iron, 0)                 \
    X(silver, 1)               \
    X(free, 2)                 \
    X(diamond, 3)              \
    X(supermagical, 4)         \
    X(ender, 5)                \
    X(gold, 6)                 \
    X(gold_premium, 7)         \
    X(supermagical_premium, 8) \
    X(diamond_premium, 9)      \
    X(tutorial, 10)            \
    X(bvxcode, 11)             \
    X(pumpkin_premium, 12)     \
    X(pumpkin, 13)             \
    X(pumpkin_free, 14)        \
    X(harvest_small, 15)       \
    X(harvest_premium, 16)     \
    X(harvest_free, 17)        \
    X(winter_small, 18)        \
    X(winter_premium, 19)      \
    X(winter_free, 20)         \
    X(preabilitytutorial, 21)  \
    X(picksink, 22)            \
    X(meatloaf, 23)            \
    X(riptide, 24)             \
    X(gorg, 25)                \
    X(adalae, 26)              \
    X(bole, 27)                \
    X(qpid, 28)                \
    X(bunny, 29)               \
    X(eastersmall, 30)         \
    X(easterlarge, 31)         \
    X(easter_free, 32)         \
    X(radiv, 33)               \
    X(paper, 34)               \
    X(bossrush, 35)            \
    X(bossrush_free, 36)       \
    X(bossrush_premium, 37)    \
    X(chronos, 38)             \
    X(sono, 39)                \
    X(mlparty, 40)             \
    X(mlparty_free, 41)        \
    X(mlparty_premium, 42)     \
    X(pickaxechest, 43)        \
    X(spookywitch, 44)         \
    X(frankpie, 45)            \
    X(heartsmall, 46)          \
    X(heartlarge, 47)          \
    X(heart_free, 48)          \
    X(heartlargeprize, 49)     \
    X(qpidheart, 50)           \
    X(riptidelucky, 51)        \
    X(luckysmall, 52)          \
    X(luckylarge, 53)          \
    X(lucky_free, 54)          \
    X(luckyxlarge, 55)

// The debug commands parse kinds by these names, so renaming one changes what they accept.
TW_ENUM(ChestSize, int32_t, TW_CHEST_SIZE_MEMBERS)
