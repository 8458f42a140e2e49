/*
 * Two slide-in dialogs gather what a troop needs before it is sent: a hero, soldier counts and the
 * city they come from. A reply with the city's heroes and soldiers fills two panels that share the
 * same space, and a step value decides which is visible and what the main button does. Rows report
 * back through callbacks: a chosen hero goes up to the dialog, while soldier counts stay in their
 * panel until the troop is sent. The city chooser hands its choice back to the dialog that opened
 * it, which then loads everything again for the new city.
 */
#include "features/crossbattle/troops/CrossStartTroopDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "features/crossbattle/troops/CrossTroopRules.h"
#include "protocol/City.h"
#include "protocol/CrossBattle.h"
#include "protocol/School.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CrossBattle.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/heroes/StartTroopChoosedHeroPanel.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace CrossBattle = VTProtocol::CrossBattle;
namespace City = VTProtocol::City;
namespace School = VTProtocol::School;

namespace {

constexpr const char* kCommonBack = "KarthaneUI/common_ui/common_ui_back.jpg";
constexpr float kBackHeight = 1280;
// Space between a hero's name and the level text placed to its right.
constexpr float kLevelGap = 10;
constexpr float kBrightRow = 1.3f;
constexpr Color3 kRaised{0, 129, 6};
constexpr Color3 kPlain{0, 0, 0};
// The MemHero state that makes a hero available. The hero list and the default pick both test for
// it, so the default hero is always one of the rows.
constexpr int kIdle = 0;

// Hides by scaling to 0 and shows by scaling to 1, so any other scale set on the widget is lost. A
// null widget is ignored, which lets callers pass the result of find directly.
void showOrHide(Widget* widget, bool shown) {
    if (widget) widget->setScale(shown ? 1.0f : 0.0f);
}

// The list gets no size here; the panel's setSize must give it one afterwards.
DynamicVListView* makeList(GameWidget& panel) {
    auto* list = GameWidget::require<DynamicVListView>();
    list->setDirection(ScrollDirection::Vertical);
    panel.addChild(list);
    return list;
}

}  // namespace

// ---- A hero

CrossBattleChooseHeroItem::CrossBattleChooseHeroItem()
    : GameWidget("KarthaneUI/game_cross_battle_start_troop_hero_item.json") {}

void CrossBattleChooseHeroItem::bind() {
    face_ = require<HeroFace>();
    Widget* place = child("pnl_hero_icon");
    face_->setFaceSize(place->contentSize());
    place->addChild(face_);
    for (const char* label : {"label_hero_name", "txt_hero_level", "txt_hero_politic", "txt_hero_strength",
                              "txt_hero_intelligence", "txt_hero_chief"}) {
        child(label);
    }
    check_ = child<CheckBox>("chk_select");
    // The new state of the box is ignored: a tap on the box and a tap on the row both mean "take
    // this hero", so tapping the hero already chosen picks it again and does not clear the choice.
    // Until prepareShow supplies select_, both do nothing.
    check_->setToggleListener([this](bool) {
        if (select_) select_(hero_);
    });
    setTouchEnabled(true);
    setTapListener([this] {
        if (select_) select_(hero_);
    });
}

// Green marks an attribute lifted above its base, black one that is not. With base 50 and shown 62
// the text is a green 62; with 50 and 50 it is a black 50.
void CrossBattleChooseHeroItem::setAttributeText(int base, int shown, std::string_view label) {
    setText(label, std::to_string(shown));
    setTextColor(label, shown > base ? kRaised : kPlain);
}

