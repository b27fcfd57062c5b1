/*
 * Lists the raids of one activity with their stars or unlock conditions, the tries left and a
 * running cooldown, and opens the detail screen for a raid the player taps. Message 325 gives the
 * controller the activity id, the model asks the server, and the answer reaches initData, which
 * fills the entries. An entry's position ties together its layout nodes, its hit area and its raid
 * id, so these must be rebuilt together. Touches mark an entry and selectActivity acts on it. Town
 * and battle use different detail screens and ways back.
 */
#include "modules/tower/ui/goldActivity/GoldActivityMVC.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "CommonRequest.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CountdownText.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr unsigned kHubScreen = 28, kTownDetail = 13, kBattleDetail = 14;
constexpr int kShow = 325, kStopGuide = 369, kShowDetail = 310;
constexpr int kPickSound = 8, kReturnSound = 7;
constexpr int kLockText = 118, kLockPart1 = 36, kLockPart2 = 91;
constexpr int kFlag = 3;

GameConfigData* tables() { return GameConfigData::getInstance(); }
bool inTown() { return GameServerData::getInstance()->inTown; }
int64_t serverNow() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec()); }

}  // namespace

// ---------------------------------------------------------------- controller

GoldActivityController::~GoldActivityController() {
    // The ticker's callback holds `this`, so it has to be released before the controller is gone.
    if (m_ticker != nullptr) EnterFrameManager::releaseCall(m_ticker);
    // Until inited has run nothing is registered, so there is nothing to remove.
    if (!m_listening) return;
    TMessage::getInstance()->removeMsg(kShow, m_show);
    TMessage::getInstance()->removeMsg(kStopGuide, m_stopGuide);
}

void GoldActivityController::initModle() { m_modle = new GoldActivityModel(); }

GoldActivityMediator* GoldActivityController::screen() const { return static_cast<GoldActivityMediator*>(m_mediator); }

// Here `n` counts from 1, as in the layout, while hit areas and raid ids count from 0; callers add
// the 1.
cocos2d::Node* GoldActivityController::node(const char* pattern, int n) const {
    char name[32];
    std::snprintf(name, sizeof name, pattern, n);
    return screen()->node(name);
}

bool GoldActivityController::isCounting() const { return m_ticker != nullptr && !m_ticker->m_isPause; }

void GoldActivityController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    TMessage::getInstance()->listenMsg(kShow, m_show);
    TMessage::getInstance()->listenMsg(kStopGuide, m_stopGuide);
    m_listening = true;
    using C = GoldActivityController;
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, kGUITouchMoved, this, &C::onTouchMove);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchUp);
    m_events.on(view, "onReturnClick", this, &C::onReturnClick);
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/CopyActWord.plist");
    m_ticker = EnterFrameManager::createCall();
    // Stays paused until initData finds a cooldown that is still running.
    m_ticker->pause();
    m_ticker->callBack = [this](float dt) { playCoolDownTime(dt); };
    m_coolDown = kCoolDown;
}

void GoldActivityController::onShow(TEvent* event) {
    screen()->setVisible(true);
    // Emptied until the answer refills it, so a tap meanwhile can't pick a raid of the activity
    // shown before.
    m_hitAreas.clear();
    // The message carries a pointer to an int; without data the id becomes 0.
    m_activity = event != nullptr && event->data != nullptr ? *static_cast<const int*>(event->data) : 0;
    static_cast<GoldActivityModel*>(m_modle)->onActivityRecordCall(m_activity);
}

void GoldActivityController::onStopCurNewbie(TEvent*) { screen()->guides().forget(); }

// A raid without a record scores 0, which initData shows as three grey stars.
int GoldActivityController::findRaidScore(int raid) {
    auto it = me()->m_raidRecords.find(raid);
    return it != me()->m_raidRecords.end() ? it->second : 0;
}

// Reads two conditions, so the array must hold at least two, and both must be met. Type 1 compares
// the player level, type 2 the VIP level; other types pass. With type 1 at 30 and type 2 at 4, a
// player of level 30 and VIP 3 passes the first and fails the second.
bool GoldActivityController::unLock(const tagUnLockCond* conditions) {
    for (int i = 0; i < 2; ++i) {
        const tagUnLockCond& c = conditions[i];
        if (c.type == 1 && static_cast<int64_t>(me()->getLevel()) < c.value) return false;
        if (c.type == 2 && static_cast<int64_t>(me()->getVipLevel()) < c.value) return false;
    }
    return true;
}

