/*
 * Supplies the guild-boss and pet-dealer halves of a shared boss settlement: each controller
 * unpacks its own answer type into a result code and four numbers, and reports the boss's
 * remaining HP to the server. The answers arrive as void pointers and are cast unchecked, so a
 * controller must be handed its own message type. The pet side also fills numbered drop slots in
 * the layout and takes its boss uid and icon from the current battle's pet record.
 */
#include <cstdio>
#include <string>

#include "GuildBossFightRewardAnswer.pb.h"
#include "GuildBossSyncHpRequest.pb.h"
#include "PetDealerFightRewardAnswer.pb.h"
#include "PetDealerSyncHpRequest.pb.h"
#include "comm/GameDebugger.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/GangDataManage.h"
#include "game/PetManage.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "modules/battle/ui/GangBossSettlementMediator.h"
#include "modules/battle/ui/PetSettlementMediator.h"
#include "modules/common/IconManager.h"

namespace fightNS {

// Both profiles are filled by position, so a field inserted or moved in BossSettlementProfile
// shifts every number behind it.
const BossSettlementProfile kGangBossSettlement = {59, true, true, 790, 791, 22};
const BossSettlementProfile kPetSettlement = {58, false, false, 738, 739, 0};

namespace {
// A killing blow can push the count below zero. A plain cast would turn -5 into 4294967291 HP,
// whereas this reports 0.
uint32_t hpOf(int remaining) { return remaining < 0 ? 0u : static_cast<uint32_t>(remaining); }
}  // namespace

// ---------------------------------------------------------------- guild boss

uint32_t GangBossSettlementController::resultOf(void* answer) const {
    return static_cast<GuildBossFightRewardAnswer*>(answer)->result();
}

// Slots 0 and 1, which the pet version fills with exp and gold, are written as 0 so that the
// caller's array holds no leftover values.
void GangBossSettlementController::valuesOf(void* answer, int (&values)[kValues]) {
    const auto* a = static_cast<GuildBossFightRewardAnswer*>(answer);
    values[0] = 0;
    values[1] = 0;
    values[2] = static_cast<int>(a->score());
    values[3] = static_cast<int>(a->guilddonate());
}

void GangBossSettlementController::reportHp(int remaining) {
    GuildBossSyncHpRequest request;
    request.set_domainid(static_cast<uint32_t>(GameServerData::getInstance()->getGangDataManage()->m_curPlace));
    request.set_curhp(hpOf(remaining));
    ServerTool::getInstance()->send(m_profile.hpRequest, request);
}

int GangBossSettlementMediator::iconMapId() { return GameServerData::getInstance()->getGangDataManage()->getCurUiBossChapterId(); }

// ---------------------------------------------------------------- pet dealer

uint32_t PetSettlementController::resultOf(void* answer) const {
    return static_cast<PetDealerFightRewardAnswer*>(answer)->result();
}

void PetSettlementController::valuesOf(void* answer, int (&values)[kValues]) {
    const auto* a = static_cast<PetDealerFightRewardAnswer*>(answer);
    values[0] = static_cast<int>(a->exp());
    values[1] = static_cast<int>(a->gold());
    values[2] = static_cast<int>(a->renown());
    values[3] = static_cast<int>(a->guildcoin());
}

// Slots are looked up by name and numbered from 1, so drop 0 uses icon1, frame1 and number1.
void PetSettlementController::fillDrops(void* answer) {
    const auto* a = static_cast<PetDealerFightRewardAnswer*>(answer);
    GUILayer* view = static_cast<BossSettlementMediator*>(m_mediator)->getView();
    if (view == nullptr) return;
    char name[32];
    for (int i = 0; i < a->dropitems_size(); ++i) {
        const ItemData& drop = a->dropitems(i);
        const int n = i + 1;
        std::snprintf(name, sizeof(name), "icon%d", n);
        auto* icon = dynamic_cast<cocos2d::Sprite*>(view->getRegisterNodeByName(name));
        std::snprintf(name, sizeof(name), "frame%d", n);
        auto* frame = dynamic_cast<cocos2d::Sprite*>(view->getRegisterNodeByName(name));
        std::snprintf(name, sizeof(name), "number%d", n);
        auto* number = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(name));
        // Filling stops at the first incomplete slot and keeps the earlier ones. With 5 drops and
        // 3 slots it stops at i = 3 and logs 2 of 5.
        if (icon == nullptr || frame == nullptr || number == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "%d of %d drops have no slot", a->dropitems_size() - i,
                                  a->dropitems_size());
            return;
        }
        // An item without a picture keeps the layout's own frame, and its slot is still tagged and
        // shown.
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameById(drop.itemid())) icon->setSpriteFrame(f);
        icon->setTag(static_cast<int>(drop.itemid()));
        icon->setVisible(true);
        // Takes a reference for the entry in m_icons, so each entry needs one matching release.
        icon->retain();
        m_icons.push_back(icon);
        frame->setVisible(true);
        cocos2d::Sprite* quality = cocos2d::Sprite::createWithSpriteFrame(frame->getSpriteFrame());
        if (quality) {
            quality->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            // A child's position counts from its parent's lower left corner, so half the content
            // size centres it: a 90 by 90 frame gives (45, 45).
            const cocos2d::Size size = frame->getContentSize();
            quality->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
            frame->addChild(quality);
            IconManager::getInstance()->setItemFrame(drop.itemid(), quality, icon, -1);
        }
        std::snprintf(name, sizeof(name), "x%u", drop.itemnum());
        number->setString(name);
        number->enableOutline(cocos2d::Color4B::BLACK, 1);
        number->setVisible(true);
    }
}

void PetSettlementController::reportHp(int remaining) {
    PetDealerSyncHpRequest request;
    request.set_uid(static_cast<PetSettlementMediator*>(m_mediator)->getBossUid());
    request.set_curhp(hpOf(remaining));
    ServerTool::getInstance()->send(m_profile.hpRequest, request);
}

void PetSettlementMediator::inited() {
    const PetBossData* boss = GameServerData::getInstance()->getPetManage()->getBattleBossData();
    // Set before the base inited runs, so whatever that starts already finds the uid. Without a
    // record the uid is 0 and the screen still opens.
    m_uid = boss ? static_cast<unsigned int>(boss->uid) : 0;
    if (boss == nullptr) GameDebugger::sendLog("cocos2d-x debug info", 0, "no pet boss record for this battle");
    BossSettlementMediator::inited();
}

int PetSettlementMediator::iconMapId() {
    const PetBossData* boss = GameServerData::getInstance()->getPetManage()->getBattleBossData();
    return boss ? boss->configId : 0;
}

}  // namespace fightNS
