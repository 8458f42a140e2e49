#pragma once

#include "engine/scene/Node.h"

struct MemBuildingLevelUpInfo;
namespace engine {
class ImageView;
class Label;
class Layout;
class SkeletonNode;
}  // namespace engine

/// The flash over the city when an upgrade brings the chief experience and the player prestige: a band lights up,
/// and a line for each gain swells, rises and fades.
class LevelUpBanner : public engine::Node {
public:
    static constexpr int kBackZ = 5000;
    static constexpr int kPanelZ = 10000;
    static constexpr int kFlashZ = 20000;

    /// Nothing while a battle is on screen.
    void show(const MemBuildingLevelUpInfo& info);

    engine::Layout* experiencePanel() const { return experience_.panel; }
    engine::Layout* prestigePanel() const { return prestige_.panel; }
    engine::Label* experienceLabel() const { return experience_.label; }
    engine::Label* prestigeLabel() const { return prestige_.label; }
    engine::ImageView* back() const { return back_; }

protected:
    bool init() override;

private:
    struct Line {
        engine::Layout* panel = nullptr;
        engine::ImageView* icon = nullptr;
        engine::Label* label = nullptr;

        float width() const;
    };

    Line makeLine(const char* icon, bool lower);
    void fill(const MemBuildingLevelUpInfo& info);
    void run(Line& line, float wait, float stay, float riseFrom);

    engine::ImageView* back_ = nullptr;
    engine::SkeletonNode* flash_ = nullptr;
    Line experience_;
    Line prestige_;
};
