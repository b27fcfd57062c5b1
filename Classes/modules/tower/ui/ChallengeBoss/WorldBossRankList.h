#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/LayoutMediator.h"

class BossRaidRankAnswer;
class BossRankData;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

// The damage ranking of a boss fight: the own line, the last hit's line and up to eight ranked
// lines (name, level, job icon, damage, share of the boss's HP, gold, reward item). Battle
// screen 49 shows the final ranking when the fight ends and its button leaves the fight (599);
// town screen 176 is the same class, its layout loaded when registered. Main thread only.
class WorldBossRankListMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 176;
    static constexpr unsigned int kBattleScreen = 49;
    static constexpr int kLeave = 599;
    static constexpr int kRankRequest = 607;
    // The town's ranking comes under either id.
    static constexpr int kRankAnswer = 604, kRankAnswerAlt = 608;
    static constexpr int kLines = 8;

    WorldBossRankListMediator() : LayoutMediator(Leave::Purge) {}
    ~WorldBossRankListMediator() override;
    // Registered on a node: the layout in it, nothing filled.
    void inited() override;

    // Town screen 176: the layout in `parent`, the title of `kind`, the button closing it; asks
    // for the ranking of boss `bossId` of the hub's boss kind (607) and fills from the answer.
    void inited(void* parent, int bossId, int kind);
    // The fight is over: the layout in `parent`, the title of the hub's boss kind, the button
    // leaving the fight, filled from `answer` at once.
    void initedWhenFinished(void* parent, BossRaidRankAnswer* answer);
    // 1 world boss (texts 620, 622), 2 summoned boss (621, 623); others leave the title.
    void initTitleByType(int kind);
    void onRankInfoAnswerImpl(BossRaidRankAnswer* answer);
    void onLeaveClick(TEvent* event);
    void onCloseClick(TEvent* event);
    void onRankAnswer(TEvent* event);

    int getBossId() const { return m_bossId; }

private:
    void loadInto(cocos2d::Node* parent);
    void unbindView();
    void dropView();
    // One line's eight nodes; `shown` false hides them all.
    void fillLine(const char* const names[8], const BossRankData* data, uint32_t bossHp, bool shown);

    int32_t m_bossId = 0;
    bool m_leaveBound = false;
    bool m_closeBound = false;
    bool m_listening = false;
    TEventHandle<WorldBossRankListMediator> m_leave{this, &WorldBossRankListMediator::onLeaveClick};
    TEventHandle<WorldBossRankListMediator> m_close{this, &WorldBossRankListMediator::onCloseClick};
    TEventHandle<WorldBossRankListMediator> m_answer{this, &WorldBossRankListMediator::onRankAnswer};
};

}  // namespace fightNS
