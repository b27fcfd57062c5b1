#pragma once

namespace fightNS {

// The activity service. Here only the start of the announcement work, which the start-up
// wait calls once; the download comes with the activity service.
class ActivityHelper {
public:
    static void startAnnouncementWork();
    // How often it was called (the start-up wait must call it once).
    static int startCount();
};

}  // namespace fightNS
