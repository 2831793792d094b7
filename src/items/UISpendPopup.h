#pragma once
// What the three spend confirmations (runic, picks, blocks) share: the texts and the intro of
// their template, the steps of setting one up, and the template itself: a title, a message with
// the price in it, an icon, a Yes button that can carry the price, and a No button.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/UIScreen.h"

class UIPopupAnimation;
namespace engine {
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
class Transform;
} // namespace engine

class UISpendPopup : public UIScreenManager::UIScreen {
public:
    using Callback = std::function<void()>;

    // ---- given with the template ----
    engine::Handle<UIPopupAnimation> introAni;
    engine::Handle<engine::Localize> titleTextLoc, messageTextLoc;
    engine::Handle<engine::LocalizationParamsManager> titleTextLocParams, messageTextLocParams;

    // ---- the payment asked for ----
    std::string itemName;  // what is bought, for analytics
    Callback onFinishCallback;

    // The price on the Yes button of the picks and blocks popups: white while it can be paid.
    static constexpr engine::Color kPayable = engine::Color::White();
    static constexpr engine::Color kShort{0.95f, 0.0f, 0.0f, 1.0f};

    virtual void OnYesButton() = 0;
    virtual void OnNoButton();

protected:
    // Shows the screen and gives its popup, when its template has one of kind T.
    template <class T>
    static T* ShowScreen(const char* screen) {
        return dynamic_cast<T*>(ShowAndFind(screen));
    }
    // The title and message terms, the message's "NUM" (the price text) and, when given, "ITEM".
    void SetTexts(const std::string& titleTerm, const std::string& messageTerm, const std::string& priceText,
                  const std::string& localizedItem);
    void StartIntro();
    // Hidden, then out of the manager and destroyed for good.
    void Close();
    static void PaintPrice(engine::Text* price, bool payable);
    // A price below nothing (or not a number) would pay the player: never paid, and logged.
    static bool ValidPrice(double price);
    void LogBadPrice(double price, const char* currency) const;

    // The parts of the template that the popups wire.
    struct Parts {
        engine::GameObject* root = nullptr;
        engine::Image* icon = nullptr;
        engine::GameObject* priceRoot = nullptr;
        engine::Text* priceText = nullptr;
    };
    // Builds the template of the screen `name` with the popup component T, inactive: the caller
    // wires its own parts and then activates the root. priceIcon is the picture beside the price
    // on the Yes button ("" for none).
    template <class T>
    static Parts BuildTemplate(engine::Transform* parent, const std::string& name, const std::string& iconSprite,
                               const std::string& priceIcon) {
        Parts parts = BuildParts(parent, name, iconSprite, priceIcon);
        Wire(parts, parts.root->template AddComponent<T>());
        return parts;
    }

private:
    static UISpendPopup* ShowAndFind(const char* screen);
    static Parts BuildParts(engine::Transform* parent, const std::string& name, const std::string& iconSprite,
                            const std::string& priceIcon);
    static void Wire(const Parts& parts, UISpendPopup* popup);
};

// The picks and blocks confirmations: a price held as a double, on the Yes button in white while
// it can be paid and in red while not; Yes when short plays `InsufficientFunds` and stays open.
class UISpendAmountPopup : public UISpendPopup {
public:
    // ---- given with the template ----
    engine::Handle<engine::Text> picksCountOnYesText;

    double cost = 0;
    bool m_payPicksInCallback = false;  // the callback pays

    void OnYesButton() override;
    void Update() override;

protected:
    void SetPayment(const std::string& item, double p_cost, Callback fn, bool payInCallback);
    bool WantsUpdate() const override { return true; }
    virtual double Held() const = 0;
    virtual void Pay() = 0;
    virtual const char* Currency() const = 0;

private:
    bool CanPay() const { return ValidPrice(cost) && cost <= Held(); }
};
