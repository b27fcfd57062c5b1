#pragma once
#include <cstdint>
#include <string>

#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Town screen 122: the player whose collection is looked at (head, name, VIP, guild, the
// collection's level as its box frame, the collecting henchman), and for a plunderable target
// the way into the henchman selection for a plunder. Its openers register it, then fill it;
// each showing is a new instance, released by its close. Main thread only.
class MCHijackMVC_V2Mediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 122;

    MCHijackMVC_V2Mediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    void setPlayerID(unsigned long long id) { m_playerId = id; }
    void setGangName(const std::string& name);
    void setVip(int level);
    void setPlayerName(const std::string& name);
    void setPlayerHead(int job);
    // Puts the name after the VIP level at the layout's gap, and the guild's suffix after its name.
    void alignVipAndName();
    void setBoxLevel(int level);
    void setMercenary(int id);
    void setIsEnemy(bool enemy);
    void setHasAttackTime(bool has) { m_hasAttackTime = has; }
    // True shows the panel with its open effect; false releases it.
    void setVisible(bool visible);

    unsigned long long playerId() const { return m_playerId; }
    bool hasAttackTime() const { return m_hasAttackTime; }
    cocos2d::Sprite* boxFrame() const { return m_boxFrame; }
    cocos2d::Sprite* mercenaryFrame() const { return m_mercenaryFrame; }

private:
    cocos2d::Node* m_close = nullptr;
    cocos2d::Sprite* m_head = nullptr;
    cocos2d::Node* m_rootFrame = nullptr;
    cocos2d::Label *m_vip = nullptr, *m_name = nullptr, *m_name3 = nullptr, *m_gangName = nullptr, *m_gangSuffix = nullptr;
    cocos2d::Sprite *m_box = nullptr, *m_boxFrameMark = nullptr, *m_boxFrame = nullptr;
    cocos2d::Sprite *m_icon = nullptr, *m_iconFrameMark = nullptr, *m_mercenaryFrame = nullptr;
    cocos2d::Label* m_mercenaryName = nullptr;
    cocos2d::Node *m_enemyGroup = nullptr, *m_otherGroup = nullptr;
    float m_nameGap = 0;
    unsigned long long m_playerId = 0;
    bool m_hasAttackTime = false;
};

class MCHijackMVC_V2Controllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onHijackClicked(TEvent* = nullptr);
    void onLeaveClicked(TEvent* = nullptr);

private:
    MCHijackMVC_V2Mediator* screen() const { return static_cast<MCHijackMVC_V2Mediator*>(m_mediator); }

    GangCloseArea m_close;
    GangOutsideTap m_outside;
    ViewEvents<MCHijackMVC_V2Controllor> m_events;
};

// The panel sends and hears nothing.
class MCHijackMVC_V2Model : public CModle {
public:
    void inited() override {}
};

}  // namespace fightNS
