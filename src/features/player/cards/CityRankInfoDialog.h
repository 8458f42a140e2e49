#pragma once

#include <string>

#include "data/records/User.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class ParticleEmitter;
class SkeletonNode;
}  // namespace engine

/// A city of the city leaderboard: its name, people and kind with a picture, and its lord's name, alliance, prestige
/// and face, which come from the server by his name.
class CityRankInfoDialog : public BaseDialog {
public:
    CityRankInfoDialog();

    /// Show the card first: the lord's part fills in when his profile comes.
    void prepareShow(int people, const std::string& owner, const std::string& cityName, int type);
    const MemUserDetail& owner() const { return owner_; }

protected:
    void bind() override;

private:
    void showPicture(int type);
    void refresh();

    MemUserDetail owner_;
    engine::ParticleEmitter* glow_ = nullptr;
    engine::SkeletonNode* ring_ = nullptr;
};
