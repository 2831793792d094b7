#pragma once
// What the backend's service, its HTTP front and the game's client agree on: the built-in title,
// the ticket's header and the error codes. The game reacts to 1074, 1100 and 1153 (log in
// again), 1001 (no such account) and 1184 (the custom id is taken); the others only tell what
// was wrong.
#include <cstdint>

namespace platform::service {

// The title this build of the game talks to, unless a setting or an option says otherwise.
inline constexpr const char* kDefaultTitleId = "TW1E";
inline constexpr const char* kTicketHeader = "X-Session-Ticket";

struct BackendErrorInfo {
    int32_t code;
    const char* name;
    int httpStatus;
};

namespace BackendError {
inline constexpr BackendErrorInfo InvalidParams{1000, "InvalidParams", 400};
inline constexpr BackendErrorInfo AccountNotFound{1001, "AccountNotFound", 404};
inline constexpr BackendErrorInfo InvalidTitleId{1004, "InvalidTitleId", 400};
inline constexpr BackendErrorInfo LinkedAccountAlreadyClaimed{1011, "LinkedAccountAlreadyClaimed", 409};
inline constexpr BackendErrorInfo AccountAlreadyLinked{1012, "AccountAlreadyLinked", 409};
inline constexpr BackendErrorInfo NotLinked{1013, "NotLinked", 404};
inline constexpr BackendErrorInfo ItemNotFound{1047, "ItemNotFound", 404};
inline constexpr BackendErrorInfo InsufficientFunds{1059, "InsufficientFunds", 409};
inline constexpr BackendErrorInfo NotAuthenticated{1074, "NotAuthenticated", 401};
inline constexpr BackendErrorInfo InvalidSessionTicket{1100, "InvalidSessionTicket", 401};
inline constexpr BackendErrorInfo ExpiredAuthToken{1153, "ExpiredAuthToken", 401};
inline constexpr BackendErrorInfo CustomIdAlreadyClaimed{1184, "CustomIdAlreadyClaimed", 409};
inline constexpr BackendErrorInfo RequestTooLarge{1198, "RequestTooLarge", 413};
inline constexpr BackendErrorInfo UnknownOperation{1199, "UnknownOperation", 404};
inline constexpr BackendErrorInfo FunctionNotFound{1200, "FunctionNotFound", 404};
// A write that would take a value past its limit, or the player's stored data past its total.
inline constexpr BackendErrorInfo DataQuotaExceeded{1201, "DataQuotaExceeded", 413};
inline constexpr BackendErrorInfo StoreUnavailable{1500, "StoreUnavailable", 503};
// Refused at the door: too many connections from the client's address, or in all (a trusted
// proxy's request: too many of its client's).
inline constexpr BackendErrorInfo ServerBusy{1502, "ServerBusy", 503};
// Not a server answer: the client could not reach the backend or read its answer.
inline constexpr BackendErrorInfo ConnectionFailed{1501, "ConnectionFailed", 0};

inline constexpr BackendErrorInfo kAll[] = {
    InvalidParams,       AccountNotFound,     InvalidTitleId,        LinkedAccountAlreadyClaimed, AccountAlreadyLinked,
    NotLinked,           ItemNotFound,        InsufficientFunds,     NotAuthenticated,            InvalidSessionTicket,
    ExpiredAuthToken,    CustomIdAlreadyClaimed, RequestTooLarge,    UnknownOperation,            FunctionNotFound,
    DataQuotaExceeded,   StoreUnavailable,    ServerBusy,            ConnectionFailed,
};

// The error of a code; nothing for a code no server sends (0: the backend was not reached).
inline constexpr const BackendErrorInfo* Find(int32_t code) {
    for (const BackendErrorInfo& e : kAll)
        if (e.code == code) return &e;
    return nullptr;
}
} // namespace BackendError

} // namespace platform::service
