/*
 * Maps a chat channel to its send id and filing list, and builds the local copy of an own line.
 */
#include "ChatRules.h"

int chatSendId(uint32_t chattype) { return chattype == kChatGuild ? 390 : 23; }

uint32_t chatFilingChannel(uint32_t chattype) {
    switch (chattype) {
    case kChatGuild:
    case kChatPrivate:
    case kChatTeam: return chattype;
    // An unlisted value such as 3 is filed under 0 instead of being dropped.
    default: return kChatWorld;
    }
}

ChatNotify makeOwnChatLine(uint32_t chattype, uint64_t ownId, const std::string& shownName,
                           const std::string& text, uint32_t vipLevel) {
    ChatNotify line;
    line.set_chattype(chattype);
    line.set_senderid(ownId);
    line.set_sendername(shownName);
    line.set_chatcontent(text);
    line.set_viplv(vipLevel);
    return line;
}
