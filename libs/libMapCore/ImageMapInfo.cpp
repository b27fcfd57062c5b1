/*
 * Holds a pooled map image record whose dispatcher lives as long as the record: reset only strips
 * its listeners, so a reused record does not notify those of its previous use.
 */
#include "ImageMapInfo.h"

#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"

namespace fightNS {

ImageMapInfo::ImageMapInfo() : m_events(TEventManager::createEventDsipathcer()) {}

ImageMapInfo::~ImageMapInfo() {
    TEventManager::releaseEventDsipathcer(m_events);
}

void ImageMapInfo::reset() {
    m_id = 0;
    m_orderIndex = 0;
    m_scaleX = m_scaleY = 0;
    m_x = m_y = 0;
    m_alpha = 0;
    m_blendMode.clear();
    m_path.clear();
    m_spriteFrame = nullptr;
    m_events->clearEvents(false);
}

void ImageMapInfo::onLoaded(cocos2d::SpriteFrame* frame) {
    // Stored before the dispatch, so listeners can already read the frame from the record.
    m_spriteFrame = frame;
    m_events->dispatchEventWith(kLoadedEvent, this);
}

}  // namespace fightNS
