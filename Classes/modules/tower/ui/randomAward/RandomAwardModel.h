#pragma once
#include "comm/TEventHandle.h"
#include "inc/CModle.h"

class TEvent;

namespace fightNS {

// The treasure hunt's requests: the state (243) and a draw (245); it hears their answers
// (244, 246) for as long as it lives and hands them to the controller.
class RequestLock;

class RandomAwardModel : public CModle {
public:
    ~RandomAwardModel() override;
    void inited() override;

    void onAwardListCall();
    // `type` 1 gold, 2 diamond; `count` 1 or 5. Through `lock`: true when the draw went out.
    bool onRandomAwardCall(RequestLock& lock, int count, int type);

    void onAwardListBack(TEvent* event);
    void onRandomAwardBack(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<RandomAwardModel> m_list{this, &RandomAwardModel::onAwardListBack};
    TEventHandle<RandomAwardModel> m_draw{this, &RandomAwardModel::onRandomAwardBack};
};

}  // namespace fightNS
