#include "features/battle/BattleStrategyBaseDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "data/DataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "features/battle/BattleRules.h"
#include "features/battle/BattleStrategyHeroClippingFace.h"
#include "features/battle/Sideways.h"
#include "features/battle/log/BattleStrategyLogDialog.h"
#include "routes/Battle.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr std::string_view kSheets[] = {"Images/battlereplay_ground.plist",
                                        "Images/battlereplay_soldier_animation.plist"};
constexpr std::string_view kMusic = "music/battle_bgm.ogg";
constexpr std::string_view kDefenceRow = "KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog_defence_item.json";
/// The field's borders within its panel: the soldier lists' width on each side, room for the banner at the top.
constexpr float kFieldTopRoom = 120, kFieldBottom = 20;

}  // namespace

BattleStrategyBaseDialog::BattleStrategyBaseDialog(DialogKind type)
    : BaseDialog(type, "KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog.json") {}

void BattleStrategyBaseDialog::bind() {
    for (std::string_view sheet : kSheets) Director::get().spriteFrames().loadSheet(sheet);
    auto* panel = child<Widget>("panel_battlefield");
    const Size size = panel->size();
    field_ = require<BattleStrategyField>();
    field_->configure(size, kListWidth, size.width - kListWidth, size.height - kFieldTopRoom, kFieldBottom);
    panel->addChild(field_);
    defenceView_ = child<ListView>("panel_defences/list_defences");
    attackFace_ = addFace("panel_attack_info/panel_hero_icon");
    resistFace_ = addFace("panel_defend_info/panel_hero_icon");
    closeOn("btn_quit");
    setText("text_round_count", tr("ui_battlereplay_main_round_count", 0));
    field_->addRoundStartListener([this](int round) { onReplayRoundStart(round); });
    field_->addRoundEndListener([this](int round) { onReplayRoundEnd(round); });
    field_->addStepStartListener([this](int round, int step) {
        if (auto* log = ViewController::getInstance().getDialog<BattleStrategyLogDialog>())
            log->setCurrentRoundStep(round, step);
        onReplayStepStart(round, step);
    });
    field_->addUnitHitListener([this](BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int value,
                                      int before, int lost) { onUnitHit(side, kind, id, value, before, lost); });
    turnBattleScreenSideways(*this);
}

BattleStrategyHeroClippingFace* BattleStrategyBaseDialog::addFace(std::string_view panel) {
    auto* holder = child<Widget>(panel);
    auto* face = create<BattleStrategyHeroClippingFace>();
    if (!face) return nullptr;
    face->setFaceSize(holder->size());
    holder->addChild(face);
    return face;
}

void BattleStrategyBaseDialog::onEnter() {
    BaseDialog::onEnter();
    auto& view = ViewController::getInstance();
    view.setScreenType(ScreenType::Battle);
    view.setToExactFitResolution();
    music_ =
        AudioManager::getInstance().playBackgroundMusic(std::string(kMusic), {.stopOthers = false, .volume = 0.6f});
}

void BattleStrategyBaseDialog::onExit() {
    auto& view = ViewController::getInstance();
    view.setScreenType(ScreenType::Normal);
    view.setToShowAllResolution();
    AudioManager::getInstance().stopAudio(music_);
    BaseDialog::onExit();
}

int BattleStrategyBaseDialog::singleSoldierHp(int soldierId) {
    const MemSoldierInfo* info = DataManager::getInstance().getSoldierInfo(soldierId);
    return info ? info->hp : 0;
}

std::optional<BattleLogLine> BattleStrategyBaseDialog::logLineOfStep(int round, int step) const {
    const BattleReplayInfo& info = field_->getReplayInfo();
    const int index = info.getRoundCorrespondingIndex(round);
    if (index < 0) return std::nullopt;
    const BattleReplayRoundInfo& played = info.getRoundAtIndex(index);
    if (step < 0 || step >= played.getStepCount()) return std::nullopt;
    return stepLogLine(played.getStep(step));
}

void BattleStrategyBaseDialog::fillPlayer(std::string_view panel, const std::string& user, const std::string& city,
                                          int cityId) {
    const std::string path(panel);
    setText(path + "/text_username", user);
    setText(path + "/text_cityname", city);
    const auto [x, y] = battleRules::tileOf(cityId);
    setText(path + "/text_citylocation", fmt::format("( {}, {} )", x, y));
}

