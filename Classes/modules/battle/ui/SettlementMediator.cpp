/*
 * Shows the result of a stage: it gathers the fight's figures, rates them with stars, claims the
 * reward and lays out coins and items. The controller listens first and then announces the end of
 * the fight; the show message turns the collected figures into a score, starts the star sounds and
 * has the model send the claim. The answer, or its absence, returns through the model to the
 * controller. Animation and answer may finish in either order, and m_aniFinished lets the later
 * one bring up the final amounts. Restart, next stage and leaving go through NextStageControls.
 */
#include "modules/battle/ui/SettlementMediator.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "BattleBufManager.h"
#include "CommonRequest.pb.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "FightCompressData.h"
#include "IBattleInterface.h"
#include "RaidGetRewardAnswer.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "comm/AniFasterTool.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/FighterFigures.h"
#include "modules/common/AnimLabel.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/RequestLock.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"

namespace fightNS {

// Item ids by slot number, 1 to 6, written by initScrollView and read by checkTouchDown; 0 marks
// an empty slot, and index 0 is not used.
int items[7] = {};

namespace {

constexpr int kTeamCopy = 11;
constexpr int kSlots = 6;
constexpr int kFailureScreen = 26;
constexpr int kEmptyFrame = 10;

// Indexed by kind, in the order of the amounts array in initCoinData; the two must change
// together.
const char* const kCoinFrames[4] = {"EXP.png", "GoldCoin.png", "DragonIcon.png", "HuntingCoin.png"};
const char* const kControllerSheets[5] = {"ui/allplist/CommonRes.plist", "ui/allplist/HuntingInterface.plist",
                                          "ui/allplist/ItemAttr.plist", "ui/allplist/ItemAttr1.plist",
                                          "ui/allplist/CityPic.plist"};

int64_t nowMs() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeDUsec()); }
std::string dec(long long v) { return std::to_string(v); }

cocos2d::Label* labelOf(cocos2d::Node* node) { return dynamic_cast<cocos2d::Label*>(node); }
cocos2d::Sprite* spriteOf(cocos2d::Node* node) { return dynamic_cast<cocos2d::Sprite*>(node); }

std::string formatted(const char* format, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}
// T must be the type that the sender's pointer really refers to, since data carries no type and
// the compiler cannot notice a mismatch.
template <class T>
int intOf(TEvent* event) {
    return event && event->data ? static_cast<int>(*static_cast<const T*>(event->data)) : 0;
}

Entity* playerEntity() {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager ? manager->getPlayer() : nullptr;
}

void addAttr(RaidGetRewardRequest& request, uint32_t id, float value) {
    PlayerAttr* attr = request.add_attr();
    attr->set_id(id);
    attr->set_value(value);
}

}  // namespace

void fillRewardRequest(RaidGetRewardRequest& request, int score, int raid, int hurt) {
    request.set_score(static_cast<uint32_t>(score));
    request.set_raid(static_cast<uint32_t>(raid));
    request.set_hurt(static_cast<uint32_t>(hurt));
    Entity* player = playerEntity();
    // Without a player or its judge the five attributes are still added, with value 0, so the
    // request keeps the same shape.
    const EntityJudge* judge = player ? player->m_judge : nullptr;
    addAttr(request, 1, judge ? judge->m_hp : 0.0f);
    addAttr(request, 2, judge ? judge->m_attack : 0.0f);
    addAttr(request, 3, judge ? judge->m_defence : 0.0f);
    addAttr(request, 7, judge ? judge->m_dodge : 0.0f);
    addAttr(request, 8, judge ? judge->m_crit : 0.0f);
}

