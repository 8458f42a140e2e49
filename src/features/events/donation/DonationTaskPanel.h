#pragma once

#include <string>
#include <vector>

#include "data/records/Exchange.h"
#include "protocol/Donation.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"

class DynamicVListView;
namespace engine {
class ImageView;
class Label;
}  // namespace engine

/// One thing asked for or given: its icon, at most 40 high or wide, and "name x count".
class DonationRewardItem : public GameWidget {
public:
    DonationRewardItem() : GameWidget("KarthaneUI/donation_ui_donation_reward_item.json") {}

    /// `asked` marks what a donation asks for, which some kinds write with another separator.
    void prepareShow(const MemGood& goods, bool asked);
    void prepareShow(const MemResourceGood& resource, bool asked);
    void prepareShow(const MemThing& thing, bool asked);
    void prepareShow(const MemSimpleArmy& soldiers, bool asked);
    const std::string& text() const { return text_; }

protected:
    void bind() override;

private:
    void show(const std::string& name, const char* separator, int count);
    void setItemSize();

    engine::ImageView* icon_ = nullptr;
    engine::Label* label_ = nullptr;
    std::string text_;
};

namespace donation {
/// Fills `panel` with a cell for each reward, resources first, from `left` on.
void showRewards(engine::Widget& panel, const MemDonation& donation, float left);
/// A cell for the first thing that a donation asks for.
DonationRewardItem* askedCell(const MemDonation& donation);
}  // namespace donation

class DonationTaskPanel;

/// A row of the list: what is asked, what is given, the task's level and the donate button.
class DonationTaskItem : public GameWidget {
public:
    DonationTaskItem() : GameWidget("KarthaneUI/donation_ui_donation_item.json") {}

    void prepareShow(const MemDonation& donation);
    /// The donation tab that shows the row, handed to the confirmation it opens.
    void setPanel(const Owner<DonationTaskPanel>& panel) { panel_ = panel; }
    const MemDonation& donation() const { return donation_; }

protected:
    void bind() override;

private:
    void setTaskLevel(int group);

    MemDonation donation_;
    Owner<DonationTaskPanel> panel_;
};

/// The donation tab of the task dialog. The donation dialogs that it opens send their requests through `sendFor`,
/// so that the replies come here while the tab is on show.
class DonationTaskPanel : public GameWidget {
public:
    DonationTaskPanel() : GameWidget("KarthaneUI/donation_ui_donation_panel.json") {}

    /// Asks for the list; `openLowRefresh` offers the refresh with goods once it is in.
    void prepareShow(bool openLowRefresh);
    void showLowRefreshDialog();

    /// Sends a request whose reply the panel takes, if it is on show; otherwise the reply goes to nobody. A purchase
    /// names the hold of its button.
    template <class Request>
    static void sendFor(const Owner<DonationTaskPanel>& owner, const Request& message, SpendHold* hold = nullptr) {
        if (DonationTaskPanel* panel = owner.get()) {
            return panel->request(message, [panel](const VTProtocol::ReplyOf<Request>& reply) { panel->take(reply); },
                                  {.hold = hold});
        }
        if (hold && !hold->take()) return;
        sendRequest(message);
        if (hold) hold->release();
    }

    const std::vector<MemDonation>& tasks() const { return tasks_; }
    int remaining() const { return remaining_; }
    int advancedPrice() const { return advancedPrice_; }

protected:
    void bind() override;

private:
    void requestList();
    void take(const VTProtocol::Donation::GetDonationListResponse& reply);
    void take(const VTProtocol::Donation::RefreshDonationResponse& reply);
    void take(const VTProtocol::Donation::DoDonationResponse& reply);
    void take(const VTProtocol::Goods::UseGoodsResponse& reply);
    void take(const VTProtocol::Shop::BuyGoodsAndUseResponse& reply);
    void takeRefreshItem(int gid, const Json::Value& whole, int refreshTime, const std::vector<MemDonation>& list);
    void setRefreshTime(int refreshTime);

    void refreshDonationList(const std::vector<MemDonation>& dealt);
    void showTasks();
    void refreshEmptyWord();
    void showTimeLeft();
    void updatePerSecond();
    void startCountDown();

    DynamicVListView* list_ = nullptr;
    engine::Label* refreshLabel_ = nullptr;
    engine::Label* remainLabel_ = nullptr;
    std::vector<MemDonation> tasks_;
    int remaining_ = 0;
    int normalPrice_ = 0;
    int advancedPrice_ = 0;
    int refreshTime_ = 0;
    /// The refresh time for which the list has been asked again, so that a time the server leaves in the past is
    /// asked for once only.
    int askedAt_ = 0;
    bool pending_ = false;
    bool openLowRefresh_ = false;
};
