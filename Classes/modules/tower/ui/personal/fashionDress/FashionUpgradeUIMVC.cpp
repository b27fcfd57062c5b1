/*
 * Draws one fashion with its costs and sends the request to activate it or raise its star. The
 * mediator's setData is the single redraw path: it keeps a copy, rebuilds the text from a falling
 * cursor and then fills in the material of the next step. A click makes the controller check that
 * copy against the tables, the gold and the bag before the model sends. The model's answer handler
 * merges the new state into the copy and calls setData again, which closes the loop. Closing asks
 * for the wardrobe list and then releases the screen.
 */
#include "modules/tower/ui/personal/fashionDress/FashionUpgradeUIMVC.h"

#include <cmath>
#include <string>

#include "CommonRequest.pb.h"
#include "SkinCommonAnswer.pb.h"
#include "SkinCommonRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/ConfirmDialogMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/fashionDress/FashionText.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/BackpackInterface/shengxingTips.ccbi";
// Requests and answers go in pairs: 806 is answered by 807, and 808 by 809. Both answers reach the
// same handler.
constexpr int kActivate = 806, kActivated = 807, kStarUp = 808, kStarRaised = 809, kWardrobeList = 804;
// kAttrTypes bounds the array that sums the pieces' bonuses, so types 0 to 65 can be counted.
// kStarNodes matches the nodes star1 to star5.
constexpr int kSkinBag = 14, kAttrTypes = 66, kStarNodes = 5;
constexpr int kTextNotOwned = 660, kTextGold = 18, kTextDiamonds = 19, kTextMaterial = 517, kTextTop = 385,
              kTextNotOwnedStarUp = 662, kTextAttrs = 731, kTextEffect = 732, kTextPieces = 733;
constexpr float kLineX = 20.0f, kGap = 20.0f;
constexpr float kEffectWidth = 340.0f, kEffectHeight = 72.0f;
const cocos2d::Color3B kCaption(221, 187, 134), kWhite(255, 255, 255), kYellow(255, 255, 0), kGreen(0, 255, 42),
    kRed(255, 0, 0);

GameConfigData* tables() { return GameConfigData::getInstance(); }
BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }

// Null when the table has no row for that star, which callers use to tell that there is no next
// step.
const tagFashionStarUpSet* starRow(int id, int star) { return tables()->m_FashionStarUpSet.getDataByIdAndLevel(id, star); }

}  // namespace

void FashionUpgradeUIMediator::initContorler() { m_controller = new FashionUpgradeUIControler(); }

void FashionUpgradeUIMediator::inited() {
    loadLayout(kLayout, "FashionUpgrade");
    // The scroll pointer is null when the node is no scroll view. The container exists even then,
    // so setData can still add lines to it.
    m_attrScroll = attachFashionText(m_view, node("scroll"), m_tipsHolder, m_attrContainerRef);
    m_attrContainer = m_attrContainerRef.get();
}

void FashionUpgradeUIMediator::updateTheCurY(cocos2d::Label* label) {
    // The sum is cut to a whole number before it is subtracted: a height of 26.5 moves the cursor
    // down by 36. A missing label still costs the gap of 10.
    m_textCursorY -= static_cast<int>((label ? label->getContentSize().height : 0.0f) + 10.0f);
}

