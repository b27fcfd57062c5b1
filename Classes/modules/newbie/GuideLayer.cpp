#include "modules/newbie/GuideLayer.h"

#include "comm/TMessage.h"

namespace fightNS {

GuideLayer* GuideLayer::create() {
    auto* layer = new GuideLayer();
    layer->init();
    layer->autorelease();
    return layer;
}

void GuideLayer::setObRect(const cocos2d::Rect& rect, bool, bool) { m_rect = rect; }

void GuideLayer::setContentText(int talkId, int, int) { m_talkId = talkId; }

void g_sendTheGuideFinishMsg(GuideLayer* guideLayer, GuideRectLayer* guideRectLayer) {
    if (!guideLayer && !guideRectLayer) TMessage::getInstance()->sendMsg(918, nullptr);
}

}  // namespace fightNS
