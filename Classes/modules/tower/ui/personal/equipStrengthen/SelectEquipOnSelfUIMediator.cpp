/*
 * Draws the worn equipment in six cells and marks what can be worked on. Setup loads the layout,
 * finds its nodes once and keeps them by part; after that a redraw reads the worn list from the
 * bag, refills cells and labels, and then refreshes the dots. The affordability answers come from
 * the shared rules, while the selected tab of the workshop decides which rule the cell dots
 * follow. Nodes the layout lacks stay null, so cells and labels are checked before they are
 * dereferenced. Touches are passed to the cells, and the weapon cell also serves the guide.
 */
#include "modules/tower/ui/personal/equipStrengthen/SelectEquipOnSelfUIMediator.h"

#include <cstring>
#include <string>

#include "comm/GameDebugger.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TownAccess.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopNodes.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipWorkRules.h"

namespace fightNS {
namespace {

using namespace workshop_nodes;

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/EquipStrengthen/StrengthenGUINode01.ccbi";
constexpr int kCellType = 10;
constexpr int kWornIcon = 3;
constexpr int kStarUpFunction = 33;
constexpr int kWeapon = 0;
constexpr float kGuideSide = 80, kGuideInset = 40;

// Per part: cell, red dot, strengthening label tags (level, name), star label tags (number,
// name, star sprite).
struct PartNodes {
    const char* cell;
    const char* red;
    int level, nameLevel, starNum, starName, star;
};
// The tags run in another order than the parts: weapon 0, neck 1, clothes 2, belt 3, pants 4,
// shoes 5. The other tags add 6, 12, 18 and 112 to that, so clothes have 2, 8, 14, 20 and 114.
constexpr PartNodes kPartNodes[SelectEquipOnSelfUIMediator::kParts] = {
    {"m_WeaponSprite", "m_WeaponSpriteR", 0, 6, 12, 18, 112}, {"m_ClothesSprite", "m_ClothesSpriteR", 2, 8, 14, 20, 114},
    {"m_PantsSprite", "m_PantsSpriteR", 4, 10, 16, 22, 116},  {"m_NeckSprite", "m_NeckSpriteR", 1, 7, 13, 19, 113},
    {"m_BeltSprite", "m_BeltSpriteR", 3, 9, 15, 21, 115},     {"m_ShoesSprite", "m_ShoesSpriteR", 5, 11, 17, 23, 117}};

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }

// Gives null when the group is missing, has no child with the tag, or the child is of another
// type.
template <class T>
T* tagged(cocos2d::Node* group, int tag) {
    return group != nullptr ? dynamic_cast<T*>(group->getChildByTag(tag)) : nullptr;
}
bool tabSelected(cocos2d::Node* tab) {
    auto* item = dynamic_cast<cocos2d::MenuItem*>(tab);
    return item != nullptr && item->isSelected();
}

// Whether any worn position, hidden ones included, holds a piece passing `test`.
template <class Test>
bool anyWorn(Test test) {
    // An id of 0 marks an empty position. The search stops at the first piece that passes.
    for (const EquipInfo& piece : bags()->getUsedEquips())
        if (piece.id != 0 && test(piece)) return true;
    return false;
}

// Whether the star-up function is open: with a quest the level and the accepted quest, without
// one the level alone. A missing row counts as closed.
bool starUpOpen() {
    const tagUISet* ui = tables()->m_UISet.getDataById(kStarUpFunction);
    if (ui == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Assert failed: %s", "ui is Null");
        return false;
    }
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    // The level is tested before the quest: with an opening level of 30, a role at 29 is refused
    // whatever its quests, and one at 30 passes at once when the row names no quest.
    if (me->getLevel() < static_cast<uint32_t>(ui->openLevel)) return false;
    return ui->openQuest == 0 || me->isMainQuestAcceped(ui->openQuest);
}

}  // namespace

