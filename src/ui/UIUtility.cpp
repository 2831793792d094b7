/*
 * Formats amounts and durations as display text, converts positions between rectangles and checks
 * for a selected text field. The methods keep no state between calls. Digit counts, colours and
 * texture rotation are passed on to GUIUtil, while text_forms splits large numbers and supplies
 * their suffixes.
 */
#include "ui/UIUtility.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/LegacyArithmetic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "ui/GUIUtil.h"

namespace BrelvoxNew {

std::string UIUtility::Suffixify(double num) {
    // Written as a negation so that NaN, which fails the comparison, also gives "0", as do
    // negative values and fractions below one.
    if (!(num >= 1)) return "0";
    if (num < 999) return std::to_string(engine::legacy::TruncToInt64(num));
    auto p = text_forms::SplitForSuffix(num, 2);
    // One-digit values show two decimals, two-digit values one, three-digit values none.
    size_t n = p.integerPart.size();
    std::string fraction = n == 1 ? p.fraction : n == 2 ? p.fraction.substr(0, 1) : "";
    // An all-zero fraction is dropped together with its point. The test follows the shortening, so
    // "12" with "04" is cut to "0" and shows as 12, while "1" with "05" shows as 1.05. An empty
    // fraction counts as zero too.
    bool zero = fraction.find_first_not_of('0') == std::string::npos;
    std::string out = p.integerPart;
    if (!zero) out += "." + fraction;
    return out + " " + text_forms::AlternatingSuffix(p.k);
}

int32_t UIUtility::NumOfDigits(double num) { return GUIUtil::NumOfDigits(num); }

// Leading units that are zero are left out, and once a unit is written the smaller ones follow.
// 3725 gives "1:02:05", 65 gives "1:05", 7 gives "7" and 90061 gives "1.1:01:01". Zero and
// negative times give an empty string.
std::string UIUtility::SecondsToClockString(int32_t t, bool addSpace) {
    const std::string daySep = addSpace ? " . " : ".";
    const std::string sep = addSpace ? " : " : ":";
    int days = t / 86400, h = (t / 3600) % 24, m = (t / 60) % 60, s = t % 60;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    std::string out;
    bool wroteDays = false, wroteHours = false, wroteMinutes = false;
    if (t >= 86400) {
        out += std::to_string(days) + daySep;
        wroteDays = true;
    }
    if (h > 0 || wroteDays) {
        out += std::to_string(h) + sep;
        wroteHours = true;
    }
    if (!out.empty() || m > 0) {
        // Padded to two digits only behind a larger unit; the leading number stays bare.
        out += (wroteHours ? two(m) : std::to_string(m)) + sep;
        wroteMinutes = true;
    }
    if (!out.empty() || s > 0) out += wroteMinutes ? two(s) : std::to_string(s);
    return out;
}

std::string UIUtility::SecondsToTimeCharString(int32_t t, bool capitalize, bool longSuffix, bool hideSeconds,
                                               const std::string& richStyle, const std::string& richStlyeClose) {
    static const char* units[4][4] = {
        // capitalize+long, capitalize, long, neither
        {"DAYS ", "D ", "days ", "d "},
        {"HR ", "H ", "hr ", "h "},
        {"MIN ", "M ", "min ", "m "},
        {"SEC", "S", "sec", "s"},
    };
    int column = capitalize ? (longSuffix ? 0 : 1) : (longSuffix ? 2 : 3);
    // Both tags are needed; with one of them empty the units stay plain.
    bool rich = !richStyle.empty() && !richStlyeClose.empty();
    auto unit = [&](int row) {
        std::string u = units[row][column];
        return rich ? richStyle + u + richStlyeClose : u;
    };
    int h = (t / 3600) % 24, m = (t / 60) % 60, s = t % 60;
    std::string out;
    if (t >= 86400) out += std::to_string(t / 86400) + unit(0);
    if (h > 0) out += std::to_string(h) + unit(1);
    // Minutes also appear as zero behind hours, so 3605 reads "1h 0m 5s" in the short lower-case
    // form.
    if (m > 0 || h > 0) out += std::to_string(m) + unit(2);
    // hideSeconds gives way when there are neither hours nor minutes: 45 still reads "45s", while
    // 65 becomes "1m ", with the unit's trailing space.
    if (s > 0 && !(hideSeconds && (h > 0 || m > 0))) out += std::to_string(s) + unit(3);
    return out;
}

// Hours are not wrapped into days: 90061 gives {25, 1, 1}.
std::array<int32_t, 3> UIUtility::TimeArrayFromSeconds(int32_t t) { return {t / 3600, (t / 60) % 60, t % 60}; }

engine::Color UIUtility::HexToColor(const std::string& hex) { return GUIUtil::hexToColor(hex); }

std::shared_ptr<engine::Texture2D> UIUtility::RotateTexture(const engine::Texture2D& input) {
    return GUIUtil::RotateTexture(input);
}

} // namespace BrelvoxNew

namespace {

// The pivot's offset within the local rectangle (zero for the toolkit's own rectangles, whose
// minimum sits at minus size times pivot; kept as the tutorials' arithmetic has it).
engine::Vector2 PivotOffset(const engine::RectTransform& rt) {
    const engine::Rect r = rt.rect();
    return {r.width * rt.pivot.x + r.x, r.height * rt.pivot.y + r.y};
}

} // namespace

// Takes the pivot of `from` in world space, measures it from the pivot of `to`, undoes the scale
// and adds the anchored position. With pivots at (300, 200) and (100, 100), scale 2, anchored
// position (10, 10) and no pivot offsets, the result is (110, 60).
engine::Vector2 BrelvoxNew::UIUtility::SwitchToRectTransform(const engine::RectTransform& from, const engine::RectTransform& to) {
    const engine::Vector2 screenPoint = from.WorldPivot() + PivotOffset(from);
    const engine::Vector2 origin = to.WorldPivot();
    const engine::Vector2 scale = to.WorldScale();
    // An axis scaled to zero contributes no offset instead of dividing by zero.
    const engine::Vector2 local{scale.x != 0 ? (screenPoint.x - origin.x) / scale.x : 0.0f,
                                scale.y != 0 ? (screenPoint.y - origin.y) / scale.y : 0.0f};
    return to.anchoredPosition + local - PivotOffset(to);
}

bool BrelvoxNew::UIUtility::IsUIElementActive() {
    engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    return selected && selected->GetComponent<engine::InputField>() != nullptr;
}
