/*
 * Runs a fighter on the battle map: its AI hooks, shadow and overlays, movement on the walkable
 * map, and the taking of hits. A hit comes in either through hurtBy, which works out miss,
 * critical and damage here and reports them, or through hurtById, which is handed the outcome.
 * Both then use takeDamage for hit points and death, and react for facing, stop frames and speeds.
 * The judge holds the numbers, the gravity system the speeds and the controller the states.
 * Objects are reused, so init makes the controller once and reset must clear whatever belongs to
 * one life.
 */
#include "EntityMonster.h"

#include <cmath>

#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "BattleBuf.h"
#include "BattleBufManager.h"
#include "BattleConfig.h"
#include "BattleSender.h"
#include "BattleUiCreator.h"
#include "BrainGroup.h"
#include "CombatFormula.h"
#include "CommandManager.h"
#include "DamageNode.h"
#include "DepthOrder.h"
#include "EntityEffect.h"
#include "EntityHeaderNode.h"
#include "EntityHpNode.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityTalkNode.h"
#include "FramePlayer.h"
#include "GFrameConfigNomal.h"
#include "inc/GameMusicTool.h"
#include "GravitySystem.h"
#include "HitRectProperSetD.pb.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "MonsterAI.h"
#include "MonsterAiPolicy.h"
#include "MonsterController.h"
#include "RootInner.h"
#include "ToolDataRules.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/TimeTickManager.h"

namespace fightNS {
namespace {

using toolData::actionDataSet::HitRectProperSetD;

constexpr int kEventDied = 11;
constexpr int kArmourBroken = 650;
constexpr int kMarkZOrder = 1000;
constexpr float kShadowWidth = 172;
constexpr float kCell = 20;
// Buff types that act as armour. armourBreakNotice walks this list, while react names the same two
// types itself, so a new type has to go into both.
constexpr int kArmourTypes[] = {2, 21};
// Kinds of a damage report.
constexpr int kKindNormal = 0;
constexpr int kKindMiss = 1;
constexpr int kKindCritical = 4;
constexpr int kEffectCap = 20;

PlayerMyself* myself() { return GameServerData::getInstance()->getPlayerMyself(); }

bool onSharedMap() { return myself()->getHostType() != 0; }

// Where a move reaches or crosses the target cell's line, the centre of that line.
float snapToCell(float current, float wanted, float targetCell) {
    // With cells of 20, a move from 50 to 85 goes from cell 2 to cell 4; for target cell 3 it is
    // cut to 3 * 20 + 10 = 70. A move that ends inside cell 3, say at 75, is kept, and the next
    // call starts in the target cell and returns 70. From then on the axis stays at the centre
    // while the target is set.
    const int c = static_cast<int>(current / kCell);
    const int n = static_cast<int>(wanted / kCell);
    const int t = static_cast<int>(targetCell);
    if (c == t || (n < t && t < c) || (c < t && t < n)) return static_cast<float>(t) * kCell + kCell / 2;
    return wanted;
}

float mirrored(float v, bool faceLeft) { return faceLeft ? -v : v; }

// Sorts by table id alone: 0 for 111000 to 2999999, 1 for 101000 to 101999, 2 for the rest. A null
// judge counts as id 0 and so gives 2.
int monsterTypeOf(const EntityJudge* judge) {
    const int id = judge != nullptr ? judge->m_tableId : 0;
    if (id >= 111000 && id <= 2999999) return 0;
    if (id >= 101000 && id <= 101999) return 1;
    return 2;
}

}  // namespace

EntityMonster::EntityMonster() : m_monsterAI(new MonsterAI()) {
    objectType = 1;
    m_shadow = cocos2d::Sprite::create("roleShadow.png");
    // An empty sprite stands in when the picture cannot be loaded, because the shadow is used
    // without null checks afterwards.
    if (m_shadow == nullptr) m_shadow = cocos2d::Sprite::create();
    GFrameConfigNomal::shareWith(m_shadow);
    // The member keeps its own reference beside the one addChild takes; the destructor releases
    // it.
    m_shadow->retain();
    m_holder->addChild(m_shadow, 0);
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: m_shadow = %p", "EntityMonster", __LINE__,
                          static_cast<void*>(m_shadow));
    m_judge = new EntityJudge();
    m_aiPolicy = new MonsterAiPolicy();
}