// The cells were built on sprites of the view, so they are released before the view is purged.
SelectEquipOnSelfUIMediator::~SelectEquipOnSelfUIMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~SelectEquipOnSelfUIMediator", __LINE__);
    for (Slot*& c : m_cells) {
        if (c != nullptr) c->release();
        c = nullptr;
    }
    if (m_view) m_view->purge();
    m_view = nullptr;
}

// Looked up on every use instead of being stored, so no pointer to the workshop can go stale here.
// The result can be null, and callers test it.
EquipStrengthenUIMediator* SelectEquipOnSelfUIMediator::workshop() const {
    return dynamic_cast<EquipStrengthenUIMediator*>(town()->getMediator(EquipStrengthenUIMediator::kScreen, false));
}

// The view has to be loaded before any node is looked up, and all nodes have to be stored before
// the first redraw at the end, which works only through the stored pointers.
void SelectEquipOnSelfUIMediator::inited() {
    auto* frame = dynamic_cast<EquipStrengthenUIMediator*>(town()->getMediator(EquipStrengthenUIMediator::kScreen, true));
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUINode");
    if (cocos2d::Node* left = frame != nullptr ? frame->node("m_nodeLeft") : nullptr) left->addChild(m_view);
    m_strengthNode = m_view->getRegisterNodeByName("strengthNode");
    m_starNode = m_view->getRegisterNodeByName("starNode");
    for (int p = 0; p < kParts; ++p) {
        const PartNodes& n = kPartNodes[p];
        const size_t i = static_cast<size_t>(p);
        if (auto* base = dynamic_cast<cocos2d::Sprite*>(m_view->getRegisterNodeByName(n.cell))) {
            m_cells[i] = new Slot(base);
            m_cells[i]->m_mediator->SetSlotType(kCellType);
        } else {
            // A missing cell is logged and its entry stays null; the other parts still work.
            GameDebugger::sendLog(kTag, 0, "%s: no cell %s", kLayout, n.cell);
        }
        m_redDots[i] = dynamic_cast<cocos2d::Sprite*>(m_view->getRegisterNodeByName(n.red));
        m_levelLabels[i] = tagged<cocos2d::Label>(m_strengthNode, n.level);
        m_nameLevelLabels[i] = tagged<cocos2d::Label>(m_strengthNode, n.nameLevel);
        m_starNumLabels[i] = tagged<cocos2d::Label>(m_starNode, n.starNum);
        m_starNameLabels[i] = tagged<cocos2d::Label>(m_starNode, n.starName);
        m_starSprites[i] = tagged<cocos2d::Sprite>(m_starNode, n.star);
    }
    // Starts with no part selected; -1 leaves the cell lights as they are.
    setCurSelect(-1);
    onUpdateEquip();
}

// A view that is loaded but not attached to a parent counts as not visible, whatever its own flag
// says.
bool SelectEquipOnSelfUIMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

Slot* SelectEquipOnSelfUIMediator::cell(int part) const { return at(m_cells, part); }

void SelectEquipOnSelfUIMediator::setCurSelect(int part) {
    m_part = part;
    if (part == -1) return;
    setAllSlotLightDown();
    // The other lights are already off at this point, so at most one cell stays lit.
    if (Slot* c = cell(part); c != nullptr && c->m_mediator->m_lightSprite != nullptr)
        c->m_mediator->m_lightSprite->setVisible(true);
}

void SelectEquipOnSelfUIMediator::setAllSlotLightDown() {
    for (Slot* c : m_cells)
        if (c != nullptr && c->m_mediator->m_lightSprite != nullptr) c->m_mediator->m_lightSprite->setVisible(false);
}

