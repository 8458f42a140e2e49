#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/CrossBattle.h"
#include "engine/base/Color.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class HeroFace;
namespace VTProtocol::CrossBattle {
struct GetCrossBattleMyInfoRespons;
}

/// The words that the standing shows: the alliance's name, the server, and a troop's state with its colour.
namespace crossStanding {

/// "[TAG]Name", or "--" for no alliance.
std::string allianceText(const std::string& tag, const std::string& name);
std::string serverText(int serverId);
/// The key of a troop's state and its colour, or none for a state that shows the layout's own text.
struct StateText {
    const char* key;
    engine::Color3 color;
};
std::optional<StateText> troopStateText(int state);

}  // namespace crossStanding

/// One of the player's troops on the cross-server map: its hero, its city, its state and its score; or a line
/// saying that there is none.
class CrossServerMyInfoTroopPanel : public GameWidget {
public:
    CrossServerMyInfoTroopPanel() : GameWidget("KarthaneUI/crossserver_ui_person_info_troop_info_pnl.json") {}

    void prepareShow(const MemCrossBattleMyTroopInfo& troop);

protected:
    void bind() override;

private:
    HeroFace* face_ = nullptr;
};

/// The player's standing in the cross-server battle: his rank and score, his alliance's, and up to two of his
/// troops there.
class CrossServerMyInfoDialog : public BaseDialog {
public:
    CrossServerMyInfoDialog();

    void prepareShow();

    const std::vector<CrossServerMyInfoTroopPanel*>& troopPanels() const { return panels_; }

protected:
    void bind() override;

private:
    void fill(const VTProtocol::CrossBattle::GetCrossBattleMyInfoRespons& reply);

    MemCrossServerMyInfo standing_;
    std::vector<MemCrossBattleMyTroopInfo> troops_;
    std::vector<CrossServerMyInfoTroopPanel*> panels_;
};
