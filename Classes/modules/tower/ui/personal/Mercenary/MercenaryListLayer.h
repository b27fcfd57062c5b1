#pragma once
#include <map>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Macros.h"
#include "engine/Node.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class MercenaryEntryListNode;

// The list tab of the henchmen main screen: a scroll grid of the manager's henchmen, the
// recruitable first, then the owned, then below a caption those still collecting chips. Cards
// are pooled by index; those beyond the ones a reload places are hidden. It has no touch
// handling: the main screen asks it what lies under a touch. Hears 1232 while it lives.
class MercenaryListLayer : public cocos2d::Node {
public:
    static constexpr float kViewWidth = 860.0f;
    static constexpr float kViewHeight = 360.0f;

    CREATE_FUNC(MercenaryListLayer);
    ~MercenaryListLayer() override;
    bool init() override;

    void reloadData();
    const std::vector<MercenaryEntryListNode*>& getCardList() const { return m_cards; }
    bool checkTouchSV(cocos2d::Touch* touch) const;
    MercenaryEntryListNode* getCard(int index);
    // The first support slot 0 to 4 holding the id, -1 when none.
    static int getOrderInFights(int henchmanId);
    static void makeSpriteGray(cocos2d::Sprite* sprite);
    void onLevelUp(TEvent* event);

    cocos2d::extension::ScrollView* scrollView() const { return m_scroll; }
    cocos2d::Node* cardHolder() const { return m_holder; }
    cocos2d::Node* divider() const { return m_divider; }
    cocos2d::Node* supportMarker(int slot) const;

private:
    GUILayer* m_view = nullptr;
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    std::vector<MercenaryEntryListNode*> m_cards;  // children of the holder
    std::map<int, cocos2d::Node*> m_markers;
    cocos2d::Node* m_holder = nullptr;
    cocos2d::Node* m_divider = nullptr;
    TEventHandle<MercenaryListLayer> m_levelUp{this, &MercenaryListLayer::onLevelUp};
};

}  // namespace fightNS
