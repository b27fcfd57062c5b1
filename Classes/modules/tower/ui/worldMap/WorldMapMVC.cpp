/*
 * Shows the world map, sets an arrow over the player's city and locks on closed ones, and asks the
 * server for a transfer when a city is tapped. The mediator loads the layout; the controller shows
 * it on message 305 and hears the close box and ten city buttons. Button numbers become map ids
 * through the map table, and one check of two conditions decides both the locks and whether a tap
 * goes through. That check leaves the failing condition in the controller, where the notice is
 * chosen from it. The model redraws the locks when raid records arrive.
 */
#include "modules/tower/ui/worldMap/WorldMapMVC.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "RaidRecordAnswer.pb.h"
#include "TransferSceneRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kShowMessage = 305;
constexpr int kRaidRecordAnswer = 50;
constexpr int kTransferScene = 13;
constexpr int kCitySound = 5;
constexpr int kCloseSound = 7;
constexpr int kCityCount = 10;
constexpr float kArrowRaise = 60.0f;
constexpr int kCityMapKind = 0;
enum : uint32_t { kLevelCond = 1, kVipCond = 2, kRaidCond = 3, kQuestCond = 4 };

const tagMapSet* mapRow(int id) { return GameConfigData::getInstance()->m_MapSet.getDataById(id); }

// Tests one condition against the player's present state. A level condition of 30 fails at 29 and
// passes at 30. A kind not listed here passes, so such an entry never locks a map.
bool passes(const tagUnLockCond& cond) {
    switch (static_cast<uint32_t>(cond.type)) {
        case kLevelCond: return static_cast<int64_t>(me()->getLevel()) >= cond.value;
        case kVipCond: return static_cast<int64_t>(me()->getMyselfVipLevel()) >= cond.value;
        // Only the presence of a record under that id counts, not what the record holds.
        case kRaidCond: return me()->m_raidRecords.count(cond.value) != 0;
        case kQuestCond: return NewBieManager::getInstance()->isMainQuestFinished(cond.value);
        default: return true;
    }
}

// Builds the notice for a failed condition, or an empty string when there is no text or row to
// build it from.
std::string refusal(const tagUnLockCond& cond) {
    switch (static_cast<uint32_t>(cond.type)) {
        case kLevelCond:
            return tableText(118) + std::to_string(cond.value) + tableText(36) + tableText(91);
        case kRaidCond: {
            const tagChinese* format = GameConfigData::getInstance()->m_Chinese.getDataById(206);
            if (format == nullptr) return "";
            const tagMapSet* raid = mapRow(cond.value);
            if (raid == nullptr) {
                GameDebugger::sendLog(kTag, 0, "world map: no map row %d for the refusal", cond.value);
                return "";
            }
            // The chapter's name comes from the text table at 92 plus the chapter number, so
            // chapter 3 reads text 95.
            return formatTableText(format->text, " " + tableText(92 + raid->chapter) + " " + std::string(raid->name) + " ");
        }
        case kQuestCond: {
            const tagQuestSet* quest = GameConfigData::getInstance()->m_QuestSet.getDataById(cond.value);
            if (quest == nullptr) GameDebugger::sendLog(kTag, 0, "world map: no quest row %d for the refusal", cond.value);
            // Without a quest row the notice still appears, just without the quest's name.
            return tableText(193) + (quest != nullptr ? std::string(quest->name) : std::string());
        }
        default:
            return "";  // the texts have nothing for a VIP level
    }
}

}  // namespace

// ---------------------------------------------------------------- mediator

WorldMapMediator::WorldMapMediator() : LayoutMediator(Leave::Remove) {}

WorldMapMediator::~WorldMapMediator() {
    // Borrowed from the layout's node tree, so it is only forgotten here, not released.
    m_content = nullptr;
}

void WorldMapMediator::initContorler() { m_controller = new WorldMapController(); }

