/*
 * Drives the wardrobe screen: a list of fashions, a figure wearing the chosen one, and its
 * attributes and pieces. The mediator fills its slots from the dress table at start; the model's
 * list answer then writes stars, states and piece levels into the same slots and calls initData,
 * which binds the cells and selects again. The controller reads those slots at the selected index
 * to decide what a click sends or opens. A successful change of dress edits no slot itself but
 * asks for the list again, so the page follows the server's answer.
 */
#include "modules/tower/ui/personal/fashionDress/FashionDressUIMVC.h"

#include <cmath>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "Entity.h"
#include "SkinCommonRequest.pb.h"
#include "ShiZhuangeBuyRequest.pb.h"
#include "SkinInitAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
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
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CalculateFightNum.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/ConfirmDialogMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/fashionDress/FashionText.h"
#include "modules/tower/ui/personal/fashionDress/FashionTipsMVC.h"
#include "modules/tower/ui/personal/fashionDress/FashionUpgradeUIMVC.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/wing/WingScreens.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/BackpackInterface/Bianshen.ccbi";
constexpr const char* kCellLayout = "ui/BackpackInterface/BianshenNode.ccbi";
constexpr int kList = 804, kListAnswer = 805, kChange = 812, kChangeAnswer = 813, kBuy = 143;
// These two travel through TMessage inside the client, unlike the numbers above, which go through
// ServerTool.
constexpr int kMsgPlayerChanged = 900, kMsgDressChanged = 342;
constexpr int kSkinBag = 14, kAttrTypes = 66, kStarNodes = 5, kPieces = 5;
constexpr int kTextWear = 658, kTextTakeOff = 659, kTextActivate = 660, kTextNotOwned = 662, kTextTop = 385,
              kTextDiamonds = 19, kTextAttrs = 731, kTextEffect = 732, kTextPieces = 733;
constexpr int kSoundClose = 7;
constexpr unsigned int kPanel = 2, kConfirm = 42;
// List geometry in layout units: rows are 115 apart, and a list of fewer than five rows takes the
// fixed height 490 instead of its own.
constexpr int kCellHeight = 115, kShortList = 490, kShortRows = 5, kCellX = 130, kCellTop = 58;
constexpr float kCellBoxWidth = 300.0f, kCellBoxHeight = 100.0f, kPieceBox = 85.0f;
constexpr float kLineX = 20.0f, kGap = 20.0f, kEffectWidth = 340.0f, kEffectHeight = 72.0f;
const cocos2d::Color3B kCaption(221, 187, 134), kYellow(255, 255, 0), kGreen(0, 255, 42);

GameConfigData* tables() { return GameConfigData::getInstance(); }
BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }

// The star takes the place of the level in the table's double key. A star without a row gives
// null, which callers treat as "not possible" or "no bonus".
const tagFashionStarUpSet* starRow(int id, int star) { return tables()->m_FashionStarUpSet.getDataByIdAndLevel(id, star); }

// A node that isn't a sprite, or a frame name the cache doesn't know, leaves the old picture
// standing.
void setFrame(cocos2d::Node* node, const char* frame) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    if (sprite == nullptr) return;
    if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) sprite->setSpriteFrame(f);
}

// Returns a string by value, so a c_str() taken from the result lasts just until the end of the
// calling statement. That is enough for the node lookups below; don't store the pointer.
std::string numbered(const char* format, int i) {
    char name[32];
    std::snprintf(name, sizeof name, format, i);
    return name;
}

// A 66-entry attribute array's capacity; a type outside it is left out, logged.
int capacityOf(const tagAttrEntry* pairs, int count, const int32_t* values, int fashionId) {
    // Types that the pairs don't name stay at 0. The type is used directly as the index, so the
    // range check below must come before the write.
    float attrs[kAttrTypes] = {};
    for (int i = 0; i < count; ++i) {
        const int type = pairs[i].type;
        if (type < 0 || type >= kAttrTypes) {
            GameDebugger::sendLog(kTag, 0, "wardrobe: attribute %d of fashion %d skipped", type, fashionId);
            continue;
        }
        // With `values` given, the type still comes from the pair and only the amount is replaced:
        // values[2] belongs to pairs[2].type. This is how a star row supplies its bonus for the
        // attributes of the dress row.
        attrs[type] = static_cast<float>(values ? values[i] : pairs[i].value);
    }
    return g_calculate_fighting_capacity(attrs);
}

}  // namespace

