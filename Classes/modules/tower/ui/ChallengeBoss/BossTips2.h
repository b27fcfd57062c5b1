#pragma once
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

// The city's boss notice: a world boss about to start (its button opens the world boss screen)
// or a summoned boss the player may join (its button asks for the fight, 597). Once started it
// counts down from 60 s by the frame times it is given and closes at 0. Main thread only.
class BossTips2Mediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 181;
    static constexpr int kSummonedKind = 2;
    // The notice's text buffer.
    static constexpr size_t kTextCapacity = 60;

    BossTips2Mediator();
    ~BossTips2Mediator() override;
    void inited() override;
    void initContorler() override;

    // Kind 2 a summoned boss (its name from its row), any other kind a world boss named `name`.
    void setBossType(int kind, std::string name, unsigned int bossId);
    // Shown with the open effect; hiding is by releasing the notice.
    void setVisible(bool visible);
    void startTimePlay();
    void playTime(float dt);

    int kind() const { return m_kind; }
    unsigned int bossId() const { return m_bossId; }
    const std::string& name() const { return m_name; }
    bool isCounting() const;
    float remaining() const { return m_remaining; }

private:
    float m_remaining = 60.0f;
    EnterFrameCallSystem* m_call = nullptr;
    int m_kind = 0;
    unsigned int m_bossId = 0;
    std::string m_name;
};

class BossTips2Controller : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onMaterialUp(TEvent* event);
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);

private:
    BossTips2Mediator* notice() const { return static_cast<BossTips2Mediator*>(m_mediator); }
    GangCloseArea m_close;
    ViewEvents<BossTips2Controller> m_events;
};

// Asks for a summoned boss's fight (597), one at a time until its answer or its report after a
// drop, and takes the answer (598): leaves the city for it, or shows why not.
class BossTips2Model : public CModle {
public:
    static constexpr int kCreateRequest = 597, kCreateAnswer = 598;
    ~BossTips2Model() override;
    void inited() override;
    void sendCreate(unsigned int bossId);
    void onCreateAnswer(TEvent* event);

private:
    bool m_listening = false;
    RequestLock m_createOut;
    TEventHandle<BossTips2Model> m_answer{this, &BossTips2Model::onCreateAnswer};
};

}  // namespace fightNS
