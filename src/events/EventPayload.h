#pragma once
// The server's schedule of special events: the one document every server event comes in,
// {"eventPayloadList": [{"eventName", "eventMonthYear", "eventStart", "eventEnd"}]}, with the
// times in Unix seconds (UTC). Members the reader does not know are ignored; a missing number
// reads as 0 and a missing name matches no event.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/SpecialEvent.h"

class EventPayload {
public:
    std::string eventName;
    int32_t eventMonthYear = 0;  // the server's number of one run of an event
    int64_t eventStart = 0;      // first second of the run
    int64_t eventEnd = 0;        // the run is on while start <= now < end

    // The kind of the run: the first event whose server name equals the name exactly or without
    // regard to case, or whose own name does so; None for a name that matches nothing.
    SpecialEvent GetEvent() const;
    // The id of one run, "<eventName>-<eventMonthYear>": the info popups seen are kept by it.
    std::string GetUniqueID() const;

    bool operator==(const EventPayload&) const = default;
};

class EventPayloadBundle {
public:
    std::vector<EventPayload> eventPayloadList;

    // The document read from text. Nothing (and `error` says why, naming the member) for text that
    // is not JSON, a document that is not an object or lacks its list, and a member of the wrong
    // kind: such a schedule is refused whole.
    static std::optional<EventPayloadBundle> Parse(const std::string& text, std::string& error);
    std::string ToJson() const;
};