EntityMonster::~EntityMonster() {
    // Must come first: reset still uses the judge, the AI, the policy and the shadow, and it also
    // releases the hp node.
    reset();
    for (cocos2d::Node* node : {static_cast<cocos2d::Node*>(m_headNode), static_cast<cocos2d::Node*>(m_talkNode)}) {
        if (node != nullptr) {
            node->removeFromParent();
            node->release();
        }
    }
    m_headNode = nullptr;
    m_talkNode = nullptr;
    m_shadow->release();
    delete m_judge;
    m_judge = nullptr;
    delete m_monsterAI;
    delete m_aiPolicy;
    m_aiPolicy = nullptr;
}

void EntityMonster::init() {
    m_active = 1;
    rectsChanged();
    // A reused fighter keeps its controller, and with it the AI target and policy wiring, so only
    // the active flag and the rectangles are renewed.
    if (m_controllerCreated != 0) return;
    auto* controller = new MonsterController();
    initWithController(controller);
    m_monsterAI->setTarget(controller);
    m_aiPolicy->config(controller);
}

void EntityMonster::setData(AnimationGroup* group) {
    Entity::setData(group);
    // The shadow picture fits a role 172 wide; a role of width 86 gets a scale of 0.5.
    if (group != nullptr) m_shadow->setScaleX(static_cast<float>(group->m_config.rolewidth) / kShadowWidth);
}

void EntityMonster::reset() {
    m_isBuilding = 0;
    // A fighter given back before its die finish must not be finished in its next life.
    if (m_dieFinishTimer != -1) TimeTickManager::getInstance()->clearTimeOut(m_dieFinishTimer);
    m_dieFinishTimer = -1;
    TimeTickManager::getInstance()->delDieFinishInTimeOut(this);
    Entity::reset();
    if (m_judge != nullptr) m_judge->reset();
    // Policy and AI are reset but not deleted, since init will not wire them to the controller a
    // second time.
    m_aiPolicy->reset();
    m_monsterAI->resetAI();
    if (m_talkNode != nullptr) m_talkNode->reset();
    displayNameEnable(false);
    if (m_headNode != nullptr) m_headNode->reset();
    m_shadow->setVisible(true);
    // The zero vector means that no path cell is being walked to, see setPixPosXYZ.
    m_searchPathNodeTarget = cocos2d::Vec2(0, 0);
    // The hp node is dropped, unlike the head and talk nodes, because its look is chosen by camp
    // when it is made and the next life may be in another camp.
    if (m_hpNode != nullptr) {
        m_hpNode->removeFromParent();
        m_hpNode->release();
        m_hpNode = nullptr;
    }
}

void EntityMonster::dieFinish() {
    // The id is forgotten before the entity is freed, so that reset does not clear a timeout that
    // has already run.
    m_dieFinishTimer = -1;
    TimeTickManager::getInstance()->delDieFinishInTimeOut(this);
    // An entity that is not listed goes back to its pool at once, so nothing of this object may be
    // touched after the call.
    if (EntityManager* manager = IBattleInterface::entityManager) manager->freeEnity(this);
}

BattleBufManager* EntityMonster::getBufManager() const {
    // The cast holds because init installs a MonsterController. Before init the result is null,
    // and armour then finds no buffs.
    auto* controller = static_cast<MonsterController*>(m_controller);
    return controller != nullptr ? controller->m_bufManager : nullptr;
}

int EntityMonster::getMonsterType() const { return monsterTypeOf(m_judge); }