void CrossBattleChooseHeroItem::prepareShow(const MemHero& hero, std::function<void(const MemHero&)> select,
                                            std::int64_t selectedHid) {
    hero_ = hero;
    select_ = std::move(select);
    // The labels below are matched to heroAttributes by position, so both must keep the same
    // order, and heroAttributes must not return more entries than there are labels.
    const auto attributes = heroAttributes(hero);
    constexpr std::string_view kLabels[] = {"txt_hero_politic", "txt_hero_strength", "txt_hero_intelligence",
                                            "txt_hero_chief"};
    for (std::size_t index = 0; index < attributes.size(); ++index) {
        setAttributeText(attributes[index].base, attributes[index].raised, kLabels[index]);
    }
    setText("label_hero_name", hero.name);
    setText("txt_hero_level", fmt::format("Lv.{}", hero.level));
    // Placed after both texts are set, so that the level is laid out against this hero's name and
    // not the one the row showed before.
    auto* name = find<Widget>("label_hero_name");
    auto* level = find<Widget>("txt_hero_level");
    if (name && level) LayoutUtil::layoutBeside(*level, *name, LayoutUtil::kRight, {kLevelGap, 0});
    face_->refresh(hero.face, hero.star);
    setSelect(hero.hid == selectedHid);
}

void CrossBattleChooseHeroItem::setSelect(bool selected) {
    check_->setSelected(selected);
}

// ---- The heroes

void CrossBattleStartTroopChooseHeroPanel::bind() {
    list_ = makeList(*this);
}

// Needs list_, which bind creates, so the panel must be bound before it is sized.
void CrossBattleStartTroopChooseHeroPanel::setSize(Size size) {
    GameWidget::setSize(size);
    list_->setSize(size);
}

void CrossBattleStartTroopChooseHeroPanel::prepareShow(const std::vector<MemHero>& heroes, const MemHero& selected,
                                                       CrossBattleStartTroopDialog* dialog) {
    dialog_ = dialog;
    selected_ = selected;
    heroes_.clear();
    // Heroes that are busy are left out, so row indexes refer to heroes_ and not to the list
    // passed in.
    std::ranges::copy_if(heroes, std::back_inserter(heroes_), [](const MemHero& hero) { return hero.state == kIdle; });
    // The callback reads heroes_ and selected_ each time a row is filled, not when it is set up.
    // That is why selectHero only has to change selected_ and refresh the items to move the tick.
    list_->setRows<CrossBattleChooseHeroItem>(heroes_.size(), [this](CrossBattleChooseHeroItem& row, int index) {
        row.prepareShow(
            heroes_[static_cast<std::size_t>(index)], [this](const MemHero& hero) { selectHero(hero); }, selected_.hid);
    });
}

// The dialog is told first so that its portrait and attributes follow the choice. selected_ must
// change before the refresh, because the rows compare their hid with it.
void CrossBattleStartTroopChooseHeroPanel::selectHero(const MemHero& hero) {
    if (dialog_) dialog_->setSelectedHero(hero);
    selected_ = hero;
    list_->refreshItems();
}

// ---- The soldiers

void CrossBattleStartTroopChooseSoldierPanel::bind() {
    list_ = makeList(*this);
    list_->getEmptyPanel()->setStyle(EmptyListViewPanelStyle::Dark);
    list_->getEmptyPanel()->setContentOnly(tr("start_troop_choose_soldier_no_soldier"));
}

void CrossBattleStartTroopChooseSoldierPanel::setSize(Size size) {
    GameWidget::setSize(size);
    list_->setSize(size);
}

// Starts again with nothing chosen, so counts typed for one city never carry over to another.
// Kinds the city has none of get no row: with 120 of sid 3 and 0 of sid 4, only sid 3 is listed.
void CrossBattleStartTroopChooseSoldierPanel::prepareShow(const std::vector<MemSoldierOwned>& soldiers,
                                                          CrossBattleStartTroopDialog* dialog) {
    dialog_ = dialog;
    chosen_.clear();
    soldiers_.clear();
    std::ranges::copy_if(soldiers, std::back_inserter(soldiers_),
                         [](const MemSoldierOwned& soldier) { return soldier.count > 0; });
    list_->setEmptyPanelEnabled(true);
    list_->setRows<CrossBattleChooseSoldierItem>(
        soldiers_.size(), [this](CrossBattleChooseSoldierItem& row, int index) {
            const MemSoldierOwned& soldier = soldiers_[static_cast<std::size_t>(index)];
            // The count comes from chosen_ and not from the row, so a row filled again shows what
            // was entered for its own sid.
            row.prepareShow(soldier, getChoseSoldierCountBySid(soldier.sid),
                            [this](int sid, int count) { setSelect(sid, count); });
        });
}

