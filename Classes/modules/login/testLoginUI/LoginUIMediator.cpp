/*
 * Swaps two sprites of the loaded layout for text boxes and turns a typed user name into the
 * identity used for login. inited must load the layout first, because replaceSprite finds its
 * sprites by name in it. This object is the delegate of both boxes, so finishing an edit comes
 * back through editBoxReturn, which writes the name to ServerTool and to the saved LoginData. The
 * login model later reads the same ServerTool fields.
 */
#include "modules/login/testLoginUI/LoginUIMediator.h"

#include "comm/TEventDispathcher.h"
#include "engine/EditBox.h"
#include "game/LoginData.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "modules/login/ServerManager.h"
#include "modules/login/testLoginUI/LoginUIController.h"
#include "modules/upgrade/UpdateHelper.h"

namespace fightNS {

LoginUIMediator::LoginUIMediator() : LayoutMediator(Leave::Purge) {}

LoginUIMediator::~LoginUIMediator() {
    // The view is released only when the autorelease pool drains, so the boxes can outlive this
    // object and must stop calling it first.
    for (cocos2d::ui::EditBox* box : {m_nameBox, m_passwordBox})
        if (box != nullptr) box->setDelegate(nullptr);
    if (m_view == nullptr) return;
    // The game login's answer releases the screen from within a handler of its own.
    m_view->retain();
    m_view->autorelease();
}

void LoginUIMediator::initContorler() { m_controller = new LoginUIController(); }

cocos2d::Node* LoginUIMediator::getNode(const char* name) const { return node(name); }

cocos2d::ui::EditBox* LoginUIMediator::replaceSprite(const char* name) {
    cocos2d::Node* sprite = getNode(name);
    if (sprite == nullptr || sprite->getParent() == nullptr) return nullptr;
    cocos2d::Node* parent = sprite->getParent();
    const cocos2d::Vec2 at = sprite->getPosition();
    const cocos2d::Size size = sprite->getContentSize();
    // Removing the sprite may drop its last reference, so it is held until the new box has been
    // created with it.
    sprite->retain();
    parent->removeChild(sprite, false);
    cocos2d::ui::EditBox* box = cocos2d::ui::EditBox::create(size, sprite);
    sprite->release();
    box->setPosition(at);
    box->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    box->setFontSize(kFontSize);
    box->setMaxLength(kTextLimit);
    box->setPlaceholderFontColor(cocos2d::Color3B(255, 255, 255));
    box->setReturnType(cocos2d::ui::EditBox::KeyboardReturnType::DONE);
    box->setInputMode(cocos2d::ui::EditBox::InputMode::SINGLE_LINE);
    box->setDelegate(this);
    parent->addChild(box);
    return box;
}

void LoginUIMediator::inited() {
    loadLayout("ui/login_system/login_game.ccbi", "LoginUI");
    m_nameBox = replaceSprite("userName");
    if (m_nameBox != nullptr) {
        m_nameBox->setInputFlag(cocos2d::ui::EditBox::InputFlag::SENSITIVE);
        m_nameBox->setText(LoginData::getInstance()->getUserName());
    }
    m_passwordBox = replaceSprite("userPassword");
    if (m_passwordBox != nullptr) m_passwordBox->setInputFlag(cocos2d::ui::EditBox::InputFlag::PASSWORD);
    m_view->getDispatcher()->addEventListener("onPasswordRememberClick", m_rememberHandle);
    // Only entering the game reads it: the enter request's channel.
    ServerTool::getInstance()->m_channel = ServerManager::getInstance()->parser("gameConfig.json");
}

void LoginUIMediator::onPasswordRememberClick(TEvent*) {
    // The flag starts as true, so the first click turns it off and hides the tick.
    m_remember = !m_remember;
    if (cocos2d::Node* tick = getNode("Check")) tick->setVisible(m_remember);
}

void LoginUIMediator::editBoxReturn(cocos2d::ui::EditBox* box) {
    // Only the name box changes the identity; finishing the password box does nothing here.
    if (box == nullptr || box != m_nameBox) return;
    const std::string text = box->getText();
    ServerTool::getInstance()->m_rawOpenId = text;
    LoginData* data = LoginData::getInstance();
    data->setOpenId(text);
    data->setUserName(text);
    data->save();
    // The server list is asked for again only when the name differs from the id of the last login.
    if (text != data->getLoginOpenId()) ServerManager::getInstance()->getMyServerByCgi();
}

}  // namespace fightNS
