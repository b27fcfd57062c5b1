#pragma once
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace fightNS {

// The buttons a tips panel can show, in the order of its button table.
enum TipBtnType {
    TipBtnWear = 0,
    TipBtnSell = 1,
    TipBtnStrengthen = 2,
    TipBtnUse = 3,
    TipBtnDecompose = 4,
    TipBtnUnload = 5,
    TipBtnDevour = 6,
    TipBtnEquip = 7,
    TipBtnLock = 8,
    TipBtnUnlock = 9,
    TipBtnSynthesis = 10,
    TipBtnLevelUp = 11,
    TipBtnDecomposeAll = 12,
    TipBtnUseAll = 13,
};
constexpr int kTipBtnTypeCount = 14;

// Which button set a panel shows: 0 a henchman's worn piece, 1 the player's worn piece, 2 a bag
// piece, 3 a bag item, 4 a stone of the stone bag, 5 a stone set in the grid, 6 none (preview),
// 7 the player's worn jewel, 8 a bag jewel.
typedef int TipNodeEnum;

// What a tips button does when the finger is lifted over it.
class TipBtnDelegate {
public:
    virtual ~TipBtnDelegate() = default;
    virtual void onDown() = 0;
};

// One button of a tips panel: its picture anchored at its origin and the action bound to it (not
// owned, null until set).
class TipsButton : public cocos2d::Node {
public:
    explicit TipsButton(cocos2d::Sprite* sprite);
    ~TipsButton() override;

    void SetDelegate(TipBtnDelegate* delegate) { m_delegate = delegate; }
    TipBtnDelegate* getDelegate() const { return m_delegate; }
    cocos2d::Sprite* getSprite() const { return m_sprite; }

    // `fire` false (touch began): a point on the picture presses it (scale 0.99). `fire` true
    // (touch ended): the picture returns to scale 1 and a point on it runs the action once.
    // True whenever the point is on the picture, with or without an action.
    bool isInRect(cocos2d::Vec2 point, bool fire);

private:
    cocos2d::Sprite* m_sprite = nullptr;
    TipBtnDelegate* m_delegate = nullptr;
};

}  // namespace fightNS
