/*
 * Shows the running state of the war in three tabs under a countdown. Once the dialog has slid in,
 * it requests the war info, and takeStatus() stores the reply, writes the score and picks the tab
 * to show. Two flags, set from outside through setPreferShowLog() and getDetailAfterReinforce(),
 * steer that pick. The countdown does not wait for the reply: it is worked out from the current
 * war and the server clock once a second.
 */
#include "features/nationalwar/MainDetailDialog.h"

#include "data/NationalWarUtil.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/nationalwar/EntryDialogs.h"
#include "features/nationalwar/RankingButton.h"
#include "protocol/NationalWar.h"
#include "routes/NationalWar.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace engine;
namespace War = VTProtocol::NationalWar;

namespace {

// These values index kTabs and the page list given to setPages(), so the three must keep the same
// order.
enum Tab { kArmy = 0, kReinforcements = 1, kLog = 2 };
constexpr const char* kTabs[] = {"pnl_buttons/btn_detail", "pnl_buttons/btn_reinforce", "pnl_buttons/btn_log"};

}  // namespace

NationalWarMainDetailDialog::NationalWarMainDetailDialog()
    : SlideDialog(DialogType::NationalWarMainDetailDialog, "KarthaneUI/nationalwar_ui_main_detail_dialog.json") {}

void NationalWarMainDetailDialog::bind() {
    setSlideDirection(DialogSlideDirection::Left);
    pages_ = TabbedPages::placeIn(*child("pnl_content"));
    tabs_ = child<TabGroup>("pnl_buttons");
    for (const char* tab : kTabs) tabs_->addButton(child<Button>(tab));
    tabs_->setText({tr("national_war_tab_detail"), tr("national_war_tab_reinforce"), tr("national_war_tab_log")});
    if (pages_) {
        // Builds one page maker for each tab. The maker reads status_ when it runs, not when it is
        // bound, so a page made after a reply gets the new state.
        const auto page = [this](int tab) {
            return [this, tab] { return routes::showNationalWarTab(*pages_, tab, status_); };
        };
        pages_->setPages(tabs_, {page(kArmy), page(kReinforcements), page(kLog)});
    }
    closeOn("btn_close");
    Widget* rank = child("img_score_back/img_rank_back/pnl_rank");
    // The position is converted inside the tap handler, so the ranking starts from where the
    // button is at that moment, not where it was before the slide.
    nationalWar::addRankingButton(*rank, [rank] { routes::showNationalWarFinalRank(rank->convertToWorldSpace({})); });
    onTap("img_score_back/btn_info", [this] {
        // Prepared and shown in two steps, because the origin of the enter animation has to be set
        // in between.
        auto* intro = prepareDialog<NationalWarScoreIntroDialog>();
        if (!intro) return;
        intro->setEnterAnimateOriginPosition(child("img_score_back/btn_info")->convertToWorldSpace({}));
        ViewController::getInstance().showDialog(intro);
    });
    // Title, time and end text stay hidden until updatePerSecond() knows which of them applies;
    // onShowDidEnd() makes that call without waiting for the timer.
    for (const char* part : {"img_time_back/lbl_time", "img_time_back/lbl_title", "img_time_back/lbl_end"}) {
        setShown(part, false);
    }
    schedule("countdown", 1, [this](float) { updatePerSecond(); });
}

void NationalWarMainDetailDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    updatePerSecond();
    request(War::getNationalWarInfoRequest{},
            [this](const War::getNationalWarInfoResponse& reply) { takeStatus(reply.nationalWarInfo); });
    request(War::getNationalWarScoreRuleRequest{},
            [this](const War::getNationalWarScoreRuleResponse& reply) { timeRules_ = reply.timeRuleList; });
}

void NationalWarMainDetailDialog::getDetailAfterReinforce() {
    // Raised before the request, so the reply finds it in takeStatus().
    afterReinforce_ = true;
    request(War::getNationalWarInfoRequest{},
            [this](const War::getNationalWarInfoResponse& reply) { takeStatus(reply.nationalWarInfo); });
}

void NationalWarMainDetailDialog::takeStatus(const MemNationalWarTotalInfo& status) {
    // Stored before any tab is switched, since the page makers read status_.
    status_ = status;
    setText("img_score_back/lbl_score",
            tr("event_ui_kingdom_reward_score_title") + ": " + StringUtil::formatIntWithComma(status.score));
    // The wish for the log goes first, then the reinforcement reload, then the army tab as the
    // default. Each flag is cleared as it is used. After a reinforcement, a player on tab 1 or 2
    // stays there and sees just the new score, while on tab 0 the army page is shown afresh.
    if (logFirst_) {
        logFirst_ = false;
        switchToTab(kLog);
    } else if (afterReinforce_) {
        afterReinforce_ = false;
        if (currentTab() == kArmy) switchToTab(kArmy);
    } else {
        switchToTab(kArmy);
    }
}

void NationalWarMainDetailDialog::switchToTab(int tab) {
    if (pages_) pages_->showPageAfresh(tab);
}

// Without pages the answer is -1, which matches no tab.
int NationalWarMainDetailDialog::currentTab() const {
    return pages_ ? pages_->currentIndex() : -1;
}

void NationalWarMainDetailDialog::updatePerSecond() {
    const nationalWar::Countdown countdown = nationalWar::countdown(nationalWar::currentWar(), serverSeconds());
    setShown("img_time_back/lbl_title", !countdown.ended);
    setShown("img_time_back/lbl_time", !countdown.ended);
    setShown("img_time_back/lbl_end", countdown.ended);
    // Once the war has ended the end text replaces title and time, so their texts need no further
    // update.
    if (countdown.ended) return;
    setText("img_time_back/lbl_title", countdown.title);
    setText("img_time_back/lbl_time", countdown.time);
    setTextColor("img_time_back/lbl_time", countdown.color);
}
