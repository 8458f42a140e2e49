/*
 * Shows one technology with the means to study it, finish it for gold, stop it or speed it up, and
 * a second dialog for the research that is already running. StudyInfoDialog works on a copy of the
 * technology: prepareShow fills the fixed texts and picks an area, then tick refreshes what
 * depends on time and stock. Orders to study or stop go through the StudyPanel that opened it, so
 * the panel must be set before a button is used. When a study can't start, showCurrentStudyDialog
 * opens CurrentStudyItemDialog, which follows its own queue copy and closes when that queue ends.
 */
#include "features/cityadmin/college/StudyInfoDialog.h"

#include <algorithm>

#include "app/events/Queues.h"
#include "data/CollegeUtil.h"
#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "features/cityadmin/college/CollegeRules.h"
#include "protocol/Technic.h"
#include "routes/CityAdmin.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/CityAdmin.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Technic = VTProtocol::Technic;

namespace {

// Shared by the detail's slide in both directions and by the motion of CurrentStudyItemDialog.
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideX = 720;
constexpr float kUpdateSeconds = 0.5f;
constexpr float kConditionHeight = 25;
constexpr float kConditionFontSize = 20;
constexpr Color3 kMet{0, 255, 0};
constexpr Color3 kUnmet{255, 0, 0};

}  // namespace

// ---- The detail

void StudyInfoDialog::bind() {
    // The list's place from the layout is kept because refreshConditions moves the list; measuring
    // each time from this value keeps the shifts from adding up.
    conditionsY_ = child("pnl_container/img_option_back/pnl_condition/list_condition")->position().y;
    needs_ = engine::create<KTNeedPanel>();
    if (needs_) {
        needs_->setNameTitle(tr("college_detail_txt_condition"));
        needs_->setNeedTitle(tr("college_detail_txt_required"));
        needs_->setOwnTitle(tr("college_detail_txt_youown"));
        Widget* place = child("pnl_container/pnl_need_back");
        needs_->setHight(place->size().height);
        place->addChild(needs_);
    }
    boost_.attach(*this, child<Button>("pnl_container/img_option_back/pnl_studing/btn_boost"),
                  child<Label>("pnl_container/img_option_back/pnl_studing/btn_boost/lbl_boost"));
    onTap("pnl_container/img_intro_back/btn_close", [this] { onHide(); });
    onTap("pnl_container/img_option_back/pnl_study/btn_study", [this] { start(); });
    onTap("pnl_container/img_option_back/pnl_study/btn_study_now", [this] { finishNow(); });
    onTap("pnl_container/img_option_back/pnl_studing/btn_stop", [this] { confirmStop(); });
    onTap("pnl_container/img_option_back/pnl_studing/btn_boost", [this] { boost(); });
    onTap("pnl_container/img_intro_back/img_next_des/btn_info", [this] {
        Widget* info = child("pnl_container/img_intro_back/img_next_des/btn_info");
        // The button's middle is turned into world coordinates, since the level detail is not
        // placed inside this widget.
        routes::showTechnicLevelDetail(tech_.tid, tech_.level, info->convertToWorldSpace(info->localBounds().center()));
    });
    // Twice a second is enough for a countdown in whole seconds, and it also lets the study
    // buttons follow the city's stock while the detail is open.
    schedule("tick", kUpdateSeconds, [this](float) { tick(); });
}

