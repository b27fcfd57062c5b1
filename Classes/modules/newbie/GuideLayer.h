#pragma once
#include "engine/Layer.h"

namespace fightNS {

// The round-hole guide mask of the main city's guide. Here its least form: a layer that
// keeps the rectangle it frames and the talk it was given; the mask, finger and double tap
// come with the main city's guide.
class GuideLayer : public cocos2d::Layer {
public:
    // Autoreleased.
    static GuideLayer* create();
    void setObRect(const cocos2d::Rect& rect, bool withMask, bool withFinger);
    void setContentText(int talkId, int x, int y);

    const cocos2d::Rect& getObRect() const { return m_rect; }
    int getTalkId() const { return m_talkId; }

private:
    cocos2d::Rect m_rect;
    int m_talkId = 0;
};

class GuideRectLayer;

// Posts local 918 (tutorial step finished) when neither overlay is left.
void g_sendTheGuideFinishMsg(GuideLayer* guideLayer, GuideRectLayer* guideRectLayer);

}  // namespace fightNS
