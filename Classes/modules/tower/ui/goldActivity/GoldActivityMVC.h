/*
 * Declares a three-part screen for the raids of one activity: a controller with the state and
 * touch handling, a mediator with the view and its guide overlays, and a model for the server
 * messages. The mediator and the model both reach the controller through an unchecked cast of the
 * inherited m_controller, so that pointer has to hold a GoldActivityController before either uses
 * it. The controller finds its view through screen(). Raid ids, tries, the picked raid and the
 * cool-down counters live in the controller alone and are read through its const getters.
 */
#pragma once
#include <array>
#include <vector>

#include "ActivDataInfo.pb.h"
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;
class RaidRoomSurpluAnswer;
struct tagUnLockCond;
namespace cocos2d {
class Node;
}

namespace fightNS {

struct GuiPareStruct;
// Declared ahead because the controller's screen() returns a pointer to the mediator, whose class
// follows only after the controller.
class GoldActivityMediator;

// The raids of one activity (at most six), its tries left and the cool-down between tries; a
// picked open raid leads to its detail (310). The list comes from 65 with flag 3, taken only
// while this screen's own 64 is out.
class GoldActivityController : public CControler {
public:
    static constexpr int kEntries = 6;
    static constexpr int kCoolDown = 300;
    static constexpr float kSlideCancel = 100;

    ~GoldActivityController() override;
    void inited() override;
    void initModle() override;

    void onShow(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchUp(TEvent* event);
    void onReturnClick(TEvent* event);
    void resetAllActivity();
    void selectActivity(int entry);
    static bool unLock(const tagUnLockCond* conditions);
    void initData(const RaidRoomSurpluAnswer& answer);
    void playCoolDownTime(float dt);
    static std::string convertCoolDownTime(int seconds);
    static int findRaidScore(int raid);

    int getActivity() const { return m_activity; }
    int getRaidCount() const { return m_raidCount; }
    int getTriesLeft() const { return m_triesLeft; }
    int getPickedRaid() const { return m_picked; }
    // Entries count from 0 to 5. An index outside that range gives 0, and so does an entry not yet
    // filled, because m_raids starts zeroed; a caller therefore takes 0 as "no raid here" and
    // needs no range check of its own.
    int raidOf(int entry) const { return entry >= 0 && entry < kEntries ? m_raids[static_cast<size_t>(entry)] : 0; }
    bool isCounting() const;

private:
    GoldActivityMediator* screen() const;
    cocos2d::Node* node(const char* pattern, int n) const;
    static bool touchButton(cocos2d::Vec2 at, cocos2d::Node* node);
    std::string lockText(const tagUnLockCond* conditions) const;

    int m_raidCount = 0;
    bool m_claimed = false;
    int m_picked = 0;
    int m_touched = 0;
    int m_activity = 0;
    std::vector<cocos2d::Node*> m_hitAreas;  // "black%d" of the listed entries
    std::array<int, kEntries> m_raids{};
    EnterFrameCallSystem* m_ticker = nullptr;
    int m_coolDown = kCoolDown;
    int m_coolStart = 0;
    int m_elapsed = 0;
    int m_lastStep = 0;
    int m_triesLeft = 0;
    // Held by value, so the protobuf header must be included above; a forward declaration would
    // not be enough.
    ActivDataInfo m_data;
    cocos2d::Vec2 m_downAt;
    bool m_listening = false;
    ViewEvents<GoldActivityController> m_events;
    TEventHandle<GoldActivityController> m_show{this, &GoldActivityController::onShow};
    TEventHandle<GoldActivityController> m_stopGuide{this, &GoldActivityController::onStopCurNewbie};
};

// Town screen 98 (battle screen 28), "ui/CopyActivites/GoldCoinGUILayer.ccbi".
class GoldActivityMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 98;

    ~GoldActivityMediator() override;
    void inited() override;
    void initContorler() override;
    void setVisible(bool show);
    // Guide target 85 ("pic1"); false while it is missing.
    bool clickActivityGuide(const GuiPareStruct& guide);
    bool clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect);

    GuideOverlays& guides() { return m_guides; }
    // The cast is not checked at run time: a controller of another class set on this mediator
    // would be undefined behaviour, not a null result.
    GoldActivityController* controller() const { return static_cast<GoldActivityController*>(m_controller); }

private:
    GuideOverlays m_guides;
};

class GoldActivityModel : public CModle {
public:
    static constexpr int kTriesRequest = 64, kTriesAnswer = 65, kLeaveBattle = 78;

    ~GoldActivityModel() override;
    void inited() override;
    void onActivityRecordCall(int activity);
    void onMainCityCall();
    void onTriesBack(TEvent* event);

private:
    GoldActivityController* controller() const { return static_cast<GoldActivityController*>(m_controller); }

    bool m_listening = false;
    int m_requestsOut = 0;
    TEventHandle<GoldActivityModel> m_tries{this, &GoldActivityModel::onTriesBack};
};

}  // namespace fightNS
