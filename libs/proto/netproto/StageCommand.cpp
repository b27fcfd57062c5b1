/*
 * Decodes stage commands, works out the camera range of a lock and builds revival requests. The
 * functions are independent of each other: the caller turns a command's area id into positions
 * before asking for the view range.
 */
#include "StageCommand.h"

#include <algorithm>

#include "RaidAiCommandNotify.pb.h"
#include "ReliveRequest.pb.h"

namespace {
constexpr int32_t kViewPadding = 80;
}

StageCommand readStageCommand(const RaidAiCommandNotify& notify) {
    StageCommand c;
    switch (notify.id()) {
    case 1:
        // Leaving before the kind is set keeps the command Ignored, so a lock never appears
        // without an area.
        if (notify.param_size() < 1) return c;
        c.kind = StageCommandKind::Lock;
        c.areaId = notify.param(0);
        c.marginStart = notify.param_size() > 1 ? notify.param(1) : 0;
        c.marginEnd = notify.param_size() > 2 ? notify.param(2) : 0;
        return c;
    case 2: c.kind = StageCommandKind::Unlock; return c;
    case 3: c.kind = StageCommandKind::ShowBossWarning; return c;
    case 4: c.kind = StageCommandKind::StopBossWarning; return c;
    default: return c;
    }
}

ViewRange lockedViewRange(int32_t areaStart, int32_t areaEnd, int32_t marginStart, int32_t marginEnd,
                          int32_t mapWidth) {
    // 64-bit sums keep extreme positions and margins from overflowing. An area from 500 to 1500
    // with margins 100 and 50 on a map of 1600 gives 320 and 1630, and the latter is clamped to
    // 1600.
    int64_t from = int64_t(areaStart) - marginStart - kViewPadding;
    int64_t to = int64_t(areaEnd) + marginEnd + kViewPadding;
    // std::clamp requires its lower bound not to exceed the upper, so a negative map width is
    // treated as 0.
    const int64_t width = std::max<int32_t>(mapWidth, 0);
    from = std::clamp<int64_t>(from, 0, width);
    to = std::clamp<int64_t>(to, 0, width);
    return {int32_t(from), int32_t(to)};
}

ReliveRequest makeReliveRequest(uint32_t payment, bool automatic) {
    ReliveRequest r;
    r.set_type(payment);
    if (automatic) r.set_autorelive(1);
    return r;
}
