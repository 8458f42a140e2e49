/*
 * Runs announcements across the line one after another, and once a second refreshes the clock and
 * the city summary. showNextScrollNews() takes an announcement, and startScrollNews() plays one
 * round, whose last action calls it again until the rounds are done and the next announcement is
 * taken. The chain ends when none waits, and AnnouncementArrived starts it again only while
 * showing_ is false. bind() has to come first, since the rest works on the widgets it gathers.
 */
#include "features/hud/bars/ScrollNewsTopBar.h"

#include "app/events/App.h"
#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/hud/bars/BarParts.h"
#include "features/hud/bars/BarRules.h"
#include "features/hud/bars/ScrollNewsDialog.h"
#include "routes/CityAdmin.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/Tweens.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kFontSize = 20;
constexpr float kIconGap = 10;
constexpr float kPauseSeconds = 0.5f;
/// Points a second.
constexpr float kScrollSpeed = 80;
constexpr float kSummaryIconWidth = 44;
constexpr float kGlowSeconds = 1;
constexpr float kGlowBrightness = 1.5f;
constexpr int kGlowTag = 1;
constexpr int kHiddenChildTag = 100;

bool isFestive() {
    return bars::isFestive("scrollnewstopbar");
}

std::string summaryIconOf(bars::SummaryIcon icon) {
    switch (icon) {
        case bars::SummaryIcon::IdlePeople: return "KarthaneUI/resource_ui/resource_ui_icon_population_free.png";
        case bars::SummaryIcon::Tax: return "KarthaneUI/resource_ui/resource_ui_icon_tax.png";
        case bars::SummaryIcon::Morale: break;
    }
    return "KarthaneUI/common_ui/common_ui_icon_popular_feelings.png";
}

}  // namespace

ScrollNewsTopBar::ScrollNewsTopBar()
    : GameWidget(isFestive() ? "KarthaneUI/scrollnews_special_top_bar.json" : "KarthaneUI/scrollnews_top_bar.json") {}

void ScrollNewsTopBar::bind() {
    view_ = child("scrollview_content");
    if (Node* hidden = view_->childByTag(kHiddenChildTag)) hidden->setVisible(false);
    summaryText_ = child<Label>("lbl_morale");
    summaryIcon_ = child<ImageView>("img_summary_icon");
    summary_ = child<Button>("btn_city_summary");

    news_ = require<Label>("", kFontSize);
    news_->setMarkupEnabled(true);
    news_->setAlignment(HorizontalAlignment::Left, VerticalAlignment::Center);
    news_->setAnchorPoint({0, 0.5f});
    news_->setPosition({view_->size().width, view_->size().height / 2});
    news_->setName("lbl_news");
    view_->addChild(news_);
    loudspeaker_ =
        require<ImageView>(isFestive() ? "KarthaneUI/special_ui/special_main_ui_top_scroll_icon_loudspeaker.png"
                                       : "KarthaneUI/main_ui/main_ui_top_scroll_icon_loudspeaker.png");
    loudspeaker_->setVisible(false);
    view_->addChild(loudspeaker_);
    clock_ = child<LabelAtlas>("lbl_clock");

    onTap("btn_city_summary", [] {
        guideSignal("touch_top_city_sumamry_button");
        routes::showCitySummary();
    });
    onTap("", [] {
        if (!GuideManager::getInstance().isGuideState()) openDialog<ScrollNewsDialog>();
    });
    listen<LogicTriggerEvent::AnnouncementArrived>([this] {
        // While a line is running, the end of its last round takes the newcomer by itself; a start
        // here would cut the line short.
        if (!showing_) showNextScrollNews();
    });
    schedule("second", 1, [this](float) { updatePerSecond(); });
    // Called at once so that the clock and the summary need not wait for the first second. It has
    // to stay below the lookups, as it uses the widgets they find.
    updatePerSecond();
}

void ScrollNewsTopBar::showNextScrollNews() {
    ScrollNewsManager& news = ScrollNewsManager::getInstance();
    shown_ = news.getSysAnnounceCount() > 0 ? news.popSysAnnounce() : news.popMyAnnounce();
    showing_ = shown_.has_value();
    if (!showing_) loudspeaker_->setVisible(false);
    if (showing_) startScrollNews();
}

void ScrollNewsTopBar::startScrollNews() {
    // With 2 rounds the first call plays one, the second another, and the third finds 2 done and
    // moves on. An announcement of 0 rounds is passed over unseen.
    if (shown_->roundsDone >= shown_->rounds) return showNextScrollNews();
    ++shown_->roundsDone;
    news_->setText(shown_->content);
    const float iconWidth = loudspeaker_->size().width;
    const float viewWidth = view_->size().width;
    const float textWidth = news_->textSize().width;
    const float start = viewWidth + iconWidth + kIconGap;
    // In a view 400 wide, with an icon of 30 and a text of 240, the text starts at 440 and travels
    // -690 to -250, where its right end is 10 left of the view. The time is 640 / 80 = 8 seconds.
    const Vec2 travel{-(textWidth + viewWidth) - iconWidth - 2 * kIconGap, 0};
    const float seconds = (textWidth + viewWidth) / kScrollSpeed;
    // The loudspeaker leads the text.
    news_->setPositionX(start);
    loudspeaker_->setPosition({start - iconWidth / 2, news_->position().y});
    // The line cuts the text, not the picture, so the loudspeaker shows only once it has come in.
    const float entering = seconds * (iconWidth + kIconGap) / -travel.x;
    loudspeaker_->setVisible(false);
    loudspeaker_->stopAllActions();
    loudspeaker_->runAction(sequence(delay(kPauseSeconds), moveBy(seconds, travel)));
    loudspeaker_->runAction(sequence(delay(kPauseSeconds + entering), show()));
    news_->stopAllActions();
    news_->runAction(sequence(delay(kPauseSeconds), moveBy(seconds, travel), delay(kPauseSeconds),
                              call([this] { startScrollNews(); })));
}

void ScrollNewsTopBar::updatePerSecond() {
    const bars::CitySummary summary = bars::summarizeCity(cityStore().cityResource);
    summaryText_->setText(summary.text);
    summaryIcon_->loadTexture(summaryIconOf(summary.icon));
    // Brings each picture to the same width: one 88 wide is scaled by 0.5. A width of 0 is left
    // out, as it would be divided by.
    if (summaryIcon_->size().width > 0) summaryIcon_->setScale(kSummaryIconWidth / summaryIcon_->size().width);
    setGlowing(summary.glows);
    clock_->setText(TimeUtil::formatTimeSecondsToUTCTime(
        static_cast<std::int64_t>(ServerClock::getInstance().getShowTimeSeconds())));
}

void ScrollNewsTopBar::setGlowing(bool glowing) {
    // The state comes in every second, so an unchanged one must end here, or the glow would start
    // over each time and never fade back.
    if (glowing == glowing_) return;
    glowing_ = glowing;
    summary_->stopActionByTag(kGlowTag);
    // A glow stopped halfway would leave the button brighter than normal, so the brightness is put
    // back to 1.
    summary_->setBrightness(1);
    if (!glowing) return;
    auto* glow = create<ChangeBrightnessAction>(kGlowSeconds, 1.f, kGlowBrightness);
    summary_->runAction(repeatForever(sequence(glow, glow->reverse())), kGlowTag);
}
