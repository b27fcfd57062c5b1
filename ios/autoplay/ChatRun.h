#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's chat, in the main city: the chat strip's loudspeaker opens the chat window; a world line
// typed on its box's keyboard and sent shows as the own line, the game server's answer brings
// another player's line after it, and the window is pictured (city_chat.png); that player's
// name opens the line's popup, whose profile action opens the player's view once the server's
// detail filled it (city_player_view.png); the view and the window are closed by their close
// buttons. Touches and the keyboard only.
std::vector<PhasedRun::Phase> chatPhases(PhasedRun& run);

// The line the run types.
constexpr const char* kRunChatLine = "大家好 hello";