void StudyInfoDialog::prepareShow(StudyPanel& panel, const MemCollegeTech& tech) {
    panel_ = &panel;
    tech_ = tech;
    constexpr const char* kOptions = "pnl_container/img_option_back/";
    const auto option = [&](const char* name) { return std::string(kOptions) + name; };
    // All three areas are hidden first, so that the one chosen below stands alone even when the
    // dialog is filled a second time.
    for (const char* area : {"pnl_study", "pnl_studing", "pnl_condition"}) setShown(option(area), false);

    const bool here = tech.cid == cityStore().getCurrentCityId();
    if (tech.state == 1) {
        mode_ = Mode::Studying;
        setShown(option("pnl_studing"), true);
        setShown(option("pnl_studing/btn_stop"), here);
        // Research in another city can be watched but not handled from here: stop disappears,
        // while boost is only dimmed, as a tap on it still has to reach boost(), which explains
        // why it doesn't work.
        child(option("pnl_studing/btn_boost"))->setBright(here);
    } else {
        mode_ = tech.canUpgrade ? Mode::Study : Mode::Conditions;
        setShown(option(tech.canUpgrade ? "pnl_study" : "pnl_condition"), true);
    }

    const std::string name = CollegeUtil::getTechName(tech.tid);
    setText("pnl_container/img_intro_back/lbl_name",
            name + "(" + tr("college_level") + " " + std::to_string(tech.level) + ")");
    setText("pnl_container/img_intro_back/txt_intro", tech.description);
    setText(option("pnl_study/btn_study/lbl_study_time"), TimeUtil::getDurationStringSeconds(tech.upgradeTime));
    setImage("pnl_container/img_intro_back/img_avatar", CollegeUtil::getTechIcon(tech.tid));
    if (needs_) needs_->refreshItems(college::needRows(tech, cityStore().cityResource));
    if (mode_ == Mode::Conditions) refreshConditions();

    const bool complete = tech.level >= college::kTopLevel;
    // A technology at level 4 announces level 5; from the top level on, the title says that it is
    // full, and the needs are hidden further down.
    setText("pnl_container/img_intro_back/img_next_des/lbl_next_title",
            complete ? tr("college_level") + " 10(" + tr("college_upgrade_level_full") + ")"
                     : tr("college_upgrade_to", name, tech.level + 1));
    std::string next = tech.nextlevelDescription;
    // The description uses "|" as its line break.
    StringUtil::replaceAll(next, "|", "\n");
    setText("pnl_container/img_intro_back/img_next_des/scr_next/lbl_next_des", next);
    setShown("pnl_container/pnl_need_back", !complete);
    // Fills in time, price and button states at once instead of half a second later. It comes last
    // because it may overrule the areas chosen above, for instance by hiding them all at the top
    // level.
    tick();
}

void StudyInfoDialog::refreshConditions() {
    auto* list = child<ListView>("pnl_container/img_option_back/pnl_condition/list_condition");
    list->removeAllItems();
    for (const college::ConditionLine& line : college::conditionLines(tech_)) {
        auto* label = engine::create<Label>();
        if (!label) continue;
        label->setFontSize(kConditionFontSize);
        label->setSize({list->size().width, kConditionHeight});
        label->setText(line.text);
        label->setColor(line.met ? kMet : kUnmet);
        list->pushBackItem(label);
    }
    // Lines that leave room stand in the middle of the list's place: it moves down by half the room left over.
    const float spare = list->size().height - static_cast<float>(list->itemCount()) * kConditionHeight;
    // Two lines take 50, so a list 110 high has 60 to spare and moves by 30. Five lines take 125,
    // the spare is negative, and the list stays at its own place and scrolls.
    list->setPositionY(conditionsY_ - std::max(0.0f, spare) / 2);
}

void StudyInfoDialog::tick() {
    constexpr const char* kStudying = "pnl_container/img_option_back/pnl_studing/";
    const std::string studying = kStudying;
    // The order of the cases matters: a running research comes first, then the top level, then
    // unmet prerequisites. Only what passes all three gets prices and study buttons.
    if (tech_.state == 1) {
        const double remaining =
            college::researchLeft(tech_.stateEndtime, ServerClock::getInstance().getCurrentTimeSeconds());
        setText(studying + "img_bar_back/lbl_time", TimeUtil::getDurationStringSeconds(saturatedInt64(remaining)));
        child<LoadingBar>(studying + "img_bar_back/bar_time")
            ->setPercent(static_cast<float>(college::studyPercent(remaining, tech_.upgradeTime)));
        // Boosting is offered only in the city that runs the research, so the button is dressed
        // from the queue store only then.
        if (tech_.cid == cityStore().getCurrentCityId()) boost_.dress(queueStore().getTechnicQueueByTid(tech_.tid));
        return;
    }
    if (tech_.level >= college::kTopLevel) {
        setShown("pnl_container/pnl_need_back", false);
        for (const char* area : {"pnl_study", "pnl_studing", "pnl_condition"})
            setShown(std::string("pnl_container/img_option_back/") + area, false);
        return;
    }
    if (!college::conditionsMet(tech_)) {
        setShown("pnl_container/img_option_back/pnl_condition", true);
        setShown("pnl_container/img_option_back/pnl_studing", false);
        mode_ = Mode::Conditions;
        return;
    }
    setShown("pnl_container/img_option_back/pnl_study", true);
    setShown("pnl_container/img_option_back/pnl_condition", false);
    mode_ = Mode::Study;
    // Computed anew on each tick, because the stock may have changed since the last one. A
    // shortage disables the normal study but not the one for gold, whose price then includes what
    // is missing.
    const college::NeedSummary needs = college::summarize(college::needRows(tech_, cityStore().cityResource));
    setUsable("pnl_container/img_option_back/pnl_study/btn_study", needs.allMet);
    setUsable("pnl_container/img_option_back/pnl_study/btn_study_now", needs.canFinishNow);
    // Kept in a field because finishNow sends it along: the sum in the request is the one last
    // shown on the button.
    price_ = college::finishNowGold(tech_.upgradeTime, needs.lackValue);
    setText("pnl_container/img_option_back/pnl_study/btn_study_now/lbl_study_now_money",
            StringUtil::formatIntWithComma(price_));
}

