#pragma once

#include <optional>

#include "data/records/City.h"
#include "data/records/Troop.h"
#include "ui/dialog/BaseDialog.h"

/// A stratagem that acts on a city: what it is and the parchment it costs, and for one in effect, what it does and how
/// long it lasts.
class CityTrickDetailDialog : public BaseDialog {
public:
    CityTrickDetailDialog();

    void prepareShow(const MemTrickInfo& trick);
    void prepareShow(const MemBuffer& buffer);

protected:
    void bind() override;

private:
    void showCommon(int trickId, const std::string& name, const std::string& description, int cost);
    void refreshBufferTime();

    std::optional<MemBuffer> buffer_;
    class TrickFace* face_ = nullptr;
};
