#pragma once
#include "engine/Macros.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUINode;
namespace cocos2d {
class Label;
class Sprite;
class SpriteFrame;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// One cell of the temporary bag: an item's icon in its quality frame and its count; empty for
// id 0. The frame "fame" gives the cell its size and touch area. Main thread only.
class TempBagSlot : public cocos2d::Node {
public:
    CREATE_FUNC(TempBagSlot);
    ~TempBagSlot() override;
    const cocos2d::Size& getContentSize() const override;
    bool init() override;

    // `id` is never negative; the same id, or the same count, changes nothing.
    void setItem(int id);
    void setNum(int count);
    void setEmpty();
    bool isEmpty() const { return m_itemId == 0; }
    int getItemId() const { return m_itemId; }
    int getNum() const { return m_count; }
    // False while the cell or its layout is hidden; `touch` is never null.
    bool checkTouched(cocos2d::Touch* touch);

    cocos2d::Node* node(const char* name) const;
    cocos2d::Sprite* qualitySprite() const { return m_quality; }

private:
    void updateContent();

    HeldRef<GUINode> m_view;
    cocos2d::Sprite* m_frame = nullptr;  // these four are children of the view
    cocos2d::Sprite* m_icon = nullptr;
    cocos2d::Node* m_light = nullptr;
    cocos2d::Label* m_num = nullptr;
    cocos2d::Sprite* m_quality = nullptr;  // beside the icon, in the view
    HeldRef<cocos2d::SpriteFrame> m_emptyFrame;
    int m_itemId = 0;
    int m_count = 0;
};

}  // namespace fightNS
