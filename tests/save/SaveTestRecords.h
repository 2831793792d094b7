#pragma once
// Records for the save tests: every member filled with a value of its own (so a member that is
// dropped, swapped or misread shows), a change of any one member, and member-wise comparison.
// All three walk the one member list, so they cover members added later without edits here.
#include <gtest/gtest.h>

#include <string>

#include "save/EncryptPrefsFields.h"
#include "support/EngineTest.h"

namespace tw::test {

// A value of its own for every member, derived from a running counter.
template <class T>
void FillDistinct(T& v, int& n) {
    ++n;
    if constexpr (std::is_same_v<T, bool>) {
        v = n % 2 == 0;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        v = n * 7 + 3;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        v = int64_t{n} * 1000003;
    } else if constexpr (std::is_same_v<T, float>) {
        v = static_cast<float>(n) + 0.25f;
    } else if constexpr (std::is_same_v<T, double>) {
        v = n * 1.5 + 0.125;
    } else if constexpr (std::is_same_v<T, std::string>) {
        v = "t" + std::to_string(n);
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        v = engine::DateTime(2020, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc).AddSeconds(n * 3601.0);
    } else if constexpr (std::is_enum_v<T>) {
        const auto& entries = engine::EnumEntries<T>();
        v = entries[static_cast<size_t>(n) % std::size(entries)].value;
    } else if constexpr (codec::IsOptional<T>::value) {
        typename T::value_type inner{};
        if (v) inner = *v;
        FillDistinct(inner, n);
        v = std::move(inner);
    } else if constexpr (codec::Record<T>) {
        VisitMembers(v, [&](const codec::Field&, auto& member) { FillDistinct(member, n); });
    } else {
        using Item = typename T::value_type;
        // Default lists keep their length; empty or absent ones get three items.
        const size_t count = v.empty() ? 3 : v.size();
        T list;
        for (size_t i = 0; i < count; ++i) {
            Item item{};
            FillDistinct(item, n);
            list.push_back(item);
        }
        v = std::move(list);
    }
}

inline EncryptPrefs FilledRecord(const std::string& version = "5.4") {
    EncryptPrefs r;
    int n = 0;
    FillDistinct(r, n);
    r.SaveVersion = version;
    r.finalHash = r.EncryptSalt();
    return r;
}

// Changes the member so that every text form of it changes.
template <class T>
void Mutate(T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        v = !v;
    } else if constexpr (std::is_arithmetic_v<T>) {
        v = static_cast<T>(v + 1);
    } else if constexpr (std::is_same_v<T, std::string>) {
        v += "x";
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        v = v.AddDays(1);
    } else if constexpr (std::is_enum_v<T>) {
        const auto& entries = engine::EnumEntries<T>();
        const auto i = static_cast<size_t>(engine::EnumIndexOf(v));
        v = entries[(i + 1) % std::size(entries)].value;
    } else if constexpr (codec::IsOptional<T>::value) {
        if (!v) v.emplace();
        Mutate(*v);
    } else if constexpr (codec::Record<T>) {
        bool done = false;
        VisitMembers(v, [&](const codec::Field&, auto& member) {
            if (!done) Mutate(member);
            done = true;
        });
    } else {
        typename T::value_type item{};
        int n = static_cast<int>(v.size()) + 40;
        FillDistinct(item, n);
        v.push_back(item);
    }
}

// Member-wise equality, naming the first member that differs.
template <class T>
bool SameValue(const T& a, const T& b, const std::string& path, std::string& where) {
    if constexpr (codec::IsOptional<T>::value) {
        if (a.has_value() != b.has_value()) {
            where = path + " (absent on one side)";
            return false;
        }
        return !a || SameValue(*a, *b, path, where);
    } else if constexpr (codec::Record<T>) {
        bool same = true;
        T x = a, y = b;
        codec::VisitPairs(x, y, [&](const codec::Field& field, auto& m1, auto& m2) {
            if (same && !SameValue(m1, m2, path + "." + field.name, where)) same = false;
        });
        return same;
    } else if constexpr (codec::List<T>) {
        if (a.size() != b.size()) {
            where = path + " (" + std::to_string(a.size()) + " against " + std::to_string(b.size()) + " items)";
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            using Item = typename T::value_type;
            if (!SameValue(static_cast<Item>(a[i]), static_cast<Item>(b[i]), path + "[" + std::to_string(i) + "]", where))
                return false;
        }
        return true;
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        if (a.Ticks() == b.Ticks() && a.Kind() == b.Kind()) return true;
        where = path;
        return false;
    } else {
        if (a == b) return true;
        where = path;
        return false;
    }
}

template <class T>
::testing::AssertionResult Same(const T& a, const T& b) {
    std::string where;
    if (SameValue(a, b, "EncryptPrefs", where)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differs at " << where;
}

// The names of the members in list order.
inline std::vector<std::string> MemberNames() {
    EncryptPrefs r;
    std::vector<std::string> names;
    VisitMembers(r, [&](const codec::Field& f, auto&) { names.push_back(f.name); });
    return names;
}

// Calls fn(name, record) with a copy of `base` in which only that member was changed.
template <class Fn>
void ForEachChangedMember(const EncryptPrefs& base, Fn&& fn) {
    const auto names = MemberNames();
    for (size_t i = 0; i < names.size(); ++i) {
        EncryptPrefs copy = base;
        size_t k = 0;
        VisitMembers(copy, [&](const codec::Field&, auto& member) {
            if (k++ == i) Mutate(member);
        });
        fn(names[i], copy);
    }
}

} // namespace tw::test
