#pragma once
// Scene services of which one lives at a time keep a static slot. The first to wake claims it; a
// later one finds it held by a live instance and is removed by its caller. A destroyed holder
// gives the slot up, so the service of the next scene can claim it.
namespace engine {

template <class T, class Self>
bool ClaimInstance(T*& slot, Self* self) {
    if (slot && slot != self && slot->IsAlive()) return false;
    slot = self;
    return true;
}

template <class T, class Self>
void ReleaseInstance(T*& slot, const Self* self) {
    if (slot == self) slot = nullptr;
}

} // namespace engine