// The list cell.

FashionNode::FashionNode() {
    // The cell loads its own layout, and its named nodes are then looked up in that view through
    // node().
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kCellLayout, "GUINode");
    addChild(m_view.get());
}

FashionNode::~FashionNode() {
    if (m_view) m_view->removeFromParentAndCleanup(true);
}

cocos2d::Node* FashionNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

// Returns 1 when level, material and gold all suffice for the row of the given star, else 0.
// Amounts equal to the requirement pass. Callers pass the present star to ask about activation and
// star + 1 to ask about the next star; past the last row the answer is 0.
int FashionNode::checkActivate(int fashionId, int star) {
    const tagFashionStarUpSet* row = starRow(fashionId, star);
    if (row == nullptr) return 0;
    if (me()->getLevel() < row->level) return 0;
    if (bag()->getNumByTypeAndID(row->materialId, kSkinBag) < row->materialCount) return 0;
    return me()->getGold() >= row->gold ? 1 : 0;
}

void FashionNode::selected() { setShown(node("light"), true); }
void FashionNode::unselected() { setShown(node("light"), false); }

// Can run repeatedly on one cell, as initData binds it again after each list answer. Whatever an
// earlier binding showed must therefore be set or hidden here again.
void FashionNode::bindData(const FashionData& data) {
    m_fashionId = data.fashionId;
    m_star = data.star;
    m_state = data.state;
    // Cleared before the table lookup, so that an unknown fashion doesn't keep the capacities of
    // the previous binding.
    m_fightCapacity = 0;
    m_starCapacity = 0;
    const tagFashionDressSet* row = tables()->m_FashionDressSet.getDataById(data.fashionId);
    if (row == nullptr) return;
    auto* frame = dynamic_cast<cocos2d::Sprite*>(node("frame"));
    auto* icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(data.fashionId)))
        if (icon) icon->setSpriteFrame(f);
    if (frame != nullptr) {
        // Removes the inner sprite of the previous binding; without this each list answer would
        // stack another one on the frame.
        frame->removeAllChildren();
        // A copy of the frame's picture, centred on it, which setItemFrame then works on together
        // with the icon.
        auto* inner = new cocos2d::Sprite();
        if (frame->getSpriteFrame()) inner->setSpriteFrame(frame->getSpriteFrame());
        inner->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        inner->setPosition(cocos2d::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
        frame->addChild(inner);
        // addChild holds its own reference, so the one from `new` is given up here and the sprite
        // lives as long as its parent keeps it.
        inner->release();
        IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(data.fashionId), inner, icon, -1);
    }
    setText(node("name"), recordText(row->name));
    setShown(node("yichuandai"), false);
    setShown(node("black"), false);

    const int pairs = usedCount(row->attrCount, 5);
    // Capacity of the dress row alone. The star's share is computed separately and joins it at the
    // end for owned fashions.
    m_fightCapacity = capacityOf(row->attrs, pairs, nullptr, data.fashionId);
    if (data.star > 0 && pairs > 0) {
        if (const tagFashionStarUpSet* star = starRow(data.fashionId, data.star))
            m_starCapacity = capacityOf(row->attrs, pairs, star->attrValues, data.fashionId);
        for (int k = 1; k <= kStarNodes; ++k) {
            cocos2d::Node* s = node(numbered("star%d", k).c_str());
            // Five nodes stand for up to ten stars. Star 3 shows three gray stars and hides two;
            // star 7 shows all five, the first 7 - 5 = 2 yellow and the others gray.
            if (data.star >= 6) {
                setShown(s, true);
                setFrame(s, k <= data.star - 5 ? "BigYellowStars.png" : "BigGrayStars.png");
            } else {
                setShown(s, k <= data.star);
                if (k <= data.star) setFrame(s, "BigGrayStars.png");
            }
        }
    } else {
        for (int k = 1; k <= kStarNodes; ++k) setShown(node(numbered("star%d", k).c_str()), false);
    }
    if (data.state == 1) setShown(node("yichuandai"), true);
    if (data.state == 2) {
        // An unowned fashion shows either the dark cover or the red mark, never both: the mark
        // says it can be activated now, the cover that it can't.
        const bool can = checkActivate(data.fashionId, data.star) == 1;
        setShown(node("black"), !can);
        setShown(node("red"), can);
    } else {
        setShown(node("red"), false);
        // Worn and unworn owned fashions count their stars. With 1000 from the dress and 200 from
        // the star the cell holds 1200, while an unowned one stays at 1000.
        m_fightCapacity += m_starCapacity;
    }
}

