#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CMediator.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/ChallengeBoss/BossInfo.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
struct tagSummonBossTimeSet;

namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

// The page of the summoned bosses last shown; it outlives the screen.
extern int m_cur_page;

// Whether one of the boss's summon windows holds the time of day of `nowTz` (display clock),
// both ends included; false without the boss's windows.
bool inSummonWindow(const tagSummonBossTimeSet* times, int64_t nowTz);

// The summoned bosses, one per page: figure, name, level, summons left on the server and for
// the player, entries left, reward items; summon (180), enter (597, type 2) and the damage
// ranking (176); tabs to the world bosses (167) and to a kind not yet open; the hour's
// countdown and the re-entry wait. The list comes from the info answer (602, type 2), bosses
// it does not list follow as not summoned. Main thread only.
class CallBossUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 168;
    static constexpr unsigned kWorldBossScreen = 167, kSummonScreen = 180, kRankScreen = 176;
    static constexpr int kInfoRequest = 601, kInfoAnswer = 602, kCreateRequest = 597, kCreateAnswer = 598;
    static constexpr int kSummonRequest = 595, kSummonAnswer = 596;

    CallBossUIMediator();
    ~CallBossUIMediator() override;
    void inited() override;
    void inited(void* parent);
    void onCloseHandler();

    void updateCallBossInfo();
    // Texts 668 (confirm enters) and 738 (confirm asks for the fight); other ids do nothing.
    void showWarningDialog(int textId);
    const std::vector<boss_info>& getBossList() const { return m_bosses; }
    // The summon confirmation's summon (595) of `bossId`, `type` 0 once or 1 ten times, unless
    // one is out: the confirmation goes with the tap, this screen stays to hear the answer.
    bool summon(int bossId, int type);

    void onLookClick(TEvent* event);
    void onEnterClick(TEvent* event);
    void onCallClick(TEvent* event);
    void onWingClick(TEvent* event);
    void onWingEvolution(TEvent* event);
    void onLeftClick(TEvent* event);
    void onRightClick(TEvent* event);
    void onQuesClick(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onFrame(TEvent* event);
    void onPurse(TEvent* event);
    void onInfoAnswer(TEvent* event);
    void onCreateAnswer(TEvent* event);
    void onSummonAnswer(TEvent* event);
    void onDialogEnter(TEvent* event);
    void onDialogAsk(TEvent* event);
    void onDialogCancel(TEvent* event);

private:
    void listen(bool on);
    const boss_info* current() const;
    void enter();
    void sendCreate();
    bool itemTips(TEvent* event);

    HeldRef<cocos2d::Node> m_parent;
    RequestLock m_summonOut;
    RequestLock m_createOut;  // the fight's entry: one out until its answer or its report
    std::vector<boss_info> m_bosses;
    InterfaceFigure m_figure;
    int32_t m_items[3] = {0, 0, 0};
    bool m_listening = false;
    BossScreenClose m_closing;
    GangConfirm m_dialog;
    ViewEvents<CallBossUIMediator> m_events;
    TEventHandle<CallBossUIMediator> m_frame{this, &CallBossUIMediator::onFrame};
    TEventHandle<CallBossUIMediator> m_purse{this, &CallBossUIMediator::onPurse};
    TEventHandle<CallBossUIMediator> m_info{this, &CallBossUIMediator::onInfoAnswer};
    TEventHandle<CallBossUIMediator> m_create{this, &CallBossUIMediator::onCreateAnswer};
    TEventHandle<CallBossUIMediator> m_summon{this, &CallBossUIMediator::onSummonAnswer};
    TEventHandle<CallBossUIMediator> m_dialogEnter{this, &CallBossUIMediator::onDialogEnter};
    TEventHandle<CallBossUIMediator> m_dialogAsk{this, &CallBossUIMediator::onDialogAsk};
    TEventHandle<CallBossUIMediator> m_dialogCancel{this, &CallBossUIMediator::onDialogCancel};
};

}  // namespace fightNS
