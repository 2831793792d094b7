#pragma once
// Shows a localised message as a short note over the screens, from code or a screen's bindings.
#include <string>

#include "engine/Object.h"

class MessageTextHelper : public engine::Component {
public:
    // `key` is the message's term.
    void ShowMessage(const std::string& key);

protected:
    bool WantsUpdate() const override { return false; }
};
