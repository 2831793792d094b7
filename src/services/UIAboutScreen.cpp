/*
 * Builds and fills the two text screens, About and FAQ. RegisterTemplate offers one builder for
 * each; both go through Frame, which lays out the panel, wires the close button and adds the
 * screen component. When shown, a screen loads its text asset into mainText. About also passes the
 * text through FillText, which gathers the link addresses, and Fill then rebuilds a row of buttons
 * whose indexes point into that list. The object names "Box" and kLinksName connect the builders
 * with the lookups in Fill and BuildAbout.
 */
#include "services/UIAboutScreen.h"

#include "core/PlatformController.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "services/URLController.h"
#include "state/GameDataSettings.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {

constexpr const char* kLinksName = "Links";
constexpr Color kLinkColour{0.55f, 0.8f, 1, 1};

// The search goes on behind the inserted text, so a replacement that contains the marker is not
// replaced again. The marker must not be empty: an empty one matches at each position and the loop
// would not end.
std::string ReplaceAll(std::string text, const std::string& marker, const std::string& by) {
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size())) text.replace(at, marker.size(), by);
    return text;
}

// A missing asset gives an empty text, so the screen opens blank instead of failing.
std::string AssetText(const std::string& path) {
    auto asset = Resources::LoadText(path);
    return asset ? asset->text : "";
}

} // namespace

std::string UIAboutScreen::FillText(const std::string& source, const std::string& buildNumber, std::vector<std::string>* links,
                                    std::vector<std::string>* labels) {
    // The markers are filled before the links are cut out, so a marker inside an address or a
    // label is filled as well.
    std::string text = ReplaceAll(source, "XversionstringX", kVersionText);
    text = ReplaceAll(text, "XbuildstringX", buildNumber.empty() ? "N/A" : buildNumber);
    // <link=address>label</link>: the label stays, coloured; the address goes to the list.
    std::string out;
    size_t from = 0;
    for (size_t open; (open = text.find("<link=", from)) != std::string::npos;) {
        const size_t close = text.find('>', open);
        const size_t end = close == std::string::npos ? std::string::npos : text.find("</link>", close);
        // A link without its '>' or its closing tag ends the loop; the rest, tag included, is then
        // appended as written by the return below.
        if (end == std::string::npos) break;
        out += text.substr(from, open - from);
        // The 6 is the length of "<link=", the 7 below that of "</link>". In "a<link=u>b</link>c",
        // open is 1, close 8 and end 10: the address is "u", the label "b", and the copy goes on
        // at 17 with "c".
        if (links) links->push_back(text.substr(open + 6, close - open - 6));
        if (labels) labels->push_back(text.substr(close + 1, end - close - 1));
        out += "<color=#8CCCFF>" + text.substr(close + 1, end - close - 1) + "</color>";
        from = end + 7;
    }
    return out + text.substr(from);
}

void UIAboutScreen::Start() {
    UIScreen::Start();
    StartCoroutine(FillAtEndOfFirstFrame());
}

// This comes on top of the fill in Show. Fill starts from an empty list and an empty row, so
// running it twice does not double the buttons.
Routine UIAboutScreen::FillAtEndOfFirstFrame() {
    co_await WaitForEndOfFrame{};
    Fill();
}

void UIAboutScreen::Show() {
    UIScreen::Show();
    Fill();
}

void UIAboutScreen::Hide() {
    UIScreen::Hide();
    RemoveSelf();
}

void UIAboutScreen::Fill() {
    // FillText only appends, so old addresses have to go first; otherwise links[i] and labels[i]
    // would no longer belong together on a second fill.
    links.clear();
    std::vector<std::string> labels;
    const std::string text = FillText(AssetText(textAsset), PlatformController::GetAppBuildNumber(), &links, &labels);
    if (Text* main = mainText.get()) {
        main->fontSize = kFontSize;
        main->text = text;
    }
    Transform* row = transform()->Find(std::string("Box/") + kLinksName);
    // Without the row the text is still set and only the buttons are left out. The old buttons
    // must be destroyed at once, since the loop below waits for the child count to reach zero.
    if (!row) return;
    while (row->childCount() > 0) GameObject::DestroyImmediate(row->GetChild(0)->gameObject());
    // The links share 440 units, and the max keeps an empty list from dividing by zero. Two links
    // get 220 each: buttons 210 wide, centred at -110 and 110.
    const float width = 440.0f / static_cast<float>(std::max<size_t>(links.size(), 1));
    for (size_t i = 0; i < links.size(); ++i) {
        GameObject* button = ScreenTemplates::ButtonWithLabel(row, "Link" + std::to_string(i), "", 0, 0, width - 10, 48);
        ScreenTemplates::Place(button, {0.5f, 0.5f}, {-220 + width * (static_cast<float>(i) + 0.5f), 0}, {width - 10, 48});
        button->GetComponent<Image>()->color = PopupLook::kOk;
        // Relies on the button's first child being the one that holds the Text.
        button->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text = labels[i];
        const int index = static_cast<int>(i);
        // The click holds a handle, not a bare pointer, so it does nothing once the screen is
        // gone. The index serves as the key that sets this row's actions apart.
        Handle<UIAboutScreen> self(this);
        button->GetComponent<Button>()->onClick.Add(Action::Keyed(this, static_cast<uintptr_t>(index), [self, index] {
            if (self) self->OnClick(index);
        }));
    }
}

