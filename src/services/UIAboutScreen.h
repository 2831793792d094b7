#pragma once
// "AboutScreen" and "FAQScreen": a text of the game's data (data/about/) at font size 14; the
// About text's version and build markers are filled in. The About text's links, written
// <link=address>label</link>, show as their labels in the text and as buttons under it, each
// opening its address. Both remove themselves when hidden, so each opening reads the text afresh.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIScreenManager.h"

namespace engine {
class Text;
}

class UIAboutScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = "AboutScreen";
    static constexpr const char* kTextAsset = "about/About";
    static constexpr const char* kVersionText = "4.18.3";
    static constexpr int kFontSize = 18;

    std::string textAsset = kTextAsset;
    engine::Handle<engine::Text> mainText;
    // The links of the text in order; set when the text is filled.
    std::vector<std::string> links;

    void Start() override;
    void Show() override;
    void Hide() override;
    // Opens the link of that index (a link button); an index outside the links opens nothing.
    void OnClick(int linkIndex);
    void ContantUsAction();

    // The text with its markers filled in and its links cut out into `links` and `labels` (the
    // labels stay in the text, coloured).
    static std::string FillText(const std::string& source, const std::string& buildNumber, std::vector<std::string>* links,
                                std::vector<std::string>* labels = nullptr);

    static void RegisterTemplate();

private:
    void Fill();
    engine::Routine FillAtEndOfFirstFrame();
};

class UIFAQScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = "FAQScreen";
    static constexpr const char* kTextAsset = "about/FAQ";
    std::string textAsset = kTextAsset;
    engine::Handle<engine::Text> mainText;

    void Show() override;
    void Hide() override;
    void FeedbackAction();
    void ContantUsAction();
};
