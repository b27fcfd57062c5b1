#include "modules/common/ItemTips.h"

#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "modules/common/TipsNode.h"

namespace fightNS {
namespace {
constexpr int kRecipeType = 11;
constexpr TipNodeEnum kJewelTips = 8;
}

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

namespace {

TipsNode* filledTips(int id, cocos2d::Node* over, unsigned ranges) {
    const unsigned range = itemTipsRangeOf(id);
    if (!over || (range & ranges) == 0) return nullptr;
    JewelyBase jewel;
    if (range == kTipsJewels) {
        jewel = GameServerData::getInstance()->getBagItems()->getUnusedJewelyById(id);
        if (jewel.id == 0) return nullptr;
    }
    auto* tips = new TipsNode(over, true);
    switch (range) {
        case kTipsItems: {
            const tagItemAttrSet* row = GameConfigData::getInstance()->m_ItemAttrSet.getDataById(id);
            if (row && row->kind == kRecipeType) {
                tips->creatMapTip(id, 0, 0, false, false, 6);
            } else {
                tips->creatTheItemCommentById(id, false);
            }
            break;
        }
        case kTipsEquipment: tips->creatTheEquipCommentById(id, false, false, 6); break;
        case kTipsFateStones: tips->creatMingGeTipById(id, 1, 0, false, 4, false); break;
        case kTipsHenchmanEquipment: tips->createMercenaryEquipmentTipById(id); break;
        case kTipsPetItems: tips->creatPetCommentById(id, false); break;
        case kTipsFashion: tips->createFashionItemCommentById(id); break;
        case kTipsJewels: tips->creatTheJewelryCommentById(jewel, false, false, kJewelTips); break;
        default: break;
    }
    return tips;
}

}  // namespace

TipsNode* keepShownTips(TipsNode* tips) {
    if (tips && !tips->heldByTipsLayer) {
        delete tips;
        return nullptr;
    }
    return tips;
}

TipsNode* showItemTips(int id, cocos2d::Vec2 point, cocos2d::Node* over, unsigned ranges) {
    TipsNode* tips = filledTips(id, over, ranges);
    if (tips) tips->setUiNodePA(point);
    return keepShownTips(tips);
}

TipsNode* showItemCommentTips(int id, cocos2d::Vec2 point, cocos2d::Node* over) {
    if (!over) return nullptr;
    auto* tips = new TipsNode(over, true);
    tips->creatTheItemCommentById(id, false);
    tips->setUiNodePA(point);
    return keepShownTips(tips);
}

TipsNode* showItemTipsBeside(int id, cocos2d::Sprite* sprite, cocos2d::Node* over, unsigned ranges) {
    TipsNode* tips = filledTips(id, over, ranges);
    if (tips) tips->setPosBySp(sprite);
    return keepShownTips(tips);
}

}  // namespace fightNS