void WorldMapMediator::inited() {
    loadLayout("ui/TheMapOfTheworld/TheMapOfTheWorld.ccbi", "MapUI");
    auto* map = dynamic_cast<cocos2d::extension::ScrollView*>(node("mainMap"));
    if (map == nullptr) {
        GameDebugger::sendLog(kTag, 0, "world map: no mainMap");
        return;
    }
    // The scroll window takes the size of the visible screen instead of the one set in the layout.
    map->setViewSize(cocos2d::Director::getInstance()->getVisibleSize());
    // The close button's touches belong to the whole layer, the map lies under it.
    map->setSwallowsTouches(false);
    // Takes the container's first child that is a GUILayer. If there is none, m_content stays null
    // and onShow stops before the arrow and the locks.
    if (cocos2d::Node* content = map->getContainer())
        for (cocos2d::Node* child : content->getChildren())
            if (dynamic_cast<GUILayer*>(child) != nullptr) {
                m_content = child;
                break;
            }
}

void WorldMapMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    // Touches are switched off before the closing effect starts, so a map on its way out takes no
    // more taps.
    m_view->setTouchEnabled(visible);
    if (visible) {
        // The same view is shown again after its closing effect, so its first child is put back to
        // full size first.
        if (cocos2d::Node* first = m_view->getChildren().empty() ? nullptr : m_view->getChildren().at(0)) first->setScale(1.0f);
        m_view->setVisible(true);
    } else {
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
}

// ---------------------------------------------------------------- controller

WorldMapController::~WorldMapController() {
    // Removed before the view is checked, because inited registers this message even when there is
    // no view.
    TMessage::getInstance()->removeMsg(kShowMessage, m_show);
    // The view is reached through the mediator, so m_mediator must still be valid, or null, when
    // the controller is destroyed.
    GUILayer* view = screen() != nullptr ? screen()->getView() : nullptr;
    if (view == nullptr) return;
    view->getDispatcher()->removeEventListener(kGUITouchBegan, m_down);
    view->getDispatcher()->removeEventListener(kGUITouchEnded, m_up);
    char selector[24];
    for (int n = 1; n <= kCityCount; ++n) {
        std::snprintf(selector, sizeof(selector), "onCity%02dClick", n);
        view->getDispatcher()->removeEventListener(selector, m_cities[n - 1]);
    }
}

void WorldMapController::initModle() { m_modle = new WorldMapModle(); }

void WorldMapController::inited() {
    TMessage::getInstance()->listenMsg(kShowMessage, m_show);
    GUILayer* view = screen()->getView();
    if (view == nullptr) return;
    view->setTouchMode(1);
    view->setTouchEnabled(true);
    view->getDispatcher()->addEventListener(kGUITouchBegan, m_down);
    view->getDispatcher()->addEventListener(kGUITouchEnded, m_up);
    char selector[24];
    for (int n = 1; n <= kCityCount; ++n) {
        // Selectors carry two digits and the handles count from zero: n = 1 gives "onCity01Click"
        // with m_cities[0], n = 10 gives "onCity10Click" with m_cities[9]. The destructor must
        // build the same names to remove them.
        std::snprintf(selector, sizeof(selector), "onCity%02dClick", n);
        view->getDispatcher()->addEventListener(selector, m_cities[n - 1]);
    }
}

// Rows of another kind are passed over even when their cityId matches, and the first match wins.
// The result is a map id, not a city number, so the two must not be mixed.
int WorldMapController::getCityIdByIndex(int index) {
    const auto& maps = GameConfigData::getInstance()->m_MapSet;
    const tagMapSet* rows = maps.getData();
    for (int i = 0; rows != nullptr && i < maps.getCount(); ++i)
        if (rows[i].type == kCityMapKind && rows[i].cityId == index) return rows[i].id;
    return 1;
}

// `conds` must point to at least two entries. When both fail, the first is the one kept. A pass
// leaves the earlier failure in place, so the two fields mean something only right after a false
// result.
bool WorldMapController::unLock(const tagUnLockCond* conds) {
    for (int k = 0; k < 2; ++k) {
        if (passes(conds[k])) continue;
        m_failedIndex = k;
        m_failedKind = conds[k].type;
        return false;
    }
    return true;
}

