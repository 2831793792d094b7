#pragma once
// How many elements of a width fit a row, counted the way the grids count: while the room left is
// wider than one element, take off an element (and, from the second on or from the first as the
// caller says, the spacing). A step that would take off nothing ends the count, so zero or
// negative widths give what was counted so far instead of looping for ever.
#include <cstdint>

namespace WidthFit {

inline int32_t Count(float available, float elementWidth, float spacing, bool spacingFromFirst) {
    int32_t count = 0;
    float remaining = available;
    while (remaining > elementWidth) {
        const float step = elementWidth + ((spacingFromFirst || count > 0) ? spacing : 0.0f);
        if (!(step > 0)) break;
        remaining -= step;
        ++count;
    }
    return count;
}

} // namespace WidthFit
