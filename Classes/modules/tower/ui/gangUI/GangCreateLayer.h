#pragma once
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
namespace ui {
class EditBox;
}
}  // namespace cocos2d

namespace fightNS {

// The entry screen's creation tab: a name typed in an edit box of 12 characters, an icon chosen
// in the icon picker (town screen 109, opened by touching the icon), the diamond price, and the
// create button, whose checks run in a fixed order (cooldown, diamonds, characters, length, VIP)
// before a confirmation dialog sends the creation. Every refusal is a notice or the recharge
// prompt; the typed name stays. A reset empties the name and keeps the icon.
class GangCreateLayer : public cocos2d::Node {
public:
    static constexpr unsigned kIconPicker = 109;
    static constexpr unsigned kDialog = 42;

    static GangCreateLayer* create();
    ~GangCreateLayer() override;
    bool init() override;

    void reset();
    // The guild was created (told by the entry screen before it goes).
    void onCreated();

    void onCreatGuildClick(TEvent* event);
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onIconChosen(TEvent* event);
    void onCreateRefused(TEvent* event);
    void onAlreadyInAGuild(TEvent* event);
    void onCertainClick(TEvent* event);
    void onCancelClick(TEvent* event);

    int getIconId() const { return m_iconId; }
    cocos2d::ui::EditBox* getNameBox() const { return m_name; }
    cocos2d::Sprite* getIcon() const { return m_icon; }
    GUILayer* getView() const { return m_view; }

private:
    GUILayer* m_view = nullptr;  // a child of this node
    cocos2d::Sprite* m_icon = nullptr;
    cocos2d::Node* m_checkCond = nullptr;
    cocos2d::Label* m_price = nullptr;
    cocos2d::ui::EditBox* m_name = nullptr;
    int m_iconId = 1;
    bool m_iconPressed = false;
    ViewEvents<GangCreateLayer> m_events;
    TEventHandle<GangCreateLayer> m_iconChosen{this, &GangCreateLayer::onIconChosen};
    TEventHandle<GangCreateLayer> m_refused{this, &GangCreateLayer::onCreateRefused};
    TEventHandle<GangCreateLayer> m_inAGuild{this, &GangCreateLayer::onAlreadyInAGuild};
    TEventHandle<GangCreateLayer> m_certain{this, &GangCreateLayer::onCertainClick};
    TEventHandle<GangCreateLayer> m_cancel{this, &GangCreateLayer::onCancelClick};
};

// An edit box in place of a layout's placeholder node: its size and position, centred, the
// guild's font, white, at most `maxLength` characters, one line; the placeholder goes, or becomes
// the box's background.
cocos2d::ui::EditBox* gangEditBoxFor(cocos2d::Node* placeholder, int maxLength, bool placeholderAsBackground = false);

}  // namespace fightNS
