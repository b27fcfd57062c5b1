#pragma once
#include <map>

#include "FrameImageSetD.pb.h"
#include "ImageFrameInfo.h"
#include "ImageMapInfo.h"
#include "MapImageSetD.pb.h"
#include "comm/ObjectPool.h"

namespace fightNS {

class BattleTexManager;
class ProtoBufDataCache;

// A battle's resource cache: one pooled record per key-frame image (by `idx`) and per map
// image (by `id`), created on first request and shared by later ones (the first request's
// values win); the texture manager that loads their sheets; the tool-data cache. clear()
// drops textures, frames and parsed files and returns every record to its pool. Records stay
// valid until clear(). Main thread only.
class LoadDataCache {
public:
    LoadDataCache();
    ~LoadDataCache();

    ImageFrameInfo* getImageFrameInfo(const toolData::actionDataSet::actions::FrameImageSetD& image);
    ImageMapInfo* getImageMapInfo(const toolData::mapData::mapElements::MapImageSetD& image);
    // The same record with its frame taken at once from the engine's sprite-frame cache, which
    // loads the sheet DIR/FOLDER/FOLDER.plist of the image; a frame the sheet lacks leaves the
    // record without a picture (log line).
    ImageMapInfo* getZhuizhaiImageMapInfo(const toolData::mapData::mapElements::MapImageSetD& image);
    void clear();

    BattleTexManager* getTexManager() const { return m_texManager; }
    ProtoBufDataCache* getProtoBufDataCache() const { return m_dataCache; }
    size_t frameInfoCount() const { return m_frameInfos.size(); }
    size_t imageInfoCount() const { return m_imageInfos.size(); }
    ObjectPool<ImageFrameInfo>& frameInfoPool() { return m_frameInfoPool; }
    ObjectPool<ImageMapInfo>& imageInfoPool() { return m_imageInfoPool; }

private:
    // A new record of the map image with its values; null when `id` already has one.
    ImageMapInfo* newImageMapInfo(const toolData::mapData::mapElements::MapImageSetD& image);

    BattleTexManager* m_texManager;
    ProtoBufDataCache* m_dataCache;
    std::map<int, ImageFrameInfo*> m_frameInfos;
    std::map<int, ImageMapInfo*> m_imageInfos;
    ObjectPool<ImageFrameInfo> m_frameInfoPool;
    ObjectPool<ImageMapInfo> m_imageInfoPool;
};

}  // namespace fightNS
