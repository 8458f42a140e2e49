#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/widgets/Widget.h"

/// A row laid out for a least height, which grows when what it shows needs more room. Each part named here keeps its
/// laid-out place and size, and the row's growth moves it by a share of the growth (1 for what hangs from the top,
/// half for what is centred, 0 for what stands on the bottom) or stretches it by the whole of it.
class RowGrowth {
public:
    struct Share {
        const char* path;
        float share;
    };

    void follow(engine::Widget& root, std::span<const Share> parts);
    void stretch(engine::Widget& root, std::string_view path);
    /// From the laid-out state, whatever an earlier growth did.
    void grow(float height) const;

private:
    struct Follower {
        engine::Widget* widget;
        engine::Vec2 laidOut;
        float share;
    };
    struct Stretcher {
        engine::Widget* widget;
        engine::Size laidOut;
    };
    std::vector<Follower> followers_;
    std::vector<Stretcher> stretchers_;
};
