#pragma once

#include <algorithm>
#include <string_view>

/// Which parts of the main screen have festival pictures, in "KarthaneUI/special_ui/".
class SpecialUIUtil {
public:
    static bool checkUINeedSpecial(std::string_view name) {
        constexpr std::string_view kParts[] = {
            "citytopbar",        "citytopbarsnow", "eventdialog",          "gamescene",   "mainbottombar",
            "mainbottombarutil", "mainchatbar",    "mainchatbarswitchbtn", "worldtopbar", "scrollnewstopbar"};
        return std::ranges::find(kParts, name) != std::end(kParts);
    }
};
