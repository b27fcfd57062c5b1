#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class EnterFrameCallSystem;
class TEvent;
class TenContinuousActiveBuyAnswer;

namespace cocos2d {
class Sprite;
class SpriteFrame;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class RandomAwardDetailMediator;
class RandomAwardDetailModel;
class TipsNode;

// The draw result's controller: shows an answer (344 or its own 246), the single prize and its
// effects after "Coin Timeline1", the five-prize reveal and its end (346), the henchman display
// (348), the again draw with its cost check, the prizes' tips by hand-made 42.5-point boxes, the
// notice about 2 s after codes 9 and 13, and the close. The again button works once per shown
// answer; a shortage, a refusal or the draw's report after a drop gives it back.
class RandomAwardDetailController : public CControler {
public:
    ~RandomAwardDetailController() override;
    void initModle() override;
    void inited() override;

    RandomAwardDetailMediator* getMediator() const;
    void initData(void* answer);
    void resetAllReward();
    void initRandom1Data(void* answer);
    void initRandom10Data(void* answer);
    void playMinggeAnimation(cocos2d::Sprite* icon);
    bool checkEffect(int itemId);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    void showRewardTips(int itemId, cocos2d::Sprite* icon);
    // 19 the diamond-shortage prompt; 23 and 81 the common dialog; 295 the floating notice.
    void showWarningDialog(int textId);
    void playTips(float dt);
    // Releases the screen: nothing of it may be touched afterwards.
    void close();

    void onShow(TEvent* event);
    void playFinishAnimation(TEvent* event);
    void playMazaiAnimation(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void onCertainClick(TEvent* event);
    void onBuyClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void playBuy1FinishAnimation(TEvent* event);
    void onCancelClick(TEvent* event);

    const std::vector<cocos2d::Sprite*>& getIcons() const { return m_icons; }
    int getItemCount() const { return m_itemCount; }
    int getTokenCount() const { return m_tokens; }
    int getLuckyValue() const { return m_lucky; }
    bool isAgainEnabled() const { return m_againEnabled; }
    // The again draw ended without an answer to show.
    void enableAgain() { m_againEnabled = true; }
    bool isGuideReady() const { return m_guideReady; }
    TipsNode* getLastTips() const { return m_tips; }

private:
    RandomAwardDetailModel* model() const;
    void henchmanDisplay(int id);
    void bind(bool on);

    TipsNode* m_tips = nullptr;  // the tips layer's; not dereferenced
    std::vector<cocos2d::Sprite*> m_icons;
    bool m_armed = false;
    int32_t m_pressed = 0;
    int32_t m_itemCount = 0;
    EnterFrameCallSystem* m_call = nullptr;
    int64_t m_noticeTime = 0;
    int32_t m_prizeId = 0;
    int32_t m_tokens = 0;
    bool m_againEnabled = true;
    int32_t m_lucky = 0;
    bool m_guideReady = false;
    bool m_bound = false;

    TEventHandle<RandomAwardDetailController> m_show{this, &RandomAwardDetailController::onShow};
    TEventHandle<RandomAwardDetailController> m_revealed{this, &RandomAwardDetailController::playFinishAnimation};
    TEventHandle<RandomAwardDetailController> m_henchman{this, &RandomAwardDetailController::playMazaiAnimation};
    TEventHandle<RandomAwardDetailController> m_stop{this, &RandomAwardDetailController::onStopCurNewbie};
    TEventHandle<RandomAwardDetailController> m_certain{this, &RandomAwardDetailController::onCertainClick};
    TEventHandle<RandomAwardDetailController> m_buy{this, &RandomAwardDetailController::onBuyClick};
    TEventHandle<RandomAwardDetailController> m_down{this, &RandomAwardDetailController::onTouchDown};
    TEventHandle<RandomAwardDetailController> m_up{this, &RandomAwardDetailController::onTouchEnd};
    TEventHandle<RandomAwardDetailController> m_timeline{this, &RandomAwardDetailController::playBuy1FinishAnimation};
    TEventHandle<RandomAwardDetailController> m_cancel{this, &RandomAwardDetailController::onCancelClick};
};

}  // namespace fightNS