// AI

void EntityMonster::initAI() {
    if (!m_judge->m_aiName.empty()) m_monsterAI->runAI(m_judge->m_aiName);
}

void EntityMonster::startAI() {
    // With the active flag off, the opening line is not spoken either.
    if (!m_monsterAI->m_active) return;
    excuseTalk();
    m_monsterAI->startAI();
}

void EntityMonster::stopAI() { m_monsterAI->stopAI(); }
void EntityMonster::resetAI() { m_monsterAI->resetAI(); }
void EntityMonster::setAIActive(bool active) { m_monsterAI->m_active = active; }
bool EntityMonster::isAIActive() const { return m_monsterAI->m_active; }

// Look and overlays

void EntityMonster::enableShadow(bool enable) { m_shadow->setVisible(enable); }

void EntityMonster::setPerfromAtLastFrame(bool hold) {
    if (m_controller != nullptr) m_controller->m_holdLastFrame = hold ? 1 : 0;
}

void EntityMonster::hangOnOverlay(cocos2d::Node* node, float y) const {
    // Attached on first use only; later calls just move the node. The height is set each time
    // because roles differ in height.
    if (node->getParent() == nullptr) m_holder->m_root->m_overlay->addChild(node);
    node->setPositionY(y);
}

void EntityMonster::displayNameEnable(bool enable) {
    // Hiding a name that was never shown creates nothing.
    if (enable && m_headNode == nullptr) {
        m_headNode = BattleUiCreator::get()->createHeaderNode();
        m_headNode->retain();
    }
    if (m_headNode != nullptr) m_headNode->setVisible(enable);
}

void EntityMonster::setDisplayName(const std::string& name, const cocos2d::Color3B& colour) {
    // Text for a missing or hidden head node is dropped, not kept for later.
    // displayNameEnable(true) therefore has to come before the name, the VIP level and the title.
    if (m_headNode == nullptr || !m_headNode->isVisible()) return;
    hangOnOverlay(m_headNode, getRoleHpHeight() + 2);
    m_headNode->setNameText(name, colour);
    m_headNode->updateVipPos();
}

void EntityMonster::setDisplayVip(int level) {
    if (m_headNode == nullptr || !m_headNode->isVisible()) return;
    hangOnOverlay(m_headNode, getRoleHpHeight() + 2);
    m_headNode->setVipLevel(level);
    m_headNode->updateVipPos();
}

void EntityMonster::setTitle(int titleId) {
    if (m_headNode == nullptr || !m_headNode->isVisible()) return;
    hangOnOverlay(m_headNode, getRoleHpHeight() + 2);
    m_headNode->setTitle(titleId);
}

void EntityMonster::hpEnable(bool enable) {
    if (enable && m_hpNode == nullptr) {
        // The camp is read only here, so it must be set before the first enable; a later change of
        // camp does not alter the bar until reset has dropped it.
        m_hpNode = BattleUiCreator::get()->createHpNode(m_camp == 1);
        m_hpNode->retain();
    }
    if (m_hpNode != nullptr) m_hpNode->setVisible(enable);
}

void EntityMonster::setHP(float hp, float maxHp) {
    // A maximum of exactly 1 leaves the bar as it is. Below, hit points under zero are shown as 0.
    if (m_hpNode == nullptr || !m_hpNode->isVisible() || maxHp == 1) return;
    hangOnOverlay(m_hpNode, getRoleHpHeight() - 5);
    m_hpNode->setCurHp(hp < 0 ? 0 : combatTruncate(hp));
    m_hpNode->setMaxHp(maxHp);
    m_hpNode->updateHpUi();
}

void EntityMonster::excuseTalk() {
    if (m_judge->m_talkId != 0) implTalk(m_judge->m_talkId);
}

void EntityMonster::implTalk(int talkId) { talkNode()->setContentText(talkId); }