void StudyInfoDialog::start() {
    // When this technology can't be started, the tap leads to the research that is running instead
    // of sending an order.
    if (tech_.state != 0 || !tech_.canUpgrade) return showCurrentStudyDialog();
    panel_->order(Technic::StartUpgradeTechnicRequest{.cityId = cityStore().getCurrentCityId(), .tid = tech_.tid});
}

void StudyInfoDialog::finishNow() {
    CollegeUtil::upgradeNowTid = tech_.tid;
    panel_->order(
        Technic::UpgradeImmediatelyLackResRequest{
            .cid = cityStore().getCurrentCityId(), .tid = tech_.tid, .clientMoneyCost = price_},
        &buying_);
}

void StudyInfoDialog::confirmStop() {
    // The handler holds the panel and the tid rather than reading tech_ later, so it stops the
    // very research that the question named.
    showWarning(*this, {.title = tr("worning_cancel_study"),
                        .content = tr("worning_cancel_study_content", tech_.tname),
                        .plainText = true,
                        .onConfirm = [panel = panel_, tid = tech_.tid] { panel->stop(tid); }});
}

void StudyInfoDialog::boost() {
    if (tech_.cid != cityStore().getCurrentCityId()) {
        return showToast(ToastType::Fail, tr("college_ui_other_city_studying_boost_warning"));
    }
    boost_.touch(queueStore().getTechnicQueueByTid(tech_.tid));
}

void StudyInfoDialog::showCurrentStudyDialog() {
    const MemCollegeTech* running = panel_->currentStudy();
    const MemTechnicQueue* queue = running ? queueStore().getTechnicQueueByTid(running->tid) : nullptr;
    // Both the running study and its queue are needed; if either is missing there is nothing to
    // show, and the tap has no effect.
    if (!queue) return;
    auto* dialog = engine::create<CurrentStudyItemDialog>();
    if (!dialog) return;
    // Filled before it is shown; the queue is copied in there, so the dialog does not depend on
    // the store's entry afterwards.
    dialog->prepareShow(*queue);
    dialog->setStudies(panel_);
    ViewController::getInstance().showDialog(dialog);
}

void StudyInfoDialog::onShow() {
    Widget* container = child("pnl_container");
    // An earlier slide is ended first, as it would go on moving the container against the new one.
    // The container then starts 720 to the right and comes to rest at 0.
    container->stopAllActions();
    container->setPosition({kSlideX, 0});
    container->runAction(easeExponentialOut(moveTo(kSlideSeconds, {0, 0})));
}

void StudyInfoDialog::onHide() {
    // exchange sets the flag and returns its old value, so just the first call gets through;
    // further taps during the half second of sliding out do nothing.
    if (std::exchange(hiding_, true)) return;
    // The panel is told at once, while the widget itself lives on until the slide has ended and
    // the last step of the sequence removes it.
    if (panel_) panel_->removeDetailDialog();
    child("pnl_container")->runAction(sequence(easeExponentialOut(moveTo(kSlideSeconds, {kSlideX, 0})), call([this] {
                                                   removeFromParent();
                                               })));
}

// ---- The research that runs already