// The screen.

FashionDressUIMediator::~FashionDressUIMediator() {
    // The figure and the icon list are let go first; the cells are then detached from the scroll
    // list before their references are dropped.
    m_figure.free();
    m_pieceIcons.clear();
    for (HeldRef<FashionNode>& c : m_cells) {
        if (c) c->removeFromParentAndCleanup(true);
        c = nullptr;
    }
}

void FashionDressUIMediator::initContorler() { m_controller = new FashionDressUIControler(); }

// Null for an index outside the slots and for a slot whose cell initData hasn't created yet.
// Callers use this as their test for "nothing selected".
FashionNode* FashionDressUIMediator::cell(int index) const {
    return index >= 0 && index < kSlots ? m_cells[index].get() : nullptr;
}

// Prepares nodes, slots and figure but creates no cells; these come with initData. Nodes that the
// layout lacks stay null and are checked where they are used.
void FashionDressUIMediator::inited() {
    loadLayout(kLayout, "FashionDressUI");
    m_figureNode = node("figureNode");
    m_activateNode = node("activateNode");
    m_buttonCaption = dynamic_cast<cocos2d::Label*>(node("btnDesc"));
    m_starUpMark = node("effect2");
    m_effectMark = node("effect1");
    m_fightCapLabel = dynamic_cast<cocos2d::Label*>(node("fightCap"));
    m_nameLabel = dynamic_cast<cocos2d::Label*>(node("name"));
    m_listScroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("menuSC"));
    m_attrScroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("attrSC"));
    if (m_listScroll) m_listScroll->setSwallowsTouches(false);  // the controller picks cells from the same touches
    // The attribute lines get a node of their own inside the scroll view, so that they can be
    // cleared together without touching the container's other children.
    m_attrContainer.adopt(new cocos2d::Node());
    if (m_attrScroll) m_attrScroll->getContainer()->addChild(m_attrContainer.get());

    // Slots restart from their defaults, thus as not owned, until a list answer says otherwise.
    for (FashionData& s : m_slots) s = FashionData();
    int filled = 0;
    const ResMapTempete<tagFashionDressSet>& dresses = tables()->m_FashionDressSet;
    // Table order becomes list order. Rows beyond the number of slots are left out, and slots
    // beyond the rows keep id 0, which the loops below take as empty.
    for (int k = 0; k < dresses.getCount() && filled < kSlots; ++k) {
        const tagFashionDressSet& row = dresses.getData()[k];
        FashionData& slot = m_slots[filled++];
        slot.fashionId = row.id;
        for (int32_t piece : row.pieceIds)
            if (piece > 0) slot.pieces.push_back({piece, 0});
    }
    // Three fashions give 490 rather than 345; ten give 1150. initData measures the cells down
    // from this height, so it must be set before the first cell is placed.
    m_listHeight = filled < kShortRows ? kShortList : kCellHeight * filled;
    if (m_listScroll)
        m_listScroll->setContentSize(cocos2d::Size(m_listScroll->getViewSize().width, static_cast<float>(m_listHeight)));

    const int avatar = static_cast<int>(me()->getAvatarId());
    if (m_figureNode != nullptr && tables()->m_AvatarResSet.getDataById(avatar) != nullptr)
        m_figure.show(m_figureNode, avatar, 0);
    else
        GameDebugger::sendLog(kTag, 0, "wardrobe: no preview for avatar %d", avatar);
    resetMyselInfo(nullptr);
    m_selectedIndex = 0;
}

void FashionDressUIMediator::resetMyselInfo(TEvent*) { showWingPurse(m_view.get()); }

// Needs inited to have filled the slots. A cell is created once and later just bound again, so a
// new list answer keeps cells, positions and the selected index.
void FashionDressUIMediator::initData() {
    for (int i = 0; i < kSlots; ++i) {
        if (m_slots[i].fashionId == 0) continue;
        if (!m_cells[i]) {
            m_cells[i].adopt(new FashionNode());
            // The container's y runs upwards, so the first row gets the largest value: at a height
            // of 1150 row 0 lies at 1092, row 1 at 977 and row 9 at 57.
            m_cells[i]->setPosition(cocos2d::Vec2(static_cast<float>(kCellX),
                                                  static_cast<float>(m_listHeight - kCellTop - kCellHeight * i)));
            if (m_listScroll) m_listScroll->getContainer()->addChild(m_cells[i].get());
        }
        m_cells[i]->bindData(m_slots[i]);
    }
    // Scrolls to the first row by aligning the top edges: a view 490 high and a list of 1150 give
    // an offset of -660.
    if (m_listScroll)
        m_listScroll->setContentOffset(cocos2d::Vec2(0, m_listScroll->getViewSize().height - static_cast<float>(m_listHeight)));
    // Comes after the binding, because the selection shows the capacity that the cell has just
    // computed.
    selectFashion(m_selectedIndex);
}

