#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
struct tagMapSet;
struct tagUnLockCond;
namespace cocos2d {
class Node;
class SpriteFrame;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class RaidMediator;
class RaidModle;

// The stage map's input and paging. A tab is one difficulty's chapters, one page each; at most
// three page layers exist per tab and the arrows and swipes re-tag the one fallen two pages
// behind. Chests carry their gift code as tag (chapter x 10000 + kind x 1000 + chest x 10 +
// state). Chests open only while enabled: the gift popup's claim clears the flag and the end of
// the reward popup's "move" (or its confirm) sets it again; a refused claim or a chest without
// a reward row enables them at once, so they never stay dead.
class RaidController : public CControler {
public:
    static constexpr int kOrdinary = 1, kElite = 2;
    static constexpr int kCloseTarget = 99999;
    static constexpr float kViewWidth = 960, kViewHeight = 550;

    ~RaidController() override;
    void initModle() override;
    void inited() override;

    void onNormalLevelClick(TEvent* event);
    void onEliteLevelClick(TEvent* event);
    void onMyRaidClick(TEvent* event);
    void onHelpClick(TEvent* event);
    void onPagePreviousClick(TEvent* event);
    void onPageNextClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onShow(TEvent* event);
    void onRefreshAttr(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void refreshData(TEvent* event);

    // 3 x the stages of that chapter and kind, in table order.
    static int getTotalStarPerChapter(int chapter, int kind);
    // Both conditions in turn; the first failing one is kept as the unlock failure.
    bool unLock(const tagUnLockCond* conditions);
    int getTotalChapterByType(int kind);
    void selectLevel(int mode);
    void initSectionGiftData(int chapter, int kind);
    void goToRaidDetail(int stage);
    void showWarningDialog(int stage);
    void selectGift(int code);
    void playGiftAnimation();
    void showRewardGift();
    void onGiftRewardAnimationFinish(TEvent* event);
    void onReturnClick();
    int getTaskRaid(int task);

    int getMode() const { return m_mode; }
    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_currentPage; }
    int getPagesCreated() const { return m_poolCount; }
    // The page layer tagged with that page, or null.
    GUILayer* pageLayer(int page) const;
    const std::vector<cocos2d::Node*>& getChests() const { return m_chests; }
    int getUnlockFailIndex() const { return m_failIndex; }
    int getUnlockFailType() const { return m_failType; }
    int getSelectedGift() const { return m_selectedGift; }
    void setChestEnabled(bool enabled) { m_chestEnabled = enabled; }
    bool isChestEnabled() const { return m_chestEnabled; }
    // The lock the gift popup's claim goes under (the model's).
    RequestLock& giftOut();

private:
    RaidMediator* screen() const;
    RaidModle* model() const;
    void resetButton();
    // A tab chosen after "my stages" brings the pages back and drops that tab's look.
    void leaveMyStages();
    void createPageLayer(int page);
    void updatePageData(int page);
    void removePageData(int page);
    void recyclePage(int from, int to);
    void resetAllGUIlayer();
    void resetAllLock(GUILayer* layer);
    void resetAllRaidIcon();
    bool checkTouchDown(cocos2d::Touch* touch);
    bool checkTouchUp(cocos2d::Touch* touch);
    int hitIcon(const cocos2d::Vec2& at) const;
    bool inPageView(const cocos2d::Vec2& at) const;
    void lightIcon(int stage, bool on) const;
    void refreshStamina(int current);
    void switchRaidMap();
    void rememberAndSelect(const tagMapSet* stage);
    void playRaidGuide(cocos2d::Node* node);

    int m_mode = kOrdinary;
    int m_pageCount = 1;
    int m_currentPage = 0;
    int m_ordinaryPage = 0;
    int m_elitePage = 0;
    int m_clearedCount = 0;
    HeldRef<GUILayer> m_pool[3];
    int m_poolCount = 0;
    int m_touchedStage = 0;
    int m_pressTarget = 0;
    bool m_pressed = false;
    cocos2d::Vec2 m_touchStart;
    std::vector<cocos2d::Node*> m_chests;  // nodes of the main layer
    int m_selectedGift = 0;
    bool m_chestEnabled = true;
    int m_failIndex = 0;
    int m_failType = 0;
    std::vector<cocos2d::SpriteFrame*> m_openFrames;  // held by the frame cache
    bool m_listening = false;
    ViewEvents<RaidController> m_events;
    TEventHandle<RaidController> m_show{this, &RaidController::onShow};
    TEventHandle<RaidController> m_attr{this, &RaidController::onRefreshAttr};
    TEventHandle<RaidController> m_stopGuide{this, &RaidController::onStopCurNewbie};
    TEventHandle<RaidController> m_swiped{this, &RaidController::refreshData};
    TEventHandle<RaidController> m_rewardMoved{this, &RaidController::onGiftRewardAnimationFinish};
    // The reward popup's layer we listen on: held, since the popup may be released and its layer
    // purged first (its dispatcher is gone then).
    HeldRef<GUILayer> m_rewardView;
};

}  // namespace fightNS