void FashionUpgradeUIMediator::setData(FashionData data) {
    // Stored before the row checks, so onUpgradeClick works on this fashion even when nothing
    // could be drawn.
    m_fashion = data;
    const tagFashionDressSet* row = tables()->m_FashionDressSet.getDataById(data.fashionId);
    const tagFashionStarUpSet* star = starRow(data.fashionId, data.star);
    if (row == nullptr || star == nullptr) return;
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name"))) {
        name->setString(recordText(row->name));
        name->setColor(g_GetItemGeColorByType(star->quality));
    }
    // If the frame is not in the cache, the sprite keeps the picture it had.
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node("icon")))
        if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(recordText(row->icon)))
            icon->setSpriteFrame(f);
    IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(data.fashionId),
                                             dynamic_cast<cocos2d::Sprite*>(node("iconFrame")),
                                             dynamic_cast<cocos2d::Sprite*>(node("icon")), star->quality);
    if (auto* lv = dynamic_cast<cocos2d::Label*>(node("lv"))) {
        lv->setString(std::to_string(star->level));
        // Red marks a level the player has not reached yet; at exactly that level the number is
        // already green.
        lv->setColor(me()->getLevel() < star->level ? kRed : kGreen);
    }
    // At star 0 the star nodes are left as they are.
    if (data.star != 0) {
        const int n = star->stars;
        for (int k = 1; k <= kStarNodes; ++k) {
            auto* s = dynamic_cast<cocos2d::Sprite*>(node(("star" + std::to_string(k)).c_str()));
            if (s == nullptr) continue;
            // Five nodes show up to ten stars. With n = 3 the first three are visible and gray;
            // from 6 on all five are visible and the first n - 5 turn yellow, so n = 7 gives two
            // yellow and three gray.
            const bool shown = n >= 6 || k <= n;
            s->setVisible(shown);
            const bool yellow = n >= 6 && k <= n - 5;
            if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                    yellow ? "BigYellowStars.png" : "BigGrayStars.png"))
                s->setSpriteFrame(f);
        }
    }
    if (data.state == 2) setText(node("ach"), tableText(kTextNotOwned));

    if (m_attrContainer == nullptr) return;
    // Each redraw starts from an empty container and a cursor at 0; otherwise the new lines would
    // be drawn over those of the previous star.
    m_attrContainer->removeAllChildren();
    m_textCursorY = 0;
    // Places a line at the current cursor without moving it, so that values can be put beside it
    // at the same height. The caller moves the cursor once the row is complete.
    auto newLine = [this](const std::string& text, const cocos2d::Color3B& colour) {
        cocos2d::Label* l = addFashionLine(m_attrContainer, text, kLineX, static_cast<float>(m_textCursorY), colour);
        return l;
    };
    updateTheCurY(newLine(tableText(kTextAttrs), kCaption));
    // Null at star 0 and at the maximum star, and the column with the next star's values is then
    // left out.
    const tagFashionStarUpSet* next = data.star >= 1 && data.star < row->maxStar ? starRow(data.fashionId, data.star + 1) : nullptr;
    const int pairs = usedCount(row->attrCount, 5);
    for (int i = 0; i < pairs; ++i) {
        const tagAttrEntry& a = row->attrs[i];
        const tagTipAttribute* caption = tables()->m_TipAttribute.getDataById(a.type);
        cocos2d::Label* name = newLine(caption ? recordText(caption->name) : "", kWhite);
        // Each column starts 20 past the right edge of the one before: a name at x 20 that is 60
        // wide puts the value at x 100.
        cocos2d::Label* now = addFashionLine(m_attrContainer, setAttrs(a.type, a.value), rightOfLabel(name) + kGap,
                                             static_cast<float>(m_textCursorY), kYellow);
        // The next star's values share the index of the fashion's own attributes, so entry i of
        // both must mean the same type.
        if (next != nullptr)
            addFashionLine(m_attrContainer, setAttrs(a.type, next->attrValues[i]), rightOfLabel(now) + kGap,
                           static_cast<float>(m_textCursorY), kGreen);
        // The name alone sets the row height, and the cursor moves after all columns have used it.
        updateTheCurY(name);
    }
    if (const tagFashionEffectSet* effect = tables()->m_FashionEffectSet.getDataByIdAndLevel(row->effectId, star->effectLevel)) {
        updateTheCurY(newLine(tableText(kTextEffect), kCaption));
        auto effectLine = [&](const std::string& text, const cocos2d::Color3B& colour) {
            cocos2d::Label* l = newLine(text, colour);
            // The fixed box is set before the height is read, so an effect line takes 72 plus the
            // gap of 10, however short its text is.
            if (l) l->setDimensions(kEffectWidth, kEffectHeight);
            updateTheCurY(l);
        };
        if (data.effectValue != 0) effectLine(getEffectStr(row->effectId, star->effectLevel, data.effectValue), kYellow);
        effectLine(recordText(effect->desc), kGreen);
    }
    if (!data.pieces.empty()) {
        updateTheCurY(newLine(tableText(kTextPieces), kCaption));
        // Bonuses are added up by type, so two pieces giving 50 and 70 of one type make a single
        // line of 120.
        int sums[kAttrTypes] = {};
        for (const EquipData& piece : data.pieces) {
            const tagFashionEquipUpgradeSet* p = tables()->m_FashionEquipUpgradeSet.getDataByIdAndLevel(piece.pieceId, piece.pieceLevel);
            if (p == nullptr) continue;
            // The type comes from a table and is used as an array index, so values outside 0 to 65
            // are dropped here.
            for (int i = 0; i < usedCount(p->attrCount, 5); ++i)
                if (p->attrs[i].type >= 0 && p->attrs[i].type < kAttrTypes) sums[p->attrs[i].type] += p->attrs[i].value;
        }
        for (int type = 0; type < kAttrTypes; ++type) {
            // A type that no piece gives, or whose values cancel out, gets no line. The rest
            // appear in ascending type order.
            if (sums[type] == 0) continue;
            const tagTipAttribute* caption = tables()->m_TipAttribute.getDataById(type);
            cocos2d::Label* name = newLine(caption ? recordText(caption->name) : "", kYellow);
            addFashionLine(m_attrContainer, setAttrs(type, sums[type]), rightOfLabel(name) + kGap,
                           static_cast<float>(m_textCursorY), kGreen);
            updateTheCurY(name);
        }
    }
    // Has to follow the last line, because the final cursor is the height of the whole text.
    layOutFashionText(m_attrScroll, m_attrContainer, m_textCursorY);
    setUpgradeMaterial(data.star);
}

