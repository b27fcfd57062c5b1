#pragma once
#include <memory>
#include <vector>

#include "comm/TEventHandle.h"
#include "game/ChatDataBase.h"

class TEvent;

namespace fightNS {

// The chat lines received, one list per channel (0 world, 1 guild, 2 private, 3 never filled,
// 4 team), with a red-point flag per channel (world, private, guild, team). A list keeps at
// most 31 lines: a new line into a full one drops the oldest first. Each new line posts 923
// with 1 (the value itself as the data pointer). Held inside the data hub; listeners stay for
// the process. Main thread only.
class ChatData {
public:
    static constexpr int kChannels = 5;
    static constexpr size_t kKeptLines = 30;  // left before a new line is appended

    ChatData();
    ChatData(const ChatData&) = delete;
    ChatData& operator=(const ChatData&) = delete;

    // The list of channel 1, 2 or 4; any other channel gives the world list.
    std::vector<std::unique_ptr<ChatDataBase>>& getMsgList(int channel);
    // Empties the five lists; the flags stay.
    void clear();
    // Posts 923 with 1 when the world, private or guild flag is set, else 0.
    void checkIsSetRedDisappear();
    // Appends a line to the world list untrimmed and sets the world flag (the red-packet line).
    void addWorldLine(std::unique_ptr<ChatDataBase> line);

    void setWorldRedAppear() { m_worldRed = true; }
    bool getWorldRed() const { return m_worldRed; }
    bool getPrivateRed() const { return m_privateRed; }
    bool getBangPaiRed() const { return m_guildRed; }
    bool getTeamRed() const { return m_teamRed; }
    void setWorldRedDisappear() { m_worldRed = false; }
    void setPrivateRedDisappear() { m_privateRed = false; }
    void setBangHuiRedDisappear() { m_guildRed = false; }
    void setTeamRedDisappear() { m_teamRed = false; }

private:
    void onAnswer(TEvent* event);
    void onChatNotify(TEvent* event);
    void onUpdateTheCharMSG(TEvent* event);

    std::vector<std::unique_ptr<ChatDataBase>> m_lists[kChannels];
    bool m_worldRed = false;
    bool m_privateRed = false;
    bool m_guildRed = false;
    bool m_teamRed = false;
    std::vector<TEventHandle<ChatData>> m_handles;
};

}  // namespace fightNS