int rateFight(bool activityOne, int monsterHp, int hpPercent, int64_t seconds) {
    // Here what is left of the monster decides and health and time do not count: 0 gives 3 stars,
    // 1 to 49 gives 2, anything else gives 1.
    if (activityOne) return monsterHp == 0 ? 3 : (monsterHp >= 1 && monsterHp <= 49 ? 2 : 1);
    const double h = hpPercent;
    const float hRootH = static_cast<float>(hpPercent) * std::sqrt(static_cast<float>(hpPercent));
    // Time is held between 30 and 120: a fight of 10 seconds rates like one of 30, and 200 seconds
    // cost no more than 120.
    const double t = seconds < 30 ? 30.0 : (seconds > 120 ? 120.0 : static_cast<double>(seconds));
    // Health 100 at 30 seconds gives 100 + 65 - 19.5 = 145.5, so 3 stars. Health 50 at 90 seconds
    // gives about 100 + 21 - 58.5 = 62.5, so 2 stars; at 120 seconds it falls to about 43 and 1
    // star.
    const float s = static_cast<float>(100.0 + h * (0.25 + 0.002 * h + 0.0002 * hRootH) - 0.65 * t);
    return s < 60.0f ? 1 : (s < 75.0f ? 2 : 3);
}

// ---- model ----

SettlementModel::~SettlementModel() {
    // The handles are registered in inited, so a model that was not started has nothing to remove.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kRewardBack, m_reward);
    server->removeMsg(kOccupyListBack, m_occupy);
    server->removeMsg(NextStageControls::kRaidCreate + 1, m_create);
    server->removeMsg(NextStageControls::kRaidStart, m_start);
}

void SettlementModel::inited() {
    // Keeps a repeated call from registering the handles twice.
    if (m_listening) return;
    m_listening = true;
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kRewardBack, m_reward);
    server->listenMsg(kOccupyListBack, m_occupy);
    server->listenMsg(NextStageControls::kRaidCreate + 1, m_create);
    server->listenMsg(NextStageControls::kRaidStart, m_start);
    // A claim that gets no answer ends here, so the player still gets to see the screen and its
    // buttons.
    m_rewardOut.onNoAnswer([this](const HeldRequests::NoAnswer&, int) {
        if (auto* controller = static_cast<SettlementController*>(m_controller)) controller->showWithoutReward();
    });
}

NextStageControls* SettlementModel::controls() const {
    // The controls belong to the controller. Null means that there is no controller, and the
    // methods that use them then do nothing.
    auto* controller = static_cast<SettlementController*>(m_controller);
    return controller ? &controller->nextStage() : nullptr;
}

void SettlementModel::onRewardCall(int score, int raid, int hurt) {
    Entity* player = playerEntity();
    // Buffs are cleared before the request is filled, so the attributes sent are the ones read
    // after that; swapping the two could change the figures.
    if (player && player->getBufManager()) player->getBufManager()->clearBuf();
    RaidGetRewardRequest request;
    fillRewardRequest(request, score, raid, hurt);
    FightCheckData record;
    // Without a recorder an empty record goes out. Either way the record is sent ahead of the
    // claim.
    if (IBattleInterface::fightCompressData) record = IBattleInterface::fightCompressData->getRecord();
    ServerTool::getInstance()->send(kFightRecord, record);
    // What send returns is handed to m_rewardOut, which can then report a claim that stays
    // unanswered.
    m_rewardOut.sent(ServerTool::getInstance()->send(kReward, request), 0);
}

void SettlementModel::SendCreateRaid(unsigned int raidId) {
    if (NextStageControls* c = controls()) c->sendCreate(raidId);
}

void SettlementModel::onMainCityCall() { NextStageControls::sendLeave(NextStageProfile::resultScreen()); }

void SettlementModel::onRewardBack(TEvent* event) {
    const auto* answer = event ? static_cast<const RaidGetRewardAnswer*>(event->data) : nullptr;
    if (!answer) return;
    int unused = 0;
    // Done before the result is looked at, since a refusal is an answer too and must not end in
    // the no-answer path.
    m_rewardOut.takeAnswered(unused);
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (auto* controller = static_cast<SettlementController*>(m_controller))
        controller->initRewardData(const_cast<RaidGetRewardAnswer*>(answer));
    // Asked for after a successful answer, so that the local bag can catch up with the items just
    // given.
    GameServerData::getInstance()->getBagItems()->RequestBagData(10);
}