void FashionUpgradeUIMediator::setUpgradeMaterial(int star) {
    // The touch handlers walk this list. Clearing it first means that a fashion without a next
    // star has no icon to press.
    m_materialIcons.clear();
    const tagFashionStarUpSet* next = starRow(m_fashion.fashionId, star + 1);
    cocos2d::Node* cost = node("upgradeNode");
    // No row for the next star means nothing left to pay for, so the whole cost block is hidden.
    if (next == nullptr) {
        if (cost) cost->setVisible(false);
        return;
    }
    setText(node("goldNum"), std::to_string(next->gold));
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node("icon1"))) {
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(next->materialId)))
            icon->setSpriteFrame(f);
        // The tag carries the item id to onTouchEnd, which hands it to showRewardTips.
        icon->setTag(next->materialId);
        m_materialIcons.push_back(icon);
    }
    IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(next->materialId),
                                             dynamic_cast<cocos2d::Sprite*>(node("iconFrame1")),
                                             dynamic_cast<cocos2d::Sprite*>(node("icon1")), -1);
    if (auto* count = dynamic_cast<cocos2d::Label*>(node("num1"))) {
        // Reads as held/needed: 3 of 5 gives "3/5" in red, and 5 of 5 is green.
        const int held = bag()->getNumByTypeAndID(next->materialId, kSkinBag);
        count->setString(std::to_string(held) + "/" + std::to_string(next->materialCount));
        count->setColor(held < next->materialCount ? kRed : kGreen);
    }
    // Shown again here, since an earlier call may have hidden it.
    if (cost) cost->setVisible(true);
}

// The controller.

void FashionUpgradeUIControler::initModle() { m_modle = new FashionUpgradeUIModel(); }

void FashionUpgradeUIControler::inited() {
    m_itemTips = nullptr;
    m_touchedIcon = -1;
    using C = FashionUpgradeUIControler;
    m_events.bindTouches(screen()->getView(), this, &C::onTouchDown, &C::onTouchEnd,
                         {{"onShengxingClick", &C::onUpgradeClick}});
}

void FashionUpgradeUIControler::onUpgradeClick(TEvent*) {
    const FashionData f = screen()->fashion();
    const tagFashionDressSet* row = tables()->m_FashionDressSet.getDataById(f.fashionId);
    if (row == nullptr) return;
    // The maximum is tested before the next row is looked up, so the player gets a message instead
    // of a click that does nothing.
    if (f.star >= row->maxStar) {
        showWarningDialog(kTextTop);
        return;
    }
    const tagFashionStarUpSet* next = starRow(f.fashionId, f.star + 1);
    if (next == nullptr) return;
    // Gold comes before material, so a player short of both is told about the gold. Having exactly
    // the price is enough.
    if (me()->getGold() < next->gold) {
        showWarningDialog(kTextGold);
        return;
    }
    if (bag()->getNumByTypeAndID(next->materialId, kSkinBag) < next->materialCount) {
        showWarningDialog(kTextMaterial);
        return;
    }
    auto* model = dynamic_cast<FashionUpgradeUIModel*>(getModle());
    if (model == nullptr) return;
    // State 2 is a fashion not owned yet, which is activated; any other state raises the star. The
    // cost checks above are the same for both.
    if (f.state == 2)
        model->activateCall(f.fashionId);
    else
        model->upgradeCall(f.fashionId);
}

bool FashionUpgradeUIControler::touchButton(cocos2d::Vec2 point, cocos2d::Node* node, float width, float height) {
    return fashionTouchInBox(point, node, width, height);
}

void FashionUpgradeUIControler::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    // Forgets the icon of the last press, so a press elsewhere followed by a release on that icon
    // shows no tip.
    m_touchedIcon = -1;
    const auto& icons = screen()->materialIcons();
    for (size_t i = 0; i < icons.size(); ++i) {
        const cocos2d::Size& s = icons[i]->getContentSize();
        if (touchButton(at, icons[i], s.width, s.height)) {
            m_touchedIcon = static_cast<int>(i);
            // A press on an icon ends here and does not reach the close button.
            return;
        }
    }
    kFashionCloseBox.press(screen()->node("close"), touch);
}

