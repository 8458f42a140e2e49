/*
 * Declares the usage events that the game can record. Senders for plain events pass just a name,
 * so they count 1 and carry no sum. Senders with a type go through recordType, and the purchase
 * senders add a count and a sum. The event names and segment keys are the strings that reach the
 * shell, so changing one starts a separate event there.
 */
#pragma once

#include <optional>
#include <string>

/// Usage statistics. Every call records its event at once; nothing is queued or remembered.
class CountlyPlatform {
public:
    static void recordEvent(const std::string& name, int count = 1, std::optional<float> sum = {});
    // Adds one segment to the event. The purchase senders use the key NAME for what was bought.
    static void recordEvent(const std::string& name, const std::string& segmentKey, const std::string& segmentValue,
                            int count = 1, std::optional<float> sum = {});

    /// Only the first steps are recorded.
    static void sendEventGoalStep(int step);
    // Guide steps have their own limit, lower than that of the goal steps.
    static void sendEventGuideStep(int step);

    static void sendEventOneYearExchangeTreasure() { recordEvent("ONEYEAR_EXCHANGE_TREASURE"); }
    static void sendEventAdvanceRefreshDonation() { recordEvent("ADVANCE_REFRESH_DONATION"); }
    static void sendEventNormalRefreshDonation() { recordEvent("NORMAL_REFRESH_DONATION"); }
    static void sendEventPlayCasino() { recordEvent("PLAY_CASINO"); }
    static void sendEventRecruitStartHero() { recordEvent("RECRUIT_STARHERO"); }
    static void sendEventAskHero() { recordEvent("INQUIRE_LEGENDHERO"); }
    static void sendEventClickHelp() { recordEvent("CLICK_HELP"); }
    static void sendEventClickForum() { recordEvent("CLICK_FORUM"); }

    static void sendEventBuyOldHero(int type) { recordType("BUY_OLD_HERO", type); }
    static void sendEventOneYearExchangeLetter(int type) { recordType("ONEYEAR_EXCHANGE_LETTER", type); }
    static void sendEventPacket(int type) { recordType("SEND_PACKET_EVENT", type); }
    static void sendEventCraftEquipment(int type) { recordType("CRAFT_EQUIPMENT", type); }

    static void sendEventBuyStuff(const std::string& name, int count, float sum);
    static void sendEventBuyArmor(const std::string& name, int count, float sum);
    static void sendEventBuyGoods(int goodsId, int count, float sum);
    /// `price` is in whole currency units.
    static void sendEventIAP(const std::string& productId, float price);

private:
    // Sends the number as text under the key TYPE, so type 2 becomes the segment value "2".
    static void recordType(const std::string& name, int type) { recordEvent(name, "TYPE", std::to_string(type)); }
};
