/*
 * Shows one map of dragon points and lets the player pick one. updateMapData rebuilds the view,
 * fills the model from the dragon table, copies the lit flags from screen 37 and then calls
 * updatePoints, which decides what each point shows and selects an available main point. Touch and
 * purse messages reach the controller, whose checkAndSelectPoint moves the highlight and hands the
 * point back to screen 37. Entry j of the model's id and lit arrays belongs to entry j of the
 * mediator's three node arrays, so both sides must be refilled together.
 */
#include "modules/tower/ui/dragonDesign/DragonPointMapMediator.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/FadeActions.h"
#include "engine/Label.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/tables/FashionWingRecords.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIModle.h"
#include "modules/tower/ui/skill/SkillNode.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kSelectSound = 25;
constexpr int kMainPoint = 1;
constexpr float kBlinkSeconds = 0.5f;
const cocos2d::Color3B kBonusOff(158, 48, 0);

std::string indexed(const char* format, int i) {
    char text[48];
    std::snprintf(text, sizeof(text), format, i);
    return text;
}

// Screen 37 as the point map reaches it: got with create, as its owner always exists first.
DragonDesignUIMediator* owner() {
    return dynamic_cast<DragonDesignUIMediator*>(
        TowerMediatorManager::getInstance()->getMediator(DragonDesignUIMediator::kScreen, true));
}

}  // namespace

// ---------------------------------------------------------------- model

void DragonPointMapModle::initData(int mapId) {
    m_pointCount = 0;
    m_pointIds.fill(0);
    m_pointLit.fill(0);
    int rows = 0;
    const ResMapTempete<tagDragonSet>& points = GameConfigData::getInstance()->m_DragonSet;
    for (int i = 0; i < points.getCount(); ++i) {
        const tagDragonSet& p = points.getData()[i];
        if (p.mapId != mapId) continue;
        // Counts matches beyond the array's size too: a map with 27 rows keeps 25 ids, and the log
        // below reports 27.
        ++rows;
        if (m_pointCount < kMaxPoints) m_pointIds[static_cast<size_t>(m_pointCount++)] = p.id;
    }
    if (rows > kMaxPoints)
        GameDebugger::sendLog(kTag, 0, "dragon pattern: map %d has %d points, the first %d kept", mapId, rows, kMaxPoints);
}

// Takes a snapshot: a point lit on screen 37 later stays unlit here until this runs again. Without
// that screen every flag becomes 0.
void DragonPointMapModle::updatePointsActive() {
    DragonDesignUIMediator* screen = owner();
    for (int j = 0; j < m_pointCount; ++j)
        m_pointLit[static_cast<size_t>(j)] = screen != nullptr && screen->findPoint(m_pointIds[static_cast<size_t>(j)]) ? 1 : 0;
}

// ---------------------------------------------------------------- controller

DragonPointMapControler::~DragonPointMapControler() {
    for (auto& [id, handle] : m_bus) TMessage::getInstance()->removeMsg(id, handle);
}

void DragonPointMapControler::initModle() { m_modle = new DragonPointMapModle(); }

DragonPointMapMediator* DragonPointMapControler::getMediator() const {
    return static_cast<DragonPointMapMediator*>(m_mediator);
}

void DragonPointMapControler::inited() {
    m_selectedIndex = -1;
    const std::pair<int, void (DragonPointMapControler::*)(TEvent*)> bus[] = {
        {kMsgTouch, &DragonPointMapControler::onTouchDown},
        {kMsgGuideStop, &DragonPointMapControler::onStopCurNewbie},
        {kMsgPurse, &DragonPointMapControler::onCoinRefresh}};
    // Room for all entries is made first, because a growing vector would move handles that were
    // already passed to listenMsg.
    m_bus.reserve(sizeof(bus) / sizeof(bus[0]));
    for (const auto& [id, handler] : bus) {
        m_bus.emplace_back(id, TEventHandle<DragonPointMapControler>(this, handler));
        TMessage::getInstance()->listenMsg(id, m_bus.back().second);
    }
}

// Common path for a touch, a purse change and the automatic choice in updatePoints. An index
// outside the current map is refused before anything changes.
void DragonPointMapControler::checkAndSelectPoint(int index) {
    DragonPointMapMediator* s = getMediator();
    const DragonPointMapModle* model = getModle();
    if (model == nullptr || index < 0 || index >= model->m_pointCount) return;
    GameMusicTool::playEventByEnum(kSelectSound);
    m_selectedIndex = index;
    s->guides().closeOneAndSendMsg();
    cocos2d::Node* at = s->pointNode(index);
    if (s->m_highlight != nullptr && at != nullptr) {
        // The point's position is copied as it is, which lines up only while the highlight and the
        // point share one parent space.
        s->m_highlight->setPosition(at->getPosition() + cocos2d::Vec2(-0.5f, 0.5f));
        s->m_highlight->setScale(at->getScale());
        s->m_highlight->setVisible(true);
    }
    if (DragonDesignUIMediator* screen = owner())
        screen->updatePoint(model->m_pointIds[static_cast<size_t>(index)], model->m_pointLit[static_cast<size_t>(index)] == 1,
                            index);
}