// Rebuilds the whole picker from the bag, so it can be called after any change without knowing
// what changed. The cell dots are recomputed only while one of the two tabs is selected; the tab
// dots are refreshed every time.
void SelectEquipOnSelfUIMediator::onUpdateEquip() {
    // Everything is blanked first because the loop below skips empty positions, which would
    // otherwise keep the labels and star of a piece taken off.
    for (int p = 0; p < kParts; ++p) {
        setText(levelLabel(p), "");
        setText(nameLevelLabel(p), "");
        setText(starNumLabel(p), "");
        setText(starNameLabel(p), "");
        setShown(starSprite(p), false);
    }
    const auto& worn = bags()->getUsedEquips();
    for (int i = 0; i < kParts; ++i) {
        if (Slot* c = cell(i)) {
            c->m_mediator->ClearItemIconIgnoreIndex();
            c->m_mediator->m_index = -1;
        }
        const EquipInfo& piece = worn[static_cast<size_t>(i)];
        const tagEquipAttrSet* row =
            piece.id != 0 ? tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id)) : nullptr;
        // A piece whose id has no table row is treated like an empty position.
        if (row == nullptr) continue;
        const int p = row->pos;
        Slot* target = cell(p);
        if (target == nullptr) continue;
        // The cell of the piece's part shows what is worn at that position.
        target->m_mediator->ClearItemIconIgnoreIndex();
        target->m_mediator->m_index = -1;
        target->m_mediator->addItemIcon(p, kWornIcon);
        target->m_mediator->addEquipColor(row->quality);
        const std::string name = fieldText(row->name);
        const cocos2d::Color3B colour = GetEquipColorByType(row->quality);
        setText(starNumLabel(p), std::to_string(piece.upgradeLevel));
        setText(levelLabel(p), "");
        setText(starNameLabel(p), name);
        // A piece named Axe at level 7 reads "Axe+7".
        setText(nameLevelLabel(p), name + "+" + std::to_string(piece.strengthenLevel));
        if (cocos2d::Label* l = starNameLabel(p)) l->setColor(colour);
        if (cocos2d::Label* l = nameLevelLabel(p)) l->setColor(colour);
        setShown(starSprite(p), true);
        // Must come after the texts are set, since the layout is measured from the label sizes.
        reSetStarInfoPos(p);
    }
    if (EquipStrengthenUIMediator* w = workshop()) {
        if (tabSelected(w->node("m_strengthen")))
            CheckStrengthEquip();
        else if (tabSelected(w->node("m_star")))
            CheckUpStarEquip();
    }
    showUpStarBtnRed();
    showStrengthBtnRed();
}

// Lays number, star and name out as one row under the cell's picture, in the star node's
// coordinates. With a picture 80 high and a name 20 high the row sits 40 + 20 + 10 = 70 below the
// picture's position.
void SelectEquipOnSelfUIMediator::reSetStarInfoPos(int part) {
    Slot* c = cell(part);
    cocos2d::Label* number = starNumLabel(part);
    cocos2d::Sprite* star = starSprite(part);
    cocos2d::Label* name = starNameLabel(part);
    if (c == nullptr || number == nullptr || star == nullptr || name == nullptr || m_starNode == nullptr) return;
    cocos2d::Sprite* picture = c->m_mediator->m_baseNode;
    cocos2d::Vec2 v = m_starNode->convertToNodeSpace(worldPositionOf(picture));
    v.y -= picture->getContentSize().height / 2 + name->getContentSize().height + 10;
    // Half the total width shifts the row left, in whole units: widths 15, 20 and 60 give 95 / 2 =
    // 47, so the number goes to x - 47, the star to x - 32 and the name to x - 12.
    const int widths =
        static_cast<int>(number->getContentSize().width + star->getContentSize().width + name->getContentSize().width);
    v.x -= static_cast<float>(widths / 2);
    number->setPosition(v);
    const cocos2d::Vec2 starAt(v.x + number->getContentSize().width, v.y + 4);
    star->setPosition(starAt);
    name->setPosition(cocos2d::Vec2(starAt.x + star->getContentSize().width, starAt.y - 2));
}

