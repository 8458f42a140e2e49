/// The texts that the sandbox makes, in the other languages that the client offers.
#pragma once

#include <span>

namespace sandbox {

/// An English text and its French. "{}" marks a hole, filled in order; "{1}" names the second hole, for a language
/// that puts them in another order.
struct Wording {
    const char* english;
    const char* french;
};

std::span<const Wording> frenchWordings();

}  // namespace sandbox
