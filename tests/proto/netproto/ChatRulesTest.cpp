/*
 * Checks which message id a chat channel is sent under, which channel a received number is filed
 * under, and that a locally built line is a full notification.
 */
#include <gtest/gtest.h>

#include "ChatRules.h"

namespace {

TEST(ChatChannels, GuildLinesTravelUnder390) {
    EXPECT_EQ(chatSendId(kChatGuild), 390);
    EXPECT_EQ(chatSendId(kChatWorld), 23);
    EXPECT_EQ(chatSendId(kChatPrivate), 23);
    EXPECT_EQ(chatSendId(kChatTeam), 23);
}

TEST(ChatChannels, UnknownChannelsAreWorldLines) {
    EXPECT_EQ(chatFilingChannel(0), kChatWorld);
    EXPECT_EQ(chatFilingChannel(1), kChatGuild);
    EXPECT_EQ(chatFilingChannel(2), kChatPrivate);
    EXPECT_EQ(chatFilingChannel(3), kChatWorld);
    EXPECT_EQ(chatFilingChannel(4), kChatTeam);
    EXPECT_EQ(chatFilingChannel(77), kChatWorld);
}

TEST(ChatChannels, OwnLineIsACompleteNotification) {
    ChatNotify line = makeOwnChatLine(kChatPrivate, 4294967300ull, "partner", "hello", 3);
    // Protobuf reports true only when all required fields are set, so a forgotten one fails here.
    EXPECT_TRUE(line.IsInitialized());
    EXPECT_EQ(line.senderid(), 4294967300ull);
    EXPECT_EQ(line.sendername(), "partner");
    EXPECT_EQ(line.chatcontent(), "hello");
    EXPECT_EQ(line.viplv(), 3u);
    EXPECT_EQ(line.chattype(), kChatPrivate);
}

}  // namespace
