#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "comm/TEventHandle.h"
#include "engine/EditBox.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/CloseBox.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

// One gift-code exchange, shared by the window that started it and its worker: the worker
// writes the reply and then, last, the state; the window's poll reads the state and then the
// reply. A window that closes drops its exchange, so a late worker writes only into its own.
struct GiftExchange {
    enum State { Running = 0, Failed = 1, Replied = 2 };
    static constexpr size_t kReplyLimit = 2047;  // and its terminating zero: 2,048 bytes

    std::string reply;  // at most kReplyLimit bytes; a longer reply is dropped whole
    std::atomic<int> state{Running};
};

// The worker's body: the GET of `url` (10 s in all, TLS peers verified), its outcome in
// `exchange`. Status 200 gives the reply; a longer reply than the limit an empty one; 502, a
// time-out, another status, another transfer error or no transfer handle give Failed.
void connectURL(std::shared_ptr<GiftExchange> exchange, std::string url);
// The notice text of a service error code.
int getActivateCodeError(int code);

class ActivateGiftController;

// The gift-code window (town screen 154): the player types a code and exchanges it at the
// operator's gift-code service over HTTP, on a worker thread; the service answers with an
// error code only, which a floating notice reports; a granted code closes the window.
// Main thread only, apart from the worker, which touches nothing but its exchange.
class ActivateGiftMediator : public LayoutMediator, public cocos2d::ui::EditBoxDelegate {
public:
    static constexpr unsigned kScreen = 154;

    ActivateGiftMediator();
    ~ActivateGiftMediator() override;
    void inited() override;
    void initContorler() override;
    void editBoxEditingDidEnd(cocos2d::ui::EditBox*) override {}
    void editBoxReturn(cocos2d::ui::EditBox*) override {}

    void setVisible(bool show);
    // Notices 410 (and the window closes) for error code 0, else the code's notice.
    void onActivateResult(const char* reply);
    ActivateGiftController* getController() const;

    cocos2d::ui::EditBox* getEditBox() const { return m_box; }

private:
    HeldRef<cocos2d::ui::EditBox> m_box;
};

class ActivateGiftController : public CControler {
public:
    static constexpr int kCloseMark = 99999;

    ~ActivateGiftController() override;
    void initModle() override;
    void inited() override;

    void onActivateClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void checkHttpState(TEvent* event);
    void showWarning();
    // Releases the window: `this` is gone afterwards.
    void close();

    bool ready() const { return m_ready; }

private:
    ActivateGiftMediator* screen() const;
    void poll(bool on);

    ClosePress m_closePress{CloseBox{130, 45}};
    bool m_ready = true;
    bool m_polling = false;
    std::shared_ptr<GiftExchange> m_exchange;
    TEventHandle<ActivateGiftController> m_frame{this, &ActivateGiftController::checkHttpState};
    ViewEvents<ActivateGiftController> m_events;
};

class ActivateGiftModel : public CModle {};

}  // namespace fightNS