// The two label groups exclude each other: showing one hides the other.
void SelectEquipOnSelfUIMediator::showStarsOrStrength(int mode) {
    setShown(m_strengthNode, mode == 1);
    setShown(m_starNode, mode != 1);
}

void SelectEquipOnSelfUIMediator::hideRedDots() {
    for (cocos2d::Sprite* dot : m_redDots) setShown(dot, false);
}

void SelectEquipOnSelfUIMediator::setRedShowBuyIndex(int part) { setShown(redDot(part), true); }

// Clears all dots first, because both tabs share the same six sprites and dots left by the other
// tab would mix in.
void SelectEquipOnSelfUIMediator::CheckStrengthEquip() {
    hideRedDots();
    for (const EquipInfo& piece : bags()->getUsedEquips()) {
        if (piece.id == 0 || !canStrengthenNow(piece)) continue;
        // The row is fetched again for its pos, since the dot belongs to the piece's part and not
        // to its place in the worn list.
        if (const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id)))
            setRedShowBuyIndex(row->pos);
    }
}

void SelectEquipOnSelfUIMediator::CheckUpStarEquip() {
    hideRedDots();
    for (const EquipInfo& piece : bags()->getUsedEquips()) {
        if (piece.id == 0 || !canStarUpNow(piece)) continue;
        if (const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id)))
            setRedShowBuyIndex(row->pos);
    }
}

void SelectEquipOnSelfUIMediator::showTabDot(const char* name, bool on) {
    if (EquipStrengthenUIMediator* w = workshop()) setShown(w->node(name), on);
}

void SelectEquipOnSelfUIMediator::showStrengthBtnRed() { showTabDot("red1", anyWorn(canStrengthenNow)); }

// The function's opening is tested first, so while it is closed the worn pieces are not examined
// and the dot is switched off.
void SelectEquipOnSelfUIMediator::showUpStarBtnRed() { showTabDot("red2", starUpOpen() && anyWorn(canStarUpNow)); }

// There is no early exit after a hit, so each existing cell sees every touch and release.
void SelectEquipOnSelfUIMediator::IsInSlot(cocos2d::Vec2 point, bool release) {
    bool weaponHit = false;
    for (int p = 0; p < kParts; ++p) {
        Slot* c = cell(p);
        if (c == nullptr) continue;
        // The cell's action may redraw the picker; the hit is remembered first.
        const bool hit = c->m_mediator->isinTheSlot(point, release, false);
        if (hit && p == kWeapon) weaponHit = true;
    }
    // Sent after the loop, once all cells have handled the release; a press on the weapon cell
    // does not count.
    if (release && weaponHit) {
        if (EquipStrengthenUIMediator* w = workshop()) w->clearGuideLayerrAndSendMsg();
    }
}

cocos2d::Vec2 SelectEquipOnSelfUIMediator::getWeaponPosition() const {
    Slot* weapon = cell(kWeapon);
    EquipStrengthenUIMediator* w = workshop();
    // (0, 0) doubles as the "not ready" answer, which the guide step below tests for.
    if (weapon == nullptr || w == nullptr || !w->isAnimFinished()) return cocos2d::Vec2(0, 0);
    return worldPositionOf(weapon->m_mediator->m_baseNode);
}

// Returns 1 once the guide layer has been opened and 0 when the weapon cell has no position yet,
// so the caller can tell the two apart.
int SelectEquipOnSelfUIMediator::guideEquipWeaponBtn(GuiPareStruct* step) {
    const cocos2d::Vec2 at = getWeaponPosition();
    EquipStrengthenUIMediator* w = workshop();
    if ((at.x == 0 && at.y == 0) || w == nullptr) return 0;
    // The square is centred on the position: at (200, 300) it spans 160 to 240 across and 260 to
    // 340 up.
    w->openShielDingLaryer(step, cocos2d::Rect(at.x - kGuideInset, at.y - kGuideInset, kGuideSide, kGuideSide));
    return 1;
}

}  // namespace fightNS
