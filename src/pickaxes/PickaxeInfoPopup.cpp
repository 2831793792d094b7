/*
 * Builds and draws the card of one pickaxe in immediate mode. The constructor gathers the texts,
 * lays out rectangles from top to bottom, adjusts them for optional content and only then fits the
 * fonts, since the fitting needs the final boxes. The rectangles are shared objects: those listed
 * in animationRects are the same ones DrawView reads, so a change of position or alpha shows in
 * the next draw. DrawView also handles input and ends the card by setting popUpComplete.
 */
#include "pickaxes/PickaxeInfoPopup.h"

#include <cmath>

#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/ui/Text.h"
#include "events/UIFestiveEggPopup.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataEvents.h"
#include "ui/GUIUtil.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {
constexpr Color kOrange{1, 0.65f, 0, 1};
// The second value is the alpha: each rectangle starts fully transparent and has to be faded in.
std::shared_ptr<PopupView::TweenRect> R(Rect r) { return std::make_shared<PopupView::TweenRect>(PopupView::TweenRect{r, 0}); }
// The legacy GUI draws one colour per label: the colour tags are taken out and their colour goes
// to the style.
std::string Plain(const std::string& text) {
    std::string out;
    for (const auto& run : Text::ParseRichText(text, Color::White())) out += run.text;
    return out;
}
// The one size that fits the text in that share of the box.
void Fit(GUIStyle& style, const std::string& text, const Rect& box, float w, float h) {
    GUIUtil::FontSizeCalc(style, text, {w * box.width, h * box.height});
}
// The same for a wrapped text: the largest size at which its lines fit the box's height.
void FitWrapped(GUIStyle& style, const std::string& text, const Rect& box, float w, float h) {
    style.wordWrap = true;
    const float width = w * box.width, height = h * box.height;
    // Whole sizes are tried from the box height downwards. The line count is the text's width over
    // 90% of the box width, rounded up: a text 500 wide in a box 200 wide gives 500 / 180 = 2.8,
    // so 3 lines, and at a line height of 20 it needs a box at least 60 high.
    for (int size = static_cast<int>(height); size > 4; --size) {
        style.fontSize = static_cast<float>(size);
        const Vector2 line = style.CalcSize(text);
        // A word can push a line's end over; a little room is kept for that.
        const float lines = std::ceil(line.x / (0.9f * width));
        if (lines * line.y <= height) return;
    }
    // Reached when no size above 4 fits, or when the box is less than 5 high and the loop never
    // runs.
    style.fontSize = 4;
}
} // namespace