bool WorldMapController::checkMapAvailable(int mapId) {
    const tagMapSet* row = mapRow(mapId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "world map: no map row %d, not entered", mapId);
        return false;
    }
    if (unLock(row->unlock)) return true;
    // Relies on the index unLock has just stored: if the first condition passes and the second
    // fails, it is 1 and the notice is made from unlock[1].
    const std::string notice = refusal(row->unlock[m_failedIndex]);
    // A VIP level has no text to name it: the refusal stays silent.
    if (static_cast<uint32_t>(m_failedKind) != kVipCond) CommonTipsManage::getInstance()->playAnimTipsTextByString(notice);
    return false;
}

void WorldMapController::initMapData() {
    WorldMapMediator* map = screen();
    char name[16];
    // City 1 gets no lock here, which fits onCityClick letting it through unchecked.
    for (int n = 2; n <= 4; ++n) {
        std::snprintf(name, sizeof(name), "lock%d", n);
        cocos2d::Node* lock = map->node(name);
        const tagMapSet* row = mapRow(getCityIdByIndex(n));
        if (lock == nullptr || row == nullptr) continue;
        // A map with no conditions is shown open without calling unLock. The other calls overwrite
        // the stored failure, which does no harm because checkMapAvailable runs unLock again
        // before reading it.
        lock->setVisible(row->unlockCount != 0 && !unLock(row->unlock));
    }
}

// The map is shown first; a missing table row, content layer or city node then ends the rest and
// leaves it on show.
void WorldMapController::onShow(TEvent*) {
    WorldMapMediator* map = screen();
    map->setVisible(true);
    const tagMapSet* row = mapRow(static_cast<int>(me()->getSceneId()));
    if (row == nullptr || map->getContentLayer() == nullptr) return;
    char name[16];
    // Only the row's cityId is used, so the player's present map need not be a city map itself.
    std::snprintf(name, sizeof(name), "city%d", row->cityId);
    cocos2d::Node* city = map->node(name);
    if (city == nullptr) return;
    // Positions are relative to the parent, so the arrow and the city nodes must share one. A city
    // at (200, 150) puts the arrow at (200, 210).
    if (cocos2d::Node* arrow = map->node("red")) arrow->setPosition(city->getPosition() + cocos2d::Vec2(0, kArrowRaise));
    // The layout's timelines are read with the whole map, so they play on its view.
    map->getView()->playAnimation("loopAniArrow");
    initMapData();
}

void WorldMapController::onTouchDown(TEvent* event) { m_close.began(screen()->node("close"), touchOfEvent(event)); }

void WorldMapController::onTouchEnd(TEvent* event) {
    // The release is tested only when the press began on the close box, so a touch that merely
    // ends there does not close the map.
    if (!m_close.pressed() || !m_close.ended(screen()->node("close"), touchOfEvent(event))) return;
    GameMusicTool::playEventByEnum(kCloseSound);
    screen()->setVisible(false);
}

void WorldMapController::onCityClick(int index) {
    GameMusicTool::playEventByEnum(kCitySound);
    const int id = getCityIdByIndex(index);
    // City 1 skips the conditions and can always be requested. For the others a refusal ends here,
    // after the click sound and with nothing sent.
    if (index != 1 && !checkMapAvailable(id)) return;
    TransferSceneRequest request;
    // The request carries the map id found in the table, not the number of the button.
    request.set_sceneid(static_cast<uint32_t>(id));
    ServerTool::getInstance()->send(kTransferScene, request);
}

// ---------------------------------------------------------------- model

WorldMapModle::~WorldMapModle() { ServerTool::getInstance()->removeMsg(kRaidRecordAnswer, m_records); }

void WorldMapModle::inited() { ServerTool::getInstance()->listenMsg(kRaidRecordAnswer, m_records); }

void WorldMapModle::onRaidRecord(TEvent* event) {
    auto* answer = event != nullptr ? static_cast<RaidRecordAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // A failed answer is reported and the locks stay as they were.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // Nothing is stored from the answer here. The locks are worked out from the player's
    // m_raidRecords, so those must already be up to date when this runs.
    if (auto* controller = dynamic_cast<WorldMapController*>(m_controller)) controller->initMapData();
}

}  // namespace fightNS
