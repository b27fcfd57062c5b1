/*
 * Hands out one shared record per image number and arranges for its picture to arrive. Key-frame
 * and ordinary map images go to the texture manager with a handle that calls the record's
 * onLoaded; the zhuizhai variant takes its frame from the engine's cache before returning. Both
 * map variants share one table, so whichever asks first for an id decides how its picture is
 * loaded. clear() ends the life of every record handed out.
 */
#include "LoadDataCache.h"

#include "BattleTexManager.h"
#include "ProtoBufDataCache.h"
#include "comm/GameDebugger.h"
#include "engine/DataFiles.h"
#include "engine/SpriteFrameCache.h"

namespace fightNS {

LoadDataCache::LoadDataCache() : m_texManager(new BattleTexManager()), m_dataCache(new ProtoBufDataCache()) {}

LoadDataCache::~LoadDataCache() {
    // clear() still uses both managers, so it has to run before they are deleted.
    clear();
    delete m_texManager;
    delete m_dataCache;
}

ImageFrameInfo* LoadDataCache::getImageFrameInfo(const toolData::actionDataSet::actions::FrameImageSetD& image) {
    auto it = m_frameInfos.find(image.idx());
    if (it != m_frameInfos.end()) return it->second;
    ImageFrameInfo* info = m_frameInfoPool.getObject();
    info->m_index = image.idx();
    info->m_x = static_cast<float>(image.posx());
    info->m_y = static_cast<float>(image.posy());
    // A picture of no size has no anchor to speak of; 0 keeps it from dividing by zero.
    info->m_anchorX = image.width() != 0 ? image.centerx() / image.width() : 0.0f;
    // The anchor counts from the bottom edge while centery is subtracted from the height: height
    // 100 and centery 30 give 0.7.
    info->m_anchorY = image.height() != 0 ? (image.height() - image.centery()) / image.height() : 0.0f;
    info->m_ignoreDir = image.ignoredir();
    info->m_layerIndex = image.layerindex();
    // Entered before the picture is requested and whether or not it has a usable name, so a later
    // request for this idx gets the same record and starts no second load.
    m_frameInfos[image.idx()] = info;
    // A picture the action data names outside the data folders stays blank.
    if (!image.url().empty() && cocos2d::acceptDataName("action data", image.url())) {
        info->m_path = "role/" + image.url();
        TSpriteFrameHandle<ImageFrameInfo> handle(info, &ImageFrameInfo::onLoaded);
        m_texManager->addSyncLoad(info->m_path, handle);
    }
    return info;
}

ImageMapInfo* LoadDataCache::newImageMapInfo(const toolData::mapData::mapElements::MapImageSetD& image) {
    // Null tells the callers that the record exists and that its load must not be started again.
    if (m_imageInfos.count(image.id()) != 0) return nullptr;
    ImageMapInfo* info = m_imageInfoPool.getObject();
    info->m_id = image.id();
    info->m_x = image.posx();
    info->m_y = image.posy();
    info->m_scaleX = image.fscalex();
    info->m_scaleY = image.fscaley();
    info->m_orderIndex = image.orderindex();
    info->m_blendMode = image.blendmode();
    info->m_alpha = image.falpha();
    m_imageInfos[image.id()] = info;
    return info;
}

ImageMapInfo* LoadDataCache::getImageMapInfo(const toolData::mapData::mapElements::MapImageSetD& image) {
    ImageMapInfo* info = newImageMapInfo(image);
    if (info == nullptr) return m_imageInfos[image.id()];
    if (!image.surl().empty() && cocos2d::acceptDataName("map data", image.surl())) {
        info->m_path = "map/" + image.surl();
        TSpriteFrameHandle<ImageMapInfo> handle(info, &ImageMapInfo::onLoaded);
        m_texManager->addSyncLoad(info->m_path, handle);
    }
    return info;
}

ImageMapInfo* LoadDataCache::getZhuizhaiImageMapInfo(const toolData::mapData::mapElements::MapImageSetD& image) {
    ImageMapInfo* info = newImageMapInfo(image);
    // A record first made by getImageMapInfo comes back as it stands, possibly still without its
    // frame.
    if (info == nullptr) return m_imageInfos[image.id()];
    if (image.surl().empty() || !cocos2d::acceptDataName("map data", image.surl())) return info;
    info->m_path = "map/" + image.surl();
    std::string directory, base;
    if (!BattleTexManager::sheetOf(info->m_path, directory, base)) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "image %s names no sheet", info->m_path.c_str());
        return info;
    }
    // Drops the directory and the slash after it: with directory "map/a", "map/a/b.png" becomes
    // "b.png", the name looked up in the sheet.
    const std::string file = info->m_path.substr(directory.size() + 1);
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(base + ".plist");
    if (cocos2d::SpriteFrame* frame = frames->getSpriteFrameByName(file)) {
        // The loaded event goes out before the caller has the record, so the caller must read
        // m_spriteFrame rather than wait for the event.
        info->onLoaded(frame);
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "sheet %s has no frame %s", base.c_str(), file.c_str());
    }
    return info;
}

void LoadDataCache::clear() {
    // The texture manager was given handles that point at the records, so it is released before
    // they return to their pools.
    m_texManager->relaseTexs();
    m_dataCache->clear();
    for (auto& [idx, info] : m_frameInfos) m_frameInfoPool.freeObject(info);
    for (auto& [id, info] : m_imageInfos) m_imageInfoPool.freeObject(info);
    // The tables must be emptied along with the pools' refill, or a later request would find a
    // record that already belongs to someone else.
    m_frameInfos.clear();
    m_imageInfos.clear();
}

}  // namespace fightNS