PickaxeInfoPopup::PickaxeInfoPopup(Pickaxe p) : pickaxe(p) {
    using PC = PickaxeController;
    ResourceManager::Init();  // the panel's pictures
    animationSpeed = 0.2f;
    animationTween = Ease::OutCubic;
    showNextLvl = PrestigeController::Level >= 1 && PC::IsUnlocked(p);

    flavorText = PC::GetFlavorText(p);
    passiveText = PC::GetPassivePowerText(p);
    powText = PC::GetPickaxePowerText(p);
    designerText = PC::GetDesignerName(p);
    lvlTxt = "Level " + std::to_string(PC::GetLevel(p));
    tierText = Localizer::GetLocalString(PC::GetRarity(p));
    nextLvlLabel = "Next Level";
    std::string str, crit;
    // str and crit are filled twice, so the current level's labels must be built before the second
    // call overwrites them.
    PC::GetStrAndCritStrings(p, str, crit);
    lvlStr = "Strength: " + str;
    lvlCrit = "Critical: " + crit;
    PC::GetNextLvlStrAndCritStrings(p, str, crit);
    nextLvlStr = "Strength: " + str;
    nextLvlCrit = "Critical: " + crit;
    powIcon = PC::PowIconPath(p, false);
    if (!designerText.empty()) designerText = "<color=grey>Special Thanks to " + designerText + "</color>";
    screenRect = {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};

    // ---- layout, in the legacy area ----
    const float W = mainGUI::MainGUIArea.width, H = mainGUI::MainGUIArea.height;
    // Panel height and gap drive the rows below. With H = 1000, bh is 350 and g is 14: the title
    // takes 70, the tier row 17.5, the power row 87.5, and the square power icons are 87.5 - 28 =
    // 59.5 a side, which leaves one gap above and below them.
    const float bh = 0.35f * H, g = 0.04f * bh;
    const Rect bg{(W - 0.84f * W) / 2, (H - bh) / 2, 0.84f * W, bh};
    const Rect top{bg.x, bg.y + g, bg.width, 0.2f * bh};
    const Rect tier{bg.x, top.yMax() + g / 2, bg.width, 0.05f * bh};
    const float N = 0.25f * bh - 2 * g;
    const Rect powL{bg.x + g, tier.yMax() + g, N, N};
    const Rect powM{powL.xMax() + g, tier.yMax(), bg.width - 2 * (2 * g + N), 0.25f * bh};
    const Rect powR{powM.xMax() + g, powL.y, N, N};
    const float d = 0.01f * bg.width;
    const Rect lvl{bg.x, powM.yMax() + g, (bg.width - d) / 2, 0.1f * bh};
    // The stats take what remains under the level row after one gap and the scaled-text row: 350 -
    // 245 - 14 - 35 = 56 in the same example.
    const Rect stats{lvl.x, lvl.yMax() + g / 4, lvl.width, bg.yMax() - lvl.yMax() - g - 0.1f * bh};
    // The divider starts one gap below the top of the level row and ends one gap above the bottom
    // of the stats; 1.75 is those two gaps less the quarter gap between the two rows.
    const Rect div{lvl.xMax(), lvl.y + g, d, lvl.height + stats.height - 1.75f * g};
    const Rect next{div.xMax(), lvl.y, lvl.width, lvl.height};
    const Rect nextStats{next.x, stats.y, stats.width, stats.height};
    const Rect scaled{bg.x, stats.yMax() + g / 6, bg.width, 0.1f * bh};
    const Rect credits{bg.x, scaled.yMax() + g / 4, bg.width, 0.05f * bh};
    backgroundRect = R(bg), rTopText = R(top), rTierText = R(tier), rPowLeft = R(powL), rPowMid = R(powM),
    rPowRight = R(powR), rLvl = R(lvl), rStats = R(stats), rVertDiv = R(div), rNextLvl = R(next),
    rNextLvlStats = R(nextStats), rScaledTxt = R(scaled), rDesignCredits = R(credits);

    // The stats box holds two rows of height r between margins m, and each icon is a square of
    // side k padded by q. A box 56 high gives m = 2.8, r = 25.2, q = 1.26 and k = 22.68. The inset
    // i is kept free on both the left and the right.
    const float s = stats.height, w = stats.width, m = 0.05f * s, r = (s - 2 * m) / 2, q = 0.05f * r, i = 0.1f * w,
                k = r - 2 * q;
    const Rect strIcon{stats.x + i + q, stats.y + m + q, k, k};
    const Rect strText{strIcon.xMax() + q, stats.y + m, stats.xMax() - (strIcon.xMax() + q) - i, r};
    rStatStrIcon = R(strIcon), rStatsStrText = R(strText);
    rStatCritIcon = R({strIcon.x, strIcon.y + r, k, k}), rStatsCritText = R({strText.x, strText.y + r, strText.width, r});
    // The next level's column is the current one moved by a column width plus the divider. The
    // results are separate rectangles, so later adjustments have to list both columns.
    const float shift = stats.width + d;
    auto moved = [shift](const std::shared_ptr<TweenRect>& t) {
        return R({t->rect.x + shift, t->rect.y, t->rect.width, t->rect.height});
    };
    rNextLvlStatStrIcon = moved(rStatStrIcon), rNextLvlStatsStrText = moved(rStatsStrText);
    rNextLvlStatCritIcon = moved(rStatCritIcon), rNextLvlStatsCritText = moved(rStatsCritText);

    // ---- adjustments ----
    const std::vector<std::shared_ptr<TweenRect>> statRects{rStats, rStatStrIcon, rStatsStrText, rStatCritIcon, rStatsCritText};
    if (!passiveText.empty()) {
        // The combined text is used for measuring, so that flavour and passive text share one font
        // size; DrawView draws the two separately.
        flavorText += "\n\n<color=orange>" + passiveText + "</color>";
        rTopText->rect.height += 0.1f * bh;
        backgroundRect->rect.height *= 1.1f;
        // The panel has already grown here, so the rows move by a tenth of the new height: with bh
        // = 350 the title box gains 35, the panel becomes 385 and the rows go down 38.5. The title
        // and the panel keep their positions and are therefore not in the list.
        AdjustPos({rPowLeft, rPowMid, rPowRight, rScaledTxt, rDesignCredits, rLvl, rStats, rVertDiv, rNextLvl,
                   rNextLvlStats, rStatStrIcon, rStatCritIcon, rStatsStrText, rStatsCritText, rNextLvlStatStrIcon,
                   rNextLvlStatCritIcon, rNextLvlStatsStrText, rNextLvlStatsCritText, rTierText},
                  0.1f * backgroundRect->rect.height, false);
    }
    // With a single column the heading spans the card, and the stats move right by half of a
    // column plus the divider, which puts their centre on the card's centre.
    if (!showNextLvl) {
        lvlTxt = "Stats:";
        rLvl->rect.width = rTopText->rect.width;
        AdjustPos(statRects, (rStats->rect.width + rVertDiv->rect.width) / 2, true);
    }
    // The scaled-text row stays empty: its room goes.
    backgroundRect->rect.height -= rScaledTxt->rect.height;
    rDesignCredits->rect.y -= rScaledTxt->rect.height;
    // The credit row was laid out past the panel's bottom, so the panel grows only if there is a
    // credit to show. With bh = 350 and no passive text it is 315 high without a credit and 315 +
    // 7 + 17.5 = 339.5 with one, and the credit then ends about 328 below the top.
    if (!designerText.empty()) backgroundRect->rect.height += g / 2 + rDesignCredits->rect.height;
    if (p == Pickaxe::Clay || p == Pickaxe::Glass) {
        eggLocEnum = p == Pickaxe::Clay ? Struts::EasterEggUILocations::ClayPickInfo : Struts::EasterEggUILocations::GlassPickInfo;
        if (GameData::IsEasterEggLocationEnabled(eggLocEnum)) {
            eggEnabled = true;
            const Rect& b = backgroundRect->rect;
            // Placed only after the panel has its final height. The egg is a square of 30% of that
            // height, starting 60% of the way down, so it ends at 90%. It is not in animationRects
            // and gets its own fade in DrawView.
            eggLoc = std::make_shared<TweenRect>(TweenRect{{b.x + 0.7f * b.width, b.y + 0.6f * b.height, 0.3f * b.height, 0.3f * b.height}, 0});
            eggTex = "Textures/Eggs/EggBundle";
        }
    }

    // ---- styles ----
    titleStyle = GUIUtil::baseTextStyle;
    titleStyle.wordWrap = true;
    titleStyle.alignment = TextAlign::MiddleCenter;
    FitWrapped(titleStyle, Plain(flavorText), rTopText->rect, 0.8f, 0.9f);
    tierStyle = GUIUtil::baseTextStyle;
    tierStyle.alignment = TextAlign::MiddleCenter;
    Fit(tierStyle, tierText, rTierText->rect, 0.8f, 0.9f);
    powerStyle = titleStyle;
    FitWrapped(powerStyle, powText, rPowMid->rect, 0.95f, 0.9f);
    statTitleStle = titleStyle;
    // Both headings share this style, so the one with more characters sets the size.
    Fit(statTitleStle, lvlTxt.size() > nextLvlLabel.size() ? lvlTxt : nextLvlLabel, rLvl->rect, 0.9f, 0.75f);
    statsStyle = statTitleStle;
    statsStyle.alignment = TextAlign::MiddleLeft;
    GUIStyle critStyle = statsStyle;
    Fit(statsStyle, lvlStr, rStatsStrText->rect, 0.9f, 0.85f);
    Fit(critStyle, lvlCrit, rStatsCritText->rect, 0.9f, 0.85f);
    // Strength and critical lines are drawn in one style, and the smaller of the two fitted sizes
    // suits both boxes.
    statsStyle.fontSize = std::min(statsStyle.fontSize, critStyle.fontSize);
    scaledInfoStyle = titleStyle;
    scaledInfoStyle.textColor = Color::Gray();
    if (!designerText.empty()) Fit(scaledInfoStyle, Plain(designerText), rDesignCredits->rect, 0.9f, 0.85f);

    popupJingle = ResourceManager::AudioLabel::DetailPopup;
    animationRects = {backgroundRect, rTopText, rTierText, rPowLeft, rPowMid, rPowRight, rLvl, rStats, rVertDiv,
                      rNextLvl, rNextLvlStats, rScaledTxt, rDesignCredits, rStatStrIcon, rStatCritIcon, rStatsStrText,
                      rStatsCritText, rNextLvlStatStrIcon, rNextLvlStatCritIcon, rNextLvlStatsStrText,
                      rNextLvlStatsCritText};
    animationDistance = 0.1f * backgroundRect->rect.height;
    animationDirectionUP = false;
}