void SettlementModel::onRaidOccupationBack(TEvent*) {}

// The create answer and the start notice are received by the model but handled by the controller's
// NextStageControls, which also sends the create request.
void SettlementModel::onRaidCreateBack(TEvent* event) {
    if (NextStageControls* c = controls()) c->onRaidCreateBack(event);
}

void SettlementModel::onRaidStartNotify(TEvent* event) {
    if (NextStageControls* c = controls()) c->onRaidStartNotify(event);
}

// ---- controller ----

SettlementController::SettlementController() = default;

SettlementController::~SettlementController() {
    // The handles are members, so the bus must drop them before they are destroyed. The star call
    // has to go as well, because its callback captures this.
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(604, m_showHandle);
    bus->removeMsg(623, m_comboHandle);
    bus->removeMsg(624, m_hpHandle);
    bus->removeMsg(625, m_timeHandle);
    bus->removeMsg(626, m_damageHandle);
    bus->removeMsg(627, m_monsterHandle);
    EnterFrameManager::releaseCall(m_starCall);
    m_starCall = nullptr;
    delete m_tips;
    m_tips = nullptr;
}

void SettlementController::initModle() { m_modle = new SettlementModel(); }

SettlementMediator* SettlementController::view() const { return static_cast<SettlementMediator*>(m_mediator); }

void SettlementController::inited() {
    SettlementMediator* screen = view();
    // The layer is used without a check, so the mediator must have loaded its view before the
    // controller starts.
    GUILayer* layer = screen->getView();
    layer->setTouchMode(1);
    layer->setTouchEnabled(true);
    TEventDispathcher* d = layer->getDispatcher();
    d->addEventListener(kGUITouchBegan, m_downHandle);
    d->addEventListener(kGUITouchEnded, m_upHandle);
    d->addEventListener(kGUIAnimationCompleted, m_aniHandle);
    d->addEventListener("onBackPointClick", m_restartHandle);
    d->addEventListener("onBackCityClick", m_cityHandle);
    d->addEventListener("onBackToHero", m_heroHandle);
    d->addEventListener("onNextClick", m_nextHandle);
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(604, m_showHandle);
    bus->listenMsg(623, m_comboHandle);
    bus->listenMsg(624, m_hpHandle);
    bus->listenMsg(625, m_timeHandle);
    bus->listenMsg(626, m_damageHandle);
    bus->listenMsg(627, m_monsterHandle);

    m_builtMs = nowMs();
    m_soundsPlayed = 0;
    m_lastSoundMs = 0;
    m_starCall = EnterFrameManager::createCall();
    m_starCall->callBack = [this](float dt) { playMusicEffect(dt); };
    m_aniFinished = false;
    // Read once and kept, so that the score, the claim and the statistics all name the same map.
    m_mapId = static_cast<int>(me()->getSceneId());
    // Serves as the end of the fight in getTotalTime. It is set before kFightOver goes out,
    // because a time message handled during that sending would already need it.
    m_builtSecond = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    // Gives the controls a way to show or hide this screen; the lambda holds a raw pointer, so it
    // must not be called after the screen is gone.
    m_nextStage.bind(layer, static_cast<cocos2d::Node*>(screen->getTarget()),
                     [screen](bool shown) { screen->setVisible(shown); });

    bus->sendMsg(kFightOver);
    bus->sendMsg(kHideControls);

    m_touched = false;
    for (const char* sheet : kControllerSheets) cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    m_coinCount = 0;
    for (int& amount : m_coinAmounts) amount = 0;
    layer->playAnimation("exitAnimation");
}

void SettlementController::getMaxComboHit(TEvent* event) { m_maxCombo = intOf<int32_t>(event); }

void SettlementController::getCurrentHp(TEvent* event) {
    m_hpPercent = healthShare(intOf<int32_t>(event), me()->getMaxHp());
}

