#include "game/ChatData.h"

namespace fightNS {

void ChatData::clear() {
    m_worldList.clear();
    m_guildList.clear();
    m_privateList.clear();
    m_teamList.clear();
}

}  // namespace fightNS