void UIAboutScreen::OnClick(int linkIndex) {
    // The index belongs to the latest Fill, which renews the list and the buttons together. The
    // range check comes before the cast, as a negative index would turn into a huge unsigned one.
    if (linkIndex < 0 || linkIndex >= static_cast<int>(links.size())) return;
    URLController::OpenURL(links[static_cast<size_t>(linkIndex)]);
}

void UIAboutScreen::ContantUsAction() { URLController::OpenURL(GameData::SupportURL()); }

void UIFAQScreen::Show() {
    UIScreen::Show();
    if (Text* main = mainText.get()) {
        main->fontSize = UIAboutScreen::kFontSize;
        // The FAQ text goes in as it is, without FillText: markers are not replaced and no link
        // buttons are made.
        main->text = AssetText(textAsset);
    }
}

void UIFAQScreen::Hide() {
    UIScreen::Hide();
    RemoveSelf();
}

void UIFAQScreen::FeedbackAction() { URLController::OpenURL(GameData::FeedbackURL()); }
void UIFAQScreen::ContantUsAction() { URLController::OpenURL(GameData::SupportURL()); }

// ---- templates ----

namespace {

// The shared frame: a panel with the text, the contact button and a close button.
template <class S>
S* Frame(Transform* parent, const char* name, GameObject** contact) {
    // S can be a screen class with a mainText handle. The contact button is handed back through
    // the out parameter because each builder binds it to its own class's method.
    GameObject* root = ScreenTemplates::ScreenRoot(parent, name);
    ScreenTemplates::PopupShade(root->transform());
    // Fill searches for "Box/" plus kLinksName and BuildAbout for "Box", so renaming this panel or
    // moving it deeper breaks both.
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 500, 720);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    GameObject* text = ScreenTemplates::Label(box->transform(), "MainText", "", UIAboutScreen::kFontSize);
    ScreenTemplates::Place(text, {0.5f, 1}, {0, -230}, {460, 420});
    text->GetComponent<Text>()->alignment = TextAlign::UpperLeft;
    GameObject* links = ScreenTemplates::Panel(box->transform(), kLinksName, 0, 0, 460, 56, false);
    // The link row, the contact button and the close button stand at 190, 120 and 50 from the
    // bottom edge; each is 56 high, which leaves gaps of 14.
    ScreenTemplates::Place(links, {0.5f, 0}, {0, 190}, {460, 56});
    *contact = ScreenTemplates::ButtonWithLabel(box->transform(), "ContactButton", "UI_MENUS/SETTINGS_CONTACT", 0, 0, 300, 56);
    ScreenTemplates::Place(*contact, {0.5f, 0}, {0, 120}, {300, 56});
    (*contact)->GetComponent<Image>()->color = PopupLook::kOk;
    GameObject* close = ScreenTemplates::ButtonWithLabel(box->transform(), "CloseButton", "UI_POPUP/RESPONSE_OKAY", 0, 0, 200, 56);
    ScreenTemplates::Place(close, {0.5f, 0}, {0, 50}, {200, 56});
    close->GetComponent<Image>()->color = PopupLook::kCancel;
    auto* screen = root->AddComponent<S>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    screen->mainText = text->GetComponent<Text>();
    Handle<S> h(screen);
    // Closing goes through the screen manager's Back rather than hiding the screen directly, and
    // does nothing if the manager or the screen is already gone.
    close->GetComponent<Button>()->onClick.Add(Action::Keyed(screen, 1, [h] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get(); screens && h) screens->Back();
    }));
    return screen;
}

GameObject* BuildAbout(Transform* parent) {
    GameObject* contact = nullptr;
    auto* about = Frame<UIAboutScreen>(parent, UIAboutScreen::kName, &contact);
    contact->GetComponent<Button>()->onClick.Add(Action(about, &UIAboutScreen::ContantUsAction));
    UIHiddenEggBundle::Create(about->transform()->Find("Box"), "HiddenEgg", Struts::EasterEggUILocations::About, {0, 0}, {38, 44},
                              {26, 34});
    return about->gameObject();
}

GameObject* BuildFAQ(Transform* parent) {
    GameObject* contact = nullptr;
    auto* faq = Frame<UIFAQScreen>(parent, UIFAQScreen::kName, &contact);
    contact->GetComponent<Button>()->onClick.Add(Action(faq, &UIFAQScreen::ContantUsAction));
    return faq->gameObject();
}

} // namespace

void UIAboutScreen::RegisterTemplate() {
    // The builders are local to this file, so this call is what makes them reachable. It covers
    // the FAQ screen too, which has no registration of its own.
    Resources::RegisterTemplate(ScreenNames::TemplatePath(UIAboutScreen::kName), BuildAbout);
    Resources::RegisterTemplate(ScreenNames::TemplatePath(UIFAQScreen::kName), BuildFAQ);
}
