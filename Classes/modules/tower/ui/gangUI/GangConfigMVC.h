#pragma once
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

// Town screen 106, the guild's settings over the city: its icon (through the picker on "mid"),
// its join condition (cycling 1, 2, 3) and the lowest level that may join (from the rules' floor
// to 100), sent together. Every opening (1518) starts again from the guild as it is.
class GangConfigMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 106;
    static constexpr uint32_t kTopLevel = 100;

    GangConfigMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    void setIcon(const std::string& frameName);
    void setCondition(JoinGangCondEnum condition);
    void setLevel(unsigned level);
    void setGold(int gold);
    void setDiamond(int diamonds);
    void refreshPurse();
    void setVisible(bool visible);

    cocos2d::Node* getCloseButton() const { return m_close; }
    cocos2d::Node* getMid() const { return m_mid; }

private:
    cocos2d::Node* m_icon = nullptr;
    cocos2d::Label* m_condition = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Label* m_gold = nullptr;
    cocos2d::Label* m_diamonds = nullptr;
    cocos2d::Node* m_mid = nullptr;
};

class GangConfigControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onModifyClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void onLeft1Click(TEvent* event);
    void onRight1Click(TEvent* event);
    void onLeft2Click(TEvent* event);
    void onRight2Click(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);

private:
    GangConfigMediator* screen() const { return static_cast<GangConfigMediator*>(m_mediator); }
    GangCloseArea m_closeArea;
    ViewEvents<GangConfigControllor> m_events;
};

// The edited values; 1518 fills them from the guild, 1511 takes the picked icon, 1519 (accepted)
// releases the settings with the control panel.
class GangConfigModel : public CModle {
public:
    GangConfigModel();
    ~GangConfigModel() override;

    uint32_t iconId = 0;
    JoinGangCondEnum condition = kJoinFree;
    uint32_t level = 0;

    void stepCondition(int by);
    void stepLevel(int by);
    void send() const;

private:
    GangConfigMediator* screen() const { return static_cast<GangConfigMediator*>(m_mediator); }
    void onFill(TEvent* event);
    void onIconChosen(TEvent* event);
    void onAccepted(TEvent* event);

    TEventHandle<GangConfigModel> m_fill{this, &GangConfigModel::onFill};
    TEventHandle<GangConfigModel> m_icon{this, &GangConfigModel::onIconChosen};
    TEventHandle<GangConfigModel> m_accepted{this, &GangConfigModel::onAccepted};
};

}  // namespace fightNS
