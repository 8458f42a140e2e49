#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/records/Goods.h"
#include "util/Singleton.h"

/// The red packets that the player can share in chat, and those of others that can be opened no more.
class PacketGoodsManager : public Singleton<PacketGoodsManager> {
public:
    /// In the server's order.
    const std::vector<MemGood>& getGoods() const { return goods_; }
    void refreshAllGoods(std::vector<MemGood> goods) { goods_ = std::move(goods); }
    /// Goods that are not listed are ignored.
    void refreshAGood(const MemGood& good);
    void useGood(int gid);

    void addReceivedChatId(const std::string& chatId);
    bool isReceived(const std::string& chatId) const { return receivedChatIds_.contains(chatId); }

    void clear();

private:
    MemGood* find(int gid);

    std::vector<MemGood> goods_;
    std::set<std::string> receivedChatIds_;
};
