#pragma once

namespace fightNS {

class CriticalDamage;
class EntityHeaderNode;
class EntityHpNode;
class EntityTalkNode;
class MissNode;
class NormalDamage;
class PerfectComboNode;

// Where the battle engine gets the nodes it shows over fighters and the marks of hits. The plain
// creator makes the drawn ones; a program may put a creator of its own here (one that also
// notes what it made). Created nodes are autoreleased; marks come from their pools.
class BattleUiCreator {
public:
    virtual ~BattleUiCreator() = default;

    virtual EntityHeaderNode* createHeaderNode();
    virtual EntityHpNode* createHpNode(bool style);
    virtual EntityTalkNode* createTalkNode();
    virtual NormalDamage* createNormalDamage();
    virtual CriticalDamage* createCriticalDamage();
    virtual MissNode* createMissNode();
    virtual PerfectComboNode* createPerfectComboNode();
    // The creator in the slot, or the plain one.
    static BattleUiCreator* get();
    // Not owned; null puts the plain one back.
    static void setCreator(BattleUiCreator* creator);

private:
    static BattleUiCreator* s_creator;
};

}  // namespace fightNS
