/*
 * Builds a modal tip that shows one number from the formula table and closes itself. While it
 * exists it listens for the quit message, and on receiving it asks for the current guild before
 * closing. The destructor takes the listener off again.
 */
#include "modules/tower/ui/gangUI/GangSysTipLayer.h"

#include <string>

#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/Created.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr int kMsgQuitDone = 1515;

int formulaFigure() {
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(GangSysTipLayer::kFormulaRow);
    const float value = row ? row->floatValue(2) : 0.0f;  // the float at byte 8
    // Converting a float outside the int range is undefined, so the value must lie strictly
    // between -2.0e9 and 2.0e9, just inside that range. NaN fails both comparisons and gives 0, as
    // does a missing row; 3.9 is cut to 3.
    return value > -2.0e9f && value < 2.0e9f ? static_cast<int>(value) : 0;
}

}  // namespace

GangSysTipLayer* GangSysTipLayer::create() { return createInited<GangSysTipLayer>(); }

GangSysTipLayer::~GangSysTipLayer() { releaseListener(); }

bool GangSysTipLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/Guild/GuildTips.ccbi", "GUILayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    // A figure of 5 shows as "x5".
    setLabelText(dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("num")), "x" + std::to_string(formulaFigure()));
    setListener();
    return true;
}

void GangSysTipLayer::setListener() {
    // The view must be loaded before this, so init calls setListener last.
    m_events.bindModal(m_view, this, &GangSysTipLayer::onTouchBegan, &GangSysTipLayer::onTouchEnded,
                       {{"onShengjiClick", &GangSysTipLayer::onShengjiClick}});
    TMessage::getInstance()->listenMsg(kMsgQuitDone, m_quitDone);
}

void GangSysTipLayer::releaseListener() { TMessage::getInstance()->removeMsg(kMsgQuitDone, m_quitDone); }

void GangSysTipLayer::onTouchBegan(TEvent* event) {
    if (m_view != nullptr && touchInBox(m_view->getRegisterNodeByName("close"), touchOfEvent(event))) onClose();
}

void GangSysTipLayer::onQuitDone(TEvent*) {
    // The request goes out first, so the guild data is asked for whatever the close then does.
    GangManager::getInstance()->sendGetCurrentGangInfo();
    onClose();
}

}  // namespace fightNS