int EntityMonster::implTalk2(int talkId) { return talkNode()->setContentText2(talkId); }

EntityTalkNode* EntityMonster::talkNode() {
    if (m_talkNode == nullptr) {
        m_talkNode = BattleUiCreator::get()->createTalkNode();
        m_talkNode->retain();
        m_talkNode->setVisible(false);
    }
    // A node must leave its old parent before addChild, which cocos2d-x requires; the reference
    // retained above keeps it alive in between.
    if (m_talkNode->getParent() != m_holder->m_root->m_overlay) {
        m_talkNode->removeFromParent();
        m_holder->m_root->m_overlay->addChild(m_talkNode);
    }
    m_talkNode->setPositionY(getRoleHpHeight() - 5);
    return m_talkNode;
}

// Moving

bool EntityMonster::mapAllows(float fromX, float fromZ, float toX, float toZ) const {
    MapManager* map = IMapInterFace::mapManager;
    // Without a map every move is allowed.
    return map == nullptr || map->checkEnabel(fromX, fromZ, toX, toZ);
}

void EntityMonster::setPixPosXZ(float x, float z) {
    const float cx = getPixPosX(), cz = getPixPosZ();
    // When the whole move is refused, each axis is tried alone, so that the fighter slides along
    // an obstacle instead of sticking to it. An axis without speed is not tried and keeps its old
    // value.
    if (m_checkWalk != 0 && !mapAllows(cx, cz, x, z)) {
        x = getSpeedX() != 0 && mapAllows(cx, cz, x, cz) ? x : cx;
        // Tested with the x just decided. From (100, 100) to (105, 104) with x alone allowed, x
        // becomes 105, and the z test then repeats the refused move, so z stays 100. Only when x
        // was given up can z advance.
        z = getSpeedZ() != 0 && mapAllows(cx, cz, x, z) ? z : cz;
    }
    m_holder->setPosition(x, z);
    // A smaller z gives a higher order: at z 300 a fighter gets 700 and a building -290, which
    // keeps buildings behind fighters at the same depth.
    setDepthOrder(m_holder, static_cast<int>(std::trunc((m_isBuilding != 0 ? 10 : 1000) - z)));
}

void EntityMonster::setPixPosXYZ(float x, float y, float z) {
    // Cell (0, 0) cannot be a target, as it reads as none. Snapping comes before the walk check,
    // so the snapped position is the one tested.
    if (m_searchPathNodeTarget != cocos2d::Vec2(0, 0)) {
        x = snapToCell(getPixPosX(), x, m_searchPathNodeTarget.x);
        z = snapToCell(getPixPosZ(), z, m_searchPathNodeTarget.y);
    }
    setPixPosXZ(x, z);
    // Only the height node is lifted. The shadow hangs on the holder, which stays at the ground
    // position.
    m_heightNode->setPositionY(y);
}

void EntityMonster::turnFaceByDir(int dir) {
    if (m_isBuilding == 0) Entity::turnFaceByDir(dir);
}

// Hits

bool EntityMonster::checkSkipHitTest(Entity*) const {
    PlayerMyself* me = myself();
    // True means that this client works the hit out, since hurtBy goes on only then. On an
    // unshared or world boss map that covers every fighter. Elsewhere a player's fighter is
    // handled only by its owner, and other fighters only where the host type is 1.
    if (me->getHostType() == 0 || me->getSpecialMapType() == SPECIAL_MAP_WORLD_BOSS) return true;
    if (m_judge->m_isPlayer) return m_judge->m_ownerId == me->getId();
    return me->getHostType() == 1;
}

BattleBuf* EntityMonster::armour(int type) const {
    BattleBufManager* buffs = getBufManager();
    return buffs != nullptr ? buffs->getBattleBuf(type) : nullptr;
}

