#pragma once
#include <functional>
#include <string>

#include "comm/TEventHandle.h"

class MailListAnswer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The main-city interface's red points: the markers on its buttons, on the mail and on the
// button menu, drawn from the player record's 64 red-point types and the other sources (mail,
// tower award, stamina tasks, friends, guild, bag, pets, activities). The interface owns one;
// it hears the red-point messages of the global bus (907 to 912, 924, 931) while it lives.
// A point is lit by making it visible at z-order 1000 with opacity 255 and put out by opacity
// 0. A function that is not placed, or whose slot is hidden, draws nothing and keeps its bit.
// Main thread only.
class MainCityRedPoint {
public:
    static constexpr int kMainLayer = 1;
    static constexpr int kPanel = 2;
    static constexpr int kLitZ = 1000;
    static constexpr int kMailType = 3;
    static constexpr int kFriendType = 20;

    // The slot node name of a placed function ("button123"), empty when it is not placed.
    using SlotName = std::function<std::string(int functionId)>;

    MainCityRedPoint();
    ~MainCityRedPoint();
    MainCityRedPoint(const MainCityRedPoint&) = delete;
    MainCityRedPoint& operator=(const MainCityRedPoint&) = delete;

    // The main layer, the button menu ("m_BtnCCB"), the slot lookup and whether the menu is
    // open. Nothing is drawn before.
    void bind(cocos2d::Node* mainLayer, cocos2d::Node* panel, SlotName slotName, std::function<bool()> menuOpen);
    // Whether a main-city animation runs (types 7 and 8 wait for the next refresh then).
    void setAnimationRunning(std::function<bool()> running) { m_aniRunning = std::move(running); }
    // Puts the first top-up glow back on its button (the buttons own it); run after 931.
    void setFirstRechargeEffectMover(std::function<void()> move) { m_moveFirstRechargeEffect = std::move(move); }

    void setButtonRedPointNotify(int functionId, int layer, bool on);
    void showRedPointNotify(int type);
    void resetUiroot1RedPointNotify();
    void resetUiroot2RedPointNotify();
    void showHiddenFunctionRedPoint(int menuState);
    void resetAllRedPointNotify(TEvent* = nullptr);
    void onRedPointNotify(TEvent* = nullptr);
    // 911 and 910 carry a pointer to the type.
    void disableRedPoint(TEvent* event);
    void delayRedPoint(TEvent* event);
    void enableDailyTaskPower(TEvent* = nullptr);
    // 924 carries the value itself: 1 lights the friends' point, anything else puts it out.
    void enableFriendRedPoint(TEvent* event);
    void enablePetRedPoint(TEvent* = nullptr);
    void onActivityRedPoint(TEvent* = nullptr);
    // The mail list (106): one unread entry lights the mail and sets type 3.
    void initMailNotify(const MailListAnswer& mails);
    void enableMailRedPoint();

    void clearType(int type);
    bool hasHiddenRedPoint() const { return m_hasHiddenRedPoint; }
    // The red node of a placed function in a layer, or null.
    cocos2d::Node* redNodeOf(int functionId, int layer) const;
    // The named node of the main layer or the panel (recursively, by name), or null.
    cocos2d::Node* nodeIn(int layer, const std::string& name) const;
    static void light(cocos2d::Node* node);
    static void putOut(cocos2d::Node* node);

private:
    bool menuOpen() const { return m_menuOpen && m_menuOpen(); }
    void refreshHidden() { showHiddenFunctionRedPoint(menuOpen() ? 1 : 2); }

    cocos2d::Node* m_main = nullptr;
    cocos2d::Node* m_panel = nullptr;
    SlotName m_slotName;
    std::function<bool()> m_menuOpen;
    std::function<bool()> m_aniRunning;
    std::function<void()> m_moveFirstRechargeEffect;
    bool m_hasHiddenRedPoint = false;

    TEventHandle<MainCityRedPoint> m_reset{this, &MainCityRedPoint::resetAllRedPointNotify};
    TEventHandle<MainCityRedPoint> m_refresh{this, &MainCityRedPoint::onRedPointNotify};
    TEventHandle<MainCityRedPoint> m_power{this, &MainCityRedPoint::enableDailyTaskPower};
    TEventHandle<MainCityRedPoint> m_delay{this, &MainCityRedPoint::delayRedPoint};
    TEventHandle<MainCityRedPoint> m_disable{this, &MainCityRedPoint::disableRedPoint};
    TEventHandle<MainCityRedPoint> m_pet{this, &MainCityRedPoint::enablePetRedPoint};
    TEventHandle<MainCityRedPoint> m_friend{this, &MainCityRedPoint::enableFriendRedPoint};
    TEventHandle<MainCityRedPoint> m_activity{this, &MainCityRedPoint::onActivityRedPoint};
};

}  // namespace fightNS
