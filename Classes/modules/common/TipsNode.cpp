/*
 * Builds the tips panels for equipment, recipes, jewels, stones, items, pets, fashion pieces and
 * henchman gear. Panels are stacked from the bottom up: curY starts low and rises with each line,
 * so the text added first sits lowest and the name, added last, sits on top. panelWidth collects
 * the width and textRight the x where buttons may start; the background is sized from them once
 * the lines are placed, and createBtn then widens it. A panel is meant to be filled first and
 * placed on screen afterwards, because placement reads the finished curY, panelWidth and
 * buttonOverhang. One panel can own a second one for comparison, which hangs under the first one's
 * uiNode and is deleted with it.
 */
#include "modules/common/TipsNode.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/common/CalculateFightNum.h"
#include "modules/common/DescManager.h"
#include "modules/common/IconManager.h"
#include "modules/common/Slot.h"
#include "modules/common/TipBtnActions.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"

namespace fightNS {
namespace {

constexpr unsigned kTipsLayer = 74;
// Length of the attribute arrays indexed by attribute type. g_calculate_fighting_capacity gets a
// bare pointer without a length, so the arrays handed to it are all made this long.
constexpr int kAttrCount = 66;
// Left margin of the text lines; updateTheCurY adds the same amount again on the right when it
// widens the panel.
constexpr int kLeft = 45;
constexpr int kValueX = 125;
constexpr float kFontSize = 22;
const cocos2d::Color3B kCaption(60, 42, 1);
const cocos2d::Color3B kValue(240, 206, 10);
const cocos2d::Color3B kBonus(37, 255, 0);
const cocos2d::Color3B kTooHigh(255, 0, 0);
const cocos2d::Color3B kWhite(255, 255, 255);
const cocos2d::Color3B kYellow(255, 255, 0);
const cocos2d::Color3B kOrange(255, 144, 0);

GameConfigData& tables() { return *GameConfigData::getInstance(); }

// A missing row gives a literal instead of null, so callers can pass the result straight to a
// label or a std::string.
const char* chinese(int id) {
    const tagChinese* row = tables().m_Chinese.getDataById(id);
    return row ? row->text : "";
}

const char* attributeName(int type) {
    const tagTipAttribute* row = tables().m_TipAttribute.getDataById(type);
    return row ? row->name : "";
}

std::string number(int value) { return std::to_string(value); }

// Without a player the level is 0, so a required level above 0 is drawn in the "too high" colour.
int playerLevel() {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    return me ? static_cast<int>(me->getLevel()) : 0;
}

// Falls back to a blank sprite when the frame is missing, so callers need no null check. The
// sprite is retained here and may stay without a parent for its whole life; the destructor's
// release balances this one.
cocos2d::Sprite* sprite(const char* frame) {
    cocos2d::Sprite* s = cocos2d::Sprite::createWithSpriteFrameName(frame);
    if (!s) s = cocos2d::Sprite::create();
    s->retain();
    return s;
}

// Same fallback and ownership as sprite(). The insets mark the borders that keep their size when
// the piece is stretched, and the anchor at the lower left makes positions and sizes grow right
// and up like the text.
cocos2d::ui::Scale9Sprite* nineSlice(const char* frame, float left, float right, float top, float bottom) {
    cocos2d::ui::Scale9Sprite* s = cocos2d::ui::Scale9Sprite::createWithSpriteFrameName(frame);
    if (!s) s = cocos2d::ui::Scale9Sprite::create();
    s->setInsetLeft(left);
    s->setInsetRight(right);
    s->setInsetTop(top);
    s->setInsetBottom(bottom);
    s->setAnchorPoint(cocos2d::Vec2(0, 0));
    s->retain();
    return s;
}

// Index of an attribute type in a strengthen or upgrade row's gains; -1 for types without a
// level bonus.
int bonusIndex(int type) {
    // A table and not arithmetic, because the mapping has gaps: types 4 and 5 have no bonus and no
    // type leads to index 3. Type 3 gives 2, while type 6 gives 4.
    switch (type) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        case 6: return 4;
        case 7: return 5;
        case 8: return 6;
        case 9: return 7;
        default: return -1;
    }
}

// Values of a repeated type add up. A type outside 0 to 65 is dropped, which keeps a bad table row
// from writing past the array.
void addAttr(std::vector<float>& attrs, int type, float value) {
    if (type >= 0 && type < kAttrCount) attrs[static_cast<size_t>(type)] += value;
}

// Right edge in the parent's coordinates. It holds for nodes anchored at x 0, as the labels and
// arrows here are, and it ignores scaling.
float right(cocos2d::Node* n) { return n->getPositionX() + n->getContentSize().width; }

// The levels a piece shows: from the bag's selected entry (kind 2), from the worn piece at its
// position (kind 1), else the given ones.
void levelsFor(const tagEquipAttrSet& row, TipNodeEnum kind, int& strengthen, int& star) {
    BagItems* bag = GameServerData::getInstance()->getBagItems();
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    if (kind == 2) {
        // Looked up, never made: a bag screen created here would have no target.
        auto* bagScreen = dynamic_cast<PersonalBagUIMediator*>(screens->getMediator(4, false));
        const int index = bagScreen ? bagScreen->m_selectedIndex : -1;
        // The caller's levels are overwritten even if nothing is selected or the index no longer
        // fits the list; the piece then shows level 0. Kinds other than 1 and 2 leave both
        // references as they came in.
        strengthen = star = 0;
        if (bag && index >= 0 && index < static_cast<int>(bag->getEquips().size())) {
            strengthen = bag->getEquips()[static_cast<size_t>(index)].strengthenLevel;
            star = bag->getEquips()[static_cast<size_t>(index)].upgradeLevel;
        }
    } else if (kind == 1) {
        screens->getMediator(2, true);
        strengthen = star = 0;
        // row.pos comes from the table, so it is checked against the worn slots before it is used
        // as an index; a position outside them leaves both levels at 0.
        if (bag && row.pos >= 0 && row.pos < BagItems::kWornSlots) {
            strengthen = bag->getUsedEquips()[static_cast<size_t>(row.pos)].strengthenLevel;
            star = bag->getUsedEquips()[static_cast<size_t>(row.pos)].upgradeLevel;
        }
    }
}

// The second panel of a comparison is offered to a tips layer already shown (which keeps the
// first panel and ignores it); it never makes one over the first panel's own view, which would
// die with that view while the layer still pointed at it.
bool tipsLayerShown() { return TowerMediatorManager::getInstance()->getMediator(kTipsLayer, false) != nullptr; }

}  // namespace

// With a null parent build() is skipped, and with it the view, the sprites and the buttons that
// the other methods work on.
TipsNode::TipsNode(cocos2d::Node* parent, bool withTipsLayer) {
    if (parent) build(parent, withTipsLayer);
}

