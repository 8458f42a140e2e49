/*
 * Completes a chat message with what is shared in it. The share type, already read with the plain
 * fields, decides how "data" is understood and which member it fills; it then decides whether an
 * invitation text is read and whether the channel is replaced.
 */
#include "data/records/Chat.h"

#include "data/TilePosition.h"

namespace {

template <class Record>
void decodeIfObject(const Json::Value& value, Record& record) {
    // Anything but an object, null included, leaves the record as it was.
    if (value.isObject()) json::decode(value, record);
}

void readShare(const Json::Value& data, MemChatMessageItem& item) {
    switch (item.shareType) {
        case ChatShareType::None: break;
        case ChatShareType::Report: json::decode(data, item.report); break;
        case ChatShareType::Hero: json::decode(data, item.hero); break;
        case ChatShareType::UnionIntro: json::decode(data, item.unionIntro); break;
        case ChatShareType::Position:
            item.data = json::toInt(data);
            item.shareX = TilePosition::fromTileId(item.data).x;
            item.shareY = TilePosition::fromTileId(item.data).y;
            break;
        case ChatShareType::Text: item.shareText = json::toString(data); break;
        case ChatShareType::UnionRequest: json::decode(data, item.unionRequest); break;
        case ChatShareType::Battle: json::decode(data, item.battleShare); break;
        case ChatShareType::Armor:
        case ChatShareType::UnionArmor: json::decode(data, item.armor); break;
        case ChatShareType::RedPacket:
            decodeIfObject(data, item.packetGood);
            // Must follow the decoding of the good, so that redGid wins over a gid read there.
            if (const Json::Value* redGid = json::find(data, "redGid")) item.packetGood.gid = json::toInt(*redGid);
            break;
        case ChatShareType::Goods: decodeIfObject(data, item.good); break;
        case ChatShareType::GoodsList: item.goodsList = json::read<std::vector<MemGood>>(data); break;
        case ChatShareType::NationalWarBattle: decodeIfObject(data, item.nationalWarBattle); break;
    }
}

bool carriesInvitation(ChatShareType type) {
    using enum ChatShareType;
    // Compares by number: 1 to 4 and 8 to 13 pass, 5 to 7 do not. A renumbered or added type may
    // fall into a range.
    return (type >= Report && type <= Position) || (type >= Armor && type <= NationalWarBattle);
}

bool isForAllianceOnly(ChatShareType type) {
    using enum ChatShareType;
    return type == UnionRequest || type == Battle || type == UnionArmor || type == GoodsList ||
           type == NationalWarBattle;
}

}  // namespace

void MemChatMessageItem::onDecode(const Json::Value& object) {
    translateText.clear();
    sendSuccess = true;
    readShare(json::member(object, "data"), *this);
    if (carriesInvitation(shareType)) inviteContent = json::get<std::string>(object, "inviteContent");
    // Replaces the channel read from the message: a shared Battle lands in Union whatever was
    // sent.
    if (isForAllianceOnly(shareType)) channel = ChatChannelType::Union;
}
