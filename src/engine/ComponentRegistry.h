#pragma once
// The live components of each class, in creation order, so that finding objects by type reads the
// lists of the classes asked for instead of walking every component. Engine-internal: the world
// adds and removes components; game code uses Object::FindObjectsOfType.
#include <vector>

#include "engine/ClassIndex.h"

namespace engine {

class ComponentRegistry {
public:
    static void Add(Component* c);
    // The entry reads null until the end of the frame, when Compact closes the gaps.
    static void Remove(Component* c);
    static void Compact();
    // Forgets every component; what was learnt about classes stays true.
    static void Clear();

    // The classes that are, or derive from, `asked`, among those that ever had a component.
    static const std::vector<detail::ClassIndex>& ClassesOf(detail::ClassIndex asked, detail::KinTest test);
    static const std::vector<Component*>& Of(detail::ClassIndex k);
};

} // namespace engine
