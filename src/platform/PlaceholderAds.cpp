/*
 * Acts as the ad network with screens made of buttons, and keeps the books on offerwall credits. A
 * video or an offerwall opens one screen, and the handle to it doubles as the busy flag; closing
 * clears the flag before the game hears of it. Tasks raise total_, Report brings delivered_ up to
 * it, and the difference is what the game has yet to be told. Given a path, both numbers are
 * loaded at construction and saved at each change.
 */
#include "platform/PlaceholderAds.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PlatformScreen.h"

namespace platform {

namespace {

using namespace engine;

// Error codes of the placeholder's failures.
constexpr int32_t kAlreadyShowing = 1;
constexpr int32_t kPlaceholderFailed = 2;
const char* const kPlaceholderTaskNames[] = {"Try a game", "Answer a survey", "Reach level 10 in a game"};
// Names and credits are paired by index, so a new task needs an entry in both arrays.
static_assert(std::size(kPlaceholderTaskNames) == std::size(kPlaceholderOfferwallTasks));

class Placeholder final : public RewardedAds {
public:
    explicit Placeholder(std::string path) : path_(std::move(path)) { ReadCredits(); }

    void Init(const std::string&, const std::string&, const std::vector<std::string>&) override {
        started_ = true;
        ReportAvailability();
    }
    void SetOfferwallListener(OfferwallListener listener) override {
        RewardedAds::SetOfferwallListener(std::move(listener));
        // A listener that arrives after Init is told the current state as well; one set before
        // Init gets it from Init's own report.
        if (started_) ReportAvailability();
    }

    // Needs no Init, unlike the offerwall: only an open screen makes a video unavailable.
    bool IsVideoAvailable(const std::string&) const override { return !screen_; }
    bool IsOfferwallAvailable() const override { return started_ && !screen_; }

    void ShowRewardedVideo(const std::string& placement, VideoCallbacks callbacks) override {
        if (screen_) {
            if (callbacks.onFailed) callbacks.onFailed(kAlreadyShowing, "a video is already showing");
            return;
        }
        if (callbacks.onOpened) callbacks.onOpened();
        // The button handlers outlive this call, so they share ownership of the callbacks.
        auto shared = std::make_shared<VideoCallbacks>(std::move(callbacks));
        // The placement is the game's own name for where the video shows, not for the player.
        (void)placement;
        GameObject* root = OpenScreen("Rewarded video");
        float y = 20;
        const std::pair<const char*, std::function<void()>> choices[] = {
            {"Watch to the end", [shared] {
                 // The reward comes before the close, so onClosed can already count on it.
                 if (shared->onRewarded) shared->onRewarded();
                 if (shared->onClosed) shared->onClosed();
             }},
            {"Close", [shared] { if (shared->onClosed) shared->onClosed(); }},
            {"Fail", [shared] { if (shared->onFailed) shared->onFailed(kPlaceholderFailed, "the placeholder video failed"); }}};
        // The buttons stand at y 20, -90 and -200. Each handler takes its own copy of the answer,
        // as the array is gone once this method returns.
        for (const auto& [text, answer] : choices) {
            // The screen goes before the answer: an answer may ask for the next video at once.
            std::function<void()> choose = [this, answer = answer] {
                CloseScreen();
                answer();
            };
            screen::Button(root->transform(), text, {360, 84}, {0, y}, choose);
            // The back key closes the video as its "Close" does.
            if (std::string_view(text) == "Close") screen::CloseOnBack(root, choose);
            y -= 110;
        }
    }

    void ShowOfferwall() override {
        if (!started_ || screen_) {
            // The reason follows started_, so before Init it is the missing start that is
            // reported.
            if (Listener().onShowFailed) Listener().onShowFailed(started_ ? "a video is already showing" : "the network has not started");
            return;
        }
        GameObject* root = OpenScreen("Offerwall");
        // Short enough for a landscape window (a canvas some 570 high).
        float y = 150;
        for (size_t i = 0; i < std::size(kPlaceholderOfferwallTasks); ++i) {
            const int32_t credits = kPlaceholderOfferwallTasks[i];
            const std::string label = std::string(kPlaceholderTaskNames[i]) + ": " + std::to_string(credits);
            screen::Button(root->transform(), label, {440, 80}, {0, y}, [this, credits] { Earn(credits); },
                           "Task" + std::to_string(credits));
            y -= 90;
        }
        // After three tasks at 150, 60 and -30, y is -120, which puts the total at -110 and Close
        // at -185. Another task moves both down by 90.
        GameObject* total = screen::Box(root->transform(), "Total", Color::Clear(), {440, 40}, {0, y + 10});
        totalText_ = total ? screen::Label(total, "", 24)->GetComponent<Text>() : nullptr;
        ShowTotal();
        // The order matters: the screen goes first so callbacks find the network free, then new
        // credits are reported, then onClosed. Closing without new credits leaves closingReport_
        // empty, so there is nothing to repeat later.
        const std::function<void()> close = [this] {
            CloseScreen();
            closingReport_ = Report();
            if (Listener().onClosed) Listener().onClosed();
            ReportAvailability();
        };
        screen::Button(root->transform(), "Close", {360, 70}, {0, y - 65}, close);
        screen::CloseOnBack(root, close);
        ReportAvailability();
        if (Listener().onOpened) Listener().onOpened();
    }