std::string GoldActivityController::lockText(const tagUnLockCond* conditions) const {
    return tableText(kLockText) + std::to_string(conditions[0].value) + tableText(kLockPart1) + tableText(kLockPart2);
}

std::string GoldActivityController::convertCoolDownTime(int seconds) { return minutesAndSeconds(seconds); }

void GoldActivityController::resetAllActivity() {
    // Covers the lights of all kEntries places, even those beyond the raids shown.
    for (int n = 1; n <= kEntries; ++n) setShown(node("light%d", n), false);
}

void GoldActivityController::initData(const RaidRoomSurpluAnswer& answer) {
    m_data = answer.activ_raid();
    m_coolStart = static_cast<int>(m_data.cooling_time());
    // The answer's cooling_time is taken as the moment the cooldown began, not its length:
    // subtracted from the server's time, it gives the seconds gone.
    m_elapsed = static_cast<int>(serverNow() - m_coolStart);
    m_raidCount = m_data.raid_size();
    const tagActivitySet* row = tables()->m_ActivitySet.getDataById(m_activity);
    // Without the row the tries can't be worked out, so the method stops before the countdown and
    // the entries.
    if (row == nullptr) {
        GameDebugger::sendLog("GoldActivity", 0, "no activity row %d", m_activity);
        return;
    }
    // Each reset grants the full number again on top of the first: with 3 tries per reset, 1 reset
    // and 4 used, 3 * 2 - 4 leaves 2.
    m_triesLeft = row->timesPerReset * (static_cast<int>(m_data.reset_count()) + 1) - static_cast<int>(m_data.activ_count());
    setText(screen()->node("restTime"), std::to_string(m_triesLeft));
    const tagVIPSet* vip = tables()->m_VIPSet.getDataById(static_cast<int>(me()->getVipLevel()));
    if (vip == nullptr) GameDebugger::sendLog("GoldActivity", 0, "no VIP row %u", me()->getVipLevel());
    // A missing VIP row counts as no waiver, so the normal cooldown applies.
    const bool waived = vip != nullptr && vip->noRaidCooldown > 0;
    // No countdown is shown once the time is up, when the VIP level waives it, or when no tries
    // are left to wait for.
    if (m_elapsed >= m_coolDown || waived || m_triesLeft <= 0) {
        setShown(screen()->node("cdTimeLabel"), false);
        setShown(screen()->node("time"), false);
        m_ticker->pause();
    } else {
        setShown(screen()->node("cdTimeLabel"), true);
        setShown(screen()->node("time"), true);
        // With a cooldown of 600 seconds and 45 gone, the text shows the remaining 555.
        setText(screen()->node("time"), convertCoolDownTime(m_coolDown - m_elapsed));
        m_lastStep = m_coolStart;
        m_ticker->start();
    }
    // Hit areas and raid ids start over together, so a tap can't reach a raid from an earlier
    // answer.
    m_hitAreas.clear();
    m_raids.fill(0);
    // Raids beyond kEntries are not shown, which keeps the loop within the places this screen
    // handles.
    const int shown = m_raidCount < kEntries ? m_raidCount : kEntries;
    for (int i = 0; i < shown; ++i) {
        const int raid = static_cast<int>(m_data.raid(i).raid_id());
        const int n = i + 1;
        const tagMapSet* map = tables()->m_MapSet.getDataById(raid);
        setShown(node("frame%d", n), true);
        // A raid without a map row keeps its place: its hit area and id are still stored below, so
        // later entries don't shift, and selectActivity stops when it finds no row.
        if (map == nullptr) {
            GameDebugger::sendLog("GoldActivity", 0, "no map row for raid %d", raid);
        } else {
            if (auto* picture = dynamic_cast<cocos2d::Sprite*>(node("pic%d", n))) {
                const std::string path = "ui/CheckpointInterface/" + fieldText(map->icon, sizeof map->icon);
                if (cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(path)) {
                    picture->setTexture(texture);
                    // Changing the texture doesn't set which part of it the sprite draws, so the
                    // rectangle is given as well.
                    picture->setTextureRect(cocos2d::Rect(0, 0, 261, 112));
                }
            }
            setText(node("label%d_3", n), fieldText(map->name, sizeof map->name));
            if (unLock(map->unlock)) {
                // The three grey stars are the background and the yellow ones go up to the score:
                // a score of 2 shows yellow 1 and 2 and hides 3.
                const int stars = findRaidScore(raid);
                char name[32];
                for (int s = 1; s <= 3; ++s) {
                    std::snprintf(name, sizeof name, "grey%d_%d", n, s);
                    setShown(screen()->node(name), true);
                    std::snprintf(name, sizeof name, "yellow%d_%d", n, s);
                    setShown(screen()->node(name), s <= stars);
                }
                setShown(node("black%d", n), false);
                setShown(node("label%d_2", n), false);
                setShown(node("label%d_3", n), true);
            } else {
                cocos2d::Node* lock = node("label%d_2", n);
                setText(lock, lockText(map->unlock));
                setShown(lock, true);
            }
        }
        // The position in this list is the entry's index, so a node missing from the layout still
        // goes in, as null; touchButton turns it down.
        m_hitAreas.push_back(node("black%d", n));
        m_raids[static_cast<size_t>(i)] = raid;
    }
}

