#pragma once
#include <string>

#include "Entity.h"

namespace cocos2d {
class Sprite;
}

namespace fightNS {

class BattleBuf;
class EntityEffect;
class EntityHeaderNode;
class EntityHpNode;
class EntityTalkNode;
class MonsterAI;

// A fighter on the battle map: a monster, a henchman, a player's role or a pet, and the role
// figures of the main city. Owns its combat numbers, its AI and AI state, a ground shadow and
// the nodes over it (name, HP bar, speech bubble, never mirrored); its controller is a
// MonsterController, which holds its buffs. Reacts to hits: damage, hit stop, knock-back,
// launch and death. Pooled: reset() makes it ready for its next life.
class EntityMonster : public Entity {
public:
    EntityMonster();
    ~EntityMonster() override;

    void reset() override;
    // A hit found by this client's hit test; 1 when it counts for the attacker's hit counters.
    // Hits this client does not handle count and change nothing.
    int hurtBy(Entity* attacker, const toolData::actionDataSet::HitRectProperSetD* property,
               const cocos2d::Vec2& point) override;
    // A hit decided by another client: flags bit 0 a miss, bit 2 a critical hit.
    void hurtById(Entity* attacker, int hitIndex, int flags, const cocos2d::Vec2& point, int damage) override;
    void setData(AnimationGroup* group) override;
    // Where the map refuses the move, slides along the axis it allows; never raises 12.
    void setPixPosXZ(float x, float z) override;
    // Snaps to the centre of the path target's column and row when the move reaches or crosses
    // them, then as setPixPosXZ; the height is set in every case.
    void setPixPosXYZ(float x, float y, float z) override;
    void turnFaceByDir(int dir) override;
    void init() override;
    void initAI() override;
    void startAI() override;
    void stopAI() override;
    void setAIActive(bool active) override;
    bool isAIActive() const override;
    BattleBufManager* getBufManager() const override;

    virtual void setDisplayName(const std::string& name, const cocos2d::Color3B& colour);
    virtual void setHP(float hp, float maxHp);
    virtual void setTitle(int titleId);
    virtual void setDisplayVip(int level);
    virtual void excuseTalk();
    virtual void implTalk(int talkId);
    // Shows a line of the talk group; its interval in seconds, 0 when no line was picked.
    virtual int implTalk2(int talkId);
    virtual void displayNameEnable(bool enable);
    virtual void hpEnable(bool enable);
    virtual void resetAI();
    // The knock-back and launch of a hit the fighter reacts to.
    virtual void hurtSpeed(Entity* attacker, const toolData::actionDataSet::HitRectProperSetD* property,
                           const cocos2d::Vec2& point);

    // 500 ms after the die-finish event: leaves the die registry and the battle.
    void dieFinish();
    // The player's input step on this fighter, the hero.
    void excuseCommand();
    void setSearchPathNodeTarget(const cocos2d::Vec2& cell) { m_searchPathNodeTarget = cell; }
    void enableShadow(bool enable);
    EntityHeaderNode* getHeadNode() const { return m_headNode; }
    void setPerfromAtLastFrame(bool hold);
    // Whether this client handles the hits on this fighter: always off shared maps and on
    // boss-raid maps; else its own player's role, or every other fighter when it is the host.
    bool checkSkipHitTest(Entity* attacker) const;

    // From the judge's table id: 0 for monsters (111000 to 2999999), 1 for henchmen (101000 to
    // 101999), 2 for any other id (player roles), also without a judge.
    int getMonsterType() const;

    unsigned char m_isBuilding = 0;
    // The pending die finish (a time-out id), -1 when none.
    int m_dieFinishTimer = -1;
    cocos2d::Sprite* m_shadow;
    MonsterAI* m_monsterAI;
    EntityHeaderNode* m_headNode = nullptr;
    EntityHpNode* m_hpNode = nullptr;
    EntityTalkNode* m_talkNode = nullptr;
    cocos2d::Vec2 m_searchPathNodeTarget;

private:
    // Steps shared by both kinds of hit, after the damage: the reaction to it.
    void react(Entity* attacker, const toolData::actionDataSet::HitRectProperSetD& property, int actLevel,
               const cocos2d::Vec2& point);
    void armourBreakNotice(const toolData::actionDataSet::HitRectProperSetD& property) const;
    BattleBuf* armour(int type) const;
    // Whether armour of that type protects against a hit of that break level.
    bool armourHolds(int type, int breakLevel) const;
    // Created once (hidden), always back under the overlay node, at the bar's height - 5.
    EntityTalkNode* talkNode();
    // Applies the damage of a hit (HP, bar) and raises 11 when it kills.
    void takeDamage(Entity* attacker, int damage);
    void showMark(cocos2d::Node* mark, const cocos2d::Vec2& point) const;
    // The hit and suffer effects of a hit at its point, while fewer than 20 effects are in use.
    void impactEffects(Entity* attacker, const toolData::actionDataSet::HitRectProperSetD& property,
                       const cocos2d::Vec2& point);
    EntityEffect* impactEffect(const std::string& name, const cocos2d::Vec2& point) const;
    void showDamage(int kind, int damage, const cocos2d::Vec2& point) const;
    void showMiss(const cocos2d::Vec2& point) const;
    // Sends the hit's outcome to the server on shared maps.
    void reportDamage(uint64_t attackerId, uint64_t suffererId, int hitIndex, int damage, const cocos2d::Vec2& point,
                      int kind) const;
    void hangOnOverlay(cocos2d::Node* node, float y) const;
    bool mapAllows(float fromX, float fromZ, float toX, float toZ) const;
};

}  // namespace fightNS
