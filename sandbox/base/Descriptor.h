/// Owns a file or socket of the operating system.
#pragma once

#include <utility>

#include <unistd.h>

namespace sandbox {

// Cannot be copied, only moved, and a move leaves -1 behind, so two objects do not close the same
// number.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    // The old number passes to the parameter, whose destructor closes it.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (*this) ::close(number_);
    }

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

}  // namespace sandbox
