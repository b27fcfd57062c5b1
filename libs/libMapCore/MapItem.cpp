/*
 * Builds the elements of a map layer from their file records: images, particle effects and movie
 * markers. An image item either takes its frame at once or listens on the image record until the
 * frame is loaded; both ways end in onImageMap, which borrows a pooled sprite and applies the
 * record's placement. Destroying an item cancels the wait and returns the sprite. Particles and
 * movies are finished when their factory returns.
 */
#include "MapItem.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "GFrame.h"
#include "IMapInterFace.h"
#include "ImageMapInfo.h"
#include "LoadDataCache.h"
#include "comm/GameDebugger.h"
#include "comm/ObjectPool.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/DataFiles.h"
#include "engine/SpriteFrame.h"
#include "game/EmissionGroupEx.h"

namespace fightNS {
namespace {

// Alpha runs from 0 to 1; a damaged file's value outside that is held at the ends.
cocos2d::GLubyte opacityOf(float alpha) {
    const float value = alpha * 255.0f;
    // Written as a negated comparison so that NaN also gives 0. Values in between are cut, not
    // rounded: alpha 0.5 gives 127.5 and so 127.
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<cocos2d::GLubyte>(static_cast<unsigned int>(value));
}

}  // namespace

ObjectPool<GFrame>& MapItem::framePool() {
    static ObjectPool<GFrame>* pool = new ObjectPool<GFrame>();  // lives as long as the process
    return *pool;
}

// The item is autoreleased, so the caller has to add it to a parent before the current pool is
// drained.
MapItem* MapItem::newItem() {
    MapItem* item = new MapItem();
    item->init();
    item->autorelease();
    return item;
}

MapItem::~MapItem() {
    stopWaiting();
    if (m_sprite != nullptr) framePool().freeObject(m_sprite);
}

MapItem* MapItem::createMapItemByImage(const toolData::mapData::mapElements::MapImageSetD& image,
                                       LoadDataCache* cache) {
    if (cache == nullptr) return nullptr;
    // The cache's identity picks the lookup: the second map's cache has its own. A null record
    // still yields an item, but an empty one that never shows anything.
    ImageMapInfo* info = cache == IMapInterFace::loadZhuizhaiDataCache ? cache->getZhuizhaiImageMapInfo(image)
                                                                      : cache->getImageMapInfo(image);
    MapItem* item = newItem();
    if (info == nullptr) return item;
    if (info->m_spriteFrame != nullptr) {
        item->onImageMap(info);
    } else {
        TEventHandle<MapItem> handle(item, &MapItem::onCallBack);
        info->m_events->addEventListener(ImageMapInfo::kLoadedEvent, handle);
        // A plain pointer that keeps nothing alive: the record has to exist until its frame
        // arrives or this item is destroyed. Map layers are therefore removed before their cache
        // is cleared.
        item->m_waitingFor = info;
    }
    return item;
}

void MapItem::stopWaiting() {
    if (m_waitingFor == nullptr) return;
    // An item gone before its frame must not be called when the frame arrives.
    TEventHandle<MapItem> handle(this, &MapItem::onCallBack);
    m_waitingFor->m_events->removeEventListener(ImageMapInfo::kLoadedEvent, handle);
    m_waitingFor = nullptr;
}

void MapItem::onCallBack(TEvent* event) {
    auto* info = static_cast<ImageMapInfo*>(event->data);
    stopWaiting();
    if (info != nullptr) onImageMap(info);
}

void MapItem::onImageMap(ImageMapInfo* info) {
    if (m_sprite != nullptr || info == nullptr || info->m_spriteFrame == nullptr) return;
    m_sprite = framePool().getObject();
    m_sprite->setSpriteFrame(info->m_spriteFrame);
    m_sprite->setAnchorPoint(cocos2d::Vec2(0, 0));
    m_kind = kImage;
    m_id = info->m_id;
    // The width as drawn, which MapLayer needs to tell when an image has left on the left: a frame
    // 200 wide at scale 0.5 gives 100.
    m_width = info->m_scaleX > 0 ? static_cast<int>(m_sprite->getContentSize().width * info->m_scaleX) : 0;
    // Added to the copy's offset: a frame that arrives late still lands on its own copy.
    setPosition(getPosition() + cocos2d::Vec2(info->m_x, info->m_y));
    m_loaded = true;
    m_sprite->setBlendMode(info->m_blendMode);
    m_sprite->setOpacity(opacityOf(info->m_alpha));
    m_scaleX = info->m_scaleX;
    m_sprite->setScaleX(info->m_scaleX);
    m_sprite->setScaleY(info->m_scaleY);
    setLocalZOrder(info->m_orderIndex);
    addChild(m_sprite);
}

MapItem* MapItem::createMapItemByParticle(const toolData::mapData::mapElements::MapParticleSetD& record) {
    if (!cocos2d::acceptDataName("map data", record.resurl())) return nullptr;
    // The file on disk carries an extra letter: a record naming "fx/a.x" loads "map/fx/a.xd".
    std::string path = "map/" + record.resurl() + "d";
    EmissionGroupEx* group = EmissionGroupEx::create(path, 0);
    if (group == nullptr) {
        // A damaged or missing effect costs the map that element only.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "map particle %s left out", path.c_str());
        return nullptr;
    }
    MapItem* item = newItem();
    // The record's position goes on the group, not on the item, so the item itself starts at 0 and
    // MapLayer can use its position for the copy offset alone.
    group->setPosition(record.posx(), record.posy());
    item->m_id = record.id();
    item->addChild(group);
    item->setLocalZOrder(record.orderindex());
    item->m_kind = kParticle;
    group->start();
    return item;
}

MapItem* MapItem::createMapItemByMovie(const toolData::mapData::mapElements::MapMovieSetD& record) {
    MapItem* item = newItem();
    item->m_id = record.id();
    // The message lives on this stack frame, so a receiver may keep the marker or the record but
    // not the message's address. The marker is still at its origin when the message is sent.
    MovieMessage message{&record, item};
    TMessage::getInstance()->sendMsg(kMovieMessage, &message);
    item->setPosition(record.posx(), record.posy());
    item->setLocalZOrder(record.orderindex());
    item->m_kind = kMovie;
    return item;
}

}  // namespace fightNS
