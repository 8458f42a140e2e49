#pragma once

/// The capture-hero event's blocks: the reward for each star grade, and the table of heroes to capture with the place
/// of the city that holds each. A tap on a place jumps the world map there.

#include <cstdint>
#include <vector>

#include "data/records/Event.h"
#include "data/records/Hero.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"

class EventBaseDetailDialog;

class EventComponentCaptureRewardPanel : public GameWidget {
public:
    EventComponentCaptureRewardPanel();
    void prepareShow(const std::vector<MemCaptureEventRewardDetail>& steps);
    void refreshLayout();

protected:
    void bind() override;
};

class EventComponentCaptureRewardItem : public GameWidget {
public:
    EventComponentCaptureRewardItem();
    void prepareShow(const MemCaptureEventRewardDetail& step);
};

class EventComponentCaptureRewardGoodItem : public GameWidget {
public:
    EventComponentCaptureRewardGoodItem();
    void prepareShow(const MemGood& goods);

protected:
    void bind() override;

private:
    MemGood goods_;
};

/// Twelve heroes at first, one row a frame, and the rest on a tap of "more"; the detail that holds the table stacks
/// its blocks again as it grows.
class EventComponentCaptureHeroPanel : public GameWidget {
public:
    EventComponentCaptureHeroPanel();
    void prepareShow(const std::vector<MemCaptureEventHeroInfo>& heroes, const Owner<EventBaseDetailDialog>& detail);
    void update(float dt) override;
    void refreshLayout();

    std::size_t rowCount() const { return rows_.size(); }

protected:
    void bind() override;

private:
    void showMore();

    std::vector<MemCaptureEventHeroInfo> allHeroes_;
    std::size_t shown_ = 0;
    std::vector<engine::Widget*> rows_;
    Owner<EventBaseDetailDialog> detail_;
};

class EventComponentCaptureHeroItem : public GameWidget {
public:
    EventComponentCaptureHeroItem();
    void prepareShow(const MemCaptureEventHeroInfo& hero, int index);
    void update(float dt) override;

    /// Whether the player has tapped a hero's place in this run.
    static bool isClicked(std::int64_t hid);

protected:
    void bind() override;

private:
    void showPlaceColour();
    void jump();

    MemCaptureEventHeroInfo hero_;
};