void TipsNode::build(cocos2d::Node* parent, bool withTipsLayer) {
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    // The target is registered just when the layer is made here. A layer that already exists keeps
    // the target it has.
    if (withTipsLayer && !screens->getMediator(kTipsLayer, false)) {
        if (CMediator* layer = screens->getMediator(kTipsLayer, true)) layer->registerTarget(parent);
    }
    panelWidth = 0;
    zdl = 0;
    uiNode = cocos2d::Node::create();
    // The panel's own reference, besides the one held by the parent. It keeps uiNode alive if the
    // parent drops its children first, and the destructor checks for exactly these two holders.
    uiNode->retain();
    parent->addChild(uiNode);
    // Done after uiNode is attached, since the layer plays its open effect when it takes a panel.
    // The lookup does not create the layer, and without one the panel is simply not held.
    if (withTipsLayer) {
        if (auto* layer = dynamic_cast<TipNullLayerMediator*>(screens->getMediator(kTipsLayer, false)))
            layer->setTips(this);
    }
    // Height at which the first line is put; what lies below it is the panel's bottom margin.
    curY = 35;
    textRight = 0;
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    // The sheets have to be loaded before the sprites below are made, as those are looked up by
    // frame name.
    frames->addSpriteFramesWithFile("ui/allplist/EquipTips.plist");
    frames->addSpriteFramesWithFile("ui/allplist/CityPic.plist");
    frames->addSpriteFramesWithFile("ui/allplist/CommonRes.plist");

    // Not retained here, unlike the sprites from sprite(): it is added to contentLayer below and
    // also handed to the slot, which later puts the icon on it.
    cocos2d::Sprite* cell = cocos2d::Sprite::createWithSpriteFrameName("GreyFrame1.png");
    if (!cell) cell = cocos2d::Sprite::create();
    cell->setAnchorPoint(cocos2d::Vec2(0, 0));
    cell->setPosition(cocos2d::Vec2(0, 0));
    iconSlot = new Slot(cell);
    equippedStamp = sprite("HaveEquipment.png");
    upArrow = sprite("GreenArrow.png");
    downArrow = sprite("RedArrow.png");
    background = nineSlice("NewFrame1.png", 28, 28, 28, 28);
    background->setPosition(cocos2d::Vec2(0, 0));
    nameBar = nineSlice("GreyNameTitle2.png", 0, 0, 20, 20);
    cutOffRule = nineSlice("CutOffRule1.png", 10, 10, 0, 0);
    cutOffRule2 = nineSlice("CutOffRule1.png", 10, 10, 0, 0);
    // The rules are fixed at a height of 2. Later code changes their width alone, once the panel's
    // width is known.
    cutOffRule->setContentSize(cocos2d::Size(cutOffRule->getContentSize().width, 2));
    cutOffRule2->setContentSize(cocos2d::Size(cutOffRule2->getContentSize().width, 2));
    // Fully transparent; it carries the lines and its size is the panel's touch box. It stays
    // detached from uiNode until a creat method has filled it, so a panel whose table row is
    // missing shows nothing.
    contentLayer = cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 0));
    contentLayer->retain();
    contentLayer->setPosition(cocos2d::Vec2(0, 0));
    contentLayer->addChild(background, -2);  // under the name bar (-1) and every line
    contentLayer->addChild(cell);
    buttonOverhang = 0;
    comparePanel = nullptr;
    shownId = 0;

    static const char* const kButtonFrames[kTipBtnTypeCount] = {
        "TipsWear.png",      "TipsSell.png",   "TipsStrengthen.png", "TipsUse.png",       "TipsResolve.png",
        "TipUnLoad.png",     "TipsDevour.png", "TipsEquip.png",      "TipsLock.png",      "TipsUnlock.png",
        "TipsSynthesis.png", "TipsShengJi.png", "Yijianfenjie.png",  "Yijianshiyong.png"};
    // All types get a button up front, and the reference from new is the panel's own. createBtn
    // only picks from this map and attaches what it needs, so the array of frames must follow the
    // order of TipBtnType.
    for (int t = 0; t < kTipBtnTypeCount; ++t) {
        cocos2d::Sprite* picture = cocos2d::Sprite::createWithSpriteFrameName(kButtonFrames[t]);
        if (!picture) picture = cocos2d::Sprite::create();
        buttons[static_cast<TipBtnType>(t)] = new TipsButton(picture);
    }
    // Ten of each, retained but not attached. placeStarRow relies on both lists having this length
    // and indexes them in parallel.
    for (int i = 0; i < 10; ++i) {
        greyStars.push_back(sprite("GreyStars01.png"));
        yellowStars.push_back(sprite("YellowStars.png"));
    }
    // The panel owns the actions and the buttons get raw pointers to them, so this list must live
    // as long as the buttons can fire.
    m_actions = makeTipActions();
    strengthenLevel = 0;
    starLevel = 0;
    canDecompose = false;
    canUse = false;
}

TipsNode::~TipsNode() {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d", "~TipsNode", 831);
    // The layer has to let go before anything is torn down, otherwise it would keep pointing at a
    // deleted panel. The cast gives null when the layer is already gone.
    if (heldByTipsLayer) {
        if (auto* layer = dynamic_cast<TipNullLayerMediator*>(
                TowerMediatorManager::getInstance()->getMediator(kTipsLayer, false)))
            layer->forgetTips(this);
    }
    if (uiNode) {
        // While attached there must be two references, the parent's and the panel's own; once
        // detached, at least the panel's own. A lower count means that someone released uiNode too
        // often.
        if (uiNode->getParent()) {
            GAME_ASSERT(uiNode->getReferenceCount() >= 2);
        } else {
            GAME_ASSERT(uiNode->getReferenceCount() >= 1);
        }
        // Emptying the view first detaches the content layer, the buttons and the comparison
        // panel's uiNode, so the releases below give up the panel's own references.
        uiNode->removeAllChildrenWithCleanup(true);
        uiNode->removeFromParentAndCleanup(true);
        uiNode->release();
        uiNode = nullptr;
    }
    // Deleted after the view is emptied. Its uiNode was a child of this one and has no parent by
    // now, so its own destructor takes the branch that expects a single reference. Deleting null
    // is harmless when there was no comparison.
    delete comparePanel;
    comparePanel = nullptr;
    for (auto& b : buttons) b.second->release();
    for (cocos2d::Sprite* s : greyStars) s->release();
    for (cocos2d::Sprite* s : yellowStars) s->release();
    cocos2d::Ref* held[] = {equippedStamp, upArrow, downArrow, background, nameBar, cutOffRule, cutOffRule2,
                            contentLayer};
    for (cocos2d::Ref* r : held) {
        if (r) r->release();
    }
    if (iconSlot) iconSlot->release();
}

// Puts the label's lower left corner at (x, y) and leaves its ownership to contentLayer, so the
// returned pointer is good as long as the label stays in there. curY is not moved: callers that
// finish a line call updateTheCurY, and captions sharing a line with a value do not need to.
cocos2d::Label* TipsNode::addText(const std::string& text, cocos2d::Color3B colour, float x, float y) {
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", kFontSize);
    if (!label) label = cocos2d::Label::create();
    label->setAnchorPoint(cocos2d::Vec2(0, 0));
    label->setPosition(cocos2d::Vec2(x, y));
    label->setColor(colour);
    if (contentLayer) contentLayer->addChild(label);
    return label;
}

cocos2d::Color3B TipsNode::GetColorByType(int quality) { return GetEquipColorByType(quality); }

// Besides closing the line with a gap of 10, this pushes textRight out to the label's end, which
// keeps the button column clear of it. The form with an explicit gap leaves textRight alone.
void TipsNode::updateTheCurY(cocos2d::Label* label) {
    if (!label) return;
    updateTheCurY(label, 10);
    textRight = std::max(textRight, static_cast<int>(right(label)));
}

// Call it once per line, with the label that reaches furthest right. With curY 35, a label 25 high
// and a gap of 10, the next line starts at 70; a label ending at 200 makes the panel at least 245
// wide.
void TipsNode::updateTheCurY(cocos2d::Label* label, int gap) {
    if (!label) return;
    curY = static_cast<int>(curY + label->getContentSize().height + gap);
    panelWidth = std::max(panelWidth, static_cast<int>(right(label) + kLeft));
}

cocos2d::Sprite* TipsNode::iconSprite() const { return iconSlot ? iconSlot->m_mediator->m_baseNode : nullptr; }

cocos2d::Size TipsNode::iconSize() const {
    cocos2d::Sprite* s = iconSprite();
    return s ? s->getContentSize() : cocos2d::Size::ZERO;
}

// ---- placement and touches ----

