#pragma once
#include <cstdint>

class RaidAiCommandNotify;
class ReliveRequest;

// The server's stage commands of a running battle (692).
enum class StageCommandKind { Ignored, Lock, Unlock, ShowBossWarning, StopBossWarning };

struct StageCommand {
    StageCommandKind kind = StageCommandKind::Ignored;
    int32_t areaId = 0;       // lock: the map area whose stage positions become the lock
    int32_t marginStart = 0;  // lock: extra view before the area's start
    int32_t marginEnd = 0;    // lock: extra view after the area's end
};

// Command 1 reads three parameters; a lock without its area id is ignored, and missing
// margins read as 0 rather than past the end of the list. Ids outside 1 to 4 are ignored.
StageCommand readStageCommand(const RaidAiCommandNotify& notify);

// The camera's view while a lock holds: from the area's start minus the margin minus 80
// pixels to its end plus the margin plus 80, kept inside the map [0, mapWidth].
struct ViewRange {
    int32_t from;
    int32_t to;
};
ViewRange lockedViewRange(int32_t areaStart, int32_t areaEnd, int32_t marginStart, int32_t marginEnd,
                          int32_t mapWidth);

// Revival payment: 1 gold, 2 diamonds. A revival the player chose carries no `autorelive`;
// one asked for because a countdown ended carries 1.
ReliveRequest makeReliveRequest(uint32_t payment, bool automatic);