void FashionUpgradeUIControler::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    const auto& icons = screen()->materialIcons();
    for (size_t i = 0; i < icons.size(); ++i) {
        const cocos2d::Size& s = icons[i]->getContentSize();
        // The release has to fall on the icon that took the press; sliding from one icon to
        // another shows nothing.
        if (static_cast<int>(i) == m_touchedIcon && touchButton(at, icons[i], s.width, s.height)) {
            showRewardTips(icons[i]->getTag(), icons[i]);
            return;
        }
    }
    if (kFashionCloseBox.holds(screen()->node("close"), touch)) close();
}

void FashionUpgradeUIControler::showRewardTips(int itemId, cocos2d::Sprite* icon) {
    cocos2d::Node* holder = screen()->tipsHolder();
    if (holder == nullptr || icon == nullptr) return;
    // Lifts the holder above the icon so that the tip is not covered by it.
    holder->setLocalZOrder(icon->getLocalZOrder() + 2);
    m_itemTips = showItemTipsBeside(itemId, icon, holder, kTipsItems | kTipsEquipment | kTipsHenchmanEquipment);
}

// Plain notices float by as animated text, while a shortage of gold or diamonds opens the matching
// recharge prompt on the controller's target. Other text ids are ignored.
void FashionUpgradeUIControler::showWarningDialog(int textId) {
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    switch (textId) {
        case kTextTop:
        case kTextMaterial:
        case kTextNotOwnedStarUp: CommonTipsManage::getInstance()->playAnimTipsText(textId); break;
        case kTextGold: GoldRechargeMediator::showShortage(tableText(kTextGold).c_str(), target, target); break;
        case kTextDiamonds: DiamondRechargeMediator::showShortage(tableText(kTextDiamonds).c_str(), target, target); break;
        default: break;
    }
}

void FashionUpgradeUIControler::close() {
    CommonRequest list;
    // The request goes out first, because the release takes this controller with it and must stay
    // the last call.
    ServerTool::getInstance()->send(kWardrobeList, list);
    TowerMediatorManager::getInstance()->releaseMediator(FashionUpgradeUIMediator::kTownScreen);
}

// The model.

FashionUpgradeUIModel::~FashionUpgradeUIModel() {
    // The handler is registered in inited, so a model that never got that far has nothing to
    // remove. Otherwise both entries must go, since m_back dies with this object.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kActivated, m_back);
    ServerTool::getInstance()->removeMsg(kStarRaised, m_back);
}

void FashionUpgradeUIModel::inited() {
    ServerTool::getInstance()->listenMsg(kActivated, m_back);
    ServerTool::getInstance()->listenMsg(kStarRaised, m_back);
    m_listening = true;
}

void FashionUpgradeUIModel::activateCall(int fashionId) {
    SkinCommonRequest r;
    r.set_skinid(static_cast<uint32_t>(fashionId));
    // Activation and star-up go through the same lock, so one cannot be sent while the other waits
    // for its answer.
    m_upgrade.send(kActivate, r);
}

void FashionUpgradeUIModel::upgradeCall(int fashionId) {
    SkinCommonRequest r;
    r.set_skinid(static_cast<uint32_t>(fashionId));
    m_upgrade.send(kStarUp, r);
}

void FashionUpgradeUIModel::upgradeBack(TEvent* event) {
    const auto* a = event ? static_cast<const SkinCommonAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    // The answer carries the whole fashion: drawing it again changes nothing twice.
    m_upgrade.release();
    // A refused request is logged and the screen stays as it was. The lock is already free, so the
    // player can try again.
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    auto* s = static_cast<FashionUpgradeUIMediator*>(getMediator());
    // Works on a copy of the shown fashion, because the piece ids are kept from it and the answer
    // supplies just their levels.
    FashionData f = s->fashion();
    const ProtoSkinData& d = a->data();
    f.fashionId = static_cast<int32_t>(d.skinid());
    f.star = static_cast<int32_t>(d.starlevel());
    f.effectValue = static_cast<int32_t>(d.effect1());
    f.serverFc = static_cast<int32_t>(d.fc());
    // State 2 is replaced by 1 for the skin the player wears or 0 for another, so the click after
    // an activation raises a star.
    f.state = me()->getSkin() == d.skinid() ? 1 : 0;
    // Levels are matched to pieces by position, up to the shorter of the two lists: with four
    // pieces and three levels, the fourth keeps its old level.
    for (size_t i = 0; i < f.pieces.size() && static_cast<int>(i) < d.equiplevel_size(); ++i)
        f.pieces[i].pieceLevel = static_cast<int32_t>(d.equiplevel(static_cast<int>(i)));
    s->setData(f);
}

}  // namespace fightNS
