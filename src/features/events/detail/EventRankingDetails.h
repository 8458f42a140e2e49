#pragma once

/// The details of the ranking and score events. Each asks for its event's data once it is in and builds its page from
/// the reply; the ranking events keep their full ranking behind a second tab.

#include "features/events/detail/EventBaseDetailDialog.h"
#include "protocol/Boss.h"
#include "protocol/Event.h"

/// A detail that keeps the last reply to its one request, and shows the first page anew on each.
template <class Reply>
class EventDetailOf : public EventBaseDetailDialog {
public:
    const Reply& reply() const { return reply_; }

protected:
    template <class Request>
    void ask(const Request& message) {
        request(message, [this](const Reply& reply) {
            reply_ = reply;
            refresh();
        });
    }

    Reply reply_{};
};

// Two tabs: the information and the whole ranking.

enum class EventDetailSoldierKillPanelIndex { Info = 0, Rank = 1, None = EventBaseDetailDialog::kNoPanel };

class EventDetailSoldierKill : public EventDetailOf<VTProtocol::Event::GetSoldierKillInfoRespons> {
protected:
    void bind() override;
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

enum class EventDetailPvpUnionRankPanelIndex { Info = 0, Rank = 1, None = EventBaseDetailDialog::kNoPanel };

class EventDetailPvpUnionRank : public EventDetailOf<VTProtocol::Event::GetPvpUnionRankRespons> {
protected:
    void bind() override;
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

enum class EventDetailBossPanelIndex { Info = 0, Rank = 1, None = EventBaseDetailDialog::kNoPanel };

class EventDetailBoss : public EventDetailOf<VTProtocol::Boss::GetAllBossUnionRankRespons> {
protected:
    void bind() override;
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

enum class EventDetailWarPrestigePanelIndex { Info = 0, Rank = 1, None = EventBaseDetailDialog::kNoPanel };

class EventDetailWarPrestigeRank : public EventDetailOf<VTProtocol::Event::GetUserWarPrestigeRewardListRespons> {
protected:
    void bind() override;
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

/// The tabs of the share-and-receive detail: the sharers' ranking and the receivers'; `None` before the first page.
enum class EventDetailShareAndReceivePnlIndex { Share = 0, Receive = 1, None = EventBaseDetailDialog::kNoPanel };

/// Both tabs are rankings, which ask for their own pages; this detail asks for nothing itself.
class EventDetailShareAndReceive : public EventBaseDetailDialog {
protected:
    void bind() override;
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

// One page.

class EventDetailNewKing : public EventDetailOf<VTProtocol::Event::GetNewComerRewardListRespons> {
protected:
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

class EventDetailForceRank : public EventDetailOf<VTProtocol::Event::GetSoldierForceRewardListRespons> {
protected:
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

class EventDetailSoldierKillUnion : public EventDetailOf<VTProtocol::Event::GetUnionKillRankRespons> {
protected:
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

class EventDetailGift : public EventDetailOf<VTProtocol::Event::GetPayConsumeInfoRespons> {
protected:
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

/// Every stage of the kingdom's road, asked for by the event's type.
class EventDetailKingdomRoadPanel : public EventDetailOf<VTProtocol::Event::GetKingdomRoadInfoRespons> {
protected:
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

class EventDetailPayDialog : public EventDetailOf<VTProtocol::Event::GetKingdomRoadInfoRespons> {
protected:
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

/// Its reward frame reaches down to the bottom of the view.
class EventDetailNobility : public EventDetailOf<VTProtocol::Event::GetKingdomRoadInfoRespons> {
public:
    void layoutComponent() override;

protected:
    void onShowDidEnd() override;
    void buildPanel(int index) override;
};

class EventDetailCaptureHero : public EventBaseDetailDialog {
protected:
    void onShowDidEnd() override;
    void buildPanel(int index) override;

private:
    VTProtocol::Event::CaptureHeroes heroes_;
};
