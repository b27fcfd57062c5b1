#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

// Hears the decompose answer (720): whatever it says, the popup goes (the bag reads it itself).
class DecomposeAllTipsModel : public CModle {
public:
    ~DecomposeAllTipsModel() override;
    void inited() override;
    void onDecomposeBack(TEvent* event);
    // 719 through the lock: one decomposition out until its answer or its report after a drop.
    void decompose(google::protobuf::MessageLite& request) { m_out.send(kDecompose, request); }
    static constexpr int kDecompose = 719;

private:
    TEventHandle<DecomposeAllTipsModel> m_back{this, &DecomposeAllTipsModel::onDecomposeBack};
    bool m_listening = false;
    RequestLock m_out;
};

// The three quality ticks (green and blue at first), confirm sends the chosen qualities and
// the bag type (719) and hides the popup; cancel, or a touch ending on "close", releases it.
class DecomposeAllTipsController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void onGreenClick(TEvent* event);
    void onBlueClick(TEvent* event);
    void onPurpleClick(TEvent* event);
    void onTouchUp(TEvent* event);

    bool green = true;
    bool blue = true;
    bool purple = false;

private:
    bool toggle(const char* checkName);

    TEventHandle<DecomposeAllTipsController> m_cancel{this, &DecomposeAllTipsController::onCancelClick};
    TEventHandle<DecomposeAllTipsController> m_certain{this, &DecomposeAllTipsController::onCertainClick};
    TEventHandle<DecomposeAllTipsController> m_green{this, &DecomposeAllTipsController::onGreenClick};
    TEventHandle<DecomposeAllTipsController> m_blue{this, &DecomposeAllTipsController::onBlueClick};
    TEventHandle<DecomposeAllTipsController> m_purple{this, &DecomposeAllTipsController::onPurpleClick};
    TEventHandle<DecomposeAllTipsController> m_up{this, &DecomposeAllTipsController::onTouchUp};
};

// The one-key decompose popup (town screen 196) of the equipment (bag type 3) or jewel (10)
// bag. Main thread only.
class DecomposeAllTipsMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 196;

    DecomposeAllTipsMediator();
    void inited() override;
    void initContorler() override;

    void setType(int bagType) { m_bagType = bagType; }
    int getType() const { return m_bagType; }
    // Visibility and touches together; showing plays the open effect.
    void setVisible(bool visible);

    cocos2d::Node* getClose() const { return m_close; }
    cocos2d::Node* getCheck(int index) const { return index >= 0 && index < 3 ? m_checks[index] : nullptr; }

private:
    cocos2d::Node* m_close = nullptr;
    int m_bagType = 0;
    cocos2d::Node* m_checks[3] = {};
};

}  // namespace fightNS
