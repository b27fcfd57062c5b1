#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
class Node;
class Ref;
}  // namespace cocos2d

namespace fightNS {

class ShortagePromptModel : public CModle {};

// Cancel releases the prompt; confirm leaves it to the prompt's own kind.
class ShortagePromptController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);

private:
    TEventHandle<ShortagePromptController> m_cancel{this, &ShortagePromptController::onCancelClick};
    TEventHandle<ShortagePromptController> m_certain{this, &ShortagePromptController::onCertainClick};
};

// What the shortage prompts share (not enough diamonds, not enough gold): the caller's text on
// the common two-button box, centred on the visible size and shown from its registration, a
// node the caller hands over held until the prompt goes, and the screen numbers it releases
// itself by in town and in battle. Main thread only.
class ShortagePromptMediator : public LayoutMediator {
public:
    ShortagePromptMediator(unsigned int townScreen, unsigned int battleScreen)
        : LayoutMediator(Leave::Purge), m_townScreen(townScreen), m_battleScreen(battleScreen) {}
    ~ShortagePromptMediator() override;
    void inited() override;
    void initContorler() override;

    // "desc" gets the text (null keeps it); the node is retained until the prompt goes.
    void setContent(char* text, void* held);
    // Visibility and touches together, without an effect.
    void setVisible(bool visible);
    // The confirm button; the prompt may be gone afterwards.
    virtual void certain() = 0;
    // The other button: the prompt closes unless its kind does more. Gone afterwards.
    virtual void cancel() { closeSelf(); }
    // Releases this prompt from the current scene's registry; `this` is gone afterwards.
    void closeSelf();

    cocos2d::Label* getDesc() const { return m_desc; }
    cocos2d::Ref* getHeld() const { return m_held; }

private:
    const unsigned int m_townScreen, m_battleScreen;
    cocos2d::Label* m_desc = nullptr;
    cocos2d::Ref* m_held = nullptr;
};

}  // namespace fightNS
