#pragma once
#include <functional>

#include "comm/TEventHandle.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/MercenaryEx/MercenaryRef.h"

class TEvent;

namespace fightNS {

// One henchman's star-up, paid with its chips (159, answered by 160), for every screen that
// offers it. Refused with notice 146 while the chips fall short; one request at a time. An
// accepted answer applies the star locally, shows notice 68, posts 2005 and then runs `done`;
// a refused one changes nothing. A henchman the manager no longer holds is left alone.
class HenchmanStarUp {
public:
    explicit HenchmanStarUp(std::function<void()> done);
    ~HenchmanStarUp();
    HenchmanStarUp(const HenchmanStarUp&) = delete;
    HenchmanStarUp& operator=(const HenchmanStarUp&) = delete;

    void request(const MercenaryRef& henchman);
    bool waiting() const { return m_lock.locked(); }

private:
    void onAnswer(TEvent* event);

    RequestLock m_lock;
    MercenaryRef m_asked;
    std::function<void()> m_done;
    TEventHandle<HenchmanStarUp> m_answer{this, &HenchmanStarUp::onAnswer};
};

}  // namespace fightNS