bool EntityMonster::armourHolds(int type, int breakLevel) const {
    BattleBuf* buf = armour(type);
    // Armour equal to the break level still holds: a value of 3 stops level 3 and gives way to
    // level 4.
    return buf != nullptr && buf->m_value >= breakLevel;
}

void EntityMonster::armourBreakNotice(const HitRectProperSetD& property) const {
    if (property.breaklevel() < 1) return;
    for (int type : kArmourTypes) {
        BattleBuf* buf = armour(type);
        // Tells of armour that is present but too weak, with one message per buff type. Level 1
        // never sends one, as a value would have to be at least 1 and below 1.
        if (buf != nullptr && buf->m_value >= 1 && buf->m_value < property.breaklevel()) TMessage::getInstance()->sendMsg(kArmourBroken);
    }
}

void EntityMonster::showMark(cocos2d::Node* mark, const cocos2d::Vec2& point) const {
    if (mark == nullptr || m_layer == nullptr) return;
    m_layer->addChild(mark, kMarkZOrder);
    mark->setPosition(point);
}

EntityEffect* EntityMonster::impactEffect(const std::string& name, const cocos2d::Vec2& point) const {
    EntityManager* manager = IBattleInterface::entityManager;
    // Null is an ordinary result here, also for an empty name or when the effect cap is reached,
    // so callers test for it. The cap is asked for each effect, and a hit effect may appear
    // without its suffer effect.
    if (manager == nullptr || name.empty() || manager->getUsedEffectNum() >= kEffectCap) return nullptr;
    // Built in one kept buffer: every hit names its effects, and a path is longer than a short
    // string's own room.
    static std::string path;
    path.assign("role/").append(name).append(".anm");
    EntityEffect* effect = manager->CreateEffect(path, 0);
    if (effect == nullptr) return nullptr;
    effect->m_layer = m_layer;
    if (m_layer != nullptr) m_layer->addChild(effect->getHolder());
    effect->setPixPosXZ(point.x, point.y);
    return effect;
}

void EntityMonster::impactEffects(Entity* attacker, const HitRectProperSetD& p, const cocos2d::Vec2& point) {
    auto randomise = [&p](EntityEffect* effect) {
        effect->setRandomMove(p.israndommove(), p.randomx(), p.randomy());
        effect->setRandomAngle(p.israndomangle(), p.randomangle());
        effect->setRandomScale(p.israndomscale(), p.randomminscale(), p.randommaxscale());
    };
    if (EntityEffect* hit = impactEffect(p.hiteffectcls(), point)) {
        randomise(hit);
        // One above the fighter, so that the hit effect is drawn in front of it.
        hit->getHolder()->setLocalZOrder(m_holder->getLocalZOrder() + 1);
    }
    if (EntityEffect* suffer = impactEffect(p.suffereffectcls(), point)) {
        // Faces against the attacker, as react turns the struck fighter.
        suffer->turnFaceRight(!attacker->isFaceRight());
        randomise(suffer);
    }
}

void EntityMonster::showDamage(int kind, int damage, const cocos2d::Vec2& point) const {
    if (kind == kKindCritical) {
        CriticalDamage* mark = BattleUiCreator::get()->createCriticalDamage();
        showMark(mark->getRootNode(), point);
        mark->play(damage);
        return;
    }
    NormalDamage* mark = BattleUiCreator::get()->createNormalDamage();
    showMark(mark->getRootNode(), point);
    mark->play(damage);
}

void EntityMonster::showMiss(const cocos2d::Vec2& point) const {
    MissNode* mark = BattleUiCreator::get()->createMissNode();
    showMark(mark->getRootNode(), point);
    mark->play();
}

void EntityMonster::reportDamage(uint64_t attackerId, uint64_t suffererId, int hitIndex, int damage,
                                 const cocos2d::Vec2& point, int kind) const {
    // Nothing is sent on an unshared map or without a brain group.
    if (!onSharedMap() || IBattleInterface::brainGroup == nullptr) return;
    const FramePlayer* player = getFramePlayer();
    IBattleInterface::brainGroup->getSender().sendDamageData(
        getActId(), player != nullptr ? player->m_curFrame : 0, getStateName(), attackerId, suffererId, hitIndex,
        damage, point, cocos2d::Vec3(getPixPosX(), getPixPosY(), getPixPosZ()), kind);
}

