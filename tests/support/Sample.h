#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The long rounds (the tour's open-and-close rounds, the hostile answers to every screen) go whole when run by hand,
/// and take a sample when `VALTORRE_SAMPLE` holds a text. `./check` gives the commit, so each commit draws its own
/// sample, and the same text draws the same one again.
class Sample {
public:
    /// Whole when the text is missing or empty.
    static Sample fromEnvironment();
    explicit Sample(std::optional<std::uint64_t> seed = std::nullopt) : seed_(seed) {}

    bool whole() const { return !seed_; }

    /// Whether the round of this name is drawn, one of about `oneIn`; every round is when the sample is whole.
    bool takes(std::string_view name, int oneIn) const;

private:
    std::optional<std::uint64_t> seed_;
};
