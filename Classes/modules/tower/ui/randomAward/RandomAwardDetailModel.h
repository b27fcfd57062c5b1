#pragma once
#include "comm/TEventHandle.h"
#include "inc/CModle.h"

class TEvent;

namespace fightNS {

// The draw result's own draws (245) and their answers (246): only the answer of a draw it sent
// is its own; the lottery's draws are the lottery's.
class RandomAwardDetailModel : public CModle {
public:
    ~RandomAwardDetailModel() override;
    void inited() override;

    // `type` 1 gold, 2 diamond; `count` 1 or 5.
    void onRandomAwardCall(int count, int type);
    void onRandomAwardBack(TEvent* event);
    bool isSent() const { return m_sent; }

private:
    bool m_listening = false;
    bool m_sent = false;
    TEventHandle<RandomAwardDetailModel> m_drawn{this, &RandomAwardDetailModel::onRandomAwardBack};
};

}  // namespace fightNS