void GoldActivityController::playCoolDownTime(float) {
    const int64_t now = serverNow();
    // The end is judged by the server's time against the answer's start, not by the counted
    // m_elapsed.
    if (now - m_coolStart >= m_coolDown) {
        setShown(screen()->node("time"), false);
        setShown(screen()->node("cdTimeLabel"), false);
        return;
    }
    // The ticker may call many times a second; the text moves on only after at least one second
    // since the last step.
    if (now - m_lastStep < 1) return;
    ++m_elapsed;
    setText(screen()->node("time"), convertCoolDownTime(m_coolDown - m_elapsed));
    setShown(screen()->node("cdTimeLabel"), true);
    m_lastStep = static_cast<int>(now);
}

// A hit lies within half the node's width and height of its centre: a node of 200 by 100 reaches
// 100 sideways and 50 up or down. A missing node, or one without a parent, can't be hit.
bool GoldActivityController::touchButton(cocos2d::Vec2 at, cocos2d::Node* node) {
    if (node == nullptr || node->getParent() == nullptr) return false;
    const cocos2d::Size size = node->getContentSize();
    return nearCentre(node, at, size.width / 2, size.height / 2);
}

void GoldActivityController::onTouchDown(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    // Withdraws the claim of an earlier touch. m_touched means something only while m_claimed is
    // true, so a press that hits no entry needn't reset it.
    m_claimed = false;
    m_downAt = at;
    for (size_t k = 0; k < m_hitAreas.size(); ++k) {
        if (!touchButton(at, m_hitAreas[k])) continue;
        m_touched = static_cast<int>(k);
        setShown(node("light%d", m_touched + 1), true);
        m_claimed = true;
        return;
    }
}

void GoldActivityController::onTouchMove(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at) || !m_claimed) return;
    cocos2d::Node* light = node("light%d", m_touched + 1);
    // The entry stays claimed while the finger is on its light and within kSlideCancel of where it
    // went down. Losing the claim is final for this touch, since moving back finds m_claimed false
    // above; a drag is thus not taken for a pick.
    if (touchButton(at, light) && at.distance(m_downAt) <= kSlideCancel) return;
    m_claimed = false;
    setShown(light, false);
}

void GoldActivityController::onTouchUp(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    const int shown = m_raidCount < kEntries ? m_raidCount : kEntries;
    for (int n = 1; n <= shown; ++n) setShown(node("light%d", n), false);
    // A new show or answer between press and release may have emptied or shortened the list, so
    // the remembered index is checked again before use.
    if (!m_claimed || m_touched >= static_cast<int>(m_hitAreas.size())) return;
    if (!touchButton(at, m_hitAreas[static_cast<size_t>(m_touched)])) return;
    m_claimed = false;
    selectActivity(m_touched);
}

