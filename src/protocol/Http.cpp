/*
 * Reads the old server list straight from the body, replacing `list`.
 */
#include "protocol/Http.h"

namespace VTProtocol::Http {

void GetServerListOldResponse::onDecode(const Json::Value& body) {
    list = json::read<std::vector<ServerItem>>(body);
}

}  // namespace VTProtocol::Http
