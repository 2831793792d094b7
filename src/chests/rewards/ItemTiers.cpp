/*
 * Splits levels into tiers and gives each tier a name and a colour. A tier's colour is made from
 * the one before it, so GetTierColor has FillCacheForLevel extend the cached chain upward with
 * ColorShift, which works in hue, saturation and brightness through ToHsv and ToRgb. The chain
 * needs its seed entries 0 and 1, which SetupData puts back.
 */
#include "chests/rewards/ItemTiers.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Localization.h"
#include "progression/PrestigeController.h"

std::map<int32_t, engine::Color> ItemTiers::TierColorCache = {{0, {1, 1, 1, 0}}, {1, {0, 1, 1, 1}}};

namespace {

struct Hsv {
    float h, s, v;
};

Hsv ToHsv(engine::Color c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float d = max - min;
    float h = 0;
    if (d > 0) {
        if (max == c.r) h = std::fmod((c.g - c.b) / d, 6.0f);
        else if (max == c.g) h = (c.b - c.r) / d + 2.0f;
        else h = (c.r - c.g) / d + 4.0f;
        h /= 6.0f;
        // fmod keeps the sign, so a red with more blue than green gives a negative hue that is
        // wrapped back into 0 to 1.
        if (h < 0) h += 1.0f;
    }
    return {h, max > 0 ? d / max : 0.0f, max};
}

engine::Color ToRgb(Hsv x) {
    const float h6 = std::fmod(std::max(0.0f, x.h), 1.0f) * 6.0f;
    const int sector = static_cast<int>(std::floor(h6)) % 6;
    const float f = h6 - std::floor(h6);
    const float p = x.v * (1 - x.s), q = x.v * (1 - x.s * f), t = x.v * (1 - x.s * (1 - f));
    switch (sector) {
    case 0: return {x.v, t, p, 1};
    case 1: return {q, x.v, p, 1};
    case 2: return {p, x.v, t, 1};
    case 3: return {p, q, x.v, 1};
    case 4: return {t, p, x.v, 1};
    default: return {x.v, p, q, 1};
    }
}

} // namespace

void ItemTiers::SetupData() { TierColorCache = {{0, {1, 1, 1, 0}}, {1, {0, 1, 1, 1}}}; }

void ItemTiers::GetTierTailForLevel(int32_t maxLevelPerTier, int32_t level, int32_t& tier, int32_t& tail) {
    tier = 0;
    tail = 0;
    if (level == 0 || maxLevelPerTier <= 0) return;
    tail = level % maxLevelPerTier;
    if (tail != 0) {
        tier = level / maxLevelPerTier;
    } else {
        // A full tier is not yet counted as completed: with 10 levels per tier, level 20 is tier
        // 1, tail 10, and level 21 is tier 2, tail 1.
        tier = level / maxLevelPerTier - 1;
        tail = maxLevelPerTier;
    }
}

std::string ItemTiers::GetTierName(int32_t tierLevel) {
    if (tierLevel >= 1 && tierLevel <= TITLED_TIERS)
        return engine::LocalizationManager::GetTranslation(TIER_NAME_PREFIX + std::to_string(tierLevel));
    return engine::LocalizationManager::ApplyParameters(engine::LocalizationManager::GetTranslation(TIER_NAME_PREFIX_BEYOND),
                                                        {{"NUM", std::to_string(tierLevel)}});
}

engine::Color ItemTiers::GetTierColor(int32_t tierLevel) {
    // The prestige limit also bounds how far the cache can grow from here.
    if (tierLevel < 0 || tierLevel > PrestigeController::Level) return engine::Color::White();
    if (!TierColorCache.contains(tierLevel)) FillCacheForLevel(tierLevel);
    return TierColorCache[tierLevel];
}

void ItemTiers::FillCacheForLevel(int32_t level) {
    // Resumes from the highest cached tier not above the wanted one, or from tier 1.
    int32_t k = 1;
    for (auto it = TierColorCache.upper_bound(level); it != TierColorCache.begin();) {
        --it;
        if (it->first >= 2) k = it->first;
        break;
    }
    for (; k < level; ++k) TierColorCache[k + 1] = ColorShift(TierColorCache[k]);
}

engine::Color ItemTiers::ColorShift(engine::Color c) {
    Hsv x = ToHsv(c);
    x.h += 0.27f;
    // Tier 1 has hue 0.5, tier 2 has 0.77 and tier 3 reaches 1.04, which wraps to 0.04; its
    // saturation 1.05 then drops to 0.45 and its brightness 1.05 to 0.55.
    if (x.h > 1) {
        x.h -= 1;
        x.s += 0.05f;
        if (x.s > 1) {
            x.s -= 0.6f;
            x.v += 0.05f;
            if (x.v > 1) x.v -= 0.5f;
        }
    }
    return ToRgb(x);
}