// Empties the detail side before a selection fills it, so that nothing of the previous fashion
// remains when the new one has fewer stars, pieces or lines.
void FashionDressUIMediator::resetFashionData() {
    setText(m_nameLabel, "");
    setText(m_fightCapLabel, "");
    for (int k = 1; k <= kStarNodes; ++k) {
        setShown(node(numbered("star%d", k).c_str()), false);
        setShown(node(numbered("equipNode%d", k).c_str()), false);
    }
    setShown(m_starUpMark, false);
    setShown(m_effectMark, false);
    if (m_attrContainer) m_attrContainer->removeAllChildren();
    // selectFashion collects the icons again; without clearing, touches would be tested against
    // entries of earlier selections.
    m_pieceIcons.clear();
}

// `level` is the level to be reached, whose row holds the requirements. A missing row gives 0, and
// amounts equal to the requirement are enough.
int FashionDressUIMediator::checkEquipUpgradeAvailable(int pieceId, int level) {
    const tagFashionEquipUpgradeSet* row = tables()->m_FashionEquipUpgradeSet.getDataByIdAndLevel(pieceId, level);
    if (row == nullptr) return 0;
    if (me()->getLevel() < static_cast<uint32_t>(row->level)) return 0;
    if (me()->getGold() < static_cast<uint32_t>(row->gold)) return 0;
    return bag()->getNumByTypeAndID(row->materialId, kSkinBag) >= row->materialCount ? 1 : 0;
}

// Rebuilds the detail side for one slot. The button area is hidden first, so an index without a
// cell leaves no button behind, and the old selection index stays.
void FashionDressUIMediator::selectFashion(int index) {
    setShown(m_activateNode, false);
    FashionNode* chosen = cell(index);
    if (chosen == nullptr) return;
    m_selectedIndex = index;
    for (int i = 0; i < kSlots; ++i)
        if (m_cells[i]) i == index ? m_cells[i]->selected() : m_cells[i]->unselected();
    resetFashionData();
    const FashionData& f = m_slots[index];
    const tagFashionDressSet* row = tables()->m_FashionDressSet.getDataById(f.fashionId);
    if (row == nullptr) return;
    setText(m_nameLabel, recordText(row->name));
    setText(m_fightCapLabel, std::to_string(chosen->getFC()));
    // An owned fashion always gets the button; an unowned one gets it just when it can be
    // activated now. Otherwise the area stays hidden, which refreshAttr also reads.
    if (f.state != 2 || FashionNode::checkActivate(f.fashionId, f.star) == 1) {
        const int caption = f.state == 0 ? kTextWear : f.state == 1 ? kTextTakeOff : kTextActivate;
        setText(m_buttonCaption, tableText(caption));
        setShown(m_activateNode, true);
        // The row of the next star decides: a fashion at star 2 is checked against row 3.
        setShown(m_starUpMark, FashionNode::checkActivate(f.fashionId, f.star + 1) == 1);
        if (f.state != 2) {
            // Pieces are counted from 0 but the layout's nodes from 1, so piece 0 uses "Icon1" and
            // "equipNode1".
            for (size_t p = 0; p < f.pieces.size() && p < static_cast<size_t>(kPieces); ++p) {
                const int i = static_cast<int>(p) + 1;
                const EquipData& piece = f.pieces[p];
                cocos2d::Node* plus = node(numbered("plus%d", i).c_str());
                cocos2d::Node* num = node(numbered("num%d", i).c_str());
                setShown(plus, false);
                setShown(num, false);
                const tagFashionEquipUpgradeSet* level =
                    tables()->m_FashionEquipUpgradeSet.getDataByIdAndLevel(piece.pieceId, piece.pieceLevel);
                if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node(numbered("Icon%d", i).c_str()))) {
                    if (level != nullptr) setFrame(icon, recordText(level->icon).c_str());
                    // The tag carries the zero-based piece number: "Icon3" gets 2.
                    icon->setTag(i - 1);
                    m_pieceIcons.push_back(icon);
                }
                if (auto* frame = dynamic_cast<cocos2d::Sprite*>(node(numbered("IconFrame0%d", i).c_str())))
                    if (level != nullptr)
                        if (cocos2d::SpriteFrame* colour = IconManager::getInstance()->getEquipColorByType(level->quality))
                            frame->setSpriteFrame(colour);
                // The mark needs room below the dress's limit and the means for the next level. At
                // level 3 of 5 the row of level 4 is checked; at 5 of 5 no check is made.
                setShown(plus, piece.pieceLevel < row->maxEquipLevel &&
                               checkEquipUpgradeAvailable(piece.pieceId, piece.pieceLevel + 1) == 1);
                // Level 0 shows no number, as the piece has no reported level yet.
                if (piece.pieceLevel != 0) {
                    setText(num, std::to_string(piece.pieceLevel));
                    setShown(num, true);
                }
                setShown(node(numbered("equipNode%d", i).c_str()), true);
            }
        }
    }
    // Stands outside the button's condition, so the figure also previews fashions the player can't
    // activate.
    if (Entity* e = m_figure.entity()) e->changeAvata(row->avatarId, false);
    // Must follow the decision on the button area, since refreshAttr lists the piece bonuses only
    // while that area is visible.
    refreshAttr(index);
}

