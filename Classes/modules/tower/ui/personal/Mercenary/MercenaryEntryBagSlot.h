#pragma once
#include "engine/Macros.h"
#include "engine/Node.h"

class GUINode;
namespace cocos2d {
class Label;
class Sprite;
class SpriteFrame;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// One slot of the henchman bag: icon, quality frame, count and selection glow. An item id of
// 0 is an empty slot. Setting the same id or count again redraws nothing.
class MercenaryEntryBagSlot : public cocos2d::Node {
public:
    CREATE_FUNC(MercenaryEntryBagSlot);
    ~MercenaryEntryBagSlot() override;
    bool init() override;
    const cocos2d::Size& getContentSize() const override;

    void setItem(int id);
    void setNum(int count);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setEmpty();
    bool isEmpty() const { return m_itemId == 0; }
    int getItemId() const { return m_itemId; }
    int getNum() const { return m_count; }
    bool checkTouched(cocos2d::Touch* touch) const;
    void updateContent();

    cocos2d::Sprite* icon() const { return m_icon; }
    cocos2d::Label* countLabel() const { return m_num; }
    cocos2d::Node* selectLight() const { return m_light; }
    cocos2d::Sprite* qualityFrame() const { return m_quality; }

private:
    GUINode* m_view = nullptr;
    cocos2d::Node* m_frame = nullptr;
    cocos2d::Sprite* m_icon = nullptr;
    cocos2d::Node* m_light = nullptr;
    cocos2d::Label* m_num = nullptr;
    cocos2d::Sprite* m_quality = nullptr;
    cocos2d::SpriteFrame* m_emptyFrame = nullptr;  // retained
    int m_count = 0;
    int m_itemId = 0;
    bool m_selected = false;
    cocos2d::Size m_size;
};

}  // namespace fightNS