void BattleStrategyBaseDialog::prepareShowBattleMainInfo(const MemBattleMainInfo& header) {
    header_ = header;
    fillPlayer("panel_attack_info", header.attackuser, header.attackcity, header.attackcid);
    fillPlayer("panel_defend_info", header.resistuser, header.resistcity, header.resistcid);
    if (attackFace_) attackFace_->prepareShow(header.attackheroFace, header.attackheroStar);
    if (resistFace_) resistFace_->prepareShow(header.resistheroFace, header.resistheroStar);
    setText("text_battlefield_distance",
            tr("ui_battlereplay_main_battle_range", StringUtil::formatIntWithComma(header.fieldrange)));
}

void BattleStrategyBaseDialog::hidePlayerLocations() {
    for (std::string_view panel : {"panel_attack_info", "panel_defend_info"})
        setText(std::string(panel) + "/text_citylocation", tr("ui_battlereplay_hidden_location"));
}

void BattleStrategyBaseDialog::countCurrentSoldiersCount() {
    attackHealth_ = battleRules::attackHealth(header_, singleSoldierHp);
    resistHealth_ = battleRules::resistHealth(header_, singleSoldierHp);
    originalAttackHealth_ = attackHealth_;
    originalResistHealth_ = resistHealth_;
}

void BattleStrategyBaseDialog::showHealth(std::string_view panel, std::int64_t current, std::int64_t original) {
    const std::string path(panel);
    if (auto* bar = find<LoadingBar>(path + "/bar_hp")) bar->setPercent(battleRules::healthPercent(current, original));
    setText(path + "/text_hp", tr("ui_battlereplay_hp", StringUtil::formatIntWithComma(current),
                                  StringUtil::formatIntWithComma(original)));
}

void BattleStrategyBaseDialog::refreshHealthBar() {
    showHealth("panel_attack_info", attackHealth_, originalAttackHealth_);
    showHealth("panel_defend_info", resistHealth_, originalResistHealth_);
}

void BattleStrategyBaseDialog::onUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int value,
                                         int, int lost) {
    std::int64_t& health = side == BattleReplaySide::Attack ? attackHealth_ : resistHealth_;
    // A soldier group loses its fallen soldiers' health, the wall the blow itself; defences count apart.
    double loss = 0;
    if (kind == BattleReplaySoldierOrDefence::Soldier)
        loss = static_cast<double>(lost) * singleSoldierHp(id);
    else if (side == BattleReplaySide::Resist && id == 0)
        loss = value;
    health = std::max<std::int64_t>(0, saturatedInt64(static_cast<double>(health) - std::max(loss, 0.0)));
    refreshHealthBar();
    if (kind == BattleReplaySoldierOrDefence::Defence && side == BattleReplaySide::Resist) {
        for (auto& [entryKind, count] : defences_) {
            if (entryKind == id) count = std::max(0, count - (id == 0 ? std::max(value, 0) : std::max(lost, 0)));
        }
        refreshDefenceView(defences_);
    }
}

void BattleStrategyBaseDialog::refreshDefenceView(std::vector<std::pair<int, int>> entries) {
    defences_ = std::move(entries);
    while (defenceView_->itemCount() > static_cast<int>(defences_.size())) defenceView_->removeLastItem();
    while (defenceView_->itemCount() < static_cast<int>(defences_.size())) {
        auto* row = create<GameWidget>(std::string(kDefenceRow));
        if (!row) return;
        defenceView_->pushBackItem(row);
    }
    const std::vector<Widget*> rows = defenceView_->items();
    for (std::size_t i = 0; i < defences_.size(); ++i) {
        auto* row = static_cast<GameWidget*>(rows[i]);
        const auto [kind, count] = defences_[i];
        row->setImage("img_icon", fmt::format("KarthaneUI/battle/defence_{}.png", std::clamp(kind, 0, 5)));
        row->setText("text_count", StringUtil::intToFormatString(count, 1));
    }
}

void BattleStrategyBaseDialog::showBattleLogDialog() {
    routes::showBattleLog();
}