void SettlementController::getTotalTime(TEvent* event) {
    if (!event || !event->data) return;
    // The payload is the start time in seconds: a screen built at 1000 for a fight begun at 940
    // gives 60. Without a payload the earlier value stays, while the neighbouring handlers fall
    // back to 0.
    m_seconds = m_builtSecond - static_cast<int64_t>(*static_cast<const uint64_t*>(event->data));
}

void SettlementController::getTotalDamage(TEvent* event) {
    m_totalDamage = event && event->data ? *static_cast<const uint32_t*>(event->data) : 0;
}

void SettlementController::getMonsterCurrentHp(TEvent* event) { m_monsterHp = intOf<int32_t>(event); }

int SettlementController::getScore() {
    const bool activityOne = GameConfigData::getInstance()->findActivityByRaidId(m_mapId) == 1;
    // Provisional: onShow stores the final score after it has counted revives and team maps.
    m_score = rateFight(activityOne, m_monsterHp, m_hpPercent, m_seconds);
    GameDebugger::sendLog("cocos2d-x debug info", 0, "time cost = %d", static_cast<int>(m_seconds));
    GameDebugger::sendLog("cocos2d-x debug info", 0, "blood percentage = %f", static_cast<double>(m_hpPercent));
    return m_score;
}

void SettlementController::onShow(TEvent*) {
    initRaidRecord();
    int score = getScore();
    // Three stars and one revive leave 2; three stars and five revives are held at 1. A fight
    // rated 1 skips the deduction.
    if (score >= 2) {
        // The reward request carries the score unsigned: revives never bring it below one star.
        score -= me()->getReliveTimes();
        if (score < 1) score = 1;
        me()->setReliveTimes(0);
    }
    const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(m_mapId);
    const bool teamCopy = map && map->type == kTeamCopy;
    // Team maps show three stars whatever the rating was, and no claim is sent for them from here.
    if (teamCopy) {
        score = 3;
        unsigned char pause = 1;
        TMessage::getInstance()->sendMsg(kPauseLimit, &pause);
        BattleMediatorManager::getInstance()->releaseMediator(kFailureScreen);
    }
    // Stored before the star call starts, as playMusicEffect takes it as the number of sounds to
    // play.
    m_score = score;
    view()->setScore(score, m_maxCombo, m_hpPercent, static_cast<int>(m_seconds), m_totalDamage);
    m_nextStage.setDamage(m_totalDamage);
    m_starCall->start();
    if (!teamCopy) static_cast<SettlementModel*>(m_modle)->onRewardCall(score, m_mapId, static_cast<int>(m_totalDamage));
    m_aniFinished = false;
}

void SettlementController::playMusicEffect(float) {
    const int64_t now = nowMs();
    // With 3 stars the first sound plays once more than 200 ms have passed since the screen was
    // built; m_lastSoundMs starts at 0, so it waits for nothing else. The other two follow at gaps
    // of more than 300 ms, and the next call pauses the timer.
    if (now - m_builtMs <= 200) return;
    if (m_soundsPlayed >= m_score) {
        m_starCall->pause();
        return;
    }
    if (now - m_lastSoundMs > 300) {
        GameMusicTool::playEventByEnum(kStarSound);
        ++m_soundsPlayed;
        m_lastSoundMs = now;
    }
}

void SettlementController::initRewardData(void* data) {
    // The caller must pass a RaidGetRewardAnswer, as the void pointer would hide any other type.
    const auto* answer = static_cast<const RaidGetRewardAnswer*>(data);
    if (!answer) return;
    SettlementMediator* screen = view();
    screen->setVisible(true);
    VAzoChannel::instance()->levelComplete(dec(m_mapId));
    // Player id 0 means that the answer names no occupier, and the stored one is left alone.
    if (answer->playerid() != 0) {
        _OccupyPlayer& occupier = me()->m_occupier;
        occupier.id = answer->playerid();
        occupier.name = answer->name();
        occupier.damage = answer->hurt();
        occupier.coins = answer->playerviplv();
    }
    if (answer->crit() >= 1) setShown(screen->node("crit"), true);
    initCoinData(data);
    initScrollView(data);
    m_nextStage.onRaidRecordCall();
}