void TipsNode::setUiNodePA(cocos2d::Vec2 point) {
    // Takes a world position for the panel's lower left corner and corrects it so the panel fits.
    if (!uiNode) return;
    const float half = cocos2d::Director::getInstance()->getVisibleSize().width / 2;
    // In the right half the panel opens to the left of the point. On a 960 wide view with x 700,
    // an overhang of 60, an icon 80 wide and a panelWidth of 250, x becomes 700 - 60 - 80 - 250 =
    // 310.
    if (point.x > half) {
        point.x -= static_cast<float>(buttonOverhang);
        point.x -= iconSize().width + static_cast<float>(panelWidth);
    }
    // Keeps the top edge at 640 or lower: with y 300 and curY 400 the panel would end at 700, so y
    // becomes 240. curY must be final by now, or the limit is worked out for a shorter panel.
    if (640.0f - point.y < static_cast<float>(curY)) point.y = 640.0f - static_cast<float>(curY);
    cocos2d::Node* parent = uiNode->getParent();
    // The correction is done in world coordinates, so the result has to be converted for the
    // parent that uiNode hangs under.
    uiNode->setPosition(parent ? parent->convertToNodeSpace(point) : point);
}

// Shifts the sprite's world position by half its size to the right and down, then lets setUiNodePA
// keep the panel on screen. The size is taken unscaled.
void TipsNode::setPosBySp(cocos2d::Sprite* target) {
    if (!target) return;
    cocos2d::Vec2 p = worldPositionOf(target);
    p.x += target->getContentSize().width / 2;
    p.y -= target->getContentSize().height / 2;
    setUiNodePA(p);
}

// Passes the touch to the buttons but answers for the panel: true means the point lies in the
// content box, whether or not a button was hit. The box is worked out before the loop, so the
// answer does not depend on what a button's action does to the panel.
bool TipsNode::isInRect(cocos2d::Vec2 point, bool fire) {
    if (!uiNode || !uiNode->getParent() || !contentLayer) return false;
    const cocos2d::Size size = contentLayer->getContentSize();
    const cocos2d::Vec2 at = worldPositionOf(uiNode);
    const cocos2d::Vec2 anchor = contentLayer->getAnchorPoint();
    const cocos2d::Rect box(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height);
    for (TipsButton* b : shownButtons) {
        // Stops at the first button that contains the point, so one touch runs at most one action.
        if (b->isInRect(point, fire)) break;
    }
    return box.containsPoint(point);
}

// ---- comparison ----

void TipsNode::addCompare(TipsNode* other, bool toTheRight) {
    // This panel now owns the other one and deletes it in its destructor. Both must be filled
    // before the call, because their widths and background heights are read here.
    comparePanel = other;
    cocos2d::Node* second = other->contentLayer;
    // The other panel's uiNode stays at this panel's origin and just its content layer is moved:
    // by this panel's width to the right, or by its own width to the left.
    second->setPosition(cocos2d::Vec2(toTheRight ? static_cast<float>(panelWidth) : -static_cast<float>(other->panelWidth), 0));
    // Both panels share a bottom line, so a taller second one sticks out at the top. If it is 120
    // higher, the pair moves down by 100; a difference under 20 would move it up by the rest.
    const float d = other->background->getContentSize().height - background->getContentSize().height;
    if (d > 0) uiNode->setPositionY(uiNode->getPositionY() - (d - 20));
    const cocos2d::Vec2 world = worldPositionOf(uiNode);
    if (toTheRight) {
        // Counts the second panel's width for both panels. At world x 500 with a width of 250 on a
        // 960 wide view the pair would end at 1000, so it moves 40 to the left.
        const float excess = world.x + 2.0f * other->panelWidth - cocos2d::Director::getInstance()->getVisibleSize().width;
        if (excess > 0) uiNode->setPositionX(uiNode->getPositionX() - excess);
    } else {
        // The second panel starts left of this one. At world x 200 with a width of 250 it would
        // start at -50, so the pair moves 50 to the right.
        const float left = world.x - other->panelWidth;
        if (left < 0) uiNode->setPositionX(uiNode->getPositionX() - left);
    }
}

// Mind the parameter order: the first piece takes star then strengthen, the second strengthen then
// star. All four are unsigned short, so swapped arguments compile without a word.
void TipsNode::creatTowEquipTip(unsigned id1, unsigned id2, unsigned short star1, unsigned short strengthen1,
                                unsigned short strengthen2, unsigned short star2, cocos2d::Vec2 point) {
    // Kind 6 makes levelsFor leave the passed levels untouched. Placement follows at once, since
    // addCompare later shifts the panel from the position set here.
    creatTheEquipTipsById(static_cast<int>(id1), strengthen1, star1, false, false, 6);
    setUiNodePA(point);
    // Without a second id the result is a plain single panel.
    if (id2 == 0 || !uiNode) return;
    auto* other = new TipsNode(uiNode, tipsLayerShown());
    other->creatTheEquipTipsById(static_cast<int>(id2), strengthen2, star2, false, false, 6);
    addCompare(other, true);
}

void TipsNode::creatTheSelfEquipTipById(int wornEquipId) {
    // One comparison per panel: further calls do nothing, so the panel already owned is not lost.
    if (comparePanel || !uiNode) return;
    auto* other = new TipsNode(uiNode, tipsLayerShown());
    // Kind 1 takes the levels from the worn slot, which is why none are passed. The worn piece
    // goes to the left of this panel.
    other->creatTheEquipCommentById(wornEquipId, true, false, 1);
    addCompare(other, false);
}

void TipsNode::creatTheSelfJewerlyTipById(int jewelId) {
    if (comparePanel || !uiNode) return;
    BagItems* bag = GameServerData::getInstance()->getBagItems();
    // A copy, because creatTheJewelryCommentById takes a non-const reference. Without a bag a
    // default jewel stands in, and the second panel stays empty if its id has no table row.
    JewelyBase jewel = bag ? bag->getJewelyById(jewelId) : JewelyBase();
    auto* other = new TipsNode(uiNode, tipsLayerShown());
    other->creatTheJewelryCommentById(jewel, true, false, 8);
    addCompare(other, false);
}

// Needs both panels built, because it compares the capacities they stored. With 1200 here and 1000
// there the up arrow appears on this panel; equal values show no arrow. The arrows were positioned
// while the capacity line was built and are merely attached here.
void TipsNode::showZdlUpOrDownIcon() {
    if (!comparePanel || !contentLayer) return;
    if (comparePanel->zdl < zdl) {
        if (!upArrow->getParent()) contentLayer->addChild(upArrow);
    } else if (comparePanel->zdl > zdl) {
        if (!downArrow->getParent()) contentLayer->addChild(downArrow);
    }
}

// ---- buttons ----

