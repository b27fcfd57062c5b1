#pragma once
#include "comm/TEventHandle.h"
#include "inc/CModle.h"
#include "modules/common/RequestLock.h"

class TEvent;

namespace fightNS {

// The draw result's own draws (245) and their answers (246): only the answer of a draw it sent
// is its own; the lottery's draws are the lottery's. One draw is out at a time; whatever ends
// it but a shown answer (a refusal, its report after a drop) gives the again button back.
class RandomAwardDetailModel : public CModle {
public:
    ~RandomAwardDetailModel() override;
    void inited() override;

    // `type` 1 gold, 2 diamond; `count` 1 or 5. False when nothing went out.
    bool onRandomAwardCall(int count, int type);
    void onRandomAwardBack(TEvent* event);
    bool isSent() const { return m_drawOut.locked(); }

private:
    bool m_listening = false;
    RequestLock m_drawOut;
    TEventHandle<RandomAwardDetailModel> m_drawn{this, &RandomAwardDetailModel::onRandomAwardBack};
};

}  // namespace fightNS