// With 68 by 68 and a node at (100, 200), hits run from x 66 to 134 and y 166 to 234, edges
// included. A node without a parent is never hit.
bool DragonPointMapControler::touchButton(cocos2d::Touch* touch, cocos2d::Sprite* node, float width, float height) const {
    if (touch == nullptr || node == nullptr || node->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(node);
    const cocos2d::Vec2 d = touch->getLocation() - at;
    return std::fabs(d.x) <= width / 2 && d.y >= -width / 2 && d.y <= height / 2;
}

// Tries the points in table order and stops at the first hit, so where two touch squares overlap
// the lower index wins. Hidden points and nodes that are not sprites are passed over.
bool DragonPointMapControler::checkTouchDown(cocos2d::Touch* touch) {
    const DragonPointMapModle* model = getModle();
    if (model == nullptr) return false;
    for (int j = 0; j < model->m_pointCount; ++j) {
        auto* point = dynamic_cast<cocos2d::Sprite*>(getMediator()->pointNode(j));
        if (point == nullptr || !point->isVisible() || !touchButton(touch, point, kTouchSize, kTouchSize)) continue;
        checkAndSelectPoint(j);
        return true;
    }
    return false;
}

void DragonPointMapControler::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr) checkTouchDown(touch);
}

void DragonPointMapControler::onStopCurNewbie(TEvent*) { getMediator()->guides().forget(); }

// Repeats the current selection so that screen 37's panel is updated after a purse change; -1
// means there is nothing to repeat.
void DragonPointMapControler::onCoinRefresh(TEvent*) {
    if (m_selectedIndex >= 0) checkAndSelectPoint(m_selectedIndex);
}

// ---------------------------------------------------------------- mediator

DragonPointMapMediator::~DragonPointMapMediator() {
    delete m_controller;
    m_controller = nullptr;
    if (m_view) m_view->purge();
    m_view = nullptr;
    m_highlight = nullptr;
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/allplist/Dragon.plist");
}

void DragonPointMapMediator::initContorler() { m_controller = new DragonPointMapControler(); }

DragonPointMapModle* DragonPointMapMediator::getModel() const { return static_cast<DragonPointMapModle*>(getModle()); }

bool DragonPointMapMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

void DragonPointMapMediator::inited() {
    if (m_view) m_view->purge();
    m_view = nullptr;
    m_highlight = nullptr;
    m_guides.forget();
}

// Rebuilds everything for one map. The order matters: the layout comes before the node lookups,
// the ids before the lit flags, and the flags before updatePoints, which reads both. A
// selectedPoint of -1 means no point is preselected.
void DragonPointMapMediator::updateMapData(int mapIndex, int mapId, int selectedPoint) {
    if (m_view) m_view->purge();
    m_view.adopt(new GUINode());
    m_highlight = nullptr;
    m_frameCache = cocos2d::SpriteFrameCache::getInstance();
    m_frameCache->addSpriteFramesWithFile("ui/allplist/Dragon.plist");
    // Keeps the prerequisite of the wanted point, not the point itself; updatePoints compares it
    // with the first point's prerequisite. It stays -1 without a point or table row.
    m_selectedPrereq = -1;
    if (selectedPoint != -1) {
        const tagDragonSet* row = dragonshow::point(selectedPoint);
        m_selectedPrereq = row != nullptr ? row->prevId : -1;
    }
    // Layout files count from 1: mapIndex 0 loads DragonGUINode01.ccbi and 9 loads
    // DragonGUINode10.ccbi.
    m_view->loadCCBI(indexed("ui/Dragon/DragonGUINode%02d.ccbi", mapIndex + 1).c_str(), "GUINode");
    DragonPointMapModle* model = getModel();
    if (model != nullptr) model->initData(mapId);
    // Entries past the new point count must read as null instead of pointing into the purged view.
    m_pointNodes.fill(nullptr);
    m_availableMarks.fill(nullptr);
    m_litMarks.fill(nullptr);
    const int count = model != nullptr ? model->m_pointCount : 0;
    for (int j = 0; j < count; ++j) {
        m_pointNodes[static_cast<size_t>(j)] = m_view->getRegisterNodeByName(indexed("pointG%d", j));
        m_availableMarks[static_cast<size_t>(j)] = m_view->getRegisterNodeByName(indexed("pointB%d", j));
        m_litMarks[static_cast<size_t>(j)] = m_view->getRegisterNodeByName(indexed("pointY%d", j));
    }
    m_highlight = cocos2d::Sprite::createWithSpriteFrameName("DragonLight.png");
    if (m_highlight == nullptr) m_highlight = cocos2d::Sprite::create();
    m_highlight->setVisible(false);
    m_view->addChild(m_highlight);
    if (model != nullptr) model->updatePointsActive();
    updatePoints();
}