// Moves the cursor down by the label's height plus a gap of 10: after a label 24 high, 0 becomes
// -34. A null label still moves it by 10.
void FashionDressUIMediator::updateTheCurY(cocos2d::Label* label) {
    m_textCursorY -= static_cast<int>((label ? label->getContentSize().height : 0.0f) + 10.0f);
}

// Writes the lines from the top down with m_textCursorY as the shared pen. It doesn't clear the
// box, so resetFashionData has to run before it, as selectFashion sees to.
void FashionDressUIMediator::refreshAttr(int index) {
    cocos2d::Node* box = m_attrContainer.get();
    if (box == nullptr || index < 0 || index >= kSlots) return;
    const FashionData& f = m_slots[index];
    const tagFashionDressSet* row = tables()->m_FashionDressSet.getDataById(f.fashionId);
    if (row == nullptr) return;
    m_textCursorY = 0;
    auto line = [&](const std::string& text, const cocos2d::Color3B& colour) {
        return addFashionLine(box, text, kLineX, static_cast<float>(m_textCursorY), colour);
    };
    auto named = [&](int type, int value) {
        const tagTipAttribute* caption = tables()->m_TipAttribute.getDataById(type);
        cocos2d::Label* name = line(caption ? recordText(caption->name) : "", kYellow);
        // The value goes to the right of its name at the same height, so the cursor may move only
        // after both labels are placed.
        addFashionLine(box, setAttrs(type, value), rightOfLabel(name) + kGap, static_cast<float>(m_textCursorY), kGreen);
        updateTheCurY(name);
    };
    updateTheCurY(line(tableText(kTextAttrs), kCaption));
    // These are the dress row's own values; the star's bonus isn't added to them.
    for (int i = 0; i < usedCount(row->attrCount, 5); ++i) named(row->attrs[i].type, row->attrs[i].value);

    const tagFashionStarUpSet* star = starRow(f.fashionId, f.star);
    if (star == nullptr) return;
    // The dress names the effect and the star row its level, so both are needed to find the text.
    if (const tagFashionEffectSet* effect = tables()->m_FashionEffectSet.getDataByIdAndLevel(row->effectId, star->effectLevel)) {
        updateTheCurY(line(tableText(kTextEffect), kCaption));
        auto effectLine = [&](const std::string& text, const cocos2d::Color3B& colour) {
            cocos2d::Label* l = line(text, colour);
            // The fixed box has to be set before the cursor moves, because the move uses the
            // label's height: a label 72 high takes 82 with its gap.
            if (l) l->setDimensions(kEffectWidth, kEffectHeight);
            updateTheCurY(l);
        };
        // A value of 0 means there is no value line; the description below is shown all the same.
        if (f.effectValue != 0) effectLine(getEffectStr(row->effectId, star->effectLevel, f.effectValue), kYellow);
        effectLine(recordText(effect->desc), kGreen);
    }
    if (m_activateNode != nullptr && m_activateNode->isVisible() && !f.pieces.empty()) {
        updateTheCurY(line(tableText(kTextPieces), kCaption));
        // Adds up equal attributes over all pieces, so two pieces with 30 and 45 of type 2 give
        // one line of 75. Lines then appear in ascending order of type, and sums of 0 are left
        // out.
        int sums[kAttrTypes] = {};
        for (const EquipData& piece : f.pieces) {
            const tagFashionEquipUpgradeSet* p = tables()->m_FashionEquipUpgradeSet.getDataByIdAndLevel(piece.pieceId, piece.pieceLevel);
            if (p == nullptr) continue;
            for (int i = 0; i < usedCount(p->attrCount, 5); ++i) {
                const int type = p->attrs[i].type;
                if (type >= 0 && type < kAttrTypes)
                    sums[type] += p->attrs[i].value;
                else
                    GameDebugger::sendLog(kTag, 0, "wardrobe: attribute %d of piece %d skipped", type, piece.pieceId);
            }
        }
        for (int type = 0; type < kAttrTypes; ++type)
            if (sums[type] != 0) named(type, sums[type]);
    }
    // The final cursor tells how far down the text reaches, so this has to come after the last
    // line.
    layOutFashionText(m_attrScroll, box, m_textCursorY);
}