// Keeps only positive counts in chosen_, and a missing sid means none. Setting sid 3 to 50 and
// then to 0 leaves no entry for it, and getChoseSoldierCountBySid then answers 0.
void CrossBattleStartTroopChooseSoldierPanel::setSelect(int sid, int count) {
    if (count > 0) {
        chosen_[sid] = count;
    } else {
        chosen_.erase(sid);
    }
}

int CrossBattleStartTroopChooseSoldierPanel::getChoseSoldierCountBySid(int sid) const {
    const auto found = chosen_.find(sid);
    return found == chosen_.end() ? 0 : found->second;
}

// ---- The dialog

CrossBattleStartTroopDialog::CrossBattleStartTroopDialog()
    : BaseDialog(DialogType::CrossBattleStartTroopDialog, "KarthaneUI/game_cross_battle_start_troop_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void CrossBattleStartTroopDialog::bind() {
    if (auto* back = CommonDialogBack::createWithImgAndHeight(kCommonBack, kBackHeight)) addChild(back, -1);
    closeOn("btn_close");
    // Passes this dialog along, so that the chooser can call the two-argument prepareShow on it
    // with the city picked.
    onTap("btn_change_city", [this] { openDialog<CrossBattleStartTroopChooseCityDialog>(cityId_, *this); });
    onTap("btn_start_troop", [this] { pressStart(); });
    // Both the change button and the portrait lead back to the heroes. For a troop that already
    // exists setStep turns this request into the soldier step, so its hero cannot be swapped here.
    const auto toHeroes = [this] {
        if (step_ != CrossBattleStartTroopStep::ChooseHero) setStep(CrossBattleStartTroopStep::ChooseHero);
    };
    onTap("img_troop_img/btn_change_hero", toHeroes);
    onTap("img_troop_img/pnl_hero", toHeroes);
    child("img_troop_img/pnl_hero")->setTouchEnabled(true);
    child("img_title_back/lbl_city_name");
    face_ = require<HeroFace>();
    Widget* portrait = child("img_troop_img/pnl_hero");
    face_->setFaceSize(portrait->contentSize());
    portrait->addChild(face_);
    attributes_ = require<StartTroopChoosedHeroPanel>();
    child("pnl_hero_attr")->addChild(attributes_);
    heroes_ = require<CrossBattleStartTroopChooseHeroPanel>();
    Widget* heroPlace = child("pnl_heroes");
    heroes_->setSize(heroPlace->size());
    heroPlace->addChild(heroes_);
    soldiers_ = require<CrossBattleStartTroopChooseSoldierPanel>();
    Widget* soldierPlace = child("pnl_soldiers");
    soldiers_->setSize(soldierPlace->size());
    soldierPlace->addChild(soldiers_);
    // Neither panel has content yet; setStep reveals one of them once the city's reply has
    // arrived.
    showOrHide(heroes_, false);
    showOrHide(soldiers_, false);
}

// The mode and troop id must be stored before the other overload runs, since it reads newTroop_ to
// decide whether the hero controls are visible. A change of city calls only that overload and so
// keeps both values.
void CrossBattleStartTroopDialog::prepareShow(int cityId, bool newTroop, int troopId, const std::string& cityName) {
    newTroop_ = newTroop;
    troopId_ = troopId;
    prepareShow(cityId, cityName);
}

