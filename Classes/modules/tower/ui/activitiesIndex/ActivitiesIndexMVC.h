#pragma once
#include <map>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;
struct tagUnlockTimeGroup;
namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

struct GuiPareStruct;
class ActivitiesIndexMediator;

// The hub's list and details. The listed activities fill the last entries of the ten in the
// layout, in ascending order key; at most ten are listed (the first ten by key). A refresh (264,
// local 910) selects the entry last touched; a tab button selects the first listed one.
class ActivitiesIndexController : public CControler {
public:
    static constexpr int kEntries = 10;
    static constexpr int kCoolDown = 300;
    static constexpr float kEntryStep = 85;

    ~ActivitiesIndexController() override;
    void inited() override;
    void initModle() override;

    void onShow(TEvent* event);
    void delayRedPoint(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void onSingleClick(TEvent* event);
    void onMultiClick(TEvent* event);
    void onTimeLimiteClick(TEvent* event);
    void onEnterClick(TEvent* event);
    void onReturnClick(TEvent* event);
    void onPlusClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchUp(TEvent* event);
    void onCancelClick(TEvent* event);
    void onResetCertainClick(TEvent* event);

    void initData();
    void selectItem(int tab);
    void resetItems();
    void resetActivityByType(int entry, bool show, const void* row);
    void resetAllActivity();
    void setActivityDetailVisible(bool visible);
    void selectActivity(int index);
    int findActivityCount(int id) const;
    int findTSTime(int id) const;
    bool redPointCheck(int, int id) const;
    static bool checkTimeAvailable(const tagUnlockTimeGroup* windows, int count);
    static std::string convertCoolDownTime(int seconds);
    void showWarningDialog(int text);
    void checkTouchDown(cocos2d::Vec2 at);
    void checkTouchUp(cocos2d::Vec2 at);
    static bool touchButton(cocos2d::Vec2 at, cocos2d::ui::Scale9Sprite* background);
    void onEnterFrame(float dt);

    int getPickedActivity() const { return m_picked; }
    int getSelectedIndex() const { return m_selected; }
    int getListLength() const { return m_listLength; }
    int getCurrentTab() const { return m_tab; }
    float getCountdown() const { return m_countdown; }
    bool isCounting() const;

private:
    ActivitiesIndexMediator* screen() const;
    cocos2d::Node* node(const char* name) const;
    cocos2d::Node* entryNode(const char* pattern, int entry) const;
    // The listed entry whose background lies under the point, counted from 0; -1 for none.
    int entryAt(cocos2d::Vec2 at) const;
    void setNameColour(int entry, bool picked);

    bool m_pressed = false;
    int m_picked = 0;
    int m_toSelect = 0;
    int m_selected = 0;
    std::map<int, int> m_listed;  // order key -> activity id
    int m_listLength = 0;
    int m_tab = 1;
    int m_coolDown = kCoolDown;
    int m_triesLeft = 0;
    int m_resetsBought = 0;
    float m_countdown = 0;
    cocos2d::Vec2 m_downAt;
    EnterFrameCallSystem* m_ticker = nullptr;
    bool m_listening = false;
    ViewEvents<ActivitiesIndexController> m_events;
    TEventHandle<ActivitiesIndexController> m_show{this, &ActivitiesIndexController::onShow};
    TEventHandle<ActivitiesIndexController> m_redPoint{this, &ActivitiesIndexController::delayRedPoint};
    TEventHandle<ActivitiesIndexController> m_stopGuide{this, &ActivitiesIndexController::onStopCurNewbie};
    TEventHandle<ActivitiesIndexController> m_cancel{this, &ActivitiesIndexController::onCancelClick};
    TEventHandle<ActivitiesIndexController> m_certain{this, &ActivitiesIndexController::onResetCertainClick};
};

// Town screen 28, the activity hub, from "ui/CopyActivites/CopyActivites.ccbi".
class ActivitiesIndexMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 28;

    ~ActivitiesIndexMediator() override;
    void inited() override;
    void initContorler() override;
    void setVisible(bool show);

    // Guide targets 83, 92 ("sel1") and 84 ("enterBtn"); false while the target is missing.
    bool clickGoldActivityGuide(const GuiPareStruct& guide);
    bool clickEnterActivityGuide(const GuiPareStruct& guide);
    bool clickMazaiActivityGuide(const GuiPareStruct& guide);
    bool clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect);

    cocos2d::extension::ScrollView* getScroll() const { return m_scroll; }
    cocos2d::Node* getItemLayer() const { return m_items; }
    GuideOverlays& guides() { return m_guides; }
    ActivitiesIndexController* controller() const { return static_cast<ActivitiesIndexController*>(m_controller); }

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;  // inside m_view
    cocos2d::Node* m_items = nullptr;                     // inside m_view
    GuideOverlays m_guides;
};

// Sends the reset (66); the answer (67) is not used, the following 264 relists the hub.
class ActivitiesIndexModel : public CModle {
public:
    static constexpr int kResetRequest = 66, kResetAnswer = 67, kSurplus = 264;

    ~ActivitiesIndexModel() override;
    void inited() override;
    void onActResetCall(int id);
    void onActResetBack(TEvent* event);
    void onRaidSurpluNotify(TEvent* event);

private:
    ActivitiesIndexController* controller() const { return static_cast<ActivitiesIndexController*>(m_controller); }

    bool m_listening = false;
    RequestLock m_resetLock;  // one reset out until its answer or its report after a drop
    TEventHandle<ActivitiesIndexModel> m_reset{this, &ActivitiesIndexModel::onActResetBack};
    TEventHandle<ActivitiesIndexModel> m_surplus{this, &ActivitiesIndexModel::onRaidSurpluNotify};
};

}  // namespace fightNS