void EntityMonster::takeDamage(Entity* attacker, int damage) {
    if (damage != 0) {
        m_judge->hurtByDamage(attacker->m_judge->m_ownerId, damage);
        setHP(m_judge->m_hp, m_judge->m_maxHp);
    }
    // Tested even for a damage of 0, which is why hurtBy still calls in that case. A fighter that
    // is already dead raises the event again on each further hit.
    if (m_judge->isDie() && m_controller != nullptr) m_controller->m_dispatcher->dispatchEventWith(kEventDied, m_controller);
}

int EntityMonster::hurtBy(Entity* attacker, const HitRectProperSetD* property, const cocos2d::Vec2& point) {
    // Returns 1 both for a hit worked out here and for one left to another client; 0 means that
    // the hit could not be processed.
    if (!checkSkipHitTest(attacker)) return 1;
    if (property == nullptr || attacker == nullptr || attacker->m_judge == nullptr || attacker->m_judge->isDie())
        return 0;
    armourBreakNotice(*property);
    if (!property->hitedsound().empty()) GameMusicTool::playEvent(property->hitedsound().c_str(), false);
    EntityJudge* attackerJudge = attacker->m_judge;
    const int landed = attackerJudge->hitTrue(m_judge, attackerJudge->m_job, m_judge->m_job);
    AnimationGroup* group = getAnimationGroup();
    AnimationAct* act = group != nullptr ? group->getAnimationDataByName(getActName()) : nullptr;
    if (act == nullptr) return 0;
    impactEffects(attacker, *property, point);
    if (landed != 0) {
        int damage = 0;
        const int critical = attackerJudge->getDamageByHitProper(attacker, property, m_judge, damage);
        const int kind = critical != 0 ? kKindCritical : kKindNormal;
        showDamage(kind, damage, point);
        // On a boss-raid map another player's henchman or role reports its own damage.
        const bool reportedByOthers = onSharedMap() && myself()->getSpecialMapType() == SPECIAL_MAP_WORLD_BOSS &&
                                      attackerJudge->m_ownerId != myself()->getId() &&
                                      monsterTypeOf(attackerJudge) != 0;
        if (damage != 0 && !reportedByOthers) {
            // An effect strikes on behalf of its owner, so the owner's id is reported instead of
            // the effect's own.
            const uint64_t attackerId =
                attacker->objectType == ENTITY_EFFECT ? attackerJudge->m_ownerId : attacker->getEntityId();
            // Reported before the damage is applied, so the report precedes whatever the death
            // event sets off.
            reportDamage(attackerId, getEntityId(), property->hitidx(), damage, point, kind);
            takeDamage(attacker, damage);
        } else {
            // The number has been shown and the reaction still follows, but the hit points stay
            // untouched here.
            takeDamage(attacker, 0);
        }
    } else {
        const uint64_t attackerId = attackerJudge->m_isPlayer ? attackerJudge->m_ownerId : attacker->getEntityId();
        reportDamage(attackerId, m_judge->m_ownerId, property->hitidx(), 0, point, kKindMiss);
        showMiss(point);
    }
    react(attacker, *property, act->m_level, point);
    return 1;
}

