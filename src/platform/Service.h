#pragma once
// One slot per outside service. The game calls the interface, Service<Backend>::Get(), and never
// names an implementation; the program installs the local ones in one place
// (InstallLocalServices), tests install fakes. An empty slot answers with the interface's
// Offline() implementation, as an unreachable service would. Install at start-up or in a test's
// set-up, on the main thread; the reset list empties the slot again.
#include <memory>
#include <utility>

#include "engine/ResetList.h"
#include "engine/TypeName.h"

namespace platform {

template <class Interface>
class Service {
public:
    static Interface& Get() { return slot_ ? *slot_ : Interface::Offline(); }
    static bool IsInstalled() { return slot_ != nullptr; }

    // Replaces whatever was installed; the returned reference lives until the next Install or
    // reset.
    template <class Impl>
    static Impl& Install(std::unique_ptr<Impl> impl) {
        Impl& installed = *impl;
        slot_ = std::move(impl);
        engine::ResetList::Add("platform::Service<" + engine::TypeName<Interface>() + ">", &Uninstall);
        return installed;
    }
    static void Uninstall() { slot_.reset(); }

private:
    static inline std::unique_ptr<Interface> slot_;
};

} // namespace platform