void TipsNode::createBtn(TipNodeEnum kind, bool withUseAll) {
    if (buttons.empty()) return;
    // Order matters: the first entry becomes the lowest button. Each case lists its buttons from
    // the bottom up.
    std::vector<std::pair<TipBtnType, TipAction>> set;
    // Decides for the worn and the bag piece whether strengthening is offered; without a player it
    // is not.
    const bool strengthenOpen = GameServerData::getInstance()->getPlayerMyself() &&
                                GameServerData::getInstance()->getPlayerMyself()->isUiShouldOpen(7);
    switch (kind) {
        case 0: set = {{TipBtnUnload, kMaZaiEquipUnLoad}}; break;
        case 1:
            set = {{TipBtnUnload, kSelfEquipUnLoad}};
            if (strengthenOpen) set.push_back({TipBtnStrengthen, kSelfEquipStrengthen});
            break;
        case 2:
            // Assigning is fine here because the set is still empty; the later entries are
            // appended and so end up above the decompose buttons.
            if (canDecompose) set = {{TipBtnDecompose, kEquipFenJie}, {TipBtnDecomposeAll, kEquipFenJieAll}};
            if (strengthenOpen) set.push_back({TipBtnStrengthen, kBagEquipStrengthen});
            set.push_back({TipBtnWear, kBagEquipWear});
            break;
        case 3:
            if (canUse) {
                set.push_back({TipBtnUse, kBagItemUse});
                if (withUseAll) set.push_back({TipBtnUseAll, kBagItemUseAll});
            }
            if (canDecompose) {
                set.push_back({TipBtnDecompose, kEquipFenJie});
                set.push_back({TipBtnDecomposeAll, kEquipFenJieAll});
            }
            break;
        case 4:
            set = {{TipBtnEquip, kMingGeEquip}};
            // One of the two is offered, depending on the lock state that creatMingGeTipById
            // stored before calling here.
            set.push_back(isLocked ? std::make_pair(TipBtnUnlock, kMingGeUnLock) : std::make_pair(TipBtnLock, kMingGeLock));
            break;
        case 5: set = {{TipBtnUnload, kMingGeUnLoad}, {TipBtnDevour, kMingGeTunShi}}; break;
        case 7: set = {{TipBtnUnload, kJewerlySelfUnLoad}}; break;
        case 8:
            set = {{TipBtnDecompose, kJewerlyFenJie}, {TipBtnDecomposeAll, kJewerlyFenJieAll}, {TipBtnWear, kJewerlyBagWear}};
            break;
        default: break;
    }
    // Kind 6, unknown kinds and an item that can be neither used nor decomposed end here and keep
    // the sizes the creat method set.
    if (set.empty()) return;
    for (size_t i = 0; i < set.size(); ++i) {
        TipsButton* b = buttons[set[i].first];
        // The button does not own the action; m_actions does.
        b->SetDelegate(m_actions[static_cast<size_t>(set[i].second)].get());
        // Hit testing goes through this list, so a button missing from it would be visible but
        // dead.
        shownButtons.push_back(b);
        // Buttons stand in one column right of the text, 55 apart: at y 25, 80, 135 and so on.
        b->setPosition(cocos2d::Vec2(static_cast<float>(textRight), 25.0f + 55.0f * static_cast<float>(i)));
        // Attached to uiNode after the content layer, and siblings of equal z-order are drawn in
        // the order they were added, so the buttons appear on top of the background.
        if (!b->getParent()) uiNode->addChild(b);
    }
    // The first button's width is taken for the whole column.
    const float w = shownButtons.front()->getSprite()->getContentSize().width;
    const int r = static_cast<int>(textRight + w);
    // How far the buttons reach past panelWidth. With textRight 200 and a picture 100 wide, r is
    // 300; for a panelWidth of 250 the overhang is 60. setUiNodePA subtracts both, so together
    // they make r + 10.
    buttonOverhang = r + 10 - panelWidth;
    // Replaces the sizes set by the creat method, so createBtn has to run after them. For r 300
    // the box becomes 335 wide and the rule 255, and the touch box now covers the buttons too.
    background->setContentSize(cocos2d::Size(static_cast<float>(r + 35), static_cast<float>(curY)));
    contentLayer->setContentSize(cocos2d::Size(static_cast<float>(r + 35), static_cast<float>(curY)));
    cutOffRule->setContentSize(cocos2d::Size(static_cast<float>(r - 45), 2));
}

// World rectangle of a button's picture, lower left corner first. A button that is not shown still
// yields a rectangle, measured from wherever it stands without a parent, so ask just for types the
// panel displays. An unknown type gives an empty rectangle.
cocos2d::Rect TipsNode::getTipBtnPositonByType(TipBtnType type) {
    auto it = buttons.find(type);
    if (it == buttons.end()) return cocos2d::Rect();
    TipsButton* b = it->second;
    const cocos2d::Vec2 origin = b->convertToWorldSpace(cocos2d::Vec2(0, 0));
    const cocos2d::Size size = b->getSprite()->getContentSize();
    return cocos2d::Rect(origin.x, origin.y, size.width, size.height);
}

// ---- capacity ----

int TipsNode::getEquipZDLby(int equipId, int strengthen, int star) {
    // Works out the same total as buildEquipLines, but for given levels and without drawing. The
    // two must follow the same rules, or the figure compared would differ from the figure shown.
    const tagEquipAttrSet* row = tables().m_EquipAttrSet.getDataById(equipId);
    if (!row) return 0;
    const int attrCount = row->attrCount;  // copied: std::max binds references, the row is packed
    // The count comes from the table, so it is limited to the ten entries that are read.
    const int pairs = std::min(std::max(attrCount, 0), 10);
    std::vector<float> attrs(kAttrCount, 0.0f);
    for (int i = 0; i < pairs; ++i) addAttr(attrs, row->attrs[i].type, static_cast<float>(row->attrs[i].value));
    const tagEquipUpgradeSet* upgrade = tables().m_EquipUpgradeSet.getDataById(row->upgradeId);
    // The star level raises the attributes from index 2 on. A missing upgrade row merely leaves
    // the bonus out, whereas a missing strengthen row below makes the whole result 0.
    if (pairs >= 3 && star != 0 && upgrade) {
        for (int i = pairs - 1; i >= 2; --i) {
            const int k = bonusIndex(row->attrs[i].type);
            if (k >= 0) addAttr(attrs, row->attrs[i].type, static_cast<float>(star) * upgrade->gain[k]);
        }
    }
    if (strengthen != 0) {
        const tagEquipStrengthenSet* s = tables().m_EquipStrengthenSet.getDataById(row->strengthenId);
        if (!s) return 0;
        // The strengthen level raises the first two attributes. With one pair just index 0 is
        // visited, with none the loop does not start.
        for (int i = std::min(pairs, 2) - 1; i >= 0; --i) {
            const int k = bonusIndex(row->attrs[i].type);
            if (k >= 0) addAttr(attrs, row->attrs[i].type, static_cast<float>(strengthen) * s->gain[k]);
        }
    }
    return g_calculate_fighting_capacity(attrs.data());
}

// Divisor that turns a stored value into a share for display; 0 means there is none, and callers
// must test for it before dividing.
int TipsNode::getNumByAttributeType(int type) {
    const tagFormulaConstantSet* row = tables().m_FormulaConstant.getDataById(7);
    if (!row) return 0;
    // The constants c[0], c[1], ... follow the row's count.
    auto constant = [row](int k) { return static_cast<int>(row->floatValue(k + 2)); };
    if (type == 10) return constant(2);
    // Type 21 reads constant 3, which is float 5 of the row, and type 25 reads constant 7, float
    // 9.
    if (type >= 21 && type <= 25) return constant(type - 18);
    return 0;
}

// ---- equipment, recipe, jewel ----

