/*
 * Lays out one map layer from its record and moves it. initialize repeats each element once per
 * loop width until the map is covered, then decides from the speeds whether the layer drifts.
 * MapManager calls onEnterFrame only for drifting layers, while autoViewX and autoViewY shift the
 * whole layer to give the parallax effect.
 */
#include "MapLayer.h"

#include "MapItem.h"
#include "comm/GameDebugger.h"

namespace fightNS {

MapLayer* MapLayer::create() {
    MapLayer* layer = new MapLayer();
    layer->init();
    layer->autorelease();
    return layer;
}

int MapLayer::initialize(const toolData::mapData::LayerSetD& record, int mapWidth, LoadDataCache* cache) {
    init();
    m_layerData = &record;
    m_autoScroll = false;
    m_loopX = record.isloopx() != 0;
    m_loopY = record.isloopy() != 0;
    m_autoSpeedX = record.autospeedx();
    m_autoSpeedY = record.autospeedy();
    m_loopWidth = record.loopwidth();
    m_loopHeight = record.loopheight();
    m_copies = 1;
    if (m_loopX && m_loopWidth <= 0) {
        // No period to repeat by: laid out once, like a layer that does not loop across.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "map layer %d loops across with loop width %d",
                              record.id(), m_loopWidth);
        m_loopX = false;
    } else if (m_loopX) {
        // One copy more than fits whole, so the remainder is covered too: a map 2000 wide with
        // loop width 600 gives 3 + 1 = 4 copies, which span 2400.
        const int copies = mapWidth / m_loopWidth + 1;
        m_copies = copies < 1 ? 1 : copies;
        if (m_copies > kMaxCopies) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "map layer %d wants %d copies", record.id(), m_copies);
            m_copies = kMaxCopies;
        }
    }

    auto place = [this](MapItem* item, int copy) {
        if (item == nullptr) return;
        addChild(item);
        // Added to the item's own position, so an image placed at 50 has its third copy (index 2,
        // loop width 600) at 1250. An image still waiting holds just the 1200 until its frame
        // arrives.
        item->setPositionX(item->getPositionX() + static_cast<float>(copy) * static_cast<float>(m_loopWidth));
    };
    for (const auto& image : record.images()) {
        for (int j = 0; j < m_copies; ++j) place(MapItem::createMapItemByImage(image, cache), j);
    }
    for (const auto& particle : record.particles()) {
        for (int j = 0; j < m_copies; ++j) place(MapItem::createMapItemByParticle(particle), j);
    }
    for (const auto& movie : record.movies()) {
        for (int j = 0; j < m_copies; ++j) place(MapItem::createMapItemByMovie(movie), j);
    }
    m_autoScroll = m_autoSpeedX != 0 || m_autoSpeedY != 0;
    m_mainLayer = false;
    return 0;
}

void MapLayer::autoViewX(float x) {
    // The layer moves against its holder by a percentage: with the holder at -400 and a value of
    // 50 the layer sits at +200, so on screen it moves only half as far.
    setPositionX(static_cast<float>(-(x * (m_layerData ? m_layerData->speedredux() : 0) / 100.0)));
}

void MapLayer::autoViewY(float y) {
    // Here the percentage is what the layer holds back: 0 follows the view fully, 100 stays still,
    // and 30 with y = 100 gives -70.
    setPositionY(static_cast<float>(-(y * (1.0 - (m_layerData ? m_layerData->speedreduy() : 0) / 100.0))));
}

void MapLayer::onEnterFrame(float) {
    const float layerX = getPositionX();
    // The width of all copies together, so a wrapped image rejoins behind the last one.
    const float spanX = static_cast<float>(m_loopWidth) * static_cast<float>(m_copies);
    for (cocos2d::Node* child : getChildren()) {
        cocos2d::Vec2 pos = child->getPosition();
        if (m_loopX) {
            auto* item = dynamic_cast<MapItem*>(child);
            // An image of no width (scale 0 or below) shows nothing and is never wrapped.
            const bool shownImage = item != nullptr && item->getKind() == MapItem::kImage && item->isLoaded() &&
                                    item->getWidth() > 0;
            // An image wraps once its right edge is past the layer's origin: at -210 and 200 wide,
            // with a span of 2400, it goes to 2190 before this frame's step is added.
            if (m_autoSpeedX < 0 && shownImage && pos.x + static_cast<float>(item->getWidth()) < 0) pos.x += spanX;
            if (m_autoSpeedX > 0 && pos.x + layerX > spanX) pos.x = 0;
            // The speed is a distance per frame; elapsed time plays no part.
            pos.x += m_autoSpeedX;
        }
        if (m_loopY) {
            const float loopHeight = static_cast<float>(m_loopHeight);
            // With a loop height of 300, an item drifting down past -300 restarts at 300, while
            // one drifting up to 301 steps back to 1.
            if (m_autoSpeedY < 0 && pos.y < -loopHeight) pos.y = loopHeight;
            if (m_autoSpeedY > 0 && pos.y > loopHeight) pos.y -= loopHeight;
            pos.y += m_autoSpeedY;
        }
        child->setPosition(pos);
    }
}

}  // namespace fightNS
