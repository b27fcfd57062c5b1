#pragma once
#include <string>
#include <vector>

namespace fightNS {

// The chat history the client data hub keeps, one list per channel. Main thread only.
class ChatData {
public:
    // Empties every channel's list.
    void clear();

    std::vector<std::string> m_worldList;
    std::vector<std::string> m_guildList;
    std::vector<std::string> m_privateList;
    std::vector<std::string> m_teamList;
};

}  // namespace fightNS
