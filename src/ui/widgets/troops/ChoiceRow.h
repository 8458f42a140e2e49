#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Slider;
}
class EditText;
class GameWidget;

/// How a count is chosen out of a maximum by typing, sliding or the two end buttons. The rules stand apart so that
/// they can be checked without a row.
namespace choice {

/// The digits of `text` as a count between 0 and `maximum`; other characters are passed over, and a text of any length
/// stops at the maximum instead of overflowing.
int typedAmount(std::string_view text, int maximum);
/// The share of `maximum` that `amount` is, from 0 to 100; 0 when the maximum is 0 or less.
int percentOf(int amount, int maximum);
/// The whole count at `percent` of `maximum`.
int amountAt(int percent, int maximum);

}  // namespace choice

/// The controls of one chosen count in a row: a slider, a minimum and a maximum button and a number field, whose
/// place the row's layout reserves. Each input of the player ends in `changed` with the new count.
class ChoiceRow {
public:
    struct Paths {
        std::string_view slider;
        std::string_view least;
        std::string_view most;
        /// The place of the number field.
        std::string_view field;
        int fieldLength = 0;
    };

    /// While `row` binds.
    void bind(GameWidget& row, const Paths& paths, std::function<void(int chosen)> changed);

    /// Sets both and shows them; `changed` is called only when `notify`.
    void reset(int chosen, int maximum, bool notify);
    int chosen() const { return chosen_; }
    int maximum() const { return maximum_; }

    // What the player does.
    void type(std::string_view text);
    void slide(int percent);
    void toLeast();
    void toMost();

private:
    void show(bool moveSlider);

    engine::Slider* slider_ = nullptr;
    EditText* field_ = nullptr;
    std::function<void(int)> changed_;
    int chosen_ = 0;
    int maximum_ = 0;
};