// The controller.

FashionDressUIControler::~FashionDressUIControler() {
    // Removes the listener only if inited added it, for a controller that is destroyed before it
    // was started.
    if (m_listening) TMessage::getInstance()->removeMsg(kMsgPlayerChanged, m_attr);
}

void FashionDressUIControler::initModle() { m_modle = new FashionDressUIModle(); }

void FashionDressUIControler::inited() {
    // Player changes arrive while the screen is open, and the destructor ends this listening.
    TMessage::getInstance()->listenMsg(kMsgPlayerChanged, m_attr);
    m_listening = true;
    using C = FashionDressUIControler;
    m_events.bindTouches(screen()->getView(), this, &C::onTouchDown, &C::onTouchEnd,
                         {{"onPlus01Click", &C::onPlus01Click},
                          {"onPlus02Click", &C::onPlus02Click},
                          {"onJihuoClick", &C::onActivateClick},
                          {"onShuxingClick", &C::onShuxingClick},
                          {"onShengxingClick", &C::onShengxingClick},
                          {"onReturnClick", &C::onCloseButtonClick},
                          {"onBagClick", &C::onBagClick}});
}

void FashionDressUIControler::resetMyselInfo(TEvent* event) { screen()->resetMyselInfo(event); }

void FashionDressUIControler::onPlus01Click(TEvent*) { openWingVip(getTarget()); }
void FashionDressUIControler::onPlus02Click(TEvent*) { openWingExchange(getTarget()); }
void FashionDressUIControler::onBagClick(TEvent*) {}

// Hands the selected slot to the upgrade screen. It reads the slot by index without a check, so
// callers must first make sure that the selected cell exists.
void FashionDressUIControler::openUpgrade() {
    FashionDressUIMediator* s = screen();
    auto* up = dynamic_cast<FashionUpgradeUIMediator*>(openWingSideScreen(FashionUpgradeUIMediator::kTownScreen, getTarget()));
    if (up != nullptr) up->setData(s->slots()[s->selectedIndex()]);
}

// The state decides what the one button does: worn fashions are taken off, owned ones put on, and
// unowned ones lead to the upgrade screen. The caption set by selectFashion follows the same three
// cases.
void FashionDressUIControler::onActivateClick(TEvent*) {
    FashionDressUIMediator* s = screen();
    if (s->cell(s->selectedIndex()) == nullptr) return;
    const FashionData& f = s->slots()[s->selectedIndex()];
    if (f.state == 1) {
        findDefaultFashion();
        // Id 0 asks for no fashion at all, which takes the worn one off.
        FashionDressUIModle::exchangeRequest(0);
    } else if (f.state == 0) {
        FashionDressUIModle::exchangeRequest(f.fashionId);
    } else {
        openUpgrade();
    }
}

// Ownership is checked before the star, so an unowned fashion gets the "not owned" text whatever
// its star. A star equal to the dress's maximum already counts as the top.
void FashionDressUIControler::onShengxingClick(TEvent*) {
    FashionDressUIMediator* s = screen();
    if (s->cell(s->selectedIndex()) == nullptr) return;
    const FashionData& f = s->slots()[s->selectedIndex()];
    if (f.state == 2) {
        showWarningDialog(kTextNotOwned);
        return;
    }
    const tagFashionDressSet* row = tables()->m_FashionDressSet.getDataById(f.fashionId);
    if (row == nullptr) return;
    if (f.star >= row->maxStar) {
        showWarningDialog(kTextTop);
        return;
    }
    openUpgrade();
}