// Lines of the capacity and the attributes; false when a missing strengthen row stopped them.
void TipsNode::buildEquipLines(const tagEquipAttrSet& row, std::vector<float>& attrs, bool& complete) {
    complete = false;
    const int pairs = std::min(std::max(row.attrCount, 0), 10);
    // Base values go in first; the line helper below adds just the bonuses, so each value is
    // counted once.
    for (int i = 0; i < pairs; ++i) addAttr(attrs, row.attrs[i].type, static_cast<float>(row.attrs[i].value));

    cocos2d::Label* caption = addText(chinese(1), kCaption, kLeft, curY);
    // Left blank because the capacity depends on bonuses that are added further up the panel; the
    // text is filled in at the end.
    m_capacityValue = addText("", kValue, caption->getContentSize().width + kLeft, curY);
    for (cocos2d::Sprite* arrow : {upArrow, downArrow}) {
        // Placed provisionally. Their x is set again when the number is known, while y stays as it
        // is here because curY moves on.
        arrow->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
        arrow->setPosition(cocos2d::Vec2(right(m_capacityValue) + 10, static_cast<float>(curY - 8)));
    }
    updateTheCurY(m_capacityValue, 50);

    // One attribute line with its bonus (level times the row's gain) when it reaches 1.
    auto line = [&](const tagAttrEntry& pair, int level, const float* gains) {
        cocos2d::Label* name = addText(attributeName(pair.type), kWhite, kLeft, curY);
        cocos2d::Label* value = addText(number(pair.value), kValue, kValueX, curY);
        cocos2d::Label* last = value;
        (void)name;
        const int k = bonusIndex(pair.type);
        if (level != 0 && gains && k >= 0) {
            const float b = static_cast<float>(level) * gains[k];
            // The full fraction goes into the capacity, but the text shows whole points. Level 3
            // with a gain of 0.9 adds 2.7 and shows "+2"; level 1 with 0.9 counts 0.9 and shows
            // nothing.
            addAttr(attrs, pair.type, b);
            if (static_cast<int>(b) >= 1)
                last = addText("+" + number(static_cast<int>(b)), kBonus, 130 + value->getContentSize().width, curY);
        }
        updateTheCurY(last);
    };
    if (pairs >= 3) {
        const tagEquipUpgradeSet* upgrade = tables().m_EquipUpgradeSet.getDataById(row.upgradeId);
        // Runs from the last attribute down, because later lines land higher: attribute 2 ends up
        // on top of its group. The heading follows the loop for the same reason.
        for (int i = pairs - 1; i >= 2; --i) line(row.attrs[i], starLevel, upgrade ? upgrade->gain : nullptr);
        updateTheCurY(addText(chinese(5), kCaption, kLeft, curY));
    }
    const tagEquipStrengthenSet* strengthen = nullptr;
    // The row is needed just for a strengthened piece. If it is missing, the method stops with
    // complete still false, and the capacity text stays blank.
    if (strengthenLevel != 0) {
        strengthen = tables().m_EquipStrengthenSet.getDataById(row.strengthenId);
        if (!strengthen) return;
    }
    for (int i = std::min(pairs, 2) - 1; i >= 0; --i) line(row.attrs[i], strengthenLevel, strengthen ? strengthen->gain : nullptr);

    zdl = g_calculate_fighting_capacity(attrs.data());
    m_capacityValue->setString(number(zdl));
    // The arrows move to the end of the real number. textRight includes them even while they are
    // hidden, so buttons do not cover an arrow that showZdlUpOrDownIcon adds later.
    for (cocos2d::Sprite* arrow : {upArrow, downArrow}) {
        arrow->setPositionX(right(m_capacityValue) + 10);
        textRight = std::max(textRight, static_cast<int>(right(arrow)));
    }
    complete = true;
}

void TipsNode::placeEquipName(const char* name, int quality) {
    const cocos2d::Color3B colour = GetColorByType(quality);
    cocos2d::Label* label = addText(name, colour, kLeft, curY);
    // The bar starts 10 below the text and has z -1, which puts it over the background at -2 and
    // under the labels at 0.
    nameBar->setPosition(cocos2d::Vec2(20, static_cast<float>(curY - 10)));
    if (!nameBar->getParent()) contentLayer->addChild(nameBar, -1);
    // label now refers to the "+" suffix, so the width measured below includes it.
    if (strengthenLevel >= 1) label = addText("+" + number(strengthenLevel), colour, right(label), curY);
    updateTheCurY(label);
}

// Common lower part of equipment and recipe panels. When it returns false, the lines drawn so far
// are already attached and the caller has nothing left to do but return.
bool TipsNode::beginEquipPanel(const tagEquipAttrSet& row, TipNodeEnum kind, int strengthen, int star) {
    levelsFor(row, kind, strengthen, star);
    strengthenLevel = strengthen;
    starLevel = star;
    canDecompose = row.sellable != 0;
    std::vector<float> attrs(kAttrCount, 0.0f);
    bool complete = false;
    buildEquipLines(row, attrs, complete);
    if (!complete) {
        finishPanel();
        return false;
    }
    // Heading of the group that the first two attributes form; it comes after them because it
    // stands above them.
    updateTheCurY(addText(chinese(4), kCaption, kLeft, curY));
    return true;
}

void TipsNode::placeStarRow(const tagEquipAttrSet& row, int margin) {
    const int pairs = std::min(std::max(row.attrCount, 0), 10);
    const float starWidth = greyStars.front()->getContentSize().width;
    if (pairs >= 3) {
        // Attached without a parent check, unlike the bar and the rules, so one panel can take one
        // equipment or recipe build.
        for (size_t i = 0; i < greyStars.size(); ++i) {
            greyStars[i]->setAnchorPoint(cocos2d::Vec2(0, 0));
            greyStars[i]->setPosition(cocos2d::Vec2(kLeft + starWidth * static_cast<float>(i), static_cast<float>(curY)));
            contentLayer->addChild(greyStars[i]);
        }
        // The level is limited to 0 to 10, the number of star sprites. Each yellow star copies the
        // position of the grey one and covers it through its higher z.
        for (size_t i = 0; i < static_cast<size_t>(std::min(std::max(starLevel, 0), 10)); ++i) {
            yellowStars[i]->setAnchorPoint(cocos2d::Vec2(0, 0));
            yellowStars[i]->setPosition(greyStars[i]->getPosition());
            contentLayer->addChild(yellowStars[i], 1);
        }
        curY += 30;
    }
    // As wide as the star row, shown or not.
    panelWidth = static_cast<int>(kLeft + 10 * starWidth + starWidth + static_cast<float>(margin));
}

// Draws the required level beside the icon, in red if the player has not reached it, and returns
// the x where the "equipped" stamp may start. Without a level nothing is drawn and the stamp goes
// right next to the icon. curY is not moved; the caller steps over the icon's height.
float TipsNode::placeLevelLine(int level) {
    const float x = iconSize().width + kLeft;
    if (level <= 0) return x;
    cocos2d::Label* caption = addText(chinese(2), kWhite, x, curY);
    m_levelValue = addText(number(level), playerLevel() < level ? kTooHigh : kValue, right(caption), curY);
    return right(m_levelValue) + 5;
}

void TipsNode::placeStamp(float x, float iconY) {
    // Anchored at its upper left corner, so it is scaled and turned around that point and hangs
    // down from 65 above the icon's lower edge.
    equippedStamp->setAnchorPoint(cocos2d::Vec2(0, 1));
    equippedStamp->setScale(0.8f);
    equippedStamp->setRotation(-10);
    equippedStamp->setPosition(cocos2d::Vec2(x, iconY + 65));
    if (!equippedStamp->getParent()) contentLayer->addChild(equippedStamp);
}

// Makes the content visible. It belongs before createBtn, so that the buttons are drawn over it.
void TipsNode::finishPanel() {
    if (!contentLayer->getParent()) uiNode->addChild(contentLayer);
}