// Applies an outcome decided elsewhere: no hit roll, no damage formula and no report. The hit
// index is looked up in the attacker's animation group, and an unknown one drops the hit.
void EntityMonster::hurtById(Entity* attacker, int hitIndex, int flags, const cocos2d::Vec2& point, int damage) {
    AnimationGroup* attackerGroup = attacker != nullptr ? attacker->getAnimationGroup() : nullptr;
    if (attacker == nullptr || attacker->m_controller == nullptr || attackerGroup == nullptr ||
        attacker->m_judge == nullptr)
        return;
    const HitRectProperSetD* property = attackerGroup->getHitProperSetD(hitIndex);
    if (property == nullptr) return;
    armourBreakNotice(*property);
    if (!property->hitedsound().empty()) GameMusicTool::playEvent(property->hitedsound().c_str(), false);
    // Bit 1 marks a miss and bit 4 a critical. The miss is tested first, so flags of 5 show a
    // miss, without effects, damage or reaction.
    if ((flags & 1) != 0) {
        showMiss(point);
        return;
    }
    AnimationGroup* group = getAnimationGroup();
    AnimationAct* act = group != nullptr ? group->getAnimationDataByName(getActName()) : nullptr;
    if (act == nullptr) return;
    impactEffects(attacker, *property, point);
    showDamage((flags & 4) != 0 ? kKindCritical : kKindNormal, damage, point);
    takeDamage(attacker, damage);
    react(attacker, *property, act->m_level, point);
}

void EntityMonster::react(Entity* attacker, const HitRectProperSetD& property, int actLevel, const cocos2d::Vec2& point) {
    const bool faceAway = !attacker->isFaceRight();
    // A dead fighter still in the air is handled like a living one and can be struck further. Only
    // a dead one on the ground goes to the die branches.
    if (!m_judge->isDie() || m_inAir != 0) {
        const int breakLevel = property.breaklevel();
        // A light hit is absorbed without turning, stopping or pushing the fighter. Act level 2
        // absorbs break level 1 but not 2, unless armour holds; buildings absorb all.
        const bool light = breakLevel < actLevel || m_isBuilding != 0 || armourHolds(2, breakLevel) ||
                           armourHolds(21, breakLevel);
        if (light) {
            if (property.bearstopframe() >= 1) {
                m_safeFrame = property.bearstopframe();
                if (FramePlayer* player = getFramePlayer()) ++player->m_absorbedHits;
            }
            return;
        }
        turnFaceRight(faceAway);
        // Both sides pause, each for its own number of frames, before the new speeds show.
        if (property.hitstopframe() >= 1) attacker->setWiatFrame(property.hitstopframe());
        if (property.bearstopframe() >= 1) {
            setWiatFrame(property.bearstopframe());
            m_safeFrame = property.bearstopframe();
        }
        hurtSpeed(attacker, &property, point);
    } else if (m_isBuilding != 0) {
        if (m_controller != nullptr) m_controller->setActName("die", 1);
    } else {
        // The fighter is marked as airborne before state 6 is entered, so further hits take the
        // first branch.
        m_inAir = 1;
        turnFaceRight(faceAway);
        changeState(6);
    }
}

