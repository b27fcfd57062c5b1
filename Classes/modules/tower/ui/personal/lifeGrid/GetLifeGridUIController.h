#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"

class TEvent;

namespace fightNS {

// The hunting screen's buttons, touches and answers: hunts by level, the one-tap hunt, pick-up
// and sale (each behind its VIP permission), unlocking levels 3 to 5, the ways to the life
// grid, the gold and diamond purchases, VIP and help. Requests only: the answers redraw.
class GetLifeGridUIController : public CControler {
public:
    ~GetLifeGridUIController() override;
    void initModle() override;
    void inited() override;

    void onHunting01Click(TEvent* event);
    void onHunting02Click(TEvent* event);
    void onHunting03Click(TEvent* event);
    void onHunting04Click(TEvent* event);
    void onHunting05Click(TEvent* event);
    void onAHuntingButton(TEvent* event);
    void onPicUpButton(TEvent* event);
    void onSellButton(TEvent* event);
    void onUnLockLevel3(TEvent* event);
    void onUnLockLevel4(TEvent* event);
    void onUnLockLevel5(TEvent* event);
    void onEquipButton(TEvent* event);
    void onMingGeClick(TEvent* event);
    void onCloseButtonClick(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onQuesClick(TEvent* event);
    void onGotoVIPinFo(TEvent* event);
    void onCancelClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onPlayEnd(TEvent* event);

    int neededVipLevel = 0;

private:
    using Handle = TEventHandle<GetLifeGridUIController>;
    void onHuntAnswer(TEvent* event);
    void onPickUpAnswer(TEvent* event);
    void onSellAnswer(TEvent* event);
    void onLevelAnswer(TEvent* event);
    void onUnlockAnswer(TEvent* event);
    void onBagAnswer(TEvent* event);
    void onPlayerChanged(TEvent* event);
    void onStopGuide(TEvent* event);
    // A hunt at level 2 to 5 (the field full: notice 21; short of gold: the gold prompt).
    void huntAt(int level);
    void unlock(int level);
    void openGoldPrompt();
    void openLevel5Dialog(int vip);

    ViewEvents<GetLifeGridUIController> m_events;
    RequestLock m_unlockOut;  // one unlock out at a time; the screen holds the field's requests
    Handle m_hunt{this, &GetLifeGridUIController::onHuntAnswer};
    Handle m_pickUp{this, &GetLifeGridUIController::onPickUpAnswer};
    Handle m_sell{this, &GetLifeGridUIController::onSellAnswer};
    Handle m_level{this, &GetLifeGridUIController::onLevelAnswer};
    Handle m_unlock{this, &GetLifeGridUIController::onUnlockAnswer};
    Handle m_bag{this, &GetLifeGridUIController::onBagAnswer};
    Handle m_player{this, &GetLifeGridUIController::onPlayerChanged};
    Handle m_stopGuide{this, &GetLifeGridUIController::onStopGuide};
    Handle m_vipInfo{this, &GetLifeGridUIController::onGotoVIPinFo};
    Handle m_cancel{this, &GetLifeGridUIController::onCancelClick};
    Handle m_unlock5{this, &GetLifeGridUIController::onUnLockLevel5};
};

}  // namespace fightNS