    // Unreported credits take precedence over the repeat. After earning 5 and 10 from a fresh
    // start, the close reports 15 of 15, the next check reports the same again, and the one after
    // that reports nothing.
    void GetOfferwallCredits() override {
        if (total_ > delivered_) {
            Report();
        } else if (closingReport_) {
            // The total reported at the close, once more.
            const CreditInfo info = std::move(*closingReport_);
            // Emptied before the listener runs, so a check made from inside it does not repeat the
            // report again.
            closingReport_.reset();
            if (Listener().onCredited) Listener().onCredited(info);
        }
        closingReport_.reset();
    }

private:
    // Callers check screen_ first; a second open would overwrite the handle to the screen already
    // up.
    GameObject* OpenScreen(const std::string& title) {
        GameObject* root = screen::Open("PlaceholderAd");
        GameObject* heading = screen::Box(root->transform(), "Title", Color::Clear(), {480, 76}, {0, 236});
        heading->GetComponent<Image>()->raycastTarget = false;
        screen::Label(heading, title, 34);
        screen_ = root;
        return root;
    }
    void CloseScreen() {
        if (screen_) Object::Destroy(screen_.get());
        // Reset here because an empty screen_ is what lets the next video or offerwall open.
        screen_.reset();
        totalText_.reset();
    }

    void Earn(int32_t credits) {
        total_ += credits;
        // Saved at each press, so credits earned before an abrupt end are still unreported in the
        // next run.
        WriteCredits();
        ShowTotal();
    }
    void ShowTotal() {
        // Shows what is not yet reported, not the lifetime total.
        if (Text* t = totalText_.get()) t->text = "Credits earned: " + std::to_string(total_ - delivered_);
    }
    // What is new since the last report, with the running total; nothing when nothing is new.
    std::optional<CreditInfo> Report() {
        if (total_ <= delivered_) return std::nullopt;
        // With total_ at 40 and delivered_ at 25, this gives credits 15 and totalCredits 40.
        CreditInfo info{{"credits", std::to_string(total_ - delivered_)}, {"totalCredits", std::to_string(total_)}};
        // Marked as delivered and saved before the listener runs, so a credit check made inside
        // onCredited cannot report the same credits twice.
        delivered_ = total_;
        WriteCredits();
        if (Listener().onCredited) Listener().onCredited(info);
        return info;
    }

    // The network reports on the main thread, in a later frame, as long as it is still installed.
    void ReportAvailability() {
        // alive_ goes with this object, so a report still queued then fails to lock and never
        // touches the captured this.
        std::weak_ptr<bool> alive = alive_;
        MainThreadQueue::Enqueue([this, alive] {
            if (!alive.lock()) return;
            // Availability is read when the queue runs, not when the report was asked for, so the
            // listener gets the state of that moment.
            if (Listener().onAvailabilityChanged) Listener().onAvailabilityChanged(IsOfferwallAvailable());
        });
    }

    void ReadCredits() {
        if (path_.empty()) return;
        const auto text = AtomicFile::Read(path_);
        if (!text) return;
        // With exceptions off, malformed text yields a discarded value, which fails the is_object
        // test below.
        const auto doc = nlohmann::json::parse(*text, nullptr, false);
        const auto whole = [&](const char* key) {
            // The range is checked in 64 bits before the value is narrowed to int32_t.
            return doc.is_object() && doc.contains(key) && doc[key].is_number_integer() && doc[key].get<int64_t>() >= 0 &&
                   doc[key].get<int64_t>() <= INT32_MAX;
        };
        // More delivered than earned would make the owed amount negative, so it counts as damage
        // too. Both counters then stay at zero.
        if (!whole("total") || !whole("delivered") || doc["delivered"].get<int64_t>() > doc["total"].get<int64_t>()) {
            Debug::LogError("Placeholder offerwall: " + path_ + " is damaged; it is set aside");
            AtomicFile::SetAside(path_, false);
            return;
        }
        total_ = doc["total"].get<int32_t>();
        delivered_ = doc["delivered"].get<int32_t>();
    }
    void WriteCredits() const {
        if (path_.empty()) return;
        const nlohmann::json doc = {{"total", total_}, {"delivered", delivered_}};
        // A failed write only warns; the counters in memory carry on and the next change tries
        // again.
        if (!AtomicFile::Write(path_, doc.dump(2))) Debug::LogWarning("Placeholder offerwall: cannot write " + path_);
    }

    std::string path_;
    bool started_ = false;
    int32_t total_ = 0;      // every credit the player earned
    int32_t delivered_ = 0;  // the total at the last report
    // Kept from the last close for a single repeat by GetOfferwallCredits.
    std::optional<CreditInfo> closingReport_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Handle<GameObject> screen_;
    Handle<Text> totalText_;
};

} // namespace

// An empty path turns off reading and writing, so credits last only as long as the object.
std::unique_ptr<RewardedAds> PlaceholderAds() { return std::make_unique<Placeholder>(""); }

std::unique_ptr<RewardedAds> PlaceholderAds(const std::string& dataFolder) {
    return std::make_unique<Placeholder>((std::filesystem::path(dataFolder) / "offerwall.json").string());
}

} // namespace platform
