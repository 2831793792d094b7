/*
 * Keeps the open overlays as a list of close callbacks, newest last, each under an id that counts
 * up from 1. An overlay leaves the list either through its id or by being closed as the topmost.
 */
#include "engine/BackKey.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Overlay {
    int id;
    std::function<void()> close;
};

struct BackKeyState {
    std::vector<Overlay> open;  // oldest first
    int nextId = 1;
};

BackKeyState& Overlays() {
    static BackKeyState s;
    return s;
}

} // namespace

int BackKey::Opened(std::function<void()> close) {
    BackKeyState& s = Overlays();
    const int id = s.nextId++;
    s.open.push_back({id, std::move(close)});
    return id;
}

// An id no longer listed is ignored, so an overlay may still report itself gone after CloseTopmost
// has removed it.
void BackKey::Closed(int id) {
    auto& open = Overlays().open;
    open.erase(std::remove_if(open.begin(), open.end(), [id](const Overlay& o) { return o.id == id; }), open.end());
}

bool BackKey::CloseTopmost() {
    auto& open = Overlays().open;
    if (open.empty()) return false;
    // Taken off first: closing may open something new, or close others.
    std::function<void()> close = std::move(open.back().close);
    open.pop_back();
    if (close) close();
    return true;
}

bool BackKey::AnyOpen() { return !Overlays().open.empty(); }

void BackKey::ResetForTests() { Overlays() = BackKeyState{}; }

} // namespace engine
