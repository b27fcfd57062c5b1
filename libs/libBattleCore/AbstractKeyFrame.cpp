/*
 * Fills one key frame from an image record and holds its three arrays from construction to
 * destruction.
 */
#include "AbstractKeyFrame.h"

#include "IMapInterFace.h"
#include "LoadDataCache.h"

namespace fightNS {

AbstractKeyFrame::AbstractKeyFrame()
    : m_actions(new cocos2d::__Array()), m_defendRects(new cocos2d::__Array()), hitRects(new cocos2d::__Array()) {}

AbstractKeyFrame::~AbstractKeyFrame() {
    // Gives up the reference that came with `new` in the constructor; m_images is left alone.
    for (cocos2d::__Array* list : {m_actions, m_defendRects, hitRects}) {
        list->removeAllObjects();
        list->release();
    }
}

bool AbstractKeyFrame::init(const toolData::actionDataSet::actions::FrameImageSetD& image) {
    m_url = image.url();
    m_layerIndex = image.layerindex();
    m_frameCount = image.framecount();
    m_fromFrame = image.fromframe();
    // Without a cache or a record m_images gains nothing, yet init still succeeds.
    if (IMapInterFace::loadDataCache != nullptr) {
        if (ImageFrameInfo* info = IMapInterFace::loadDataCache->getImageFrameInfo(image)) m_images.push_back(info);
    }
    return true;
}

}  // namespace fightNS
