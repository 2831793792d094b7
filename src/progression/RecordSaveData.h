#pragma once
// The saved forms of the lifetime records, one list per value type.
#include <cstdint>
#include <string>

#include "progression/Record.h"

struct RecordIntData {
    Record rEnum{};
    int32_t rDat = 0;
};

struct RecordDoubleData {
    Record rEnum{};
    double rDat = 0.0;
};

struct RecordStringData {
    Record rEnum{};
    std::string rDat;
};
