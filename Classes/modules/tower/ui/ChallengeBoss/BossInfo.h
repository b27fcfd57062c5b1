#pragma once
#include <cstdint>
#include <vector>

#include "comm/TMessage.h"
#include "game/ServerTool.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class BossRaidInfoAnswer;
class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

// One boss as the server reports it in an info answer (602), fields in the answer's order.
// For world bosses state 1 ends the highlight; for summoned bosses 3 means not summoned.
// timestamp is when the player last left the boss's fight.
struct boss_info {
    int32_t id = 0;
    int32_t state = 0;
    int32_t timestamp = 0;
    int32_t bosscallallnum = 0;
    int32_t playercallnum = 0;
    int32_t playerjoinnum = 0;
    int32_t itemid1 = 0;
    int32_t itemnum1 = 0;
    int32_t itemid2 = 0;
    int32_t itemnum2 = 0;
    uint64_t summonplayerid = 0;
};

// One record per listed id; a list shorter than the ids reads 0 for what it lacks.
std::vector<boss_info> bossInfosOf(const BossRaidInfoAnswer& answer);

// The messages both boss screens hear, on or off: the info (602) and create (598) answers and the
// purse's gold (374) and diamond (375) notices.
template <class T>
void listenBossScreen(bool on, TEventHandle<T>& info, TEventHandle<T>& create, TEventHandle<T>& purse) {
    constexpr int kInfoAnswer = 602, kCreateAnswer = 598, kGoldChanged = 374, kDiamondsChanged = 375;
    ServerTool* tool = ServerTool::getInstance();
    TMessage* local = TMessage::getInstance();
    if (on) {
        tool->listenMsg(kInfoAnswer, info);
        tool->listenMsg(kCreateAnswer, create);
        local->listenMsg(kGoldChanged, purse);
        local->listenMsg(kDiamondsChanged, purse);
    } else {
        tool->removeMsg(kInfoAnswer, info);
        tool->removeMsg(kCreateAnswer, create);
        local->removeMsg(kGoldChanged, purse);
        local->removeMsg(kDiamondsChanged, purse);
    }
}

// How a boss screen closes: a touch that begins and ends on its close button, or one that begins
// and ends outside its view.
class BossScreenClose {
public:
    void began(GUILayer* view, cocos2d::Node* close, TEvent* event) {
        if (!m_close.began(close, event)) m_outside.began(view, event);
    }
    // True when the screen is to close.
    bool ended(GUILayer* view, cocos2d::Node* close, TEvent* event) {
        const bool closeArea = m_close.ended(close, event);
        const bool outside = m_outside.ended(view, event);
        return closeArea || outside;
    }

private:
    GangCloseArea m_close;
    GangOutsideTap m_outside;
};

// The player's gold and diamonds in a boss screen's purse labels.
void showBossPurse(GUILayer* view);

// The figure resource of the boss monster of a boss map; -10 and -20 for the missing map and
// monster rows.
int bossFigureOfScene(int bossSceneId);

// A boss screen's layout loaded into `view` under `parent` (held in `holder`) with the boss art,
// the wait shown until the info answer; a missing close sprite is logged. Its gold and diamond
// labels, or false (logged with `tag`) without them.
constexpr int kBossInfoRequest = 601;
bool loadBossLayout(HeldRef<GUILayer>& view, HeldRef<cocos2d::Node>& holder, void* parent, const char* layout,
                    const char* tag, cocos2d::Label*& gold, cocos2d::Label*& diamonds);

}  // namespace fightNS
