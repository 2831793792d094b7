/*
 * Supplies one shared page object that ignores the script it is given.
 */
#include "platform/PageScript.h"

namespace platform {

namespace {
class NoPage final : public PageScript {
public:
    void Evaluate(const std::string&) override {}
};
} // namespace

PageScript& PageScript::Offline() {
    static NoPage none;
    return none;
}

} // namespace platform
