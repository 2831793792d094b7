#pragma once
// Small rules every save unit follows when it copies values between the live game and the save
// record (save/EncryptPrefs.h), shared so that each subsystem's unit restores alike: absent lists
// and texts read as empty, arrays indexed by an enumeration keep the enumeration's length (a
// short record leaves the rest as it was, a long one is cut, with a log line), and numbers that
// must name a member of an enumeration and do not are replaced, with a log line. Main thread.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "save/EncryptPrefs.h"

namespace saved {

using Text = EncryptPrefs::Text;
template <class T>
using List = EncryptPrefs::List<T>;

// A live list as the record's (present, maybe empty).
template <class T>
List<T> Copy(const std::vector<T>& live) {
    return live;
}

inline std::string TextOr(const Text& t) { return t.value_or(std::string()); }

template <class T>
std::vector<T> ListOr(const List<T>& l) {
    return l ? *l : std::vector<T>{};
}

// The record's array into a live array of `length` elements (the enumeration's count).
template <class T>
void CopyArray(const List<T>& saved, std::vector<T>& live, size_t length, const char* name) {
    if (live.size() != length) live.resize(length, T{});
    if (!saved) return;
    if (saved->size() > length)
        engine::Debug::LogWarning(std::string("Save record: ") + name + " holds " + std::to_string(saved->size()) +
                                  " entries, the game keeps " + std::to_string(length));
    std::copy_n(saved->begin(), std::min(length, saved->size()), live.begin());
}

template <engine::NamedEnum E, class T>
void CopyArray(const List<T>& saved, std::vector<T>& live, const char* name) {
    CopyArray(saved, live, engine::EnumCount<E>(), name);
}

// Numbers that must name a member of E; any other becomes `fallback`, with a log line.
template <engine::NamedEnum E>
std::vector<int32_t> OnlyMembers(std::vector<int32_t> numbers, int32_t fallback, const char* name) {
    for (int32_t& n : numbers) {
        if (engine::EnumFromInt<E>(n)) continue;
        engine::Debug::LogWarning(std::string("Save record: ") + name + " names no " +
                                  std::string(engine::EnumTypeName<E>()) + " " + std::to_string(n) + "; dropped");
        n = fallback;
    }
    return numbers;
}

// An instant as the record's file-time text; none before 1601, which has no file time.
inline Text FileTimeText(const engine::DateTime& instant) {
    try {
        return std::to_string(instant.ToFileTime());
    } catch (const std::out_of_range&) {
        return Text();
    }
}

} // namespace saved