void TipsNode::creatTheEquipTipsById(int equipId, int strengthen, int star, bool showEquipped, bool withButtons,
                                     TipNodeEnum kind) {
    if (!uiNode || equipId == 0) return;
    const tagEquipAttrSet* row = tables().m_EquipAttrSet.getDataById(equipId);
    if (!row) return;
    shownId = equipId;
    // Levels, capacity and attribute lines are in place after this; what follows goes above them.
    if (!beginEquipPanel(*row, kind, strengthen, star)) return;
    curY += 5;
    cutOffRule->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    // Here the rule is a child of the background and in the recipe panel one of the content layer.
    // The coordinates are the same, as the background sits at (0, 0) with its anchor there.
    if (!cutOffRule->getParent()) background->addChild(cutOffRule);
    curY += 10;

    placeStarRow(*row, 20);

    const cocos2d::Size icon = iconSize();
    iconSprite()->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    iconSlot->m_mediator->addIcon(equipId, 1);
    iconSlot->m_mediator->addEquipColor(row->quality);
    const float iconY = static_cast<float>(curY);
    cocos2d::Label* caption = addText(chinese(3), kWhite, icon.width + kLeft, curY);
    addText(DescManager::getInstance()->getDescByEquipPos(row->pos), kValue, right(caption), curY);
    updateTheCurY(caption);
    const float stampX = placeLevelLine(row->level);
    // Moves above whichever is higher, the text or the icon. With the icon at 200 and 80 high and
    // the text ending at 235, the name starts at 280 + 15 = 295.
    curY = static_cast<int>(std::max(static_cast<float>(curY), iconY + icon.height)) + 15;
    placeEquipName(row->name, row->quality);
    curY += 20;
    if (showEquipped) placeStamp(stampX, iconY);
    finishPanel();
    // Sizes are set after the name, the last line that can widen the panel. createBtn comes after
    // them because it replaces the background's size, and the name bar keeps to panelWidth either
    // way.
    cutOffRule->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 65), 2));
    background->setContentSize(cocos2d::Size(static_cast<float>(panelWidth), static_cast<float>(curY)));
    contentLayer->setContentSize(background->getContentSize());
    if (withButtons) createBtn(kind, false);
    nameBar->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 35), 45));
}

void TipsNode::creatTheEquipCommentById(int equipId, bool showEquipped, bool withButtons, TipNodeEnum kind) {
    // The zero levels count for kinds other than 1 and 2; for those two levelsFor reads the real
    // ones.
    creatTheEquipTipsById(equipId, 0, 0, showEquipped, withButtons, kind);
}

void TipsNode::creatMapTip(int recipeItemId, int strengthen, int star, bool showEquipped, bool withButtons,
                           TipNodeEnum kind) {
    if (!uiNode || recipeItemId == 0) return;
    shownId = recipeItemId;
    // Follows recipe item, compose row and product. The attributes, stars and level shown are the
    // product's, while the description, icon and name come from the recipe. A broken link leaves
    // the panel empty, and a found product row also proves that item is not null.
    const tagItemAttrSet* item = tables().m_ItemAttrSet.getDataById(recipeItemId);
    const tagEquipComposeSet* compose = item ? tables().m_EquipComposeSet.getDataById(item->composeId) : nullptr;
    const tagEquipAttrSet* row = compose ? tables().m_EquipAttrSet.getDataById(compose->productId) : nullptr;
    if (!row) return;
    if (!beginEquipPanel(*row, kind, strengthen, star)) return;
    placeStarRow(*row, 45);

    cutOffRule->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    if (!cutOffRule->getParent()) contentLayer->addChild(cutOffRule);
    curY += 5;
    cocos2d::Label* desc = addText(item->desc, kWhite, kLeft, curY);
    // Wraps the text to the width placeStarRow has just set. The height is read after this, as it
    // depends on the number of wrapped lines.
    desc->setDimensions(static_cast<float>(panelWidth), 0);
    curY += static_cast<int>(desc->getContentSize().height);
    cutOffRule2->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    if (!cutOffRule2->getParent()) contentLayer->addChild(cutOffRule2);
    curY += 10;

    const cocos2d::Size icon = iconSize();
    iconSprite()->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    iconSlot->m_mediator->addIconOutLineOrInLine(recipeItemId);
    const float iconY = static_cast<float>(curY);
    cocos2d::Label* caption = addText(chinese(3), kWhite, icon.width + kLeft, curY);
    addText(chinese(108), kValue, right(caption), curY);
    updateTheCurY(caption);
    const float stampX = placeLevelLine(row->level);
    curY = static_cast<int>(std::max(static_cast<float>(curY), iconY + icon.height)) + 10;
    placeEquipName(item->name, item->quality);
    curY += 20;
    if (showEquipped) placeStamp(stampX, iconY);
    finishPanel();
    cutOffRule->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 45), 2));
    cutOffRule2->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 45), 2));
    background->setContentSize(cocos2d::Size(static_cast<float>(panelWidth), static_cast<float>(curY)));
    contentLayer->setContentSize(background->getContentSize());
    if (withButtons) createBtn(kind, false);
    nameBar->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 35), 45));
}

void TipsNode::creatTheJewelryCommentById(JewelyBase& jewel, bool showEquipped, bool withButtons, TipNodeEnum kind) {
    if (!uiNode) return;
    const tagJewelryAttrSet* row = tables().m_JewelrySet.getDataById(static_cast<int>(jewel.id));
    if (!row) return;
    cocos2d::Label* caption = addText(chinese(1), kCaption, kLeft, curY);
    // A jewel has no star row to set the width, so the panel starts from this fixed one and grows
    // if a later line needs more.
    panelWidth = 250;
    m_capacityValue = addText("", kValue, caption->getContentSize().width + kLeft, curY);
    for (cocos2d::Sprite* arrow : {upArrow, downArrow}) {
        arrow->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
        arrow->setPosition(cocos2d::Vec2(right(m_capacityValue) + 10, static_cast<float>(curY - 8)));
    }
    updateTheCurY(caption);

    std::vector<float> attrs(kAttrCount, 0.0f);
    // Ids and values are parallel lists; the shorter length is used so that neither is read past
    // its end.
    const size_t base = std::min(jewel.attrIds.size(), jewel.attrValues.size());
    const size_t extra = std::min(jewel.addAttrIds.size(), jewel.addAttrValues.size());
    for (size_t i = 0; i < base; ++i) addAttr(attrs, jewel.attrIds[i], static_cast<float>(jewel.attrValues[i]));
    for (size_t i = 0; i < extra; ++i) addAttr(attrs, jewel.addAttrIds[i], static_cast<float>(jewel.addAttrValues[i]));

    // The size is provisional: the height is set once the rows are known, the width when the
    // panel's final width is.
    m_attrView = cocos2d::extension::ScrollView::create(cocos2d::Size(280, 150));
    m_attrView->setTouchEnabled(true);
    m_attrView->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    m_attrView->setPosition(cocos2d::Vec2(0, static_cast<float>(curY)));
    contentLayer->addChild(m_attrView);
    if (base + extra > 0) {
        cocos2d::Node* rows = cocos2d::Layer::create();
        // Own height counter inside the list, also running upwards. put() does not move it; a row
        // or a heading does, after placing its labels.
        float y = 0;
        auto put = [&](const char* text, cocos2d::Color3B colour, float x) {
            cocos2d::Label* l = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", kFontSize);
            if (!l) l = cocos2d::Label::create();
            l->setAnchorPoint(cocos2d::Vec2(0, 0));
            l->setPosition(cocos2d::Vec2(x, y));
            l->setColor(colour);
            rows->addChild(l);
            return l;
        };
        auto row2 = [&](int type, int value) {
            cocos2d::Label* l = put(attributeName(type), kWhite, kLeft);
            put(number(value).c_str(), kValue, 135);
            y += l->getContentSize().height;
        };
        auto header = [&](int textId) { y += put(chinese(textId), kCaption, kLeft)->getContentSize().height; };
        std::map<int, int> gems;
        if (BagItems* bag = GameServerData::getInstance()->getBagItems()) bag->getTheGemSlotAttrByPos(row->pos, gems);
        // Filled from the bottom: gem attributes, then added ones, then base ones on top, each
        // group followed by the heading that stands above it.
        for (const auto& g : gems) row2(g.first, g.second);
        if (!gems.empty()) header(580);
        for (size_t i = 0; i < extra; ++i) row2(jewel.addAttrIds[i], jewel.addAttrValues[i]);
        if (extra) header(5);
        for (size_t i = 0; i < base; ++i) row2(jewel.attrIds[i], jewel.attrValues[i]);
        if (base) header(4);
        rows->setContentSize(cocos2d::Size(300, y));
        m_attrView->setContainer(rows);
        // A short list is shown whole: rows 180 high give a view of 178 and move curY by 180. A
        // long one is cut at 300 and scrolls.
        if (y < 300) {
            m_attrView->setViewSize(cocos2d::Size(300, y - 2));
            curY += static_cast<int>(y);
        } else {
            m_attrView->setViewSize(cocos2d::Size(300, 300));
            curY += 300;
            // Starts at the top of the list. For rows 450 high the offset is -150, which brings
            // the part from 150 to 450 into view.
            m_attrView->setContentOffset(cocos2d::Vec2(0, 300 - y));
        }
    }
    zdl = g_calculate_fighting_capacity(attrs.data());
    m_capacityValue->setString(number(zdl));
    for (cocos2d::Sprite* arrow : {upArrow, downArrow}) {
        arrow->setPositionX(right(m_capacityValue) + 10);
        textRight = std::max(textRight, static_cast<int>(right(arrow)));
    }
    curY += 5;
    cutOffRule->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    if (!cutOffRule->getParent()) background->addChild(cutOffRule);
    curY += 10;

    const cocos2d::Size icon = iconSize();
    iconSprite()->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    iconSlot->m_mediator->addIconOutLineOrInLine(static_cast<int>(jewel.id));
    iconSlot->m_mediator->addEquipColor(row->quality);
    const float iconY = static_cast<float>(curY);
    cocos2d::Label* position = addText(chinese(3), kWhite, icon.width + kLeft, curY);
    addText(DescManager::getInstance()->getDescByJewerlyPos(row->pos), kValue, right(position), curY);
    updateTheCurY(position);
    const float stampX = placeLevelLine(row->level);
    curY = static_cast<int>(std::max(static_cast<float>(curY), iconY + icon.height)) + 15;
    cocos2d::Label* name = addText(row->name, GetColorByType(row->quality), kLeft, curY);
    nameBar->setPosition(cocos2d::Vec2(20, static_cast<float>(curY - 10)));
    if (!nameBar->getParent()) contentLayer->addChild(nameBar, -1);
    updateTheCurY(name);
    curY += 20;
    if (showEquipped) {
        placeStamp(stampX, iconY);
        // Extra room for the stamp. It has to be added before the sizes below are derived from
        // panelWidth.
        panelWidth += 100;
    }
    finishPanel();
    cutOffRule->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 90), 2));
    background->setContentSize(cocos2d::Size(static_cast<float>(panelWidth), static_cast<float>(curY)));
    contentLayer->setContentSize(background->getContentSize());
    // The width now follows the finished panel, while the height keeps what the rows needed.
    m_attrView->setViewSize(cocos2d::Size(static_cast<float>(panelWidth), m_attrView->getViewSize().height));
    if (withButtons) createBtn(kind, false);
    nameBar->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 35), 45));
}

