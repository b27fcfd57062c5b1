/*
 * Loads role files and single action sets and indexes what they hold by id, name or key mask. A
 * role's parse is stored first; its acts, hit properties and commands are then built from it,
 * either in one go or by calling initNextRoleAnimation with a rising index. Acts sit in two
 * dictionaries that addAnimation and freeAnimationData keep in step. For repeated ids and masks
 * the create methods keep the first entry, while addAnimation replaces.
 */
#include "AnimationGroup.h"

#include <algorithm>

#include "AnimationAct.h"
#include "EntityDataCache.h"
#include "IBattleInterface.h"
#include "EntityManager.h"
#include "ToolDataFile.h"
#include "ToolDataRules.h"
#include "comm/GameDebugger.h"

namespace fightNS {

const int static_keyCheck_Profile_Defines[12] = {
    toolData::kCommandKeyMasks[0], toolData::kCommandKeyMasks[1], toolData::kCommandKeyMasks[2],
    toolData::kCommandKeyMasks[3], toolData::kCommandKeyMasks[4], toolData::kCommandKeyMasks[5],
    toolData::kCommandKeyMasks[6], toolData::kCommandKeyMasks[7], toolData::kCommandKeyMasks[8],
    toolData::kCommandKeyMasks[9], 0, 0};

namespace {

std::string idKey(int id) { return std::to_string(id); }

}  // namespace

AnimationGroup::AnimationGroup()
    : m_anDataForActId(new cocos2d::__Dictionary()), m_anDataForName(new cocos2d::__Dictionary()) {}

// The acts are released in the body, before the member m_parses is destroyed, because they point
// into its messages. The command structs are owned here and deleted; m_hitPropers only borrows its
// records.
AnimationGroup::~AnimationGroup() {
    m_anDataForActId->removeAllObjects();
    m_anDataForName->removeAllObjects();
    m_anDataForActId->release();
    m_anDataForName->release();
    for (auto& entry : m_commands) delete entry.second;
    m_commands.clear();
    m_hitPropers.clear();
}

// The caller owns the returned message. A refused read gives null without a log line from here.
toolData::ERoleSetD* AnimationGroup::praseRoleData(const std::string& path) {
    auto* role = new toolData::ERoleSetD();
    std::string error;
    const toolData::ReadResult r = toolData::readToolDataFile(path, *role, &error, toolData::EmptyInput::EmptyMessage);
    if (r != toolData::ReadResult::Ok) {
        if (r != toolData::ReadResult::Refused)
            GameDebugger::sendLog("cocos2d-x debug info", 0, "role file %s: %s", path.c_str(), error.c_str());
        delete role;
        return nullptr;
    }
    return role;
}

toolData::actionDataSet::ActSetD* AnimationGroup::praseActData(const std::string& path) {
    auto* act = new toolData::actionDataSet::ActSetD();
    std::string error;
    const toolData::ReadResult r = toolData::readToolDataFile(path, *act, &error);
    if (r != toolData::ReadResult::Ok) {
        if (r != toolData::ReadResult::Refused)
            GameDebugger::sendLog("cocos2d-x debug info", 0, "action set %s: %s", path.c_str(),
                                  error.empty() ? "no data" : error.c_str());
        delete act;
        return nullptr;
    }
    return act;
}

toolData::ERoleSetD* AnimationGroup::initRoleAnimation(const std::string& path, bool buildAll) {
    toolData::ERoleSetD* role = praseRoleData(path);
    if (role == nullptr) return nullptr;
    m_parses.emplace_back(role);
    m_config.roleid = role->roleid();
    m_config.roletype = role->roletype();
    m_config.jobtype = role->jobtype();
    m_config.weight = role->weight();
    m_config.movespeed = static_cast<float>(role->movespeed());
    m_config.jumpforce = role->jumpforce();
    m_config.hpy = static_cast<float>(role->hpy());
    m_config.bodytype = static_cast<float>(role->bodytype());
    m_config.version = static_cast<float>(role->version());
    m_config.roleheight = role->roleheight();
    m_config.rolewidth = role->rolewidth();
    m_config.attackdis = role->attackdis();
    m_config.name = path;
    // The longest list sets the number of steps: 40 acts, 25 hit properties and 6 commands give
    // 40, and initNextRoleAnimation(role, 30) then builds an act only.
    m_loadStepCount = std::max({role->acts_size(), role->hitrectpropers_size(), role->commands_size()});
    if (buildAll) {
        for (const auto& act : role->acts()) createAnimationDataByData(act);
        for (const auto& hit : role->hitrectpropers()) createHitPropers(hit);
        for (const auto& command : role->commands()) createCommandKeys(command);
    }
    m_roleData = role;
    return role;
}

void AnimationGroup::initNextRoleAnimation(const toolData::ERoleSetD* role, int i) {
    if (role == nullptr || i < 0) return;
    if (i < role->acts_size()) createAnimationDataByData(role->acts(i));
    if (i < role->hitrectpropers_size()) createHitPropers(role->hitrectpropers(i));
    if (i < role->commands_size()) createCommandKeys(role->commands(i));
}

toolData::actionDataSet::ActSetD* AnimationGroup::initActAnimation(const std::string& path) {
    toolData::actionDataSet::ActSetD* act = praseActData(path);
    if (act == nullptr) return nullptr;
    m_parses.emplace_back(act);
    // Must be set before the act is built, or createAnimationDataByData would skip it when
    // m_commonActsOnly is on.
    act->set_iscommonact(true);
    createAnimationDataByData(*act);
    return act;
}

void AnimationGroup::createAnimationDataByData(const toolData::actionDataSet::ActSetD& act) {
    if (m_commonActsOnly && !act.iscommonact()) return;
    if (getAnimationDataByActId(act.idx()) != nullptr) return;
    auto* animation = new AnimationAct();
    animation->init(act);
    addAnimation(animation);
    animation->release();
}

// The caller must hold its own reference to act: if act is the one already held, freeAnimationData
// drops the dictionaries' references before they are taken anew. Freeing the old act also clears
// its name, which may differ from the new one's.
void AnimationGroup::addAnimation(AnimationAct* act) {
    if (AnimationAct* held = getAnimationDataByActId(act->m_actId)) freeAnimationData(held);
    m_anDataForActId->setObject(act, idKey(act->m_actId));
    // A shared name goes to the act added last; the earlier one is then found by id only.
    m_anDataForName->setObject(act, act->m_name);
}

void AnimationGroup::freeAnimationData(AnimationAct* act) {
    // Removal can drop the last reference while m_name is still needed below.
    act->retain();
    m_anDataForActId->removeObjectForKey(idKey(act->m_actId));
    // The name may have passed to another act, whose entry must stay.
    if (m_anDataForName->objectForKey(act->m_name) == act) m_anDataForName->removeObjectForKey(act->m_name);
    act->release();
}

void AnimationGroup::createHitPropers(const toolData::actionDataSet::HitRectProperSetD& record) {
    if (m_hitPropers.count(record.hitidx()) != 0) return;
    // Stores a pointer, so the record must live as long as the group; records from m_parses do.
    m_hitPropers[record.hitidx()] = &record;
    // Hit and suffer effects are loaded ahead; without an entity manager there is no cache yet.
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr) return;
    // An effect named x is loaded from role/x.anm.
    for (const std::string* effect : {&record.suffereffectcls(), &record.hiteffectcls()}) {
        if (!effect->empty()) manager->getDataCache()->GetEffectAnimation("role/" + *effect + ".anm");
    }
}

// Only the first entry of commandlist picks the mask. An empty list, a mask of 0 or a mask already
// registered adds nothing.
void AnimationGroup::createCommandKeys(const toolData::actionDataSet::CommandSetD& command) {
    if (command.commandlist_size() == 0) return;
    const int mask = toolData::commandKeyMaskFor(command.commandlist(0).commandvalue());
    if (mask == 0 || m_commands.count(mask) != 0) return;
    auto* skill = new CommandForSkillStruct();
    skill->name = command.name();
    skill->actidx = command.actidx();
    skill->acceptTime = command.commandaccepttime();
    m_commands[mask] = skill;
}

AnimationAct* AnimationGroup::getAnimationDataByActId(int id) const {
    return static_cast<AnimationAct*>(m_anDataForActId->objectForKey(idKey(id)));
}

AnimationAct* AnimationGroup::getAnimationDataByName(const std::string& name) const {
    return static_cast<AnimationAct*>(m_anDataForName->objectForKey(name));
}

const toolData::actionDataSet::HitRectProperSetD* AnimationGroup::getHitProperSetD(int hitidx) const {
    auto it = m_hitPropers.find(hitidx);
    return it != m_hitPropers.end() ? it->second : nullptr;
}

}  // namespace fightNS
