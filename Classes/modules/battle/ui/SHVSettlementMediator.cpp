/*
 * Handles the end of a won tower fight, from the figures to the claim and the way on to another
 * layer. The controller resets its figures, listens, and then announces the end of the fight; the
 * figures come in as messages that set fields and light badges. The show message computes and
 * draws the score, has the model send the claim, and after that reduces the stars to first-time
 * ones for the popup. The answer returns through the model to the controller, which reveals the
 * screen. Button clicks also end in the model, whose start notice closes the battle and this
 * screen with it.
 */
#include "modules/battle/ui/SHVSettlementMediator.h"

#include <cstdio>
#include <string>

#include "CommonRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/FighterFigures.h"
#include "modules/battle/ui/SHVRewardMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/common/TownAccess.h"

namespace fightNS {
namespace {

constexpr int kShow = 604;
constexpr int kFightOver = 622;
constexpr int kHideControls = 606;
constexpr int kHp = 624;
constexpr int kTime = 625;
constexpr int kDamage = 626;
constexpr int kCombo = 628;
constexpr int kReward = 82;
constexpr int kRewardBack = 83;
constexpr int kCreate = 51;
constexpr int kCreateBack = 52;
constexpr int kStart = 77;
constexpr int kLeave = 78;
constexpr int kTowerMap = 10;
constexpr int kClearedStage = 3;
constexpr int kNoNextLayer = 567;
constexpr float kScoreStartX = 96;
constexpr float kScoreStep = 63;
constexpr int kMaxDigits = 10;

const tagMapSet* sceneMap() { return GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me()->getSceneId())); }
const tagThousandTowerSet* towerRow(int serial) {
    return GameConfigData::getInstance()->m_ThousandTowerSet.getDataById(serial);
}

// The payload is an untyped pointer, so the sender must point it at an int; a missing event or
// payload reads as 0.
int intOf(TEvent* event) { return event && event->data ? *static_cast<const int*>(event->data) : 0; }

cocos2d::Sprite* digit(int d) {
    char name[32];
    std::snprintf(name, sizeof(name), "Fight%d.png", d);
    cocos2d::Sprite* s = cocos2d::Sprite::createWithSpriteFrameName(name);
    if (s) s->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    return s;
}

// The unlit look is a grey copy that inited adds as a child of the badge, so removing the children
// uncovers the coloured sprite. A second call finds nothing to remove.
void lightBadge(cocos2d::Sprite* badge) {
    if (badge) badge->removeAllChildren();
}

SHVSettlementMediator* screenOf(CMediator* m) { return static_cast<SHVSettlementMediator*>(m); }

// Battle screen 52, created and registered on `target` when it does not exist.
SHVRewardMediator* rewardPopup(void* target) {
    BattleMediatorManager* screens = BattleMediatorManager::getInstance();
    // Asked before the creating call, because afterwards the popup exists either way. Only a new
    // popup is registered; a later caller gets the one already open, so stars and items reach the
    // same popup.
    const bool existed = screens->getMediator(SHVRewardMediator::kScreenId, false) != nullptr;
    auto* popup = dynamic_cast<SHVRewardMediator*>(screens->getMediator(SHVRewardMediator::kScreenId, true));
    if (popup && !existed) popup->registerTarget(target);
    return popup;
}

}  // namespace

// ---------------------------------------------------------------- model

SHVSettlementModel::~SHVSettlementModel() {
    // The handles are members bound to this object, so the server tool must drop them before they
    // are destroyed.
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kCreateBack, m_createHandle);
    tool->removeMsg(kStart, m_startHandle);
    tool->removeMsg(kRewardBack, m_rewardHandle);
}

void SHVSettlementModel::inited() {
    // 0 stands for no requested layer; onRaidStartNotify ignores start notices while it holds.
    m_raid = 0;
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kCreateBack, m_createHandle);
    tool->listenMsg(kStart, m_startHandle);
    tool->listenMsg(kRewardBack, m_rewardHandle);
}

void SHVSettlementModel::onRewardCall(int score, int raidId, int totalDamage, int seconds) {
    auto* c = static_cast<SHVSettlementController*>(m_controller);
    RaidGetRewardRequest request;
    request.set_score(static_cast<uint32_t>(score));
    request.set_raid(static_cast<uint32_t>(raidId));
    request.set_hurt(static_cast<uint32_t>(totalDamage));
    addFighterFigures(request);
    if (c->isAlwaysCombo()) request.set_continuous(1);
    // Carries the fight's seconds, not the yes or no of the ten-second star.
    request.set_ten_second(static_cast<uint32_t>(seconds));
    if (c->isUnharmed()) request.set_unharmed(1);
    ServerTool::getInstance()->send(kReward, request);
}

