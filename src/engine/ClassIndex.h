#pragma once
// Small numbers for classes, so that looking a component up by type compares numbers instead of
// running dynamic_cast over every component. A class gets its index the first time the engine
// names it; every component carries the index of its own (most derived) class, stamped when it is
// added. Whether one class is, or derives from, another is a fact about the two classes: it is
// worked out once per pair, with dynamic_cast on the first component met, and read from a table
// ever after. Main thread only, like the object model.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

namespace detail {

using ClassIndex = uint32_t;
inline constexpr ClassIndex kNoClass = 0;  // a component nobody stamped: every lookup asks dynamic_cast

// One past the highest index given out so far.
extern std::atomic<ClassIndex> classCount;
// Gives the class its index unless another thread just did.
ClassIndex AssignClassIndex(std::atomic<ClassIndex>& slot);

template <class T>
struct ClassIndexSlot {
    static inline std::atomic<ClassIndex> index{kNoClass};
};

template <class T>
inline ClassIndex ClassIndexOf() {
    ClassIndex i = ClassIndexSlot<T>::index.load(std::memory_order_acquire);
    return i != kNoClass ? i : AssignClassIndex(ClassIndexSlot<T>::index);
}

// kinship[asked][concrete]: is a component of class `concrete` one of class `asked`?
inline constexpr uint8_t kKinUnknown = 0, kKinNo = 1, kKinYes = 2;
extern std::vector<std::vector<uint8_t>> kinship;

using KinTest = bool (*)(const Component*);
template <class T>
bool IsKin(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}

// Works the pair out on c (a component of class `concrete`) and records it.
bool LearnKinship(ClassIndex asked, ClassIndex concrete, const Component* c, KinTest test);
// Makes the asked class's row cover every index given out so far.
void GrowKinship(ClassIndex asked);

// Answers "is a component of class k one of the asked class?" from the asked class's row, which
// covers every class that exists, so a component's class is always inside it.
class KinLookup {
public:
    KinLookup(ClassIndex asked, KinTest test) : asked_(asked), test_(test) { Load(); }
    bool operator()(ClassIndex k, const Component* c) {
        // A class is its own kin, learnt like any other pair; kNoClass is never recorded.
        uint8_t kin = row_[k];
        if (kin == kKinNo) return false;
        if (kin == kKinYes) return true;
        bool yes = LearnKinship(asked_, k, c, test_);
        Load();
        return yes;
    }
    // The asked class's row by concrete class, for loops that pass over the certain noes
    // themselves; read it again after a call above (learning may move it).
    const uint8_t* Row() const { return row_; }

private:
    void Load() {
        if (asked_ >= kinship.size() || kinship[asked_].size() < classCount.load(std::memory_order_relaxed))
            GrowKinship(asked_);
        row_ = kinship[asked_].data();
    }
    ClassIndex asked_;
    KinTest test_;
    const uint8_t* row_ = nullptr;
};

inline bool IsOfClass(ClassIndex asked, ClassIndex concrete, const Component* c, KinTest test) {
    return KinLookup(asked, test)(concrete, c);
}

} // namespace detail
} // namespace engine