void GoldActivityController::selectActivity(int entry) {
    GameMusicTool::playEventByEnum(kPickSound);
    screen()->guides().closeOneAndSendMsg();
    resetAllActivity();
    m_picked = raidOf(entry);
    const tagMapSet* map = tables()->m_MapSet.getDataById(m_picked);
    if (map == nullptr) return;
    // Locked entries take touches like the others and are turned away here, with the text that
    // says what is needed.
    if (!unLock(map->unlock)) {
        CommonTipsManage::getInstance()->playAnimTipsTextByString(lockText(map->unlock));
        return;
    }
    if (inTown()) {
        CMediator* hub = town()->getMediator(kHubScreen, true);
        // In town the detail goes on the hub's target if the hub has one, and otherwise on this
        // screen's own.
        void* target = hub != nullptr && hub->getTarget() != nullptr ? hub->getTarget() : m_mediator->getTarget();
        if (CMediator* detail = town()->getMediator(kTownDetail, true)) detail->registerTarget(target);
    } else if (CMediator* detail = BattleMediatorManager::getInstance()->getMediator(kBattleDetail, true)) {
        detail->registerTarget(m_mediator->getTarget());
    }
    int raid = m_picked;
    // The detail screen is fetched before this message so that it can receive it. The message
    // points at a local, which ends with this method, so a receiver that keeps the id must copy
    // it.
    TMessage::getInstance()->sendMsg(kShowDetail, &raid);
}

void GoldActivityController::onReturnClick(TEvent*) {
    GameMusicTool::playEventByEnum(kReturnSound);
    if (inTown()) {
        town()->releaseMediator(GoldActivityMediator::kScreen);
        return;
    }
    // In battle nothing is released here; the model sends the request to leave instead.
    static_cast<GoldActivityModel*>(m_modle)->onMainCityCall();
}

// ---------------------------------------------------------------- mediator

GoldActivityMediator::~GoldActivityMediator() {
    // The controller goes first: its destructor releases the ticker and the listeners, whose
    // callbacks use the view's nodes.
    delete m_controller;
    m_controller = nullptr;
    // Gone before the tutorial's level-up checks, which ask the screens still shown.
    if (m_view) m_view->purge();
    m_view = nullptr;
    NewBieManager::getInstance()->OnLevelUp();
}

void GoldActivityMediator::initContorler() { m_controller = new GoldActivityController(); }

void GoldActivityMediator::setVisible(bool shown) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(shown);
    m_view->setVisible(shown);
    // Hiding runs the same tutorial checks as destroying the screen; showing doesn't.
    if (!shown) NewBieManager::getInstance()->OnLevelUp();
}

void GoldActivityMediator::inited() {
    loadLayout("ui/CopyActivites/GoldCoinGUILayer.ccbi", "GoldActLayer");
}

bool GoldActivityMediator::clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect) {
    m_guides.frame(&guide, rect);
    return true;
}

bool GoldActivityMediator::clickActivityGuide(const GuiPareStruct& guide) {
    cocos2d::Node* target = node("pic1");
    if (target == nullptr) return false;
    // The first entry's picture is the guide's target: its lower left corner in world space and
    // its content size make the frame.
    return clickGuide(guide, cocos2d::Rect(target->convertToWorldSpace(cocos2d::Vec2(0, 0)), target->getContentSize()));
}

// ---------------------------------------------------------------- model

GoldActivityModel::~GoldActivityModel() {
    // The listener calls into this model, so it must not outlive it.
    if (m_listening) ServerTool::getInstance()->removeMsg(kTriesAnswer, m_tries);
}

void GoldActivityModel::inited() {
    ServerTool::getInstance()->listenMsg(kTriesAnswer, m_tries);
    m_listening = true;
}

void GoldActivityModel::onActivityRecordCall(int activity) {
    RaidRoomSurpluRequest request;
    request.set_flag(kFlag);
    request.set_id(static_cast<uint64_t>(activity));
    // Counts the requests still to be answered. A send that returns 0 isn't counted, or a later
    // answer meant for another screen would be taken as this one's.
    if (ServerTool::getInstance()->send(kTriesRequest, request) != 0) ++m_requestsOut;
}

void GoldActivityModel::onMainCityCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kLeaveBattle, request);
}

void GoldActivityModel::onTriesBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const RaidRoomSurpluAnswer*>(event->data) : nullptr;
    // The raid detail asks with flag 3 too: an answer is this screen's only while its own request is out.
    if (a == nullptr || m_controller == nullptr || a->flag() != kFlag || m_requestsOut == 0) return;
    // Taken off before the result is read, so a failed answer uses up its request too. Two quick
    // shows bring the count to 2 and accept two answers; a third is ignored unless another request
    // is out.
    --m_requestsOut;
    if (a->result() != 0) return UtilTool::logOutError(static_cast<int>(a->result()));
    controller()->initData(*a);
}

}  // namespace fightNS