void PickaxeInfoPopup::AdjustPos(const std::vector<std::shared_ptr<TweenRect>>& rects, float amount, bool xPos) {
    for (const auto& r : rects)
        if (r) (xPos ? r->rect.x : r->rect.y) += amount;
}

void PickaxeInfoPopup::DrawView() {
    DrawPanel(*backgroundRect);
    if (passiveText.empty()) {
        DrawText(*rTopText, Plain(flavorText), titleStyle);
    } else {
        // The flavour above, the passive text in orange below it.
        const Rect r = rTopText->rect;
        // A title box 105 high gives the flavour 57.75 and the passive text 47.25. Both parts take
        // the title's alpha, so they fade as one.
        const float split = 0.55f * r.height;
        // The flavour is fetched again because flavorText has the passive text appended by now.
        DrawText({{r.x, r.y, r.width, split}, rTopText->alpha}, PickaxeController::GetFlavorText(pickaxe), titleStyle);
        GUIStyle orange = titleStyle;
        orange.textColor = kOrange;
        DrawText({{r.x, r.y + split, r.width, r.height - split}, rTopText->alpha}, passiveText, orange);
    }
    GUIStyle tier = tierStyle;
    tier.textColor = ResourceManager::GetColorForRarity(PickaxeController::GetRarity(pickaxe));
    DrawText(*rTierText, tierText, tier);
    {
        // Gui::color is global state: the power, strength and critical tints must be undone, or
        // everything drawn afterwards would take the last one.
        const Color tint = Gui::color;
        Gui::color = ResourceManager::powColor;
        for (const auto& r : {rPowLeft, rPowRight}) AtAlpha(*r, [&](Rect at) { Gui::DrawTexture(at, powIcon); });
        DrawText(*rPowMid, powText, powerStyle);
        auto icons = [](const std::shared_ptr<TweenRect>& strAt, const std::shared_ptr<TweenRect>& critAt) {
            Gui::color = ResourceManager::strColor;
            AtAlpha(*strAt, [](Rect at) { Gui::DrawTexture(at, "Textures/GUI/str-icon"); });
            Gui::color = ResourceManager::critColor;
            AtAlpha(*critAt, [](Rect at) { Gui::DrawTexture(at, "Textures/GUI/crit-icon"); });
        };
        icons(rStatStrIcon, rStatCritIcon);
        if (showNextLvl) icons(rNextLvlStatStrIcon, rNextLvlStatCritIcon);
        Gui::color = tint;
    }
    DrawText(*rLvl, lvlTxt, statTitleStle);
    DrawText(*rStatsStrText, lvlStr, statsStyle);
    DrawText(*rStatsCritText, lvlCrit, statsStyle);
    if (showNextLvl) {
        DrawText(*rNextLvl, nextLvlLabel, statTitleStle);
        AtAlpha(*rVertDiv, [](Rect at) {
            if (ResourceManager::white65Pixel) Gui::DrawTexture(at, *ResourceManager::white65Pixel);
        });
        DrawText(*rNextLvlStatsStrText, nextLvlStr, statsStyle);
        DrawText(*rNextLvlStatsCritText, nextLvlCrit, statsStyle);
    }
    if (!designerText.empty()) DrawText(*rDesignCredits, Plain(designerText), scaledInfoStyle);
    if (eggEnabled && eggLoc) {
        // The tweens start once, on the first draw; the stored id keeps later frames from starting
        // them again and lets a tap cancel the endless bobbing.
        if (!eggAni) {
            Tween::Alpha(nullptr, eggLoc, 1.0f, 1.0f);
            eggAni = Tween::Move(nullptr, eggLoc, {eggLoc->rect.x, eggLoc->rect.y + 0.05f * eggLoc->rect.height}, 0.5f)
                         .setEase(Ease::InOutSine)
                         .setLoopPingPong()
                         .id();
        }
        bool tapped = false;
        AtAlpha(*eggLoc, [&](Rect r) {
            Gui::DrawTexture(r, eggTex);
            tapped = Gui::Button(r, "", GUIStyle::none());
        });
        // eggEnabled dates from the constructor, so the location is checked again in case it has
        // closed while the card was open.
        if (tapped && GameData::IsEasterEggLocationEnabled(eggLocEnum)) {
            Tween::Cancel(*eggAni);
            if (mainGUI* frame = mainGUI::Find()) frame->returnToDefaultGUI();
            if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->CheckBackToRoot();
            UIFestiveEggPopup::CreateFestiveEggFromUI(eggLocEnum);
            popUpComplete = true;
            // Leaving here skips the screen-wide button below, which covers the egg as well.
            return;
        }
    }
    // The input is read before the alpha is tested, so a tap while the panel is at 0.7 or less has
    // no effect.
    if ((Gui::Button(screenRect, "", GUIStyle::none()) || TakeBack()) && backgroundRect->alpha > 0.7f) popUpComplete = true;
}
