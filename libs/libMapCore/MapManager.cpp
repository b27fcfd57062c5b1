/*
 * Loads map files into layers and a walk grid, and answers movement, path and view queries against
 * them. The usual order is loadMap, initMap, the per-frame calls and then clear. The battle map
 * and the second map have separate holders but share one size, stage lock and walk grid, so
 * whichever map went through applyMap last decides what is walkable and how far the view may
 * scroll. Map records belong to the tool-data cache and are only borrowed here.
 */
#include "MapManager.h"

#include <cmath>
#include <cstdio>

#include "CameraMover.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapHolder.h"
#include "MapLayer.h"
#include "ProtoBufDataCache.h"
#include "comm/GameDebugger.h"
#include "inc/GameScreenAutoAdaptation.h"

namespace fightNS {
namespace {

// Positions from entities and scripts arrive as floats; one that is not a finite int is refused.
bool truncated(float value, int& out) {
    // NaN fails both comparisons and is refused as well. The upper constant rounds to 2^31 as a
    // float, so the strict test keeps the cast in range. The cast cuts towards zero: -3.7 becomes
    // -3.
    if (!(value > -2147483648.0f && value < 2147483647.0f)) return false;
    out = static_cast<int>(value);
    return true;
}

bool truncatedCell(const cocos2d::Vec2& p, NodePos& out) { return truncated(p.x, out.x) && truncated(p.y, out.y); }

void logMap(const char* what) { GameDebugger::sendLog("cocos2d-x debug info", 0, "map: %s", what); }

}  // namespace

MapManager::MapManager()
    : m_battleHolder(MapHolder::create()),
      m_zhuizhaiHolder(MapHolder::create()),
      m_camera(new CameraMover(this)),
      m_screenSize(GameScreenAutoAdaptation::getInstance()->getVisibleSize()) {
    // The manager's own references keep both holders alive while they have no parent, as the
    // second one does between two visits to its screens.
    m_battleHolder->retain();
    m_zhuizhaiHolder->retain();
}

MapManager::~MapManager() {
    m_battleHolder->removeFromParent();
    m_zhuizhaiHolder->removeFromParent();
    m_battleHolder->release();
    m_zhuizhaiHolder->release();
}

toolData::mapData::MapSetD* MapManager::readMap(const std::string& name) {
    LoadDataCache* cache = IMapInterFace::loadDataCache;
    if (cache == nullptr) return nullptr;
    const std::string path = "map/" + name + "/mobileData.md";
    return cache->getProtoBufDataCache()->getMapSetProtoBufData(path.c_str());
}

void MapManager::loadMap(std::string& name) {
    m_mapName = name;
    toolData::mapData::MapSetD* map = readMap(name);
    // Fighters placed when loading ends, before the map is built, are checked against its cells.
    applyMap(map);
    LoadDataCache* cache = IMapInterFace::loadDataCache;
    if (map == nullptr || cache == nullptr) return;
    for (const auto& layer : map->layers()) {
        // The returned record is not needed: asking for it makes the cache create it, so initMap's
        // items find it there. Particles and movies are not prepared this way.
        for (const auto& image : layer.images()) cache->getImageMapInfo(image);
    }
}

void MapManager::applyMap(toolData::mapData::MapSetD* map) {
    m_mapWidth = map ? map->mapwidth() : 0;
    m_mapHeight = map ? map->mapheight() : 0;
    // Needs the width set just above, since the whole map is the starting lock. Without a map the
    // size and the lock all become 0.
    setStageLock(0, m_mapWidth, 0, 0);
    m_gogogoAni = false;
    if (map == nullptr) {
        m_walk.clear();
        return;
    }
    m_walk.initData(map->celldata(), m_mapWidth, m_mapHeight);
    // Handed over again so that the lock holds on the newly filled grid. It still ends at the
    // width from the file, even if initData changed m_mapWidth.
    m_walk.setStageLock(m_lockLeft, m_lockRight);
}

// Adds to whatever the holder already contains, so the holder has to be emptied before another map
// is built into it. With a null cache the images are left out, but particles and movie markers are
// still made.
void MapManager::buildLayers(const toolData::mapData::MapSetD& map, MapHolder* holder, LoadDataCache* cache,
                             cocos2d::Node* entityNode) {
    for (const auto& record : map.layers()) {
        MapLayer* layer = MapLayer::create();
        layer->initialize(record, m_mapWidth, cache);
        holder->addChild(layer);
        if (!record.ismainlayer()) continue;
        layer->setMainLayer(true);
        if (entityNode == nullptr) continue;
        // The entities keep running while they change layer.
        entityNode->removeFromParentAndCleanup(false);
        layer->addChild(entityNode);
    }
}

void MapManager::initMap() {
    // Read again by the name that loadMap stored, so loadMap has to come first.
    toolData::mapData::MapSetD* map = readMap(m_mapName);
    if (map == nullptr) logMap("no map file, nothing built");
    m_behaviorData.m_mapData = map;
    applyMap(map);
    if (map != nullptr) buildLayers(*map, m_battleHolder, IMapInterFace::loadDataCache, IMapInterFace::entityHolder);
}

void MapManager::loadZhuizhaiMap(std::string& name, cocos2d::Node* parent, int zOrder, cocos2d::Vec2 pos) {
    toolData::mapData::MapSetD* map = readMap(name);
    if (map == nullptr) logMap("no second map file, nothing built");
    // Replaces the battle map's size, lock and grid; the battle layers stay in their holder.
    // unloadZhuizhaiMap has to follow before the battle map's cells count again.
    applyMap(map);
    if (map != nullptr) {
        buildLayers(*map, m_zhuizhaiHolder, IMapInterFace::loadZhuizhaiDataCache,
                    IMapInterFace::zhuizhaiEntityHolder);
    }
    // A node can have only one parent, so the holder is detached before it is added. With a null
    // parent it stays built but unattached.
    m_zhuizhaiHolder->removeFromParent();
    if (parent != nullptr) parent->addChild(m_zhuizhaiHolder, zOrder);
    m_zhuizhaiHolder->setPosition(pos);
}

void MapManager::unloadZhuizhaiMap(std::string& name) {
    // The layers go before the cache is cleared: items still waiting for a frame unsubscribe from
    // the cache's image records as they are destroyed.
    m_zhuizhaiHolder->removeAllChildren();
    m_zhuizhaiHolder->removeFromParent();
    if (IMapInterFace::loadZhuizhaiDataCache != nullptr) IMapInterFace::loadZhuizhaiDataCache->clear();
    // The name is that of the map to return to, whose size, full-width lock and grid take over
    // again.
    applyMap(readMap(name));
}

void MapManager::clear() {
    m_walk.clear();
    m_battleHolder->removeAllChildren();
    // The map's record belongs to the resource cache, which is emptied right after a clear: a
    // stage command arriving before the next map is built must find no map, not a freed one.
    m_behaviorData.m_mapData = nullptr;
}

void MapManager::onEnterFrame(float dt) {
    for (MapHolder* holder : {m_battleHolder, m_zhuizhaiHolder}) {
        for (cocos2d::Node* child : holder->getChildren()) {
            auto* layer = dynamic_cast<MapLayer*>(child);
            if (layer != nullptr && layer->isAutoScroll()) layer->onEnterFrame(dt);
        }
    }
    m_camera->onEnterFrame(dt);
}

void MapManager::setStageLock(int lockLeft, int lockRight, int leftMargin, int rightMargin) {
    m_lockLeft = lockLeft;
    m_lockRight = lockRight;
    m_leftMargin = leftMargin;
    m_rightMargin = rightMargin;
    m_walk.setStageLock(lockLeft, lockRight);
}

bool MapManager::checkEnabel(float currentX, float, float newX, float newY) {
    int fromX = 0, toX = 0, toY = 0;
    if (!truncated(currentX, fromX) || !truncated(newX, toX) || !truncated(newY, toY)) return false;
    // The lock holds only those already inside it. With a lock of 0 to 1000, a step from 990 to
    // 1010 is refused, while an entity at 1100 may walk to 1050 or come in, as far as the grid
    // allows.
    const bool insideLock = fromX >= m_lockLeft && fromX <= m_lockRight;
    if (insideLock && (toX < m_lockLeft || toX > m_lockRight)) return false;
    return m_walk.getPixEnable(toX, toY) > 0;
}

// Clamps the holder's X, which is 0 or negative as the view moves right. With a lock of 500 to
// 1500, no margins, a map 3000 wide and a screen of 960, the lower bound is 960 - 1580 = -620 and
// the upper -500 + 80 = -420. The sums use long long because script-supplied int values could
// overflow.
void MapManager::judgeMapviewPosX(float& viewX) {
    long long low = -static_cast<long long>(m_lockRight) - m_rightMargin - kViewMargin;
    if (low < -static_cast<long long>(m_mapWidth)) low = -static_cast<long long>(m_mapWidth);
    const float min = m_screenSize.width + static_cast<float>(low);
    if (viewX < min) viewX = min;
    long long max = static_cast<long long>(m_leftMargin) - m_lockLeft + kViewMargin;
    if (max > 0) max = 0;
    // The upper bound is applied last, so it wins when the allowed stretch is narrower than the
    // screen: the view then lines up with the left side.
    if (viewX > static_cast<float>(max)) viewX = static_cast<float>(max);
}

void MapManager::mapViewAtPos(float viewX, float layerY, float cameraY) {
    // Tested before clamping, since NaN fails each comparison in judgeMapviewPosX and would pass
    // through to the layers.
    if (!std::isfinite(viewX) || !std::isfinite(layerY) || !std::isfinite(cameraY)) {
        logMap("view position refused");
        return;
    }
    judgeMapviewPosX(viewX);
    for (cocos2d::Node* child : m_battleHolder->getChildren()) {
        if (auto* layer = dynamic_cast<MapLayer*>(child)) layer->autoViewY(layerY);
    }
    // Layers get only their Y here; the clamped X goes to the camera mover as a target rather than
    // straight to the holder.
    m_camera->setTarget(viewX, cameraY);
}

void MapManager::zhuizhaiMapViewAtPos(float viewX, float layerY, float holderY) {
    if (!std::isfinite(viewX) || !std::isfinite(layerY) || !std::isfinite(holderY)) {
        logMap("second view position refused");
        return;
    }
    // Uses the shared lock and width, which are the second map's from loadZhuizhaiMap until
    // unloadZhuizhaiMap.
    judgeMapviewPosX(viewX);
    for (cocos2d::Node* child : m_zhuizhaiHolder->getChildren()) {
        if (auto* layer = dynamic_cast<MapLayer*>(child)) {
            layer->autoViewY(layerY);
            layer->autoViewX(viewX);
        }
    }
    // No camera mover takes part for this map: the holder jumps to the clamped X, and autoViewX
    // above has already given each layer its opposing shift.
    m_zhuizhaiHolder->setPosition(viewX, holderY);
}

int MapManager::searchPath(cocos2d::Vec2& start, cocos2d::Vec2& end, std::list<cocos2d::Vec2>& path, bool straight) {
    NodePos from, to;
    // Start and end are cells, not pixels. A start that is no valid int gets the grid's own
    // outside code and such an end gets -1; the path is left untouched in both cases.
    if (!truncatedCell(start, from)) return BlockManager::kOutsideColumns;
    if (!truncatedCell(end, to)) return -1;
    return m_walk.findPath(from, to, path, straight);
}

void MapManager::getEnableEndPoint(cocos2d::Vec2& start, cocos2d::Vec2& end, cocos2d::Vec2& out) {
    NodePos from, to, result;
    if (!truncatedCell(start, from)) return;
    // An unusable end falls back to the start, overwriting a half-converted cell; an unusable
    // start leaves the caller's point unchanged.
    if (!truncatedCell(end, to)) to = from;
    m_walk.getEnableEndPos(from, to, result);
    out = result.toPoint();
}

NodePos MapManager::getRandPos() { return m_walk.getRandPos(); }

}  // namespace fightNS