CurrentStudyItemDialog::CurrentStudyItemDialog()
    : BaseDialog(DialogType::CurrentStudyItemDialog, "KarthaneUI/city_common_upgrade_boost_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Bottom, kSlideSeconds)) {}

void CurrentStudyItemDialog::bind() {
    setShown("img_back/pnl_add_queue", false);
    // The technology's picture takes the place of the building's face.
    Widget* face = child("img_back/pnl_face");
    auto* icon = engine::create<ImageView>();
    if (face && icon) {
        // prepareShow finds the picture by this name under img_back, so the two must match.
        icon->setName("img_tech");
        icon->setAnchorPoint(face->anchorPoint());
        icon->setPosition(face->position());
        icon->setSize(face->size());
        face->parent()->addChild(icon);
        face->setEnabled(false);
    }
    setText("img_back/lbl_title", tr("college_onther_tech_is_studying"));
    boost_.attach(*this, child<Button>("img_back/btn_boost"), child<Label>("img_back/btn_boost/lbl_boost_title"));
    closeOn("img_back/btn_close");
    // The queue is looked up by id at the tap, so the boost acts on the store's present entry and
    // not on the copy held here.
    onTap("img_back/btn_boost", [this] { boost_.touch(queueStore().getTechnicQueue(queue_.id)); });
    onTap("img_back/btn_stop", [this] { confirmStop(); });
    // The event comes for any research queue, so the id is compared; when this one is gone, by
    // whatever way, the dialog has nothing left to show.
    listen<TechnicQueueRemoved>([this](int queueId) {
        if (queueId == queue_.id) hideDialog();
    });
    // Replacing the copy is enough, because update reads the new end time from it on the next
    // frame.
    listen<TechnicQueueSpedUp>([this](const MemTechnicQueue& queue) {
        if (queue.id == queue_.id) queue_ = queue;
    });
}

void CurrentStudyItemDialog::prepareShow(const MemTechnicQueue& queue) {
    queue_ = queue;
    setImage("img_back/img_tech", CollegeUtil::getTechIcon(queue.tid));
    setText("img_back/lbl_name", queue.name);
    // The queue carries the level being worked towards: a queue with level 5 shows 4 as the
    // present level and 5 as the next.
    setText("img_back/lbl_level_now", tr("wild_txt_level") + " " + std::to_string(queue.level - 1));
    setText("img_back/lbl_level_next", tr("wild_txt_level") + " " + std::to_string(queue.level));
    // One update by hand fills the time and the bar before the first frame; from then on it runs
    // every frame.
    update(0);
    scheduleUpdate();
}

void CurrentStudyItemDialog::update(float) {
    const double remaining =
        college::researchLeft(queue_.stateEndtime, ServerClock::getInstance().getCurrentTimeSeconds());
    boost_.dress(&queue_);
    setText("img_back/img_bar_back/lbl_bar_time", TimeUtil::getDurationStringSeconds(saturatedInt64(remaining)));
    // The span runs to the original end, while the time left uses the present one, so speeding up
    // moves the bar forward. Started at 0 with an end at 1000 and sped up to 600, it has 500 of
    // 1000 seconds left at time 100 and stands at half.
    child<LoadingBar>("img_back/img_bar_back/bar_bar")
        ->setPercent(
            static_cast<float>(college::studyPercent(remaining, queue_.originalEndtime - queue_.stateStarttime)));
    if (remaining <= 0) {
        // The updates stop first, or each further frame during the closing would ask to hide the
        // dialog again.
        unscheduleUpdate();
        hideDialog();
    }
}

void CurrentStudyItemDialog::confirmStop() {
    showWarning(*this, {.title = tr("worning_cancel_study"),
                        .content = tr("worning_cancel_study_content", queue_.name),
                        .plainText = true,
                        .onConfirm = [this] {
                            // The research tab, if it is still open, waits for the reply, so that its list follows
                            // even after this has gone.
                            if (StudyPanel* panel = studies_.get()) {
                                // The stop goes by the technology's id, not by the queue's id that
                                // the listeners above compare.
                                panel->stop(queue_.tid);
                            } else {
                                sendRequest(Technic::StopUpgradeTechnicRequest{.cityId = cityStore().getCurrentCityId(),
                                                                               .tid = queue_.tid});
                            }
                            hideDialog();
                        }});
}
