#pragma once

/// The world-boss event: its entry pop-up with the state of the wave, and the bosses of the wave with the way to each.

#include <string>
#include <string_view>
#include <vector>

#include "data/records/World.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class BossEventDialog : public BaseDialog {
public:
    BossEventDialog();

    /// Reads the event as it stands; only the countdown to the next wave runs on.
    void prepareShow();

protected:
    void bind() override;

private:
    void showNextWave();
};

/// One small boss of the wave: where it stands and whether it is still out.
class BossSmallDetailItem : public GameWidget {
public:
    BossSmallDetailItem();
    void prepareShow(const MemBoss& boss);
    /// The row's ground: rows alternate from the bottom up.
    void setStripe(std::string_view picture);
    const std::string& stripe() const { return stripe_; }

protected:
    void bind() override;

private:
    void showTimeLeft();

    MemBoss boss_;
    std::string stripe_;
};

/// The bosses of the current wave: the big one on top and a row for each small one.
class BossProgressDetailDialog : public BaseDialog {
public:
    BossProgressDetailDialog();

    void prepareShow();

protected:
    void bind() override;

private:
    void showRows();
    void showState();

    MemBoss bigBoss_;
    std::vector<BossSmallDetailItem*> rows_;
};

namespace boss_event {

/// The status line of the entry pop-up for the state that the event is in.
std::string statusLine();
/// "Next wave in:  01:02:03", or without the colon for the running countdown.
std::string nextWaveLine(bool withColon);
/// Closes the windows and shows the world map at the boss, unless there is no boss.
void goToBoss(const MemBoss& boss);

}  // namespace boss_event
