#pragma once
#include <string>

namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d
class GUINode;

namespace fightNS {

// The two floating notices shown in the middle of the screen: a line of text
// ("ui/EquipStrengthen/EquipGUINode01.ccbi", label "desc", timeline "disappear") and a received
// item ("ui/BackpackInterface/Synthesis.ccbi": icon "equip", cell "itemSpDowm" and "itemSpUp",
// labels "dec" and "itemName", timeline "Default Timeline"). One of each, reused: a new notice
// replaces the one shown and restarts its timeline; showing one hides the other.
class AnimTips {
public:
    // Both notices are made hidden under `root`, which holds them.
    explicit AnimTips(cocos2d::Node* root);

    // Nothing without a text row.
    void playTextAnim(int textId);
    void playTextAnim(const std::string& text);
    // The icon and cell are dressed first; without a text row the notice stays hidden.
    void playItemAnim(int textId, int itemId);

    GUINode* textNotice() const { return m_textTips; }
    GUINode* itemNotice() const { return m_itemTips; }

private:
    GUINode* m_textTips = nullptr;
    GUINode* m_itemTips = nullptr;
    cocos2d::Label* m_desc = nullptr;
    cocos2d::Sprite* m_equip = nullptr;
    cocos2d::Sprite* m_itemSpUp = nullptr;
    cocos2d::Sprite* m_itemSpDowm = nullptr;
    cocos2d::Label* m_dec = nullptr;
    cocos2d::Label* m_itemName = nullptr;
};

// The notices' root, which follows the scenes: each scene's builder attaches it at z order 200
// in the middle of the visible area; leaving a scene hides it; the next notice shows it.
// Made on first use, never destroyed; main thread only.
class CommonTipsManage {
public:
    static CommonTipsManage* getInstance();
    CommonTipsManage();

    // Null does nothing.
    void initTipManage(cocos2d::Node* sceneNode);
    void setRootNodeVisibleFalse();
    void playAnimTipsText(int textId);
    void playAnimTipsTextByString(const std::string& text);
    void playAnimItemTips(int textId, int itemId);

    cocos2d::Node* getRootNode();
    AnimTips* getAnimTips();

private:
    // A rebuilt director (tests) gets new notices: the old ones run on the old one's clock.
    void build();
    void ensureFresh();

    cocos2d::Node* m_rootNode = nullptr;  // retained for the process
    AnimTips* m_animTips = nullptr;
    static bool s_stale;
};

}  // namespace fightNS
