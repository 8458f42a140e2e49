/*
 * Shows the gains of an upgrade with nodes that are built once in `init` and used again by each
 * `show`. `show` writes the texts through `fill`, takes the heights from `placeLevelUp`, then
 * starts one timed sequence for the band and one for each line. The nodes start transparent and
 * their sequences end transparent, so between two shows nothing needs to be removed. A new show
 * stops the sequences that still run and sets the positions afresh.
 */
#include "features/city/scene/LevelUpBanner.h"

#include <algorithm>

#include "data/records/Building.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "features/city/scene/LevelUpRules.h"
#include "platform/WebView.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Battle.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr Vec2 kBannerAt{kLevelUpCentreX, kLevelUpBaseY};
constexpr float kBackScale = 2;
constexpr float kFontSize = 28;
constexpr Color3 kGainGreen{54, 255, 0};
/// The prestige icon stands this much higher than the line below the band would put it.
constexpr float kPrestigeIconLift = 3;
// The height where a line ends its rise when the band is at its base of 740, which makes a rise of
// 80. Over a web view whose top is at 900 the band is at 980, `riseFrom` is 240 and the rise ends
// at 1060, again 80 higher.
constexpr float kRiseTo = 820;

// The band's times run one after another: it starts to light up at 0.5 s, is full at 0.7 s, starts
// to fade at 1.9 s and is gone at 2.3 s.
constexpr float kBackWait = 0.5f;
constexpr float kBackFadeIn = 0.2f;
constexpr float kBackStay = 1.2f;
constexpr float kFadeOut = 0.4f;
constexpr float kSwellSeconds = 1.f / 6;
constexpr float kSwellScale = 1.3f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kFirstScale = 0.5f;
// The waits and stays of the two lines are matched: 0.7 + 1 and 0.77 + 0.93 both give 1.7 s.
// Experience appears 0.07 s later, yet both lines start to rise together at about 1.97 s. Change
// one value and its partner has to follow.
constexpr float kPrestigeWait = 0.7f;
constexpr float kPrestigeStay = 1;
constexpr float kExperienceWait = 0.77f;
constexpr float kExperienceStay = 0.93f;

bool isBattleShown() {
    const auto& view = ViewController::getInstance();
    return view.getDialog(DialogType::BattleStrategyControlDialog) ||
           view.getDialog(DialogType::BattleStrategyReplayDialog);
}

// Gives the text, then for a gain of 25 " +25". A gain of zero or less gets a text too, but `show`
// hides its line.
std::string gainText(std::string_view key, int gain) {
    return LocalizationManager::getInstance().getString(key) + " +" + std::to_string(gain);
}

}  // namespace

// Icon and text touch, as `fill` places them, so there is no gap to add.
float LevelUpBanner::Line::width() const {
    return icon->contentSize().width + label->textSize().width;
}

bool LevelUpBanner::init() {
    if (!Node::init()) return false;
    back_ = create<ImageView>("KarthaneUI/main_ui/main_ui_upgrade_back.png");
    back_->setScale(kBackScale);
    back_->setPosition(kBannerAt);
    back_->setOpacity(0);
    addChild(back_, kBackZ);

    flash_ = create<SkeletonNode>("Animation/gs.json", "Animation/gs.atlas");
    flash_->setPosition(kBannerAt);
    flash_->setToSetupPose();
    // Additive blending lets the flash brighten the lines and the band beneath it, for it has the
    // highest z of the three.
    flash_->setBlendFunc(kAdditiveBlend);
    addChild(flash_, kFlashZ);

    experience_ = makeLine("KarthaneUI/main_ui/main_ui_upgrade_exp.png", false);
    prestige_ = makeLine("KarthaneUI/main_ui/main_ui_upgrade_prestige.png", true);
    return true;
}

