/*
 * Defines the store's product ids as one macro list, which TW_ENUM turns into the IAP enum.
 */
#pragma once
// The store products (runic packs, subscriptions 5..7, special offers, featured pickaxes 11..12).
#include <cstdint>

#include "engine/Enum.h"

// Each entry pairs a name with an explicit number, so moving a line doesn't change an id. A new
// product needs a number not yet used.
#define TW_IAP_MEMBERS(X) \
    X(RunicSmall, 0)              \
    X(RunicMed, 1)                \
    X(RunicLarge, 2)              \
    X(RunicXLarge, 3)             \
    X(RunicXXLarge, 4)            \
    X(RunicSubscription, 5)       \
    X(RunicSubscriptionAnnual, 6) \
    X(RunicSubscriptionSingle, 7) \
    X(SpecialOffer, 8)            \
    X(BossRushSpecialOffer, 9)    \
    X(MLPartySpecialOffer, 10)    \
    X(PickFeatureSmall, 11)       \
    X(PickFeatureMedium, 12)      \
    X(SpookySpecialOffer, 13)     \
    X(HarvestOfferSm, 14)         \
    X(HarvestOfferLg, 15)         \
    X(WinterOfferSm, 16)          \
    X(WinterOfferLg, 17)          \
    X(BossRushOfferLg, 18)        \
    X(MLPartyOfferLg, 19)         \
    X(SpookyOfferLg, 20)          \
    X(HeartOfferSm, 21)           \
    X(HeartOfferLg, 22)           \
    X(LuckyOfferSm, 23)           \
    X(LuckyOfferLg, 24)           \
    X(LuckyOfferXLg, 25)          \
    X(LuckyOfferXXLg, 26)

// The ids are held as int32_t; products are added in the list above, not here.
TW_ENUM(IAP, int32_t, TW_IAP_MEMBERS)
