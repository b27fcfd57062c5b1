#pragma once
#include <list>
#include <memory>
#include <string>

#include "MapDataWalkEnabel.h"
#include "MapSetD.pb.h"
#include "NodePos.h"
#include "engine/Types.h"
#include "st_MapBehaviorData.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

class CameraMover;
class LoadDataCache;
class MapHolder;

// The battle map: builds a map file's layers into the battle holder (or, for the debt
// collection screens, into the second holder), keeps the walk grid, the stage lock that the
// fight is confined to and the "go" arrow flag, and scrolls layers and camera each frame. One
// instance for the process (`IMapInterFace::mapManager`). Map pixels: X to the right, Y up;
// path operations take cells. A missing map file leaves the map without layers and without a
// walkable cell. Main thread only.
class MapManager {
public:
    static constexpr int kViewMargin = 80;

    MapManager();
    ~MapManager();
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    // Remembers the name and warms the image records of the map file; builds nothing.
    void loadMap(std::string& name);
    void initMap();
    void loadZhuizhaiMap(std::string& name, cocos2d::Node* parent, int zOrder, cocos2d::Vec2 pos);
    void unloadZhuizhaiMap(std::string& name);
    // Frees the walk grid and the battle holder's layers and lets go of the map's record (the
    // resource cache owns it); name, size and lock stay.
    void clear();
    void start() {}
    void onEnterFrame(float dt);

    void setStageLock(int lockLeft, int lockRight, int leftMargin, int rightMargin);
    // Whether an entity at `currentX` may move to (newX, newY); `unused` has no effect.
    bool checkEnabel(float currentX, float unused, float newX, float newY);
    void judgeMapviewPosX(float& viewX);
    void mapViewAtPos(float viewX, float layerY, float cameraY);
    void zhuizhaiMapViewAtPos(float viewX, float layerY, float holderY);
    bool isHaveGogogoAni() const { return m_gogogoAni; }
    void setGogogoAni(bool show) { m_gogogoAni = show; }

    int searchPath(cocos2d::Vec2& start, cocos2d::Vec2& end, std::list<cocos2d::Vec2>& path, bool straight);
    void getEnableEndPoint(cocos2d::Vec2& start, cocos2d::Vec2& end, cocos2d::Vec2& out);
    NodePos getRandPos();

    st_MapBehaviorData& getMapBehaviorData() { return m_behaviorData; }
    toolData::mapData::MapSetD* getMapData() const { return m_behaviorData.m_mapData; }
    MapHolder* getBattleHolder() const { return m_battleHolder; }
    MapHolder* getZhuizhaiHolder() const { return m_zhuizhaiHolder; }
    CameraMover* getCamera() const { return m_camera.get(); }
    MapDataWalkEnabel& getWalkEnabel() { return m_walk; }
    int getMapWidth() const { return m_mapWidth; }
    int getMapHeight() const { return m_mapHeight; }
    int getLockLeft() const { return m_lockLeft; }
    int getLockRight() const { return m_lockRight; }
    int getLeftMargin() const { return m_leftMargin; }
    int getRightMargin() const { return m_rightMargin; }
    const std::string& getMapName() const { return m_mapName; }
    const cocos2d::Size& getScreenSize() const { return m_screenSize; }

private:
    static toolData::mapData::MapSetD* readMap(const std::string& name);
    // Size, stage lock, go arrow and walk grid of `map` (nothing walkable without one).
    void applyMap(toolData::mapData::MapSetD* map);
    void buildLayers(const toolData::mapData::MapSetD& map, MapHolder* holder, LoadDataCache* cache,
                     cocos2d::Node* entityNode);

    st_MapBehaviorData m_behaviorData;
    MapHolder* m_battleHolder;
    MapHolder* m_zhuizhaiHolder;
    int m_mapWidth = 0;
    int m_mapHeight = 0;
    int m_lockLeft = 0;
    int m_lockRight = 0;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    std::unique_ptr<CameraMover> m_camera;
    bool m_gogogoAni = false;
    MapDataWalkEnabel m_walk;
    cocos2d::Size m_screenSize;
    std::string m_mapName;
};

}  // namespace fightNS