LevelUpBanner::Line LevelUpBanner::makeLine(const char* icon, bool lower) {
    Line line;
    line.panel = create<Layout>();
    // With a size of zero the anchor point shifts nothing: icon and label are placed from the
    // panel's own position, and the panel scales around that point.
    line.panel->setSize({0, 0});
    line.panel->setPosition(kBannerAt);
    line.panel->setOpacity(0);
    line.icon = create<ImageView>(icon);
    line.label = create<Label>("", kFontSize);
    line.label->setColor(kGainGreen);
    // The label is anchored at its left edge, so a longer number grows to the right. The lower
    // line is held by its middle, the upper one by its bottom.
    line.label->setAnchorPoint({0, lower ? 0.5f : 0});
    line.panel->addChild(line.icon);
    line.panel->addChild(line.label);
    addChild(line.panel, kPanelZ);
    return line;
}

void LevelUpBanner::fill(const MemBuildingLevelUpInfo& info) {
    experience_.label->setText(gainText("main_upgrade_lbl_exp", info.expAdd2Chief));
    prestige_.label->setText(gainText("main_upgrade_lbl_prestige", info.prestigeAdd));

    const float backWidth = back_->contentSize().width;
    const auto arrange = [backWidth](Line& line, float iconY, float labelY) {
        const Size icon = line.icon->contentSize();
        // Both lines start at the band's unscaled left edge. With a band of 400 and an icon of 40,
        // the icon is placed at -180 and the text starts at -160.
        line.icon->setPosition({icon.width / 2 - backWidth / 2, iconY});
        line.label->setPosition({icon.width - backWidth / 2, labelY});
    };
    const float experienceIcon = experience_.icon->contentSize().height;
    const float prestigeIcon = prestige_.icon->contentSize().height;
    // Experience is laid out above its panel's origin and prestige below it, so the two panels can
    // share one height without overlapping. With icons 40 high, the icons are at 20 and -17.
    arrange(experience_, experienceIcon / 2, 0);
    arrange(prestige_, kPrestigeIconLift - prestigeIcon / 2, -prestigeIcon / 2);

    // Both panels get the same x, taken from the wider line, which keeps the icons in one column.
    const float x = levelUpLineX(std::max(experience_.width(), prestige_.width()), backWidth);
    experience_.panel->setPositionX(x);
    prestige_.panel->setPositionX(x);
}

void LevelUpBanner::show(const MemBuildingLevelUpInfo& info) {
    if (isBattleShown()) return;
    fill(info);
    std::optional<float> webViewTop;
    if (WebView::isShown()) webViewTop = WebView::getShowRect().maxY();
    const LevelUpPlacement place = placeLevelUp(info.prestigeAdd, info.expAdd2Chief, webViewTop);

    experience_.panel->setVisible(place.showsExperience);
    prestige_.panel->setVisible(place.showsPrestige);
    // The heights are set on each show, because a show that is cut short leaves its panels
    // somewhere along the rise.
    experience_.panel->setPositionY(place.experienceY);
    prestige_.panel->setPositionY(place.prestigeY);
    back_->setPositionY(place.backY);
    flash_->setPositionY(place.backY);

    back_->stopAllActions();
    back_->runAction(sequence(delay(kBackWait), call([this] { flash_->setAnimation(0, "animation", false); }),
                              fadeTo(kBackFadeIn, 255), delay(kBackStay), fadeTo(kFadeOut, 0)));
    // Prestige swells from half its size. Experience swells from the scale it has, which is 1
    // after a finished run.
    prestige_.panel->setScale(kFirstScale);
    run(prestige_, kPrestigeWait, kPrestigeStay, place.riseFrom);
    run(experience_, kExperienceWait, kExperienceStay, place.riseFrom);
}

// Plays one line: wait, swell while fading in, settle to full size, stay, rise while fading out,
// then jump back to the base height unseen. The x is read first to keep the rise vertical, so
// `fill` has to run before this.
void LevelUpBanner::run(Line& line, float wait, float stay, float riseFrom) {
    const float x = line.panel->position().x;
    line.panel->stopAllActions();
    line.panel->runAction(sequence(
        delay(wait), spawn(fadeTo(kSwellSeconds, 255), scaleTo(kSwellSeconds, kSwellScale)), scaleTo(kSettleSeconds, 1),
        delay(stay), spawn(moveTo(kFadeOut, {x, riseFrom + kRiseTo}), fadeTo(kFadeOut, 0)), place({x, kLevelUpBaseY})));
}
