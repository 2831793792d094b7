#pragma once
// Enumerations with a name table. Save files and balance documents store members by name, and
// saved arrays are indexed by a member's number, so every enumeration of the game is declared
// once through this facility: an `enum class` with explicit numbers plus a constexpr table of
// (value, name) pairs, in declaration order.
//
//   #define TW_SEASON_MEMBERS(X) X(None, 0) X(Harvest, 1) X(Winter, 2)
//   TW_ENUM(Season, int32_t, TW_SEASON_MEMBERS)            // at namespace scope
//   TW_NESTED_ENUM(State, int32_t, TW_STATE_MEMBERS)       // inside a class
//
// The member list is an X-macro, so the expansion is flat (no recursion limit, cheap to compile
// even for enumerations of a few hundred members). Numbers need not be contiguous.
//
//   engine::EnumName(Season::Winter)          -> "Winter" ("" for a value that is no member)
//   engine::EnumParse<Season>("Winter")       -> Season::Winter (nullopt for an unknown name)
//   engine::EnumFromInt<Season>(7)            -> nullopt (7 is no member)
//   engine::EnumCount<Season>(), engine::EnumValues<Season>(), engine::EnumEntries<Season>()
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace enum_detail {

// Found by argument-dependent lookup: TW_ENUM declares TwEnumData(E) next to the enumeration
// (as a friend for nested ones), returning the struct that holds the table.
template <class E>
using DataOf = decltype(TwEnumData(E{}));

template <class E>
constexpr bool ComputeContiguous() {
    const auto& entries = DataOf<E>::entries;
    for (std::size_t i = 0; i < std::size(entries); ++i)
        if (static_cast<std::int64_t>(entries[i].value) != static_cast<std::int64_t>(i)) return false;
    return true;
}

constexpr char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

} // namespace enum_detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { enum_detail::DataOf<E>::entries; };

// All members in declaration order.
template <NamedEnum E>
constexpr const auto& EnumEntries() { return enum_detail::DataOf<E>::entries; }

template <NamedEnum E>
constexpr std::size_t EnumCount() { return std::size(enum_detail::DataOf<E>::entries); }

template <NamedEnum E>
constexpr std::string_view EnumTypeName() { return enum_detail::DataOf<E>::typeName; }

template <NamedEnum E>
inline constexpr bool kEnumContiguous = enum_detail::ComputeContiguous<E>();

// The values of all members in declaration order.
template <NamedEnum E>
inline constexpr auto kEnumValues = [] {
    std::array<E, EnumCount<E>()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = EnumEntries<E>()[i].value;
    return values;
}();

template <NamedEnum E>
constexpr const std::array<E, EnumCount<E>()>& EnumValues() { return kEnumValues<E>; }

template <NamedEnum E>
constexpr auto EnumToInt(E value) { return static_cast<std::underlying_type_t<E>>(value); }

// Position of a member in declaration order, or -1 for a value that is no member.
template <NamedEnum E>
constexpr std::ptrdiff_t EnumIndexOf(E value) {
    const auto& entries = EnumEntries<E>();
    if constexpr (kEnumContiguous<E>) {
        const auto v = static_cast<std::int64_t>(value);
        return (v >= 0 && v < static_cast<std::int64_t>(std::size(entries))) ? static_cast<std::ptrdiff_t>(v) : -1;
    } else {
        for (std::size_t i = 0; i < std::size(entries); ++i)
            if (entries[i].value == value) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
}

template <NamedEnum E>
constexpr bool EnumIsDefined(E value) { return EnumIndexOf(value) >= 0; }

// The member's name; empty for a value that is no member (e.g. a number cast in from a file).
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto i = EnumIndexOf(value);
    return i < 0 ? std::string_view{} : EnumEntries<E>()[static_cast<std::size_t>(i)].name;
}

// The member of that exact name (or, with ignoreCase, of that name in any ASCII case).
template <NamedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name, bool ignoreCase = false) {
    for (const auto& entry : EnumEntries<E>()) {
        if (ignoreCase ? enum_detail::EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// The member with that number; nullopt when no member has it.
template <NamedEnum E>
constexpr std::optional<E> EnumFromInt(std::int64_t number) {
    for (const auto& entry : EnumEntries<E>())
        if (static_cast<std::int64_t>(entry.value) == number) return entry.value;
    return std::nullopt;
}

} // namespace engine

#define TW_ENUM_DETAIL_DECLARE(name, number) name = number,
#define TW_ENUM_DETAIL_ENTRY(name, number) {Type::name, #name},

#define TW_ENUM_DETAIL_DATA(Name, MEMBERS)                                               \
    struct TwEnumData_##Name {                                                          \
        using Type = Name;                                                              \
        static constexpr std::string_view typeName = #Name;                             \
        static constexpr ::engine::EnumEntry<Name> entries[] = {MEMBERS(TW_ENUM_DETAIL_ENTRY)}; \
    };

// An enumeration at namespace scope.
#define TW_ENUM(Name, Underlying, MEMBERS)                          \
    enum class Name : Underlying { MEMBERS(TW_ENUM_DETAIL_DECLARE) }; \
    TW_ENUM_DETAIL_DATA(Name, MEMBERS)                              \
    constexpr TwEnumData_##Name TwEnumData(Name) noexcept { return {}; }

// An enumeration declared inside a class (e.g. Struts::RatePopUp).
#define TW_NESTED_ENUM(Name, Underlying, MEMBERS)                   \
    enum class Name : Underlying { MEMBERS(TW_ENUM_DETAIL_DECLARE) }; \
    TW_ENUM_DETAIL_DATA(Name, MEMBERS)                              \
    friend constexpr TwEnumData_##Name TwEnumData(Name) noexcept { return {}; }