void SHVSettlementModel::SendCreateRaid(unsigned int raidId) {
    // While a creation is unanswered a further click changes nothing, m_raid included, so the
    // start notice is still compared with the layer that was really asked for.
    if (m_createOut.locked()) return;
    m_raid = raidId;
    RaidCreateRequest request;
    request.set_raidid(raidId);
    request.set_playerid(0);
    m_createOut.send(kCreate, request);
}

void SHVSettlementModel::onMainCityCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kLeave, request);
}

void SHVSettlementModel::onRaidStartNotify(TEvent* event) {
    auto* notify = event ? static_cast<RaidStartNotify*>(event->data) : nullptr;
    // A notice counts only for the layer requested from this screen; one for another raid, or one
    // that comes before a request, is dropped.
    if (notify == nullptr || m_raid == 0 || notify->raid_id() != m_raid) return;
    // The scene id must be set before the restart, as this object is gone afterwards.
    me()->setSceneId(notify->raid_id());
    // Ends this battle and every battle screen with it, this one included: nothing after.
    BattleManager::getInstance()->restartBattle();
}

void SHVSettlementModel::onRewardBack(TEvent* event) {
    auto* answer = event ? static_cast<RaidGetRewardAnswer*>(event->data) : nullptr;
    auto* c = static_cast<SHVSettlementController*>(m_controller);
    if (answer == nullptr || c == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        // The interface's controls are hidden by now: the screen's buttons are the way on.
        c->initRewardData(nullptr);
        return;
    }
    c->initRewardData(answer);
}

// ---------------------------------------------------------------- controller

SHVSettlementController::~SHVSettlementController() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kShow, m_showHandle);
    bus->removeMsg(kHp, m_hpHandle);
    bus->removeMsg(kTime, m_timeHandle);
    bus->removeMsg(kDamage, m_damageHandle);
    bus->removeMsg(kCombo, m_comboHandle);
}

void SHVSettlementController::initModle() { m_modle = new SHVSettlementModel(); }

void SHVSettlementController::inited() {
    if (GUILayer* view = screenOf(m_mediator)->getView()) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        m_events.on(view, "onBackClick", this, &SHVSettlementController::onTheMaincityClick);
        m_events.on(view, "onAgainClick", this, &SHVSettlementController::onRestartClick);
        m_events.on(view, "onChallengClick", this, &SHVSettlementController::onNextRaidClick);
    }
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kHp, m_hpHandle);
    bus->listenMsg(kTime, m_timeHandle);
    bus->listenMsg(kCombo, m_comboHandle);
    bus->listenMsg(kDamage, m_damageHandle);
    bus->listenMsg(kShow, m_showHandle);
    // Reset before the two messages below: a figure delivered while kFightOver is being sent would
    // otherwise be wiped. The handles are registered earlier for the same reason.
    m_totalDamage = 0;
    m_score = 0;
    m_unharmed = m_tenSecond = m_alwaysCombo = false;
    bus->sendMsg(kFightOver);
    bus->sendMsg(kHideControls);
}

void SHVSettlementController::getCurrentHp(TEvent* event) {
    m_hpPercent = healthShare(intOf(event), me()->getMaxHp());
    // Only a share of exactly 100 earns the star, and a later, lower report does not take it back.
    if (m_hpPercent == 100) {
        m_unharmed = true;
        lightBadge(screenOf(m_mediator)->Pic2);
    }
}

void SHVSettlementController::getTotalTime(TEvent*) { 
    // The event's payload is not used; the time comes from battleFightSeconds. The limit is
    // inclusive: 10 seconds earn the star, 11 do not.
    m_seconds = battleFightSeconds();
    if (m_seconds <= kTenSeconds) {
        m_tenSecond = true;
        lightBadge(screenOf(m_mediator)->Pic1);
    }
}

void SHVSettlementController::getTotalDamage(TEvent* event) { m_totalDamage = intOf(event); }

void SHVSettlementController::getAlwaysCombo(TEvent* event) {
    if (intOf(event) != 1) return;
    m_alwaysCombo = true;
    lightBadge(screenOf(m_mediator)->Pic3);
}

int SHVSettlementController::getScore() {
    const tagMapSet* map = sceneMap();
    // Needs the scene's map row and the tower row named by its chapter; without either the score
    // is 0 and the time label keeps its text.
    if (map == nullptr) return 0;
    const tagThousandTowerSet* tower = towerRow(map->chapter);
    if (tower == nullptr) return 0;
    const int base = tower->baseScore;
    int s = base;
    if (m_unharmed) s += tower->bonusScore1;
    if (m_tenSecond) s += tower->bonusScore2;
    if (m_alwaysCombo) s += tower->bonusScore3;
    const tagThousandTowerTimeSet* time =
        GameConfigData::getInstance()->m_ThousandTowerTimeSet.getDataById(static_cast<int>(m_seconds));
    // Example: base 1000, unharmed bonus 100, ten-second bonus 200 and rate 0.5 give s = 1300 and
    // t = 500, so the label shows 500 and the result is 1800. Seconds without a table row give t =
    // 0.
    const float t = time ? time->scoreRate * static_cast<float>(base) : 0.0f;
    if (cocos2d::Label* label = screenOf(m_mediator)->times) {
        char text[32];
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(t));
        label->setString(text);
    }
    return static_cast<int>(static_cast<float>(s) + t);
}

