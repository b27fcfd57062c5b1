#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "modules/common/RequestLock.h"

class EnterFrameCallSystem;
class TEvent;
class TenContinuousActiveBuyAnswer;
class TenContinuousActiveListAnswer;

namespace cocos2d {
class Touch;
}

namespace fightNS {

class RandomAwardMediator;
class RandomAwardModel;

// The treasure hunt's controller: its buttons, the hand-made close and lucky-value touch
// boxes, the per-frame free-draw countdown, the cost checks and the two answers. The diamond
// draws are guarded: one press clears the request-allowed flag until a shortage dialog, an
// accepted answer of a pending draw, or a refused one sets it again.
class RandomAwardController : public CControler {
public:
    static constexpr int kCloseTarget = 99999, kLuckyTarget = 99998;

    RandomAwardController();
    ~RandomAwardController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void clearLuckyNum(TEvent* event);

    void onGoldBuy1Click(TEvent* event);
    void onGoldBuy10Click(TEvent* event);
    void onDiamondBuy1Click(TEvent* event);
    void onDiamondBuy10Click(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onPreviewClick(TEvent* event);
    void onHelpClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);

    void onAwardListBack(const TenContinuousActiveListAnswer& answer);
    void onRandomAwardBack(const TenContinuousActiveBuyAnswer& answer);
    void playCoolDownTime(float dt);
    // Releases the screen: nothing of it may be touched afterwards.
    void close();

    // 19: the diamond-shortage prompt; 295: the floating token-shortage notice.
    void showWarningDialog(int textId);

    int getTokenCount() const { return m_tokens; }
    bool isCooling() const { return m_cooling; }
    bool isRequestAllowed() const { return m_requestAllowed; }
    double getCountDown() const { return m_countDown; }
    int getBuyType() const { return m_buyType; }

private:
    static constexpr int kDrawRequest = 245;
    void drawEnded();
    RandomAwardMediator* screen() const;
    RandomAwardModel* model() const;
    void initData(const TenContinuousActiveListAnswer& answer);
    void showDetailData(const TenContinuousActiveBuyAnswer& answer);
    void convertDiamondCoolDownTime(int seconds);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    // The draw goes out: pending flag, buy type, request.
    void draw(int count, int type);
    void bind(bool on);

    int32_t m_nextFreeTime = 0;
    EnterFrameCallSystem* m_call = nullptr;
    int32_t m_interval = 0;
    bool m_armed = false;
    int32_t m_touched = 0;
    double m_countDown = 0;
    bool m_cooling = false;
    int32_t m_buyType = 0;
    bool m_requestAllowed = true;
    // One draw out until its answer; its report after a drop frees the buttons again.
    RequestLock m_drawOut;
    int32_t m_tokens = 0;
    bool m_bound = false;

    TEventHandle<RandomAwardController> m_show{this, &RandomAwardController::onShow};
    TEventHandle<RandomAwardController> m_stop{this, &RandomAwardController::onStopCurNewbie};
    TEventHandle<RandomAwardController> m_clearLucky{this, &RandomAwardController::clearLuckyNum};
    TEventHandle<RandomAwardController> m_gold1{this, &RandomAwardController::onGoldBuy1Click};
    TEventHandle<RandomAwardController> m_gold5{this, &RandomAwardController::onGoldBuy10Click};
    TEventHandle<RandomAwardController> m_diamond1{this, &RandomAwardController::onDiamondBuy1Click};
    TEventHandle<RandomAwardController> m_diamond5{this, &RandomAwardController::onDiamondBuy10Click};
    TEventHandle<RandomAwardController> m_plus1{this, &RandomAwardController::onPlus01Click};
    TEventHandle<RandomAwardController> m_plus2{this, &RandomAwardController::onPlus02Click};
    TEventHandle<RandomAwardController> m_preview{this, &RandomAwardController::onPreviewClick};
    TEventHandle<RandomAwardController> m_help{this, &RandomAwardController::onHelpClick};
    TEventHandle<RandomAwardController> m_down{this, &RandomAwardController::onTouchDown};
    TEventHandle<RandomAwardController> m_up{this, &RandomAwardController::onTouchEnd};
};

}  // namespace fightNS
