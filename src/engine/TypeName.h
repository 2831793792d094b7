#pragma once
// Readable type names ("M8::PoolController"), used where the game names objects and asset paths
// after their classes.
#include <string>
#include <typeinfo>

namespace engine {

std::string Demangle(const char* mangled);

template <class T>
std::string TypeName() {
    return Demangle(typeid(T).name());
}

// The name without namespaces ("PoolController").
std::string ShortTypeName(const std::string& fullName);

} // namespace engine