void SHVSettlementController::onShow(TEvent*) {
    m_score = getScore();
    screenOf(m_mediator)->drawScore(m_score);
    // The claim reads the star flags from the controller, so it must go out before initData clears
    // those held from earlier fights.
    static_cast<SHVSettlementModel*>(m_modle)->onRewardCall(m_score, static_cast<int>(me()->getSceneId()),
                                                             m_totalDamage, static_cast<int>(m_seconds));
    // This row goes by the player's current serial, whereas getScore goes by the scene's map row.
    // Without it the box, the record sign and the star popup are left out.
    const tagThousandTowerSet* tower = towerRow(me()->getSHVCurrentSerial());
    if (tower == nullptr) return;
    if (tower->rewardFlag >= 1 && screenOf(m_mediator)->boxNode) screenOf(m_mediator)->boxNode->setVisible(true);
    initData();
}

void SHVSettlementController::initData() {
    SHVSettlementMediator* screen = screenOf(m_mediator);
    // The old best must have been given through setHistScore by now; with its default of 0 a score
    // of 1 is already a record. An equal score is not one.
    if (static_cast<unsigned int>(m_score) > static_cast<unsigned int>(screen->getHistScore())) {
        if (screen->xinjilu) screen->xinjilu->setVisible(true);
        if (screen->highest) {
            char text[32];
            std::snprintf(text, sizeof(text), "%d", m_score);
            screen->highest->setString(text);
        }
    }
    // From here on the flags mean stars earned for the first time: one already held is cleared,
    // and with none left no popup opens.
    if (screen->wasTenSecond()) m_tenSecond = false;
    if (screen->wasAlwaysCombo()) m_alwaysCombo = false;
    if (screen->wasUnharmed()) m_unharmed = false;
    if (!m_tenSecond && !m_alwaysCombo && !m_unharmed) return;
    SHVRewardMediator* popup = rewardPopup(m_mediator->getTarget());
    if (popup == nullptr) return;
    const tagMapSet* map = sceneMap();
    popup->setSerialNum(map ? map->chapter : 0);
    popup->setData(m_tenSecond, m_alwaysCombo, m_unharmed);
}

void SHVSettlementController::initRewardData(const RaidGetRewardAnswer* answer) {
    // Comes first so that the screen and its buttons appear even when the answer is null or holds
    // no items.
    screenOf(m_mediator)->setVisible(true);
    if (answer == nullptr) return;
    // setItemData takes a reward it may change, so it gets the one in this copy and the const
    // answer stays as it is.
    m_answer = *answer;
    if (m_answer.reward().item_size() < 1) return;
    SHVRewardMediator* popup = rewardPopup(m_mediator->getTarget());
    if (popup == nullptr) return;
    const tagMapSet* map = sceneMap();
    popup->setSerialNum(map ? map->chapter : 0);
    popup->setItemData(*m_answer.mutable_reward());
}

int SHVSettlementController::findNextRaid(int mapId) {
    const auto& maps = GameConfigData::getInstance()->m_MapSet;
    for (int i = 0; i < maps.getCount(); ++i) {
        const tagMapSet& row = maps.getData()[i];
        if (row.type != kTowerMap) continue;
        // At most two conditions are read: a count of 5 becomes 2 and a negative one becomes 0.
        const int count = row.unlockCount < 0 ? 0 : (row.unlockCount > 2 ? 2 : row.unlockCount);
        // The first matching row in table order wins. If tower map 301 has a condition of type 3
        // with value 300, findNextRaid(300) returns 301.
        for (int k = 0; k < count; ++k)
            if (row.unlock[k].type == kClearedStage && row.unlock[k].value == mapId) return row.id;
    }
    return 0;
}

void SHVSettlementController::onTheMaincityClick(TEvent*) { static_cast<SHVSettlementModel*>(m_modle)->onMainCityCall(); }

void SHVSettlementController::onRestartClick(TEvent*) {
    static_cast<SHVSettlementModel*>(m_modle)->SendCreateRaid(me()->getSceneId());
}

void SHVSettlementController::onNextRaidClick(TEvent*) {
    const int next = findNextRaid(static_cast<int>(me()->getSceneId()));
    // 0 means that no map follows, so the player gets a tip and no request is sent.
    if (next == 0) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNoNextLayer);
        return;
    }
    static_cast<SHVSettlementModel*>(m_modle)->SendCreateRaid(static_cast<unsigned int>(next));
}