// Decides the marker for each point. With ids 11, 12 and 13 chained by prevId and only 11 lit, 11
// gets its lit marker, 12 is offered because 11 is lit, and 13 keeps the look the layout gave it
// because 12 is not.
void DragonPointMapMediator::updatePoints() {
    DragonPointMapModle* model = getModel();
    DragonDesignUIMediator* screen = owner();
    if (model == nullptr) return;
    for (int j = 0; j < model->m_pointCount; ++j) {
        const int id = model->m_pointIds[static_cast<size_t>(j)];
        cocos2d::Node* available = m_availableMarks[static_cast<size_t>(j)];
        cocos2d::Node* lit = m_litMarks[static_cast<size_t>(j)];
        if (model->m_pointLit[static_cast<size_t>(j)] == 1) {
            setShown(available, false);
            if (lit != nullptr) {
                lit->setVisible(true);
                lit->setTag(id);
            }
            continue;
        }
        const tagDragonSet* row = dragonshow::point(id);
        const int q = row != nullptr ? row->prevId : -1;
        bool offered = false;
        if (j > 0) {
            // Only points earlier on this map are searched, so a prerequisite must precede its
            // follower in table order to count.
            for (int i = 0; i < j && !offered; ++i)
                offered = model->m_pointIds[static_cast<size_t>(i)] == q && model->m_pointLit[static_cast<size_t>(i)] == 1;
        } else if (screen != nullptr) {
            // The bonus look of a map not yet started.
            for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(screen->m_mapNameLabel),
                                     static_cast<cocos2d::Node*>(screen->m_bonusNameLabels[0]),
                                     static_cast<cocos2d::Node*>(screen->m_bonusNameLabels[1]),
                                     static_cast<cocos2d::Node*>(screen->m_bonusValueLabels[0]),
                                     static_cast<cocos2d::Node*>(screen->m_bonusValueLabels[1])})
                if (n != nullptr) n->setColor(kBonusOff);
            setShown(screen->m_inactiveMark, true);
            // The first point has nothing before it on this map. It is offered when it shares its
            // prerequisite with the selected point, or when that prerequisite is the one
            // findMaxMainPoint returns; -1 is barred from the first test so that two absent
            // prerequisites do not match.
            offered = (q == m_selectedPrereq && m_selectedPrereq != -1) || q == screen->findMaxMainPoint();
        }
        if (!offered) continue;
        if (available != nullptr) {
            available->setVisible(true);
            if (auto* marker = dynamic_cast<cocos2d::Sprite*>(available)) runAnimation(marker);
        }
        // With several offered main points the last one stays selected, as each call replaces the
        // choice before it.
        if (row != nullptr && row->kind == kMainPoint) getController()->checkAndSelectPoint(j);
    }
}

void DragonPointMapMediator::runAnimation(cocos2d::Sprite* marker) {
    if (marker == nullptr) return;
    marker->runAction(cocos2d::RepeatForever::create(
        cocos2d::Sequence::create(cocos2d::FadeOut::create(kBlinkSeconds), cocos2d::FadeIn::create(kBlinkSeconds), nullptr)));
}

// Frames the guide only if no overlay of the same kind, circle or rectangle, is already up. The
// result is true in both cases, so it doesn't tell whether a new one was made.
bool DragonPointMapMediator::clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect) {
    if (guide.circle ? m_guides.layer != nullptr : m_guides.rectLayer != nullptr) return true;
    m_guides.frame(&guide, rect);
    return true;
}

// Frames the first point's lit marker. The rectangle starts at the marker's lower left corner in
// world space. False means the marker isn't available, for instance before updateMapData.
bool DragonPointMapMediator::clickPointGuide(const GuiPareStruct& guide) {
    cocos2d::Node* target = litMark(0);
    if (target == nullptr) return false;
    return clickGuide(guide, cocos2d::Rect(target->convertToWorldSpace(cocos2d::Vec2::ZERO), target->getContentSize()));
}

}  // namespace fightNS