void SettlementController::showWithoutReward() {
    view()->setVisible(true);
    CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
    // The same closing step as after an answer, so the stage controls carry on without a reward.
    m_nextStage.onRaidRecordCall();
}

void SettlementController::initCoinData(void* data) {
    const auto& reward = static_cast<const RaidGetRewardAnswer*>(data)->reward();
    SettlementMediator* screen = view();
    const uint32_t amounts[4] = {reward.exp(), reward.gold(), reward.dragonsoul(), reward.lieminggold()};
    m_coinCount = 0;
    for (int kind = 0; kind < 4; ++kind) {
        // Zero amounts take no slot and the rest move up: with just gold 500 and lieminggold 20,
        // gold uses coin1 and value1, and lieminggold uses coin2 and value2.
        if (amounts[kind] == 0) continue;
        const int n = ++m_coinCount;
        char name[24];
        std::snprintf(name, sizeof(name), "coin%d", n);
        if (cocos2d::Sprite* icon = spriteOf(screen->node(name))) {
            icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameByName(kCoinFrames[kind]));
            icon->setVisible(true);
            if (kind == 2) icon->setScale(0.8f);
        }
        std::snprintf(name, sizeof(name), "value%d", n);
        cocos2d::Label* value = labelOf(screen->node(name));
        // Starts at +0 because onAniFinished counts it up to the amount.
        if (value) value->setString("+0");
        m_coinLabels[n - 1] = std::make_unique<AnimLabel>();
        m_coinLabels[n - 1]->setLabel(value);
        m_coinAmounts[n - 1] = static_cast<int>(amounts[kind]);
        const std::string amount = dec(amounts[kind]);
        const std::string map = dec(m_mapId);
        if (kind == 1) VAzoChannel::instance()->getCoin("RAID", "GOLD", amount, dec(me()->getGold()), map);
        if (kind == 2) VAzoChannel::instance()->getItem("83301", "ITEM", amount, "RAID_REWARD", map);
        if (kind == 3) VAzoChannel::instance()->getItem("83302", "ITEM", amount, "RAID_REWARD", map);
    }
    // If the animation ended before the answer came, onAniFinished had no coins to count, so the
    // final amounts are written now.
    if (m_aniFinished) showAmountsAtOnce();
}

void SettlementController::showAmountsAtOnce() {
    SettlementMediator* screen = view();
    for (int n = 1; n <= m_coinCount; ++n) {
        char name[24];
        std::snprintf(name, sizeof(name), "value%d", n);
        setText(screen->node(name), formatted("+%d", m_coinAmounts[n - 1]));
    }
}

