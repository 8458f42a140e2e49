// The live battles of the cross-server battle, under their own messages (Battle.cpp).

#include "sandbox/replies/BattleControl.h"

namespace sandbox {

Replies repliesOfCrossBattleOp() {
    return battleControlReplies(true);
}

}  // namespace sandbox
