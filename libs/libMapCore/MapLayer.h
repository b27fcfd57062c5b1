#pragma once
#include "LayerSetD.pb.h"
#include "engine/Node.h"

namespace fightNS {

class LoadDataCache;

// One parallax layer of a map with its images, particle effects and movie markers. A looping
// layer lays its content out side by side across the map; a drifting layer moves its items
// each frame by its own speeds and wraps them at the loop size.
class MapLayer : public cocos2d::Node {
public:
    // A looping layer never lays out more copies than this, whatever the file says.
    static constexpr int kMaxCopies = 1024;

    static MapLayer* create();

    // Always 0. `record` must outlive the layer (the tool-data cache keeps it).
    int initialize(const toolData::mapData::LayerSetD& record, int mapWidth, LoadDataCache* cache);
    virtual void onEnterFrame(float dt);
    void autoViewX(float x);
    void autoViewY(float y);

    bool isAutoScroll() const { return m_autoScroll; }
    bool isMainLayer() const { return m_mainLayer; }
    void setMainLayer(bool main) { m_mainLayer = main; }
    int getCopies() const { return m_copies; }
    const toolData::mapData::LayerSetD* getLayerData() const { return m_layerData; }

private:
    MapLayer() = default;

    bool m_autoScroll = false;
    bool m_mainLayer = false;
    const toolData::mapData::LayerSetD* m_layerData = nullptr;
    float m_autoSpeedX = 0, m_autoSpeedY = 0;
    bool m_loopX = false, m_loopY = false;
    int m_loopWidth = 0, m_loopHeight = 0;
    int m_copies = 1;
};

}  // namespace fightNS
