/*
 * Opens a tips panel over a node and fills it with the content that fits an item id. openRangeTips
 * maps the id to its range and picks the content call; showItemCommentTips skips that step. Both
 * go through openTips, which creates the panel, runs the fill and lets keepShownTips decide
 * whether it stays. Callers must go by the returned pointer, since a panel the tips layer does not
 * hold is already deleted.
 */
#include "modules/common/ItemTips.h"

#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "modules/common/TipsNode.h"

namespace fightNS {
namespace {
constexpr int kRecipeType = 11;
constexpr TipNodeEnum kJewelTips = 8, kPlainTips = 6;
}

// The ranges do not overlap, so the order of the tests does not matter. Ids in the gaps, such as
// 57000 to 59999 or 90000 to 90999, give 0.
unsigned itemTipsRangeOf(int id) {
    if ((id >= 70000 && id <= 89999) || (id >= 91000 && id <= 91999)) return kTipsItems;
    if (id >= 10000 && id <= 56999) return kTipsEquipment;
    if (id >= 8000 && id <= 9999) return kTipsFateStones;
    if (id >= 92000 && id <= 98999) return kTipsHenchmanEquipment;
    if (id >= 105001 && id <= 109900) return kTipsPetItems;
    if (id >= 3000000 && id <= 3000000 + 19999) return kTipsFashion;
    if (id >= 60000 && id <= 69999) return kTipsJewels;
    return 0;
}

// The argument may be deleted here, so only the result may be used afterwards.
TipsNode* keepShownTips(TipsNode* tips) {
    if (tips && !tips->heldByTipsLayer) {
        delete tips;
        return nullptr;
    }
    return tips;
}

TipsNode* openTips(cocos2d::Node* over, const std::function<void(TipsNode&)>& fill) {
    if (!over) return nullptr;
    auto* tips = new TipsNode(over, true);
    fill(*tips);
    return keepShownTips(tips);
}

TipsNode* openTips(cocos2d::Node* over, cocos2d::Vec2 point, const std::function<void(TipsNode&)>& fill) {
    // The point is set after the content, so the placing works on a filled panel.
    return openTips(over, [&](TipsNode& tips) {
        fill(tips);
        tips.setUiNodePA(point);
    });
}

namespace {

// The panel of `id` by its range, when the range is among `ranges`, then placed by `place`; a
// plain panel shows a recipe as its item comment, not as the piece it makes.
TipsNode* openRangeTips(int id, cocos2d::Node* over, unsigned ranges, bool plain, const std::function<void(TipsNode&)>& place) {
    const unsigned range = itemTipsRangeOf(id);
    // An id of no range has no bit and fails here too. For example 65000 gives kTipsJewels (64),
    // which shares no bit with kTipsFirstFour (15), so that caller gets null.
    if (!over || (range & ranges) == 0) return nullptr;
    // A jewel's tips need the player's own piece, not just a table row. It is looked up before the
    // panel is made, so a jewel the bag lacks (id 0) creates nothing.
    JewelyBase jewel;
    if (range == kTipsJewels) {
        jewel = GameServerData::getInstance()->getBagItems()->getUnusedJewelyById(id);
        if (jewel.id == 0) return nullptr;
    }
    return openTips(over, [&](TipsNode& tips) {
        switch (range) {
            case kTipsItems: {
                const tagItemAttrSet* row = GameConfigData::getInstance()->m_ItemAttrSet.getDataById(id);
                // A missing row is not taken for a recipe and falls through to the item comment.
                if (!plain && row && row->kind == kRecipeType) {
                    tips.creatMapTip(id, 0, 0, false, false, kPlainTips);
                } else {
                    tips.creatTheItemCommentById(id, false);
                }
                break;
            }
            case kTipsEquipment: tips.creatTheEquipCommentById(id, false, false, kPlainTips); break;
            case kTipsFateStones: tips.creatMingGeTipById(id, 1, 0, false, 4, false); break;
            case kTipsHenchmanEquipment: tips.createMercenaryEquipmentTipById(id); break;
            case kTipsPetItems: tips.creatPetCommentById(id, false); break;
            case kTipsFashion: tips.createFashionItemCommentById(id); break;
            case kTipsJewels: tips.creatTheJewelryCommentById(jewel, false, false, kJewelTips); break;
            default: break;
        }
        place(tips);
    });
}

}  // namespace

TipsNode* showItemTips(int id, cocos2d::Vec2 point, cocos2d::Node* over, unsigned ranges) {
    return openRangeTips(id, over, ranges, false, [&](TipsNode& tips) { tips.setUiNodePA(point); });
}

TipsNode* showPlainItemTips(int id, cocos2d::Vec2 point, cocos2d::Node* over, unsigned ranges) {
    return openRangeTips(id, over, ranges, true, [&](TipsNode& tips) { tips.setUiNodePA(point); });
}

TipsNode* showItemCommentTips(int id, cocos2d::Vec2 point, cocos2d::Node* over) {
    return openTips(over, point, [&](TipsNode& tips) { tips.creatTheItemCommentById(id, false); });
}

TipsNode* showItemTipsBeside(int id, cocos2d::Sprite* sprite, cocos2d::Node* over, unsigned ranges) {
    return openRangeTips(id, over, ranges, false, [&](TipsNode& tips) { tips.setPosBySp(sprite); });
}

}  // namespace fightNS
