#pragma once

#include <cstdint>
#include <string>

#include "data/records/Goods.h"
#include "ui/dialog/BaseDialog.h"

/// One artifact, fetched afresh: what it is, and for the player's own its lock cycle with the ways to open or discard
/// it.
class ArtifactDetailDialog : public BaseDialog {
public:
    ArtifactDetailDialog();

    void prepareShowGoods(int gid);
    const MemGood& goods() const { return goods_; }

protected:
    void bind() override;

private:
    void refreshDetail();
    void updateTime();
    void open();
    void discard();

    MemGood goods_;
    bool asking_ = false;
    /// On the server's clock, in seconds.
    double askAgainAt_ = 0;
};

namespace artifact {

/// "HH:MM:SS" of a lock's time left within its day; a negative time counts as 0.
std::string getCDString(std::int64_t seconds);
/// The artifacts that summon, whose open button says so.
bool summons(int gid);

}  // namespace artifact