// Sums the dress rows of all owned fashions, worn or not, and opens the tip with the result. Star
// and piece bonuses are not part of it. Two fashions with 100 and 50 of type 3 become the single
// entry {3, 150}.
void FashionDressUIControler::onShuxingClick(TEvent*) {
    int sums[kAttrTypes] = {};
    FashionData* slots = screen()->slots();
    for (int i = 0; i < FashionDressUIMediator::kSlots; ++i) {
        if (slots[i].fashionId == 0 || slots[i].state == 2) continue;
        const tagFashionDressSet* row = tables()->m_FashionDressSet.getDataById(slots[i].fashionId);
        if (row == nullptr) continue;
        for (int k = 0; k < usedCount(row->attrCount, 5); ++k) {
            const int type = row->attrs[k].type;
            if (type >= 0 && type < kAttrTypes)
                sums[type] += row->attrs[k].value;
            else
                GameDebugger::sendLog(kTag, 0, "wardrobe: attribute %d of fashion %d skipped", type, row->id);
        }
    }
    FashionTipsMediator::AttrList list;
    // Walking the types in order makes the list ascending, with one entry per type.
    for (int type = 0; type < kAttrTypes; ++type)
        if (sums[type] > 0) list.push_back({type, sums[type]});
    if (auto* tip = dynamic_cast<FashionTipsMediator*>(openWingSideScreen(FashionTipsMediator::kTownScreen, getTarget())))
        tip->setAttrs(&list);
}

void FashionDressUIControler::onCloseButtonClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundClose);
    // Asks for the panel without creating it; if it doesn't exist, the cast gives null and nothing
    // is shown.
    if (auto* panel = dynamic_cast<PersonalEuipUIMediator*>(town()->getMediator(kPanel, false))) panel->setVisible(true);
    town()->releaseMediator(FashionDressUIMediator::kTownScreen);  // this controller goes with it
}

void FashionDressUIControler::onCertainClick(TEvent*) {
    // The dialog is closed before the check, so it goes away even when no cell is selected and no
    // request is sent.
    town()->releaseMediator(kConfirm);
    FashionDressUIMediator* s = screen();
    if (s->cell(s->selectedIndex()) == nullptr) return;
    ShiZhuangeBuyRequest r;
    r.set_id(static_cast<uint32_t>(s->slots()[s->selectedIndex()].fashionId));
    ServerTool::getInstance()->send(kBuy, r);
}

void FashionDressUIControler::onCancelClick(TEvent*) { town()->releaseMediator(kConfirm); }

void FashionDressUIControler::showWarningDialog(int textId) {
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    switch (textId) {
        // These two are short floating tips, while the diamond shortage opens a dialog that takes
        // the target for its answers. Other text ids are ignored.
        case kTextNotOwned:
        case kTextTop: CommonTipsManage::getInstance()->playAnimTipsText(textId); break;
        case kTextDiamonds: DiamondRechargeMediator::showShortage(tableText(kTextDiamonds).c_str(), target, target); break;
        default: break;
    }
}

bool FashionDressUIControler::touchButton(cocos2d::Vec2 point, cocos2d::Node* node, float width, float height) {
    return fashionTouchInBox(point, node, width, height);
}

// Remembers what was pressed and leaves acting on it to onTouchEnd. Cells are tested before piece
// icons and the first hit ends the search, so at most one of the two flags is set.
void FashionDressUIControler::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    // Forgets the previous press, so that a touch outside all boxes can't act on an old one.
    m_touchedCell = 0;
    m_touchedPiece = 0;
    m_cellHit = false;
    m_pieceHit = false;
    FashionDressUIMediator* s = screen();
    for (int i = 0; i < FashionDressUIMediator::kSlots; ++i) {
        if (touchButton(at, s->cell(i), kCellBoxWidth, kCellBoxHeight)) {
            m_touchedCell = i;
            m_cellHit = true;
            return;
        }
    }
    const auto& icons = s->pieceIcons();
    for (size_t i = 0; i < icons.size(); ++i) {
        if (touchButton(at, icons[i], kPieceBox, kPieceBox)) {
            m_touchedPiece = static_cast<int>(i);
            m_pieceHit = true;
            return;
        }
    }
}