void CrossBattleStartTroopDialog::prepareShow(int cityId, const std::string& cityName) {
    cityId_ = cityId;
    // Back to None so that the setStep call in refresh is not taken for a repeat of the current
    // step. Without it the early return there would leave both panels hidden after a change of
    // city.
    step_ = CrossBattleStartTroopStep::None;
    hero_ = {};
    showOrHide(attributes_, newTroop_);
    showOrHide(find<Widget>("img_troop_img/btn_change_hero"), newTroop_);
    showOrHide(heroes_, false);
    showOrHide(soldiers_, false);
    setText("img_title_back/lbl_city_name", cityName + crossTroops::positionText(cityId));
    request(School::GetStartTroopInfoRequest{.cityId = cityId}, [this](const School::GetStartTroopInfoRespons& reply) {
        cityHeroes_ = reply.heroList;
        citySoldiers_ = reply.soldierList;
        refresh();
    });
    // Sent without a callback here; filling the dialog does not wait for it.
    sendRequest(CrossBattle::GetCrossBattleMyInfoRequest{});
}

void CrossBattleStartTroopDialog::refresh() {
    if (newTroop_) {
        // A new troop starts with the first idle hero: for states 2, 0, 0 that is the second one.
        // If none is idle, an empty hero is used. When soldiers are added to an existing troop,
        // hero_ is left as setSelectedHero gave it.
        const auto idle = std::ranges::find(cityHeroes_, kIdle, &MemHero::state);
        hero_ = idle == cityHeroes_.end() ? MemHero{} : *idle;
    }
    refreshHeroView();
    heroes_->prepareShow(cityHeroes_, hero_, this);
    soldiers_->prepareShow(citySoldiers_, this);
    // A new troop just opened, still at None, begins with its hero. Adding soldiers skips that
    // step, as the troop already has one.
    const bool straightToSoldiers = step_ != CrossBattleStartTroopStep::None || !newTroop_;
    setStep(straightToSoldiers ? CrossBattleStartTroopStep::ChooseSoldiers : CrossBattleStartTroopStep::ChooseHero);
}

void CrossBattleStartTroopDialog::setSelectedHero(const MemHero& hero) {
    hero_ = hero;
    refreshHeroView();
}

void CrossBattleStartTroopDialog::refreshHeroView() {
    // A hid above 0 is what counts as a chosen hero. Otherwise the face is refreshed with zeros
    // and the attribute panel receives null.
    const bool chosen = hero_.hid > 0;
    face_->refresh(chosen ? hero_.face : 0, chosen ? hero_.star : 0);
    attributes_->refresh(chosen ? &hero_ : nullptr, newTroop_);
}

// Any request other than the hero step of a new troop ends in the soldier step. For example,
// ChooseHero with newTroop_ false shows the soldiers and labels the button for sending.
void CrossBattleStartTroopDialog::setStep(CrossBattleStartTroopStep step) {
    if (step == step_) return;
    if (step == CrossBattleStartTroopStep::ChooseHero && newTroop_) {
        step_ = step;
        showOrHide(soldiers_, false);
        showOrHide(heroes_, true);
        setText("btn_start_troop", tr("army_starttroop_btn_next"));
        return;
    }
    step_ = CrossBattleStartTroopStep::ChooseSoldiers;
    showOrHide(heroes_, false);
    showOrHide(soldiers_, true);
    setText("btn_start_troop", tr("btn_title_start_troops"));
}

// One button serves both steps: on the hero step it only moves on, and only with a hero chosen;
// after that it sends the troop.
void CrossBattleStartTroopDialog::pressStart() {
    if (step_ != CrossBattleStartTroopStep::ChooseHero) return startTroop();
    if (hero_.hid > 0) return setStep(CrossBattleStartTroopStep::ChooseSoldiers);
    showToast(ToastType::Fail, tr("cross_battle_not_choose_hero_error"));
}

