// Heroes' equipment. No piece has been forged yet, so every hero's slots are empty.

#include "sandbox/game/Horses.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value getUserArmorList(Call&) {
    return object({{"armorList", array()}});
}

// ---- The stable's horses

Json::Value getUserHorseList(Call& call) {
    return describeHorses(call.player(), false);
}

Json::Value getUserFreeHorseList(Call& call) {
    return describeHorses(call.player(), true);
}

Json::Value getHorseTrainInfo(Call& call) {
    return describeHorseTraining(call.player(), call.number("cityId"));
}

Json::Value startTrainHorseQueue(Call& call) {
    call.city();
    return startHorseTraining(call.player(), call.numbers("aids"));
}

Json::Value trainHorseImmediately(Call& call) {
    call.city();
    return trainHorsesAtOnce(call.player(), call.numbers("aids"));
}

Json::Value evolveHorseReply(Call& call) {
    return evolveHorse(call.player(), call.number("aid"), call.number("feedAid"));
}

Json::Value brokenDownHorse(Call& call) {
    return breakDownHorse(call.player(), call.number("aid"));
}

Json::Value takeOff(Call& call) {
    return takeOffHorse(call.player(), call.number("aid"), call.number("hid"));
}

}  // namespace

Replies repliesOfArmor() {
    return {
        {"getUserArmorList", getUserArmorList},
        // The stable
        {"getUserHorseList", getUserHorseList},
        {"getUserFreeHorseList", getUserFreeHorseList},
        {"getHorseTrainInfo", getHorseTrainInfo},
        {"startTrainHorseQueue", startTrainHorseQueue},
        {"trainHorseImmediately", trainHorseImmediately},
        {"evolveHorse", evolveHorseReply},
        {"brokenDownHorse", brokenDownHorse},
        {"takeOff", takeOff},
    };
}

}  // namespace sandbox