void SettlementController::initScrollView(void* data) {
    const auto* answer = static_cast<const RaidGetRewardAnswer*>(data);
    SettlementMediator* screen = view();
    IconManager* icons = IconManager::getInstance();
    m_icons.clear();
    char name[24];
    // All six slots are emptied and hidden first, so that a shorter list or a second call leaves
    // nothing behind from before.
    for (int n = 1; n <= kSlots; ++n) {
        items[n] = 0;
        std::snprintf(name, sizeof(name), "frame%d", n);
        if (cocos2d::Sprite* frame = spriteOf(screen->node(name))) {
            frame->removeAllChildren();
            frame->setSpriteFrame(icons->getEquipColorByType(kEmptyFrame));
            frame->setVisible(false);
        }
        std::snprintf(name, sizeof(name), "icon%d", n);
        if (cocos2d::Node* icon = screen->node(name)) {
            icon->removeAllChildren();
            icon->setVisible(false);
        }
        std::snprintf(name, sizeof(name), "bottom%d", n);
        setShown(screen->node(name), false);
        std::snprintf(name, sizeof(name), "num%d", n);
        setShown(screen->node(name), false);
    }
    const auto& list = answer->reward().item();
    if (list.size() > kSlots)
        GameDebugger::sendLog("cocos2d-x debug info", 0, "reward of %d items, %d shown", list.size(), kSlots);
    for (int i = 0; i < list.size() && i < kSlots; ++i) {
        const ItemData& item = list.Get(i);
        const int n = i + 1;
        std::snprintf(name, sizeof(name), "bottom%d", n);
        setShown(screen->node(name), true);
        std::snprintf(name, sizeof(name), "icon%d", n);
        cocos2d::Sprite* icon = spriteOf(screen->node(name));
        if (!icon) continue;
        icon->setLocalZOrder(100);
        icon->setVisible(true);
        icon->setSpriteFrame(icons->getSpriteFrameById(item.itemid()));
        m_icons.push_back(icon);
        // checkTouchDown reads items[i + 1] for m_icons[i], so an icon and its id belong together
        // and must be added in the same order.
        items[n] = static_cast<int>(item.itemid());
        std::snprintf(name, sizeof(name), "frame%d", n);
        if (cocos2d::Sprite* frame = spriteOf(screen->node(name))) {
            frame->setVisible(true);
            // The local z orders in a slot are 99 for the frame, 100 for the icon and 102 for the
            // count, which keeps the number on top.
            frame->setLocalZOrder(icon->getLocalZOrder() - 1);
            icons->setItemFrame(item.itemid(), frame, icon, -1);
        }
        // A single item shows no number; a count of 2 shows as x2.
        if (item.itemnum() >= 2) {
            std::snprintf(name, sizeof(name), "num%d", n);
            if (cocos2d::Node* count = screen->node(name)) {
                setText(count, formatted("x%d", static_cast<int>(item.itemnum())));
                count->setVisible(true);
                count->setLocalZOrder(icon->getLocalZOrder() + 2);
            }
        }
        VAzoChannel::instance()->getItem(dec(item.itemid()), "ITEM", dec(item.itemnum()), "RAID_REWARD", dec(m_mapId));
    }
}

void SettlementController::onAniFinished(TEvent*) {
    m_aniFinished = true;
    // A player who has already touched the screen gets the final amounts at once instead of the
    // counting.
    if (m_touched) {
        showAmountsAtOnce();
        return;
    }
    for (int n = 1; n <= m_coinCount; ++n)
        if (m_coinLabels[n - 1]) m_coinLabels[n - 1]->playNum(0, static_cast<unsigned int>(m_coinAmounts[n - 1]), 10, true);
}

int SettlementController::checkTouchDown(cocos2d::Touch* touch) {
    // Item tips can open once the animation is over; until then a touch serves to hurry things
    // along.
    if (!m_aniFinished || !touch) return 0;
    const cocos2d::Vec2 at = touch->getLocation();
    for (size_t i = 0; i < m_icons.size(); ++i) {
        cocos2d::Sprite* icon = m_icons[i];
        if (!icon->getParent()) continue;
        const cocos2d::Vec2 centre = worldPositionOf(icon);
        const cocos2d::Size size = icon->getContentSize();
        // The box is built around the icon's centre: an 80 by 80 icon at 200, 300 covers 160 to
        // 240 across and 260 to 340 up, and its tip opens at the lower right corner, 240, 260.
        const cocos2d::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
        if (!box.containsPoint(at)) continue;
        // Stays enlarged until resetAllSettle runs on release, even when no tip opens.
        icon->setScale(1.1f);
        cocos2d::Node* tipsNode = view()->node("tipsNode");
        if (tipsNode) tipsNode->setLocalZOrder(icon->getLocalZOrder() + 2);
        const int id = items[i + 1];
        const cocos2d::Vec2 corner(centre.x + size.width / 2, centre.y - size.height / 2);
        if (id >= 60000 && id <= 69999) {
            JewelyBase ornament = GameServerData::getInstance()->getBagItems()->getUnusedJewelyById(id);
            // The tip for this id range is built from an ornament in the bag; id 0 means that none
            // was found, so the touch counts as no hit.
            if (ornament.id == 0 || !tipsNode) return 0;
            openTips(tipsNode, corner, [&](TipsNode& tips) { tips.creatTheJewelryCommentById(ornament, false, false, static_cast<TipNodeEnum>(8)); });
            return 1;
        }
        // Allows tips for all ranges but the fate stones, whose bits are masked out.
        if (tipsNode) showItemTips(id, corner, tipsNode, kTipsAllRanges & ~kTipsFateStones);
        return 1;
    }
    return 0;
}

