#pragma once

#include <string>

/// Opens talks with the support staff, and answers the shell's questions about the player who writes.
class HelpShiftUtil {
public:
    static void showConversation(const std::string& topic);

    static std::string getUUID();
    static std::string getServerID();
    static std::string getUserName();
    static std::string getNobility();
    static int getPayGold();
    static bool isBindEmail();
    static bool isBindFacebook();
    /// Empty unless an address is bound.
    static std::string getBindEmail();
};