void FashionDressUIControler::onTouchEnd(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    FashionDressUIMediator* s = screen();
    // The release must fall on the cell that was pressed; a finger that ends on another cell
    // selects nothing.
    if (m_cellHit && touchButton(at, s->cell(m_touchedCell), kCellBoxWidth, kCellBoxHeight)) {
        // Cleared before selecting, so a further release without a new press has no effect.
        m_cellHit = false;
        s->selectFashion(m_touchedCell);
        return;
    }
    // A piece icon released where it was pressed takes the touch and opens nothing.
    m_cellHit = false;
    m_pieceHit = false;
}

// The model.

FashionDressUIModle::~FashionDressUIModle() {
    // Without inited there is nothing to remove. Afterwards both listeners have to go, as they
    // call into this object.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kListAnswer, m_list);
    ServerTool::getInstance()->removeMsg(kChangeAnswer, m_change);
}

void FashionDressUIModle::inited() {
    ServerTool::getInstance()->listenMsg(kListAnswer, m_list);
    ServerTool::getInstance()->listenMsg(kChangeAnswer, m_change);
    m_listening = true;
}

void FashionDressUIModle::getFashionDressList() {
    CommonRequest r;
    ServerTool::getInstance()->send(kList, r);
}

// The id of an owned fashion puts it on and 0 takes the worn one off. The slots don't change here;
// the answer leads to a new list.
void FashionDressUIModle::exchangeRequest(int fashionId) {
    SkinCommonRequest r;
    r.set_skinid(static_cast<uint32_t>(fashionId));
    ServerTool::getInstance()->send(kChange, r);
}

// Copies the server's list into the mediator's slots and redraws. An answer with an error code is
// logged and leaves the page as it was.
void FashionDressUIModle::onFashionListCallBack(TEvent* event) {
    const auto* a = event ? static_cast<const SkinInitAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    auto* s = static_cast<FashionDressUIMediator*>(getMediator());
    FashionData* slots = s->slots();
    if (a->list_size() > FashionDressUIMediator::kSlots)
        GameDebugger::sendLog(kTag, 0, "wardrobe: %d fashions listed, ten read", a->list_size());
    for (int k = 0; k < a->list_size() && k < FashionDressUIMediator::kSlots; ++k) {
        const ProtoSkinData& d = a->list(k);
        bool known = false;
        for (int i = 0; i < FashionDressUIMediator::kSlots; ++i) {
            FashionData& f = slots[i];
            // Empty slots are passed over first; otherwise a listed id of 0 would match them.
            if (f.fashionId == 0 || static_cast<uint32_t>(f.fashionId) != d.skinid()) continue;
            known = true;
            // Being listed means being owned, and matching the player's present skin means being
            // worn. Fashions that aren't listed keep the state they had, which is "not owned"
            // after inited.
            f.state = me()->getSkin() == d.skinid() ? 1 : 0;
            f.star = static_cast<int32_t>(d.starlevel());
            // Without a row for this star the earlier quality stays.
            if (const tagFashionStarUpSet* row = starRow(f.fashionId, f.star)) f.quality = row->quality;
            f.serverFc = static_cast<int32_t>(d.fc());
            f.effectValue = static_cast<int32_t>(d.effect1());
            // Levels are matched to pieces by position and the shorter list ends the copy: with
            // five pieces and three levels, the last two pieces keep what they had.
            for (size_t p = 0; p < f.pieces.size() && static_cast<int>(p) < d.equiplevel_size(); ++p)
                f.pieces[p].pieceLevel = static_cast<int32_t>(d.equiplevel(static_cast<int>(p)));
        }
        if (!known) GameDebugger::sendLog(kTag, 0, "wardrobe: unknown fashion %u listed", d.skinid());
    }
    // Runs once after all slots are written, so cells and details are built from the complete new
    // state.
    s->initData();
}

void FashionDressUIModle::onFashionChangeCallBack(TEvent* event) {
    const auto* a = event ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (a->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onFashionChangeCallBack", __LINE__, static_cast<int>(a->result()));
        return;
    }
    // Asks for the list again, since this answer is used for its result code alone. The message
    // that follows tells the rest of the client that the dress changed.
    getFashionDressList();
    TMessage::getInstance()->sendMsg(kMsgDressChanged);
}

}  // namespace fightNS
