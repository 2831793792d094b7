#pragma once
// All chest drop tables and the roller of chest openings. The tables themselves come with the
// chests; until then the record carries the written form of its tables as JSON text, so that a
// balance document's chest part is kept, written back and covered by its digest unchanged.
#include <string>

class ChestDrops {
public:
    // Compact JSON object text.
    std::string tablesJson = "{}";
};