// ---- stone, item, pet, fashion, henchman equipment ----

void TipsNode::creatMingGeTipById(int id, int level, int exp, bool locked, TipNodeEnum kind, bool withButtons) {
    if (!uiNode) return;
    iconSlot->m_mediator->setSlotBgVisibel(false);
    // Stored for createBtn, which picks the lock or the unlock button from it.
    isLocked = locked;
    const tagMinggeSet* row = tables().m_MinggeSet.getDataByIdAndLevel(id, level);
    if (!row) return;
    const int attrCount = row->attrCount;  // copied: std::max binds references, the row is packed
    const int pairs = std::min(std::max(attrCount, 0), 3);
    for (int i = 0; i < pairs; ++i) {
        const int type = row->attrs[i].type;
        // The first attribute without a name row ends the list; the ones behind it are not shown.
        if (!tables().m_TipAttribute.getDataById(type)) break;
        cocos2d::Label* name = addText(attributeName(type), kWhite, kLeft, curY);
        std::string text;
        const int divisor = type < 10 ? 0 : getNumByAttributeType(type);
        if (divisor == 0) {
            // Below 10 a plain value; from 10 on without a divisor too, never a division by zero.
            text = number(row->attrs[i].value);
        } else {
            char buffer[64];
            // A value of 150 with a divisor of 1000 prints as 15.0%.
            std::snprintf(buffer, sizeof(buffer), "%0.1f%s",
                          static_cast<float>(row->attrs[i].value) / static_cast<float>(divisor) * 100.0f, "%");
            text = buffer;
        }
        updateTheCurY(addText(text, kYellow, right(name), curY));
    }
    curY += 20;
    updateTheCurY(addText(chinese(8), kCaption, kLeft, curY));
    addText(chinese(10), kWhite, kLeft, curY);
    const std::string expText =
        row->type == 99 ? number(row->devourExp) : number(exp) + "/" + number(row->levelExp);
    updateTheCurY(addText(expText, kOrange, kValueX, curY));
    addText(chinese(2), kWhite, kLeft, curY);
    updateTheCurY(addText(number(level), kOrange, kValueX, curY));
    cutOffRule->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    if (!cutOffRule->getParent()) background->addChild(cutOffRule);
    curY += 20;
    cocos2d::Label* name = addText(row->name, GetColorByType(row->quality), kLeft, curY);
    name->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    updateTheCurY(name);
    curY += 20;
    cutOffRule->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 45), 2));
    background->setContentSize(cocos2d::Size(static_cast<float>(panelWidth), static_cast<float>(curY)));
    contentLayer->setContentSize(background->getContentSize());
    finishPanel();
    // Comes after the sizes, so the background stays as it is and just placement sees the larger
    // width.
    panelWidth += 10;
    if (withButtons && row->type != 99 && (kind == 4 || kind == 5)) createBtn(kind, false);
}

void TipsNode::creatTheItemCommentById(int itemId, bool withButtons) {
    if (!uiNode) return;
    const tagItemAttrSet* row = tables().m_ItemAttrSet.getDataById(itemId);
    if (!row) return;
    canUse = row->useRule != 0;
    // Here the flag must be exactly 1, while equipment accepts every value except 0. It controls
    // both the price line and the decompose buttons.
    canDecompose = row->sellable == 1;
    if (canDecompose) {
        cocos2d::Label* caption = addText(chinese(6), cocos2d::Color3B(61, 131, 243), kLeft, curY);
        addText(number(row->sellPrice), kValue, caption->getContentSize().width + kLeft, curY);
        updateTheCurY(caption);
    }
    cocos2d::Label* desc = addText(row->desc, kWhite, kLeft, curY);
    // The wrap width has to be set before updateTheCurY, which measures the label's height.
    desc->setDimensions(160, 0);
    updateTheCurY(desc);
    curY += 20;
    cutOffRule->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    if (!cutOffRule->getParent()) background->addChild(cutOffRule);
    curY += 10;
    const cocos2d::Size icon = iconSize();
    // For this rule param is compared with the player's level, and shown in red if it is higher.
    if (row->useRule == 1) {
        cocos2d::Label* caption = addText(chinese(540), kWhite, icon.width + kLeft, curY);
        addText(number(row->param), playerLevel() < row->param ? kTooHigh : kValue, right(caption), curY);
        panelWidth = 270;
    }
    // Created at y 0 and then moved, because its own height is needed to align its top with the
    // icon's. With curY 150, an icon 80 high and a label 25 high it goes to 205.
    cocos2d::Label* type = addText(DescManager::getInstance()->getDescByItemPos(row->kind), kYellow, icon.width + kLeft, 0);
    type->setPositionY(curY + icon.height - type->getContentSize().height);
    iconSprite()->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    iconSlot->m_mediator->addIconOutLineOrInLine(itemId);
    const float iconY = static_cast<float>(curY);
    updateTheCurY(type);
    // updateTheCurY counted from the icon's lower edge, so this lifts curY above the icon: 150
    // becomes 185, the icon ends at 230, and the name starts at 245.
    curY = static_cast<int>(std::max(static_cast<float>(curY), iconY + icon.height)) + 15;
    cocos2d::Label* name = addText(row->name, GetColorByType(row->quality), kLeft, curY);
    nameBar->setPosition(cocos2d::Vec2(20, static_cast<float>(curY - 10)));
    if (!nameBar->getParent()) contentLayer->addChild(nameBar, -1);
    updateTheCurY(name);
    curY += 20;
    background->setContentSize(cocos2d::Size(static_cast<float>(panelWidth), static_cast<float>(curY)));
    contentLayer->setContentSize(background->getContentSize());
    finishPanel();
    cutOffRule->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 90), 2));
    // The kind is fixed to the bag item's set, and "use all" is offered for items of kind 3 alone.
    // It runs after the rule was sized, since it sizes the rule anew.
    if (withButtons) createBtn(3, row->kind == 3);
    nameBar->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 45), 45));
}