void SettlementController::resetAllSettle() {
    for (cocos2d::Sprite* icon : m_icons) icon->setScale(1.0f);
}

void SettlementController::onTouchDown(TEvent* event) {
    m_tipsOpened = false;
    // Set by a touch anywhere, not just on an icon, and read by onAniFinished to skip the
    // counting.
    m_touched = true;
    if (checkTouchDown(touchOfEvent(event)) == 1) m_tipsOpened = true;
}

void SettlementController::onTouchUp(TEvent*) {
    // A release during the animation speeds it up and ends there; checkTouchDown enlarges no icon
    // before the end, so there is no scale to restore.
    if (!m_aniFinished) {
        AniFasterTool::fasterCurrentAni(10);
        return;
    }
    m_tipsOpened = false;
    resetAllSettle();
}

// The four buttons go straight to m_nextStage, which must have been bound to the layer in inited.
void SettlementController::onRestartClick(TEvent*) { m_nextStage.onRestartClick(); }
void SettlementController::onTheMaincityClick(TEvent*) { m_nextStage.onTheMaincityClick(); }
void SettlementController::onBackToHeroClick(TEvent*) { m_nextStage.onBackToHeroClick(); }
void SettlementController::onNextRaidClick(TEvent*) { m_nextStage.onNextRaidClick(); }

// ---- mediator ----

SettlementMediator::SettlementMediator() : LayoutMediator(Leave::Purge) {}

void SettlementMediator::initContorler() { m_controller = new SettlementController(); }

void SettlementMediator::inited() {
    // An earlier view is purged before the new one is loaded, so that two result layers do not
    // stand on the target together.
    if (m_view) m_view->purge();
    m_view.adopt(stage_rules::loadStageEndView(static_cast<cocos2d::Node*>(getTarget())));
    for (const char* name : {"star_node1", "star_node2", "star_node3"}) setShown(node(name), false);
    m_score = m_maxCombo = m_hpPercent = m_seconds = 0;
    m_damage = 0;
}

void SettlementMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void SettlementMediator::setScore(int score, int maxCombo, int hpPercent, int seconds, unsigned int damage) {
    m_score = score;
    m_maxCombo = maxCombo;
    m_hpPercent = hpPercent;
    m_seconds = seconds;
    m_damage = damage;
    char name[24];
    for (int i = 1; i <= 3; ++i) {
        std::snprintf(name, sizeof(name), "star_node%d", i);
        // Score 2 shows star_node1 and star_node2 and hides star_node3, so a second call with a
        // lower score also comes out right.
        setShown(node(name), i <= score);
    }
    setText(node("hits"), formatted("%d", maxCombo));
    setText(node("blood"), formatted("%d%%", hpPercent));
    char time[40];
    const int minutes = seconds / 60;
    // 135 seconds give 2 minutes with 15 seconds left over, written as 2'15".
    std::snprintf(time, sizeof(time), "%d'%d\"", minutes, seconds - 60 * minutes);
    setText(node("totalTime"), time);
    char hurt[16];
    std::snprintf(hurt, sizeof(hurt), "%d", static_cast<int>(damage));
    setText(node("hurt"), hurt);
}

void SettlementMediator::onRewardBack(TEvent* event) {
    const auto* answer = event ? static_cast<const RaidGetRewardAnswer*>(event->data) : nullptr;
    // initRewardData takes a plain void pointer, hence the const_cast; it reads the answer and
    // does not change it.
    if (answer && controller()) controller()->initRewardData(const_cast<RaidGetRewardAnswer*>(answer));
}

}  // namespace fightNS
