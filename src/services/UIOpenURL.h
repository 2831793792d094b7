#pragma once
// Button components that send the player out of the app or act on the device: a link of its own
// or one of the game's forms and pages (all through URLController), a text copied to the
// clipboard, and quitting the game.
#include <string>

#include "engine/Object.h"

namespace engine {
class Text;
}

class UIOpenURL : public engine::Component {
public:
    std::string url;  // set with the template

    void OpenURL();
    void OpenSupportURL();
    void OpenTranslationsURL();
    // The store page of the maker's other game; reported as followed from a button.
    void OpenRadivURL();
};

class CopyToClipboardHelper : public engine::Component {
public:
    engine::Handle<engine::Text> TextToCopyFrom;
    void CopyToClipboardFromTextComponent();
};

class QuitGameHelper : public engine::Component {
public:
    void QuitGame();
};
