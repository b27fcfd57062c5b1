/*
 * Draws reward slots, finds the one under a touch and opens its item tips. The icon's tag links
 * the steps: fillPetRewardSlot stores the item id there, petRewardIconAt returns the icon, and
 * showPetRewardTips reads the id back. The icon list holds plain pointers, so sprites must outlive
 * their entries.
 */
#include "modules/tower/ui/pet/PetRewardSlots.h"

#include <cmath>
#include <cstdio>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr unsigned kRewardTips = kTipsItems | kTipsEquipment | kTipsHenchmanEquipment | kTipsPetItems;

template <class T>
T* slotNode(GUINode* row, const char* format, int k) {
    char name[16];
    std::snprintf(name, sizeof name, format, k);
    return row != nullptr ? dynamic_cast<T*>(row->getRegisterNodeByName(name)) : nullptr;
}

}  // namespace

bool fillPetRewardSlot(cocos2d::Sprite* frame, cocos2d::Sprite* icon, int itemId, std::vector<cocos2d::Sprite*>& icons) {
    if (frame == nullptr || icon == nullptr) return false;
    // A refilled slot drops its earlier copy first, so copies do not stack.
    frame->removeAllChildren();
    cocos2d::Sprite* look = cocos2d::Sprite::createWithSpriteFrame(frame->getSpriteFrame());
    if (look != nullptr) {
        look->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        look->setPosition(cocos2d::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
        frame->addChild(look);
    }
    frame->setVisible(true);
    if (cocos2d::SpriteFrame* picture = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(itemId)))
        icon->setSpriteFrame(picture);
    icon->setTag(itemId);
    icon->setVisible(true);
    // The list is not searched for an earlier entry: filling a slot again without emptying the
    // list leaves the icon in it twice.
    icons.push_back(icon);
    IconManager::getInstance()->setItemFrame(static_cast<unsigned>(itemId), look, icon, -1);
    return true;
}

void clearPetRewardSlot(GUINode* row, int k) {
    if (auto* frame = slotNode<cocos2d::Node>(row, "frame%d", k)) {
        frame->setVisible(false);
        frame->removeAllChildren();
    }
    if (auto* icon = slotNode<cocos2d::Node>(row, "Icon%d", k)) icon->setVisible(false);
    if (auto* count = slotNode<cocos2d::Node>(row, "number%d", k)) count->setVisible(false);
}

cocos2d::Sprite* petRewardIconAt(const std::vector<cocos2d::Sprite*>& icons, const cocos2d::Vec2& point) {
    for (cocos2d::Sprite* icon : icons) {
        if (icon == nullptr || icon->getParent() == nullptr) continue;
        const cocos2d::Vec2 at = worldPositionOf(icon);
        // The halves are whole numbers: a width of 75 gives 37, so the box reaches 37 to either
        // side and includes its edge.
        const int halfW = static_cast<int>(icon->getContentSize().width) / 2;
        const int halfH = static_cast<int>(icon->getContentSize().height) / 2;
        if (std::abs(point.x - at.x) <= static_cast<float>(halfW) && std::abs(point.y - at.y) <= static_cast<float>(halfH))
            return icon;
    }
    return nullptr;
}

void showPetRewardTips(cocos2d::Sprite* icon, cocos2d::Node* holder) {
    if (icon == nullptr || holder == nullptr || icon->getParent() == nullptr) return;
    // Local z-order ranks siblings, so this raises the holder above the icon when both share a
    // parent.
    holder->setLocalZOrder(icon->getLocalZOrder() + 2);
    const cocos2d::Vec2 at = worldPositionOf(icon);
    const cocos2d::Size size = icon->getContentSize();
    // An 80 by 80 icon centred on (100, 100) puts the tips at (140, 60).
    showItemTips(icon->getTag(), cocos2d::Vec2(at.x + size.width / 2, at.y - size.height / 2), holder, kRewardTips);
}

}  // namespace fightNS
