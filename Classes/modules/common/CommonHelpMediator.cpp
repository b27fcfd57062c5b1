/*
 * Fills the help popup with the title and text of one help table row. openHelp() fetches the
 * current scene's screen, hands it the topic and then registers it on the parent.
 * genContentLayer() builds the text and records its height, which getContentLayerHeigth() returns,
 * so that height is valid only after a build.
 */
#include "modules/common/CommonHelpMediator.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SceneScreens.h"

namespace fightNS {
namespace {

constexpr const char* kNone = "default";
constexpr float kMargin = 20;

// Negative topics mean "none" and are not looked up; the result is also null when the table has no
// such row.
const tagHelpDescSet* rowOf(HelpTypeEnum topic) {
    return topic < 0 ? nullptr : GameConfigData::getInstance()->m_HelpDescSet.getDataById(topic);
}

}  // namespace

CommonHelpMediator* CommonHelpMediator::openHelp(HelpTypeEnum topic, cocos2d::Node* parent) {
    auto* help = static_cast<CommonHelpMediator*>(getSceneMediator(kTownScreen, kBattleScreen, true));
    if (!help) return nullptr;
    // The topic is set before the target is registered, so the content is built for the right row.
    help->setHelpDataId(topic);
    help->registerTarget(parent);
    help->setVisible(true);
    return help;
}

std::string CommonHelpMediator::getTitle() {
    if (m_topic < 0) return kNone;
    const tagHelpDescSet* row = rowOf(m_topic);
    return row ? fieldText(row->title, sizeof(row->title)) : kNone;
}

cocos2d::Layer* CommonHelpMediator::genContentLayer() {
    // The lambda captures nothing, so it does not depend on the popup that it releases.
    m_closeAction = [] { releaseSceneMediator(kTownScreen, kBattleScreen); };
    m_height = 0;
    cocos2d::Layer* layer = cocos2d::Layer::create();
    cocos2d::Node* node = cocos2d::Node::create();
    const tagHelpDescSet* row = rowOf(m_topic);
    const std::string text = row ? fieldText(row->content, sizeof(row->content)) : kNone;
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", 22, cocos2d::Size::ZERO,
                                                          cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
    label->setTextColor(cocos2d::Color4B(223, 191, 141, 255));
    label->setAnchorPoint(cocos2d::Vec2(0, 1));
    // The wrap width has to be set before the height is read below, as it decides the number of
    // lines.
    label->setMaxLineWidth(static_cast<float>(static_cast<unsigned int>(getScrollView()->getViewSize().width - 40)));
    // Lets text without spaces, such as Chinese, wrap as well.
    label->setLineBreakWithoutSpace(true);
    label->setPosition(kMargin, m_height - kMargin);
    // A label 300 high gives 320. The node is raised to 320 and the label's top sits 20 below it,
    // so the text fills 300 down to 0.
    m_height = label->getContentSize().height + kMargin;
    node->setPosition(0, m_height);
    node->addChild(label);
    layer->addChild(node);
    return layer;
}

void CommonHelpMediator::setHelpDataId(HelpTypeEnum topic) {
    if (topic == m_topic) return;
    m_topic = topic;
    // Before the popup is built the topic is only stored, and the first build picks it up.
    if (getTarget() && getLayer()) setContent();
}

}  // namespace fightNS
