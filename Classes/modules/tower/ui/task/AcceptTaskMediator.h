#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"

class GUINode;
class TEvent;

namespace fightNS {

// Town screen 136: the stamp of an accepted quest ("ui/TaskInterface/TaskNode.ccbi"), whose
// layout plays "AcceptTaskAni" by itself; the screen goes when that timeline ends.
class AcceptTaskMediator : public CMediator {
public:
    static constexpr unsigned int kTownScreen = 136;

    ~AcceptTaskMediator() override;
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;
    void setVisible(bool visible);
    GUINode* getNode() const { return m_node; }

private:
    HeldRef<GUINode> m_node;
};

class AcceptTaskController : public CControler {
public:
    ~AcceptTaskController() override;
    void initModle() override;
    void inited() override;
    // Releases the screen when the ended timeline is "AcceptTaskAni".
    void onAcceptTaskFinish(TEvent* event);

private:
    TEventHandle<AcceptTaskController> m_finished{this, &AcceptTaskController::onAcceptTaskFinish};
};

class AcceptTaskModel : public CModle {};

}  // namespace fightNS
