#pragma once
#include <string>
#include <vector>

#include "FrameImageSetD.pb.h"
#include "engine/Array.h"
#include "engine/Ref.h"

namespace fightNS {

class ImageFrameInfo;

// One main-layer image of an act and everything live while it is shown: the images to draw
// (its own first), the timed instructions, the defend and the hit rectangles.
class AbstractKeyFrame : public cocos2d::Ref {
public:
    AbstractKeyFrame();
    ~AbstractKeyFrame() override;
    AbstractKeyFrame(const AbstractKeyFrame&) = delete;
    AbstractKeyFrame& operator=(const AbstractKeyFrame&) = delete;

    // Copies the span, layer and url and appends the image record of the battle cache, when
    // there is a cache.
    bool init(const toolData::actionDataSet::actions::FrameImageSetD& image);
    int toFrame() const { return m_fromFrame + m_frameCount - 1; }

    int m_fromFrame = 0;
    int m_frameCount = 0;
    int m_layerIndex = 0;
    std::string m_url;
    std::vector<ImageFrameInfo*> m_images;
    cocos2d::__Array* m_actions;
    cocos2d::__Array* m_defendRects;
    cocos2d::__Array* hitRects;
};

}  // namespace fightNS
