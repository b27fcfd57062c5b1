#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class EnterFrameCallSystem;
class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// Hears the grab's answer (365) while the bar exists and opens the result on the bar's anchor.
class HongBaoModle : public CModle {
public:
    ~HongBaoModle() override;
    void inited() override;
    void onAnswerNotifyGetHongBao(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<HongBaoModle> m_answer{this, &HongBaoModle::onAnswerNotifyGetHongBao};
};

class HongBaoController : public CControler {
public:
    ~HongBaoController() override;
    void initModle() override { m_modle = new HongBaoModle(); }
    void inited() override;
    void onQiangClick(TEvent* event);

private:
    HeldRef<GUINode> m_view;
    TEventHandle<HongBaoController> m_grab{this, &HongBaoController::onQiangClick};
};

// The red-packet bar (town screen 147, battle screen 56): the oldest announced packet scrolls
// through a strip beside its grab button for 10 s, then the next one. A backlog older than 30 s
// on the server's clock is dropped whole. Main thread only.
class HongBaoMediator : public CMediator {
public:
    static constexpr unsigned kTownScreen = 147, kBattleScreen = 56;
    static constexpr float kShowSeconds = 10, kAfterGrabSeconds = 3;
    static constexpr int64_t kStaleSeconds = 30;

    ~HongBaoMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override { m_controller = new HongBaoController(); }

    // Shows the oldest packet and takes it off the queue; hides the bar when there is none.
    void UpdateTheInfo();
    // A new packet: shown at once only when the one on display has had its time.
    void IsCanUpdate();
    // After a grab: no second grab, the next packet 3 s later.
    void disableBtn();
    void setVisible(bool shown);
    // Sends the grab of the packet on display, unless a grab is still out.
    void grab();
    RequestLock& grabLock() { return m_grabOut; }

    void onEnterFrame(float dt);
    void onEnterFrame2(float dt);

    GUINode* getView() const { return m_view.get(); }
    cocos2d::Node* node(const char* name) const;
    cocos2d::Node* getClip() const { return m_clip.get(); }
    uint32_t shownId() const { return m_id; }
    uint32_t shownType() const { return m_type; }

private:
    // The stale-queue check and the limit shared by both tickers; `limit` pauses the display.
    void tick(float& counter, float dt, float limit);
    void layOut(int vipLevel);

    HeldRef<GUINode> m_view;
    HeldRef<cocos2d::Node> m_clip;
    cocos2d::Node* m_bg = nullptr;
    cocos2d::Node* m_row = nullptr;
    float m_startX = 0, m_startY = 0;
    EnterFrameCallSystem* m_display = nullptr;
    EnterFrameCallSystem* m_afterGrab = nullptr;
    float m_displaySeconds = 0, m_afterGrabSeconds = 0;
    int64_t m_stamp = 0;
    uint32_t m_id = 0, m_type = 0;
    RequestLock m_grabOut;  // 364 until its answer or its report after a drop
};

class GetHongBaoModle : public CModle {};

class GetHongBaoController : public CControler {
public:
    ~GetHongBaoController() override;
    void initModle() override { m_modle = new GetHongBaoModle(); }
    void inited() override;
    void onCloseClick(TEvent* event);
    void onTouchBegan(TEvent*) {}
    void onTouchEnded(TEvent* event);
    void onEndAnim(TEvent* event);

private:
    void bind(bool on);
    HeldRef<GUILayer> m_view;
    TEventHandle<GetHongBaoController> m_close{this, &GetHongBaoController::onCloseClick};
    TEventHandle<GetHongBaoController> m_began{this, &GetHongBaoController::onTouchBegan};
    TEventHandle<GetHongBaoController> m_ended{this, &GetHongBaoController::onTouchEnded};
    TEventHandle<GetHongBaoController> m_anim{this, &GetHongBaoController::onEndAnim};
};

// The grab's result (town screen 148, battle screen 57): the points won, which stay until
// touched, or the packet gone, which closes at the end of its animation.
class GetHongBaoMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 148, kBattleScreen = 57;

    GetHongBaoMediator();
    void inited() override;
    void initContorler() override { m_controller = new GetHongBaoController(); }

    void iniByJifen(unsigned score);
    // Releases this screen from whichever world holds it.
    static void close();
};

}  // namespace fightNS
