#pragma once
#include <cstdint>
#include <string>

#include "ChatNotify.pb.h"

// Chat channels, the `chattype` of both chat messages.
constexpr uint32_t kChatWorld = 0;
constexpr uint32_t kChatGuild = 1;
constexpr uint32_t kChatPrivate = 2;
constexpr uint32_t kChatTeam = 4;

// A guild line goes out under 390, every other line under 23.
int chatSendId(uint32_t chattype);

// The list a received line is filed in: guild, private and team lines by their channel, any
// other value with the world lines.
uint32_t chatFilingChannel(uint32_t chattype);

// The copy of an own line that the chat window dispatches under 25 so that every listener
// shows it like a received one. On the private channel `shownName` is the partner's name.
ChatNotify makeOwnChatLine(uint32_t chattype, uint64_t ownId, const std::string& shownName,
                           const std::string& text, uint32_t vipLevel);
