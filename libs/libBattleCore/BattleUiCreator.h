#pragma once

namespace fightNS {

class CriticalDamage;
class EntityHeaderNode;
class EntityHpNode;
class EntityTalkNode;
class MissNode;
class NormalDamage;
class PerfectComboNode;

// Where the battle engine gets the nodes it shows over fighters and the marks of hits. The
// battle interface puts a creator of its own drawn nodes here at start-up; until it does, the
// nodes only keep what they are told. Created nodes are autoreleased.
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
    // Takes every floating mark off the map.
    virtual void freeAllDamage() {}

    // The creator in the slot, or the plain one.
    static BattleUiCreator* get();
    // Not owned; null puts the plain one back.
    static void setCreator(BattleUiCreator* creator);

private:
    static BattleUiCreator* s_creator;
};

// What leaving a battle calls to take the marks away.
class DamageManager {
public:
    static void freeAllDamage() { BattleUiCreator::get()->freeAllDamage(); }
};

}  // namespace fightNS
