#include "platform/LocalSocialNetwork.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Clipboard.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/PlatformScreen.h"
#include "platform/service/BackendService.h"

namespace platform {

namespace {

using namespace engine;

constexpr size_t kMaxNameLength = 24;
constexpr const char* kPromptName = "SocialLogin";

// The account a typed name stands for: lower case, single spaces, nothing around; nothing when
// the name is empty, too long or holds anything but letters, digits and spaces.
std::optional<std::string> AccountOf(const std::string& name) {
    std::string account;
    for (unsigned char c : name) {
        if (c == ' ') {
            if (!account.empty() && account.back() != ' ') account += ' ';
        } else if (std::isalnum(c)) {
            account += static_cast<char>(std::tolower(c));
        } else {
            return std::nullopt;
        }
    }
    while (!account.empty() && account.back() == ' ') account.pop_back();
    if (account.empty() || account.size() > kMaxNameLength) return std::nullopt;
    return account;
}

class LocalSocial final : public SocialNetwork {
public:
    explicit LocalSocial(const std::string& dataFolder)
        : dataFolder_(dataFolder), path_((std::filesystem::path(dataFolder) / "social-account.json").string()) {
        ReadAccount();
    }
    ~LocalSocial() override { ClosePrompt(); }

    void Init(std::function<void()> onInitComplete) override {
        initialized_ = true;
        MainThreadQueue::Enqueue([onInitComplete] {
            if (onInitComplete) onInitComplete();
        });
    }
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return !account_.empty(); }

    void Login(const std::vector<std::string>&, std::function<void(const LoginResult&)> onDone) override {
        if (prompt_) {
            Answer(std::move(onDone), {false, "", "", "a login is already asking for a name"});
            return;
        }
        OpenPrompt(std::move(onDone));
    }
    void Logout() override {
        account_.clear();
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    std::string AccessToken() const override { return account_.empty() ? "" : TokenOf(account_); }
    void ActivateApp() override {}
    bool CopiesToClipboard() const override { return true; }
    bool Share(const std::string& text, const std::string& link) override {
        Clipboard::SetText(link.empty() ? text : text + " " + link);
        Debug::Log("Shared to the clipboard: " + text);
        return true;
    }
    // The desktop has neither: both go to the clipboard, where a player can paste them.
    bool AppRequest(const std::string& message) override {
        Clipboard::SetText(message);
        Debug::Log("Invitation to the clipboard: " + message);
        return true;
    }
    bool NativeShare(const std::string& subject, const std::string& message) override {
        Clipboard::SetText(subject + " " + message);
        Debug::Log("Share sheet to the clipboard: " + subject);
        return true;
    }
    bool SharePicture(const std::string& text, const std::function<bool(const std::string& pngPath)>& write) override {
        const std::filesystem::path folder = std::filesystem::path(dataFolder_) / "Shared";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string file =
            (folder / ("Screenshot_" + std::to_string(Clock::UtcNow().ToFileTimeUtc()) + ".png")).string();
        if (ec || !write || !write(file)) {
            Debug::LogWarning("Social network: no picture to share at " + file);
            return false;
        }
        Clipboard::SetText(file);
        Debug::Log("Shared a picture, kept as " + file + ": " + text);
        return true;
    }

private:
    static std::string UserIdOf(const std::string& account) { return "local:" + account; }
    static std::string TokenOf(const std::string& account) {
        return "local-" + service::TicketDigest("tunnelwight-social:" + account);
    }
    static void Answer(std::function<void(const LoginResult&)> onDone, LoginResult result) {
        MainThreadQueue::Enqueue([onDone = std::move(onDone), result = std::move(result)] {
            if (onDone) onDone(result);
        });
    }

    void ReadAccount() {
        const auto text = AtomicFile::Read(path_);
        if (!text) return;
        const auto doc = nlohmann::json::parse(*text, nullptr, false);
        const auto account = doc.is_object() && doc.contains("name") && doc["name"].is_string()
                                 ? AccountOf(doc["name"].get<std::string>())
                                 : std::nullopt;
        if (account) {
            account_ = *account;
            return;
        }
        std::string error;
        AtomicFile::SetAside(path_, false, &error);
        Debug::LogWarning("Social network: " + path_ + " holds no account name; set aside, nobody is logged in");
    }
    void WriteAccount(const std::string& name) {
        std::string error;
        const std::string text = nlohmann::json{{"name", name}}.dump(2) + "\n";
        if (!AtomicFile::Write(path_, text, &error, AtomicFile::Access::OwnerOnly))
            Debug::LogWarning("Social network: the login holds for this run only: " + error);
    }

    void OpenPrompt(std::function<void(const LoginResult&)> onDone) {
        GameObject* root = screen::Open(kPromptName);
        prompt_ = root;
        GameObject* title = screen::Box(root->transform(), "Title", Color::Clear(), {480, 160}, {0, 230});
        hint_ = screen::Label(title, "Log in to the social network\nwith your account's name", 30)->GetComponent<Text>();

        GameObject* field = screen::Box(root->transform(), "Name", {0.95f, 0.95f, 0.95f, 1}, {400, 72}, {0, 70});
        auto* input = field->AddComponent<InputField>();
        input->characterLimit = static_cast<int>(kMaxNameLength);
        for (const bool isPlaceholder : {true, false}) {
            GameObject* label = screen::Label(field, isPlaceholder ? "Your name" : "", 28);
            auto* text = label->GetComponent<Text>();
            text->color = isPlaceholder ? Color{0.55f, 0.55f, 0.55f, 1} : Color{0.1f, 0.1f, 0.1f, 1};
            if (isPlaceholder) input->placeholder = text;
            else input->textComponent = text;
        }
        input->ActivateInputField();
        nameField_ = input;

        auto done = std::make_shared<std::function<void(const LoginResult&)>>(std::move(onDone));
        screen::Button(root->transform(), "Log in", {360, 84}, {0, -70}, [this, done] { OnLogIn(done); });
        auto cancel = [this, done] {
            ClosePrompt();
            Answer(*done, {false, "", "", "the player cancelled the login"});
        };
        screen::Button(root->transform(), "Cancel", {360, 84}, {0, -180}, cancel);
        screen::CloseOnBack(root, cancel);
    }
    void OnLogIn(const std::shared_ptr<std::function<void(const LoginResult&)>>& done) {
        const std::string typed = nameField_ ? nameField_->text() : "";
        const auto account = AccountOf(typed);
        if (!account) {
            if (hint_) hint_->text = "Type your account's name:\nletters, digits and spaces";
            return;
        }
        ClosePrompt();
        account_ = *account;
        WriteAccount(typed);
        Answer(*done, {true, UserIdOf(account_), TokenOf(account_), ""});
    }
    void ClosePrompt() {
        if (prompt_) Object::Destroy(prompt_.get());
        prompt_.reset();
    }

    std::string dataFolder_;
    std::string path_;
    bool initialized_ = false;
    std::string account_;  // empty: nobody logged in
    Handle<GameObject> prompt_;
    Handle<InputField> nameField_;
    Handle<Text> hint_;
};

} // namespace

std::unique_ptr<SocialNetwork> LocalSocialNetwork(const std::string& dataFolder) {
    return std::make_unique<LocalSocial>(dataFolder);
}

} // namespace platform
