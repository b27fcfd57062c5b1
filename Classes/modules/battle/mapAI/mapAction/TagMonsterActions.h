#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/BehaviorAction.h"
#include "monsterAI/MoveToPointBehavior.h"

class TEvent;
class TEventDispathcher;

namespace fightNS {

class EntityMonster;

// Stage-script actions that direct one fighter named by its tag (0 the player's own where the
// action allows it; naming the player turns its input off). A tag that names no fighter is
// logged and the step fails.

// Walks the fighter along a searched path to ("posX", "posY") in pixels. Ends with success on
// arrival (at once when there is no path), with failure when the fighter is hurt or dies on
// the way. The exit stands the fighter and, for tag 0, gives the player's input back.
class TagMonsterMove : public MoveToPointBehavior {
public:
    void onEnter() override;
    void onExit() override;
    void onReachPlace() override;
    void stopMove() override;

protected:
    // The fighter of "tag" with the target cell set; null (after the failure report) for none.
    EntityMonster* prepare();
};

// As TagMonsterMove, but straight to the target, with the fighter's walk check switched off
// for good.
class TagMonsterFreeMove : public TagMonsterMove {
public:
    void onEnter() override;
};

#define FIGHTNS_TAG_ACTION(Name)              \
    class Name : public BehaviorAction {      \
    public:                                   \
        void onEnter() override;              \
        void onExit() override {}             \
    };

// Faces right for "isRight" 1, left for anything else.
FIGHTNS_TAG_ACTION(TagMonsterSetDir)
// The fighter walks as if its role's move speed were "speed"; input stays as it is.
FIGHTNS_TAG_ACTION(TagMonsterSetSpeed)
FIGHTNS_TAG_ACTION(TagMonsterSetAvatar)
// Addresses the first live fighter of monster-table id "monsterId"; 0 is the player.
FIGHTNS_TAG_ACTION(MonsterSetAvatar)
// Tag 0 is entity 500000 here, never the player.
FIGHTNS_TAG_ACTION(TagMonsterTalk)

#undef FIGHTNS_TAG_ACTION

// Plays "actName" once. With "isLoop" set it ends at once; otherwise it ends when the act
// ends. An act the fighter does not have fails the step instead of waiting for ever.
class TagMonsterPerfrom : public BehaviorAction {
public:
    ~TagMonsterPerfrom() override;
    void onEnter() override;
    void onExit() override;
    void onActEnd(TEvent* event);

private:
    void stopListening();
    TEventHandle<TagMonsterPerfrom> actEndHandle() { return TEventHandle<TagMonsterPerfrom>(this, &TagMonsterPerfrom::onActEnd); }

    TEventDispathcher* m_listened = nullptr;
};

// Plays "actName" and holds it on its last key frame, then ends. An unknown act ends at once
// and leaves the hold mark on the fighter.
class TagMonsterPlayActAtLast : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override { m_monster = nullptr; }
    void onUnistall() override { m_monster = nullptr; }
    void onEnterFrame(float dt) override;

private:
    EntityMonster* m_monster = nullptr;
};

// Fires the command of key "cmd" (index into the key table; 10 and 11 are key 0) as a skill,
// turned by "dir" (0 left, else right) unless the fighter is a building, and ends once the
// act's frames have played. No command for the key: ends on the next frame.
class TagMonsterDoCmd : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

private:
    int m_duration = 0;
    int m_elapsed = 0;
};

}  // namespace fightNS
