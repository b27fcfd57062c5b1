#pragma once
#include "shell/NSDictionary.h"

// The channel configuration "tovra/adChannel.png" of the bundle: a small JSON object despite
// its name ("channel", "version_channel", "adChannel", "game", "gid", "tovra_splash"). Read
// afresh on every call; a missing, oversize or unreadable file is an empty object, with one
// log line.
namespace ZVChannelConfig {
NSDictionary read();
}
