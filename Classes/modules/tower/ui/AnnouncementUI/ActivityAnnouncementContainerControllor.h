#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "modules/common/CloseBox.h"

class TEvent;

namespace cocos2d {
class Touch;
}

namespace fightNS {

// The activity window's input: the header's gold and diamond buttons and the close button,
// which closes only when the touch that began on it also ends on it.
class ActivityAnnouncementContainerControllor : public CControler {
public:
    ~ActivityAnnouncementContainerControllor() override;
    void initModle() override;
    void inited() override;

    void onGoldClicked(TEvent*);
    void onDiamondClicked(TEvent*);
    void onStrengthClicked(TEvent*) {}
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    bool checkTouchClose(cocos2d::Touch* touch) const;

private:
    ClosePress m_closePress{kBoundingCloseBox};
    bool m_bound = false;
    TEventHandle<ActivityAnnouncementContainerControllor> m_gold{this, &ActivityAnnouncementContainerControllor::onGoldClicked};
    TEventHandle<ActivityAnnouncementContainerControllor> m_diamond{this,
                                                                     &ActivityAnnouncementContainerControllor::onDiamondClicked};
    TEventHandle<ActivityAnnouncementContainerControllor> m_strength{
        this, &ActivityAnnouncementContainerControllor::onStrengthClicked};
    TEventHandle<ActivityAnnouncementContainerControllor> m_down{this, &ActivityAnnouncementContainerControllor::onTouchBegin};
    TEventHandle<ActivityAnnouncementContainerControllor> m_up{this, &ActivityAnnouncementContainerControllor::onTouchEnd};
};

}  // namespace fightNS
