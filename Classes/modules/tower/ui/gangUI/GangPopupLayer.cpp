/*
 * Gives the guild pop-ups their common life: one held layout view, node lookup by name, and the
 * open and close effects. A derived layer calls loadView in its init, and named, label and setText
 * then search that view; before loadView the lookups return null. Closing ends with the layer's
 * removal from its parent, and m_closing guards the way there.
 */
#include "modules/tower/ui/gangUI/GangPopupLayer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/common/PopupEffects.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {

GangPopupLayer::~GangPopupLayer() {
    if (m_view != nullptr) m_view->purge();
    m_view = nullptr;
}

void GangPopupLayer::onEnter() {
    cocos2d::Node::onEnter();
    runAction(OpenEffect::create());
}

void GangPopupLayer::closeLayer() {
    // A second call during the effect would run CloseEffect again and ask for the removal twice.
    if (m_closing) return;
    m_closing = true;
    if (m_view != nullptr) m_view->setTouchEnabled(false);
    // Kept to the end of the frame: the close effect is still stepping when it removes the layer.
    runAction(CloseEffect::create([this] {
        retain();
        autorelease();
        removeFromParent();
    }));
}

cocos2d::Node* GangPopupLayer::named(const char* name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

cocos2d::Label* GangPopupLayer::label(const char* name) const { return dynamic_cast<cocos2d::Label*>(named(name)); }

void GangPopupLayer::loadView(const char* file, const char* rootClass) {
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(file, rootClass, this, cocos2d::Director::getInstance()->getVisibleSize());
    const cocos2d::Size size = m_view->getContentSize();
    // A view of 960 by 640 goes to (-480, -320), so the layer's own position marks the pop-up's
    // centre.
    m_view->setPosition(-size.width / 2, -size.height / 2);
}

void GangPopupLayer::setText(const char* name, const std::string& text) const { setLabelText(label(name), text); }

void GangPopupLayer::showBuildingButtonByOffice() const {
    const GangMemberInfo* own = GangManager::getInstance()->getMyselfGangMemberInfo();
    // Without a member record the player counts as holding no office, so both nodes are hidden.
    const bool runsIt = own != nullptr && (own->office == kGuildOfficePresident || own->office == kGuildOfficeVicePresident);
    if (cocos2d::Node* n = named("upbtn")) n->setVisible(runsIt);
    if (cocos2d::Node* n = named("uplb")) n->setVisible(runsIt);
}

// A caller passes null for a label it does not want rewritten. Without a current guild the
// contribution keeps its old text, while the diamonds are still written.
void setContributionLabels(cocos2d::Label* contribution, cocos2d::Label* diamonds) {
    const GangInfo* gang = GangManager::getInstance()->getCurrentGang();
    if (gang != nullptr) setCommaLabel(contribution, static_cast<int>(gang->PersonalContribute));
    setCommaLabel(diamonds, static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getDiamond()));
}

}  // namespace fightNS
