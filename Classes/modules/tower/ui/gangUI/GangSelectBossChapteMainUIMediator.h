#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "game/GangDataManage.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class Slot;
class GangSelectBossChapteMainUIModel;

// Town screen 209, the guild boss of one place: four of its chapters around the opened one, the
// boss's figure, health and rewards, the attacks, the encouragements bought and the next one's
// price, the time to the end of the place's days; from here the player encourages (785), fights
// (787, then 51 into the battle), opens the storage (211) and the challenger list (213). The boss
// state is the data hub's; the screen reads it on each answer.
class GangSelectBossChapteMainUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 209;
    static constexpr int kFrames = 4;
    static constexpr int kPersonalRewards = 2, kGuildRewards = 3;

    struct leftSelectUI {
        cocos2d::Label* chapterName = nullptr;
        cocos2d::Label* bossName = nullptr;
        cocos2d::Label* lockText = nullptr;
        cocos2d::Node* lock = nullptr;
        cocos2d::Sprite* bossIcon = nullptr;
        cocos2d::Node* cleared = nullptr;
        cocos2d::Node* mask = nullptr;
        cocos2d::Node* light = nullptr;
    };

    GangSelectBossChapteMainUIMediator();
    ~GangSelectBossChapteMainUIMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    // The place whose chapters show, also the data hub's current place.
    void setPlaceId(int place);
    int getPlaceIndex() const { return m_place; }
    int getCurChapterId() const { return m_openedChapter; }

    void updataUI();
    void setTheTitleTimeInfo();
    void updataBufUI();
    void updataTheHpUi(float ratio);
    void updataTheBossMode(int monsterId);
    void resetMyselInfo();
    void checkItemRed();
    void onSelectLeftUi(int frame);
    void creatPersonAwardTip(int index, cocos2d::Vec2 point);
    void creatGangAwardTip(int index, cocos2d::Vec2 point);
    bool isInTheRect(cocos2d::Node* node, cocos2d::Vec2 point) const;
    bool isInTheBtn(cocos2d::Vec2 point) const;
    void setVisible(bool visible);
    // The price of the next encouragement (the last row's once all were bought); -1 without rows.
    int nextEncouragementPrice() const;
    // The boss state of the screen's place, or null.
    const GangBossDataItem* place() const;

    const leftSelectUI& frame(int i) const { return m_frames[static_cast<size_t>(i)]; }
    const std::vector<int>& window() const { return m_window; }
    Slot* rewardSlot(int i) const { return i >= 0 && i < 5 ? m_slots[static_cast<size_t>(i)] : nullptr; }
    cocos2d::Node* getClose() const { return m_close; }
    cocos2d::Node* getFigureHolder() const { return m_figureHolder; }
    const InterfaceFigure& figure() const { return m_figure; }

private:
    void showChapterFigure(int chapterId);

    cocos2d::Node* m_hpBar = nullptr;
    float m_hpBarWidth = 0.0f;  // the layout's full width
    cocos2d::Node* m_close = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_attacks = nullptr;
    cocos2d::Label* m_guildAttacks = nullptr;
    cocos2d::Label* m_hpText = nullptr;
    cocos2d::Label* m_price = nullptr;
    cocos2d::Node* m_figureHolder = nullptr;
    uint32_t m_guildLevel = 0;  // of the guild when the view was built
    std::array<Slot*, 5> m_slots{};  // personal rewards, then the guild's; held by the screen
    std::vector<int> m_personalRewards, m_guildRewards;
    std::array<leftSelectUI, kFrames> m_frames{};
    std::array<cocos2d::Label*, 3> m_buffValues{};
    std::array<cocos2d::Node*, 3> m_buffIcons{};
    cocos2d::Label* m_time = nullptr;
    HeldRef<cocos2d::Node> m_tipParent;
    cocos2d::Node* m_storageRed = nullptr;
    int m_place = 0;
    int m_openedChapter = 0;
    std::vector<int> m_window;
    InterfaceFigure m_figure;
};

class GangSelectBossChapteMainUIController : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseClick(TEvent* = nullptr);
    void onDaojuClick(TEvent* = nullptr);
    void onTiaozhanClick(TEvent* = nullptr);
    void onGuwuClick(TEvent* = nullptr);
    void onQuesClick(TEvent* = nullptr);

private:
    GangSelectBossChapteMainUIMediator* screen() const { return static_cast<GangSelectBossChapteMainUIMediator*>(m_mediator); }
    GangSelectBossChapteMainUIModel* model() const;
    void openOnTarget(unsigned screenId);
    ViewEvents<GangSelectBossChapteMainUIController> m_events;
};

class GangSelectBossChapteMainUIModel : public CModle {
public:
    ~GangSelectBossChapteMainUIModel() override;
    void inited() override;

    void requestGangBossData();
    void requestGangBuff();
    void requestBossFight();
    void onGangBossData(TEvent* event);
    void onGangBuff(TEvent* event);
    void onBossFight(TEvent* event);
    void onRaidStartNotify(TEvent* event);
    void onRaidCreated(TEvent*) { m_createOut.release(); }
    void onItemFenPeiCallBack(TEvent* event);
    void onMySelfAttr(TEvent* event);

private:
    RequestLock m_encourageOut;  // one encouragement out until its answer
    RequestLock m_fightOut;      // one attack out until its answer
    RequestLock m_createOut;     // the granted attack's raid, out until its creation's answer
    GangSelectBossChapteMainUIMediator* screen() const { return static_cast<GangSelectBossChapteMainUIMediator*>(m_mediator); }
    std::vector<std::pair<int, std::unique_ptr<TEventHandle<GangSelectBossChapteMainUIModel>>>> m_answers;
    std::unique_ptr<TEventHandle<GangSelectBossChapteMainUIModel>> m_purse;
};

}  // namespace fightNS
