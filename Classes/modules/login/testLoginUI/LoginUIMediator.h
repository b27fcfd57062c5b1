#pragma once
#include "comm/TEventHandle.h"
#include "engine/EditBoxDelegate.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
namespace ui {
class EditBox;
}
}  // namespace cocos2d

namespace fightNS {

// Login screen 2, the testers' login: a typed user name stands for the account service's id,
// a server is picked on the server list, and the login check gives the session for it. Only
// the factory opens it; the login road never does.
class LoginUIMediator : public LayoutMediator, public cocos2d::ui::EditBoxDelegate {
public:
    static constexpr int kFontSize = 18;
    static constexpr int kTextLimit = 8;

    LoginUIMediator();
    ~LoginUIMediator() override;
    void inited() override;
    void initContorler() override;
    void editBoxReturn(cocos2d::ui::EditBox* box) override;
    void onPasswordRememberClick(TEvent* event);

    cocos2d::Node* getNode(const char* name) const;
    cocos2d::ui::EditBox* getNameBox() const { return m_nameBox; }
    cocos2d::ui::EditBox* getPasswordBox() const { return m_passwordBox; }
    bool rememberPassword() const { return m_remember; }

private:
    // A text box in the place of the sprite `name`, with the sprite as its background.
    cocos2d::ui::EditBox* replaceSprite(const char* name);

    cocos2d::ui::EditBox* m_nameBox = nullptr;
    cocos2d::ui::EditBox* m_passwordBox = nullptr;
    bool m_remember = true;
    TEventHandle<LoginUIMediator> m_rememberHandle{this, &LoginUIMediator::onPasswordRememberClick};
};

}  // namespace fightNS
