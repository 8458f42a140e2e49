/*
 * Keeps the packets as a plain list searched by gid, so updates and uses of an unlisted gid change
 * nothing.
 */
#include "data/PacketGoodsManager.h"

void PacketGoodsManager::refreshAGood(const MemGood& good) {
    if (MemGood* stored = find(good.gid)) *stored = good;
}

void PacketGoodsManager::useGood(int gid) {
    // Stops at 0, and a used-up good stays in the list.
    if (MemGood* stored = find(gid); stored && stored->count > 0) --stored->count;
}

void PacketGoodsManager::addReceivedChatId(const std::string& chatId) {
    if (!chatId.empty()) receivedChatIds_.insert(chatId);
}

void PacketGoodsManager::clear() {
    goods_.clear();
    receivedChatIds_.clear();
}

// The pointer holds only until `goods_` is replaced or cleared.
MemGood* PacketGoodsManager::find(int gid) {
    for (MemGood& good : goods_) {
        if (good.gid == gid) return &good;
    }
    return nullptr;
}