namespace {
// The fields pet and fashion rows have in common. The pointers are borrowed from the table row and
// used during the call.
struct Described {
    const char* name;
    int quality;
    const char* desc;
};
}  // namespace

// Lays out description, rule, icon and name from the bottom up, without attributes, capacity or
// buttons. Working from outside the class, it repeats the steps of iconSprite() and finishPanel()
// by hand.
static void describedPanel(TipsNode& tips, int id, const Described& d) {
    tips.canDecompose = false;
    cocos2d::Label* desc = tips.addText(d.desc, cocos2d::Color3B(255, 255, 255), kLeft, tips.curY);
    desc->setDimensions(160, 0);
    tips.updateTheCurY(desc);
    tips.curY += 20;
    tips.cutOffRule->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(tips.curY)));
    if (!tips.cutOffRule->getParent()) tips.background->addChild(tips.cutOffRule);
    tips.curY += 10;
    cocos2d::Sprite* cell = tips.iconSlot->m_mediator->m_baseNode;
    cell->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(tips.curY)));
    tips.iconSlot->m_mediator->addIconOutLineOrInLine(id);
    tips.curY = static_cast<int>(std::max(static_cast<float>(tips.curY), cell->getPositionY() + cell->getContentSize().height)) + 15;
    cocos2d::Label* name = tips.addText(d.name, tips.GetColorByType(d.quality), kLeft, tips.curY);
    tips.nameBar->setPosition(cocos2d::Vec2(20, static_cast<float>(tips.curY - 10)));
    if (!tips.nameBar->getParent()) tips.contentLayer->addChild(tips.nameBar, -1);
    tips.updateTheCurY(name);
    tips.curY += 20;
    tips.background->setContentSize(cocos2d::Size(static_cast<float>(tips.panelWidth), static_cast<float>(tips.curY)));
    tips.contentLayer->setContentSize(tips.background->getContentSize());
    if (!tips.contentLayer->getParent()) tips.uiNode->addChild(tips.contentLayer);
    tips.cutOffRule->setContentSize(cocos2d::Size(static_cast<float>(tips.panelWidth - 90), 2));
    tips.nameBar->setContentSize(cocos2d::Size(static_cast<float>(tips.panelWidth - 45), 45));
}

// The second argument is ignored; this panel gets no buttons whatever is passed.
void TipsNode::creatPetCommentById(int petItemId, bool) {
    if (!uiNode) return;
    const tagPetItemSet* row = tables().m_PetItemSet.getDataById(petItemId);
    if (!row) return;
    describedPanel(*this, petItemId, {row->name, row->quality, row->desc});
}

void TipsNode::createFashionItemCommentById(int fashionId) {
    if (!uiNode) return;
    const tagFashionItemSet* row = tables().m_FashionItemSet.getDataById(fashionId);
    if (!row) return;
    describedPanel(*this, fashionId, {row->name, row->quality, row->desc});
}

void TipsNode::createMercenaryEquipmentTipById(int id) {
    if (!uiNode) return;
    const tagMaChaiEquipSet* row = tables().m_MaChaiEquipSet.getDataById(id);
    if (!row) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "Cant find Machai Equip : %d", id);
        return;
    }
    auto wrapped = [this](const std::string& text) {
        cocos2d::Label* l = addText(text, kWhite, kLeft, curY);
        l->setLineBreakWithoutSpace(true);
        updateTheCurY(l);
    };
    // Kind 1 lists its attributes and skips those that are not positive; other kinds show their
    // description. Drawn from the bottom up, attr[0] is the lowest line.
    if (row->kind == 1) {
        const int values[3] = {row->attr[0], row->attr[1], row->attr[2]};
        const int captions[3] = {168, 167, 166};
        for (int i = 0; i < 3; ++i) {
            if (values[i] > 0) wrapped(std::string(chinese(captions[i])) + ": " + number(values[i]));
        }
    } else {
        wrapped(row->desc);
    }
    cutOffRule->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    if (!cutOffRule->getParent()) contentLayer->addChild(cutOffRule);
    curY += 12;
    const cocos2d::Size icon = iconSize();
    iconSprite()->setPosition(cocos2d::Vec2(kLeft, static_cast<float>(curY)));
    iconSlot->m_mediator->addIconOutLineOrInLine(id);
    const cocos2d::Vec2 at = iconSprite()->getPosition();
    // curY goes above the icon right away, so the texts beside the icon take their height from the
    // icon's position instead.
    curY = curY + static_cast<int>(icon.height) + 10;
    cocos2d::Label* levelCaption = addText(chinese(2), kWhite, at.x + icon.width, at.y);
    cocos2d::Label* levelValue = addText(number(row->level), kYellow, right(levelCaption), at.y);
    cocos2d::Label* typeCaption = addText(chinese(3), kWhite, at.x + icon.width, at.y + levelCaption->getContentSize().height + 20);
    cocos2d::Label* typeText = addText(chinese(row->kind == 1 ? 163 : 164), kYellow, right(typeCaption), typeCaption->getPositionY());
    // Hidden and not left out, because the type line above is positioned by the level caption's
    // height.
    if (row->kind != 1) {
        levelCaption->setVisible(false);
        levelValue->setVisible(false);
    }
    cocos2d::Label* name = addText(row->name, GetColorByType(row->quality), kLeft, curY);
    name->setLineBreakWithoutSpace(true);
    nameBar->setPosition(cocos2d::Vec2(20, static_cast<float>(curY - 5)));
    nameBar->setContentSize(cocos2d::Size(static_cast<float>(panelWidth - 45), 45));
    if (!nameBar->getParent()) contentLayer->addChild(nameBar, -1);
    updateTheCurY(name);
    curY += 10;
    // The texts beside the icon never went through updateTheCurY, so their width is added up here.
    // Icon 80, caption 50, text 60 and the margin of 45 make 235; against a panelWidth of 200 a
    // kind 1 panel becomes 235 + 45 = 280 wide.
    const float beside = icon.width + typeCaption->getContentSize().width + typeText->getContentSize().width + kLeft;
    const int w = static_cast<int>(std::max(static_cast<float>(panelWidth), beside)) + (row->kind == 1 ? 45 : 40);
    background->setContentSize(cocos2d::Size(static_cast<float>(w), static_cast<float>(curY + 10)));
    background->setVisible(true);
    cutOffRule->setContentSize(cocos2d::Size(static_cast<float>(w - 90), 2));
    contentLayer->setContentSize(background->getContentSize());
    // Replaces the size given above, which was taken before the name and the texts beside the icon
    // were counted.
    nameBar->setContentSize(cocos2d::Size(static_cast<float>(w - 45), 45));
    finishPanel();
    // Stored last, so that setUiNodePA and addCompare work with the width actually drawn.
    panelWidth = w;
}

}  // namespace fightNS