void EntityMonster::hurtSpeed(Entity* attacker, const HitRectProperSetD* property, const cocos2d::Vec2& point) {
    if (attacker == nullptr || property == nullptr) return;
    const HitRectProperSetD& p = *property;
    const bool left = !attacker->isFaceRight();
    AnimationGroup* group = getAnimationGroup();
    const int weight = group != nullptr ? group->m_config.weight : 0;
    m_numbFrame = p.numbframe();
    // Old speed is cleared first because the new speed is added to what is there; without the
    // flag, successive hits add up.
    if (p.iscoverspeedx()) m_gravity->clearX();
    if (p.iscoverspeedy()) m_gravity->clearY();
    // Puts the fighter at a fixed offset from the attacker and gives no speed. With enforcex 30,
    // an attacker at 200 facing left places it at 170.
    if (p.enforceposition()) {
        setPixPosXY(attacker->getPixPosX() + mirrored(static_cast<float>(p.enforcex()), left),
                    attacker->getPixPosY() + static_cast<float>(p.enforcey()));
    } else {
        float vx = 0, vy = 0, vz = 0, ax = 0, ay = 0;
        // A fighter in the air uses the air speeds and forces, one on the ground the plain ones;
        // the x acceleration is common to both. Values from the table are mirrored for an attacker
        // facing left, while the attacker's own speed is added as it is.
        if (m_inAir != 0) {
            vx = mirrored(p.airspeedx(), left);
            vy = p.airspeedy();
            if (p.airforcex() != 0) vx += mirrored(toolData::speedChangeFromForce(p.airforcex(), weight), left);
            if (p.airforcey() != 0) {
                m_airNumbType = p.airnumbtype();
                vy += toolData::speedChangeFromForce(p.airforcey(), weight);
            }
            if (p.isspeedbyrole()) {
                vx += attacker->getSpeedX();
                vy += attacker->getSpeedY();
            }
            ax = mirrored(p.ax(), left);
            ay = p.airay();
        } else {
            vx = mirrored(p.speedx(), left);
            vy = p.speedy();
            if (p.forcex() != 0) {
                m_groundNumbType = p.numbtype();
                vx += mirrored(toolData::speedChangeFromForce(p.forcex(), weight), left);
            }
            if (p.forcey() != 0) {
                m_airNumbType = p.airnumbtype();
                vy += toolData::speedChangeFromForce(p.forcey(), weight);
            }
            if (p.isspeedbyrole()) {
                vx += attacker->getSpeedX();
                vy += attacker->getSpeedY();
            }
            // Any vertical speed takes a standing fighter off the ground, so its next hit uses the
            // air values.
            if (vy != 0) m_inAir = 1;
            ax = mirrored(p.ax(), left);
            ay = p.ay();
        }
        if (p.isfreeze()) {
            m_inAir = 1;
            m_gravity->m_freeze = true;
            // Only the sideways speed is dropped; vy stays. The suck step below comes later and
            // may set vx again.
            vx = 0;
        }
        if (p.issuck() && m_holder->getParent() != nullptr) {
            const cocos2d::Vec2 pull = m_holder->getPosition() - attacker->getHolder()->getPosition();
            const float d = pull.length();
            // Replaces vx with a speed along the line from attacker to fighter. An offset of (30,
            // 40) gives d = 50, so speedx 10 yields vx 6 and vz 8, and a negative speedx draws the
            // fighter in. At 30 or closer it gets no speed, which also avoids dividing by zero.
            if (d > 30) {
                vx = pull.x / d * p.speedx();
                vz = pull.y / d * p.speedx();
            } else {
                vx = vz = 0;
            }
        }
        m_gravity->addSpeedX(vx);
        // Each lift is cut to a whole number before adding, so 7.9 counts as 7. The total is not
        // cleared here: once at the limit, further hits show the mark again while it stays there.
        m_judge->m_liftTotal += static_cast<int>(vy);
        if (static_cast<float>(m_judge->m_liftTotal) >= BattleConfig::yspeedLimit) {
            m_aiPolicy->setMaxHitState(true);
            PerfectComboNode* mark = BattleUiCreator::get()->createPerfectComboNode();
            showMark(mark->getRootNode(), point);
            mark->play();
        }
        // Adds up only over hits with bindskillid 1: 12 and then 8 make 20, and a hit with another
        // value sets it back to 0.
        m_judge->m_attackLift = p.bindskillid() == 1 ? m_judge->m_attackLift + static_cast<int>(vy) : 0;
        m_gravity->addSpeedY(vy);
        m_gravity->applySpeedZ(vz);
        m_gravity->addGravityX(ax);
        m_gravity->addGravityY(ay);
    }
    m_numbType = p.numbtype();
    // Without numb frames the fighter keeps its state, though the new speeds or position already
    // apply.
    if (m_numbFrame >= 1) changeState(5);
}

void EntityMonster::excuseCommand() { CommandManager::getInstance()->excuseCommand(m_controller); }

}  // namespace fightNS
