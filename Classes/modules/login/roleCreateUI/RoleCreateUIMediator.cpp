/*
 * Builds the role-creation screen from its layouts: the carousel in the middle and, hidden until
 * asked for, the naming layer with an edit box in place of the layout's input node. The controller
 * reaches both through this class, which is also the edit box's delegate and therefore detaches
 * itself before it goes.
 */
#include "modules/login/roleCreateUI/RoleCreateUIMediator.h"

#include "comm/VAzoChannel.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUILayer.h"
#include "modules/login/LoginTexts.h"
#include "modules/login/roleCreateUI/CircleStage.h"
#include "modules/login/roleCreateUI/RoleCreateUIControler.h"

namespace fightNS {

RoleCreateUIMediator::RoleCreateUIMediator() : LayoutMediator(Leave::Purge) {}

RoleCreateUIMediator::~RoleCreateUIMediator() {
    if (m_nameBox != nullptr) m_nameBox->setDelegate(nullptr);
    if (m_view == nullptr) return;
    // Going back releases the screen from within an answer or a touch of its own.
    m_view->retain();
    // The reference just taken is given back only when the autorelease pool is drained, so the
    // view outlives the call that is releasing it.
    m_view->autorelease();
}

void RoleCreateUIMediator::initContorler() { m_controller = new RoleCreateUIControler(); }

cocos2d::Node* RoleCreateUIMediator::getNode(const char* name) const { return node(name); }

void RoleCreateUIMediator::inited() {
    loadLayout("ui/login_system/CreatRoleInterface.ccbi", "CreateRoleUI");
    // The new-job badge is on the login pictures' sheet.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/LoginPic.plist");
    // The sheet has to be loaded by now: a figure whose badge frame is not found is made without
    // the badge.
    m_stage = CircleStage::create();
    if (m_stage != nullptr) {
        m_stage->setPosition(cocos2d::Vec2(0, 265));
        if (cocos2d::Node* middle = getNode("middleNode")) middle->addChild(m_stage);
    }
    if (cocos2d::Node* title = getNode("title")) title->setLocalZOrder(100);
    initRoleCreateLayer();
    VAzoChannel::instance()->addTag("CREATE_ROLE", "START");
}

GUILayer* RoleCreateUIMediator::initRoleCreateLayer() {
    cocos2d::Node* roleNode = getNode("roleNode");
    if (roleNode == nullptr) return nullptr;
    m_naming = new GUILayer();
    m_naming->loadCCBI("ui/login_system/CreateRoleCoverage.ccbi", "CreateRoleName", roleNode,
                       cocos2d::Director::getInstance()->getVisibleSize());
    m_naming->release();  // "roleNode" holds it
    m_naming->setTag(kNamingLayerTag);
    m_naming->setVisible(false);
    cocos2d::Node* input = m_naming->getRegisterNodeByName("m_roleNameInput");
    if (input == nullptr || input->getParent() == nullptr) return m_naming;
    cocos2d::Node* parent = input->getParent();
    const cocos2d::Vec2 at = input->getPosition();
    const cocos2d::Size size = input->getContentSize();
    // Removal may drop the last reference to the input node, which the edit box is still to be
    // given, so it is held across the swap. Its place and size were read beforehand for the box.
    input->retain();
    parent->removeChild(input, false);
    m_nameBox = cocos2d::ui::EditBox::create(size, input);
    input->release();
    m_nameBox->setPosition(at);
    m_nameBox->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_nameBox->setFont("DroidSansFallback.ttf", kNameFontSize);
    m_nameBox->setReturnType(cocos2d::ui::EditBox::KeyboardReturnType::DONE);
    m_nameBox->setInputMode(cocos2d::ui::EditBox::InputMode::SINGLE_LINE);
    m_nameBox->setMaxLength(kNameLimit);
    m_nameBox->setPlaceHolder(" " + loginText(kPlaceholderText));
    m_nameBox->setDelegate(this);
    parent->addChild(m_nameBox);
    return m_naming;
}

// Switches the create button and the screen's view together; the naming layer, a layer of its own,
// is not switched here.
void RoleCreateUIMediator::setTouchEnable(bool enabled) {
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(getNode("createRoleBtn"))) button->setEnabled(enabled);
    if (m_view != nullptr) m_view->setTouchEnabled(enabled);
}

void RoleCreateUIMediator::editBoxEditingDidEnd(cocos2d::ui::EditBox* box) {
    // Gives typed text the leading space that the random name and the placeholder also have;
    // `onRoleCreate` passes the text through `trimString` before measuring it.
    if (box != nullptr) box->setText(" " + box->getText());
}

void RoleCreateUIMediator::editBoxReturn(cocos2d::ui::EditBox*) {}

}  // namespace fightNS
