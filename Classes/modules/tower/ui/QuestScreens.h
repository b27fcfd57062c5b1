#pragma once
#include "comm/TEventHandle.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/ui/task/AcceptTaskMediator.h"

class TEvent;

namespace fightNS {

// Town screen 91, a henchman's tips. Its least form: a plain view that hears 1230 (a pointer
// to the henchman id) and keeps the id it was asked to show.
class MercenaryTipsMediator : public PlainLayerMediator {
public:
    MercenaryTipsMediator();
    ~MercenaryTipsMediator() override;
    void setVisible(bool visible);
    void onShowHenchman(TEvent* event);

    int m_shownId = 0;

private:
    TEventHandle<MercenaryTipsMediator> m_show{this, &MercenaryTipsMediator::onShowHenchman};
};

}  // namespace fightNS
