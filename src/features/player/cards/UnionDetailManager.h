#pragma once

#include "app/Subscriber.h"
#include "data/records/Union.h"
#include "ui/dialog/BaseDialog.h"

class UnionFlagNode;

/// Opens another alliance's card once its details have come. It keeps nothing: each call asks the server again, and
/// each reply opens a card of its own.
class UnionDetailManager : public Subscriber {
public:
    static UnionDetailManager& getInstance();
    bool init() { return true; }

    void showUnion(int unionId);
};

/// Another alliance's public profile, with the application to join it for a player without an alliance.
class UnionRankInfoDialog : public BaseDialog {
public:
    UnionRankInfoDialog();

    void prepareShow(const MemUnionDetail& detail);
    const MemUnionDetail& detail() const { return detail_; }

protected:
    void bind() override;

private:
    void refresh();
    void apply();

    MemUnionDetail detail_;
    UnionFlagNode* flag_ = nullptr;
};