void CrossBattleStartTroopDialog::startTroop() {
    // A copy, so the filtering below does not touch the panel's own choice.
    IntMap soldiers = soldiers_->chosen();
    std::erase_if(soldiers, [](const auto& entry) { return entry.second <= 0; });
    // Runs as the request's callback, so the dialog stays open with its choices until then.
    const auto sent = [this] { hideDialog(); };
    // A new troop is identified by its city and hero, an existing one by its troop id; the
    // soldiers come from cityId_ in both cases.
    if (newTroop_) {
        request(CrossBattle::StayNewTroopRequest{.cityId = cityId_, .hid = hero_.hid, .takeSoldiers = soldiers}, sent);
    } else {
        request(CrossBattle::AddSoldier2TroopRequest{.cityId = cityId_, .troopId = troopId_, .addSoldiers = soldiers},
                sent);
    }
}

// ---- Another city

CrossBattleStartTroopChooseCityItem::CrossBattleStartTroopChooseCityItem()
    : GameWidget("KarthaneUI/game_cross_battle_start_troop_choose_city_item.json") {}

void CrossBattleStartTroopChooseCityItem::bind() {
    child("img_back/lbl_name");
    child("img_back/lbl_position");
    onTap("img_back/btn_choose", [this] { choose(); });
    setTouchEnabled(true);
    setTapListener([this] { choose(); });
}

void CrossBattleStartTroopChooseCityItem::prepareShow(const MemCityShortInfo& city, int cityId,
                                                      CrossBattleStartTroopChooseCityDialog& chooser) {
    city_ = city;
    chooser_ = &chooser;
    setText("img_back/lbl_name", city.name);
    setText("img_back/lbl_position", crossTroops::positionText(city.cid));
    // Only the city that the troop comes from now stands out.
    child("img_back")->setBrightness(city.cid == cityId ? kBrightRow : 1.0f);
}

void CrossBattleStartTroopChooseCityItem::choose() {
    // The chooser is fetched through its Owner at the moment of the tap and tested, since it may
    // no longer be there.
    if (CrossBattleStartTroopChooseCityDialog* cities = chooser_.get()) cities->chooseCity(city_.cid, city_.name);
}

CrossBattleStartTroopChooseCityDialog::CrossBattleStartTroopChooseCityDialog()
    : BaseDialog(DialogType::CrossBattleStartTroopChooseCityDialog,
                 "KarthaneUI/game_cross_battle_start_troop_choose_city_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void CrossBattleStartTroopChooseCityDialog::bind() {
    closeOn("img_back/btn_close");
    // The key must match the layout's spelling exactly, so it cannot be corrected here alone.
    list_ = child<ListView>("img_back/lsit_city");
}

void CrossBattleStartTroopChooseCityDialog::prepareShow(int cityId, CrossBattleStartTroopDialog& march) {
    // Both values are stored before the request because the reply leads to refresh, which needs
    // cityId_ to highlight the current city.
    march_ = &march;
    cityId_ = cityId;
    request(City::GetCityListRequest{}, [this](const City::GetCityListResponse& reply) {
        cities_ = reply.citys;
        refresh();
    });
}

void CrossBattleStartTroopChooseCityDialog::refresh() {
    const int count = static_cast<int>(cities_.size());
    // Rows already in the list are refilled and new ones made only where they run out; surplus
    // rows are then removed from the end. With 5 rows and 3 cities, the first three are reused and
    // two removed.
    for (int index = 0; index < count; ++index) {
        auto* row = dynamic_cast<CrossBattleStartTroopChooseCityItem*>(list_->itemAt(index));
        if (!row) {
            row = engine::create<CrossBattleStartTroopChooseCityItem>();
            if (!row) return;
            list_->pushBackItem(row);
        }
        row->prepareShow(cities_[static_cast<std::size_t>(index)], cityId_, *this);
    }
    while (list_->itemCount() > count) list_->removeLastItem();
    list_->refreshView();
}

// Choosing the current city again also reloads the troop dialog and drops its hero and soldier
// choices. The chooser closes even if that dialog has gone.
void CrossBattleStartTroopChooseCityDialog::chooseCity(int cityId, const std::string& name) {
    if (CrossBattleStartTroopDialog* march = march_.get()) march->prepareShow(cityId, name);
    hideDialog();
}