// ---------------------------------------------------------------- mediator

SHVSettlementMediator::SHVSettlementMediator() : LayoutMediator(Leave::Purge) {}

void SHVSettlementMediator::initContorler() { m_controller = new SHVSettlementController(); }

void SHVSettlementMediator::inited() {
    loadLayout("ui/Mercenary/StorvaharnveltJiesuan.ccbi", "SHVSettlementUI");
    setVisible(false);
    auto named = [this](const char* name) { return node(name); };
    // A missing node, or one of another type, leaves its pointer null, so code that uses these
    // fields has to test them.
    Pic1 = dynamic_cast<cocos2d::Sprite*>(named("Pic1"));
    Pic2 = dynamic_cast<cocos2d::Sprite*>(named("Pic2"));
    Pic3 = dynamic_cast<cocos2d::Sprite*>(named("Pic3"));
    times = dynamic_cast<cocos2d::Label*>(named("times"));
    highest = dynamic_cast<cocos2d::Label*>(named("highest"));
    xinjilu = named("xinjilu");
    levelNode = named("levelNode");
    scoreNode = named("scoreNode");
    boxNode = named("boxNode");
    restartBtn = named("restartBtn");
    restartPic = named("restartPic");
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/BattleWord.plist");
    for (cocos2d::Sprite* badge : {Pic1, Pic2, Pic3}) {
        if (badge == nullptr) continue;
        cocos2d::Sprite* grey = MakeSpiteGray(badge);
        if (grey == nullptr) continue;
        // A child's position counts from its parent's lower left corner, so half the size is the
        // badge's centre: a badge of 60 by 40 gets its copy at 30, 20.
        const cocos2d::Size size = badge->getContentSize();
        grey->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
        badge->addChild(grey);
    }
    setLevel();
}

void SHVSettlementMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    if (visible) m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

void SHVSettlementMediator::setLevel() {
    const tagMapSet* map = sceneMap();
    if (map == nullptr) return;
    const int n = map->chapter;
    struct Place {
        int value;
        float x;
    };
    Place places[3] = {};
    int count = 0;
    // Layer 237 gives 7 at 27, 3 at 0 and 2 at -27; layer 42 gives 2 at 17 and 4 at -17; layer 5
    // stands at 0. From 1000 on, and below 1, count stays 0 and no digit is drawn.
    if (n >= 1000) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "tower layer %d has no digits", n);
    } else if (n >= 100) {
        places[0] = {n % 10, 27};
        places[1] = {n / 10 % 10, 0};
        places[2] = {n / 100, -27};
        count = 3;
    } else if (n >= 10) {
        places[0] = {n % 10, 17};
        places[1] = {n / 10, -17};
        count = 2;
    } else if (n >= 1) {
        places[0] = {n, 0};
        count = 1;
    }
    for (int i = 0; i < count; ++i) {
        const Place& p = places[i];
        cocos2d::Sprite* s = digit(p.value);
        if (s == nullptr || levelNode == nullptr) continue;
        s->setScale(0.6f);
        s->setPosition(cocos2d::Vec2(p.x, 0));
        levelNode->addChild(s);
    }
    const tagThousandTowerSet* tower = towerRow(me()->getSHVCurrentSerial());
    if (tower && tower->rewardFlag >= 1) {
        if (restartBtn) restartBtn->setVisible(false);
        if (restartPic) restartPic->setVisible(false);
    }
}

// The flags come in another order than in SHVRewardMediator::setData, which takes the ten-second
// star first and unharmed last; a mix-up still compiles, since they are plain bools.
void SHVSettlementMediator::setHistScore(int best, bool unharmed, bool tenSecond, bool alwaysCombo) {
    m_histScore = best;
    m_histUnharmed = unharmed;
    m_histTenSecond = tenSecond;
    m_histAlwaysCombo = alwaysCombo;
}

void SHVSettlementMediator::drawScore(int score) {
    if (score < 1 || scoreNode == nullptr) return;
    float x = kScoreStartX;
    // Score 1234 puts 4 at 96, 3 at 33, 2 at -30 and 1 at -93. A digit without a frame leaves its
    // place empty, as x still moves on in the loop header. Ten digits are enough for the largest
    // 32-bit int.
    for (int left = score, i = 0; left > 0 && i < kMaxDigits; left /= 10, ++i, x -= kScoreStep) {
        cocos2d::Sprite* s = digit(left % 10);
        if (s == nullptr) continue;
        s->setVisible(true);
        s->setPosition(cocos2d::Vec2(x, 0));
        scoreNode->addChild(s);
    }
}

}  // namespace fightNS
