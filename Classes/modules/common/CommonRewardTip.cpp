/*
 * Shows received rewards in a fixed set of cells and closes again on "onSure". Both load calls run
 * the same path: fill() writes the cells in order and returns how many it used, finishFill() hides
 * the remaining rows and sizes the list, and then the animation plays. m_itemIds remembers the id
 * in each cell, which creatTip() later reads. The controller passes touches on to the slots, and
 * inited() must have created those before a fill or a touch arrives.
 */
#include "modules/common/CommonRewardTip.h"

#include <cstdio>
#include <string>

#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"

namespace fightNS {
namespace {

constexpr int kTownScreen = 75;
constexpr int kBattleScreen = 45;
constexpr int kTownRaid = 12;
constexpr int kBattleRaid = 13;
constexpr int kCloseSound = 7;
constexpr int kRewardSlotType = 29;
constexpr int kDiamondText = 85;
constexpr int kGoldText = 84;
// The largest count still written in full; see writeCount().
constexpr int kWholeCountLimit = 100000;

// A missing row gives an empty text instead of a null pointer.
const char* chinese(int textId) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(textId);
    return row ? row->text : "";
}

// The record's name and quality, by the kind of the id; false without a record.
template <class Holder>
bool nameOf(Holder& holder, int id, std::string& name, int& quality) {
    // Works for each table whose rows have a name and a quality. On failure both outputs stay
    // untouched.
    const auto* r = holder.getDataById(id);
    if (!r) return false;
    name = r->name;
    quality = r->quality;
    return true;
}

// The id's range alone picks the table. Fate stones are not among the cases and give false;
// setitemName() looks them up by id and level instead.
bool recordNameOf(int id, std::string& name, int& quality) {
    GameConfigData* t = GameConfigData::getInstance();
    switch (itemIdRangeOf(id)) {
        case ItemIdRange::Equipment: return nameOf(t->m_EquipAttrSet, id, name, quality);
        case ItemIdRange::BagItem: return nameOf(t->m_ItemAttrSet, id, name, quality);
        case ItemIdRange::HenchmanEquip: return nameOf(t->m_MaChaiEquipSet, id, name, quality);
        case ItemIdRange::Gem: return nameOf(t->m_JewelrySet, id, name, quality);
        case ItemIdRange::Henchman: return nameOf(t->m_MachaiExSet, id, name, quality);
        case ItemIdRange::PetItem: return nameOf(t->m_PetItemSet, id, name, quality);
        case ItemIdRange::FashionItem: return nameOf(t->m_FashionItemSet, id, name, quality);
        default: return false;
    }
}

bool isFateStone(int id) { return itemIdRangeOf(id) == ItemIdRange::LifeGridStone; }

}  // namespace

// ---------------------------------------------------------------- controller

void CommonRewardTipController::initModle() { m_modle = new CommonRewardTipModel(); }

void CommonRewardTipController::inited() {
    GUILayer* view = static_cast<CommonRewardTipMediator*>(m_mediator)->getView();
    using C = CommonRewardTipController;
    // Binds both touch handlers and the layout's "onSure" event to this controller in one call.
    m_events.bindTouches(view, this, &C::onTouchBegan, &C::onTouchEnded, {{"onSure", &C::onSure}});
}

// Offers the point to each cell, including those in hidden rows; the slot itself decides whether
// it is hit.
void CommonRewardTipController::onTouchBegan(TEvent* event) {
    auto* popup = static_cast<CommonRewardTipMediator*>(m_mediator);
    const cocos2d::Vec2 at = touchPointOf(event);
    for (int cell = 0; cell < CommonRewardTipMediator::kCells; ++cell)
        popup->getSlot(cell)->m_mediator->isinTheSlot(at, false, false);
}

// The same walk as for touch-began, but the second argument is now true, which marks the end of
// the touch.
void CommonRewardTipController::onTouchEnded(TEvent* event) {
    auto* popup = static_cast<CommonRewardTipMediator*>(m_mediator);
    const cocos2d::Vec2 at = touchPointOf(event);
    // A tap may open the tips or close the popup; the cells stay with the popup till its end.
    for (int cell = 0; cell < CommonRewardTipMediator::kCells; ++cell)
        popup->getSlot(cell)->m_mediator->isinTheSlot(at, true, false);
}

void CommonRewardTipController::onSure(TEvent*) {
    // The cast gives null when there is no such screen, and the step is skipped.
    if (auto* raid = dynamic_cast<RaidMediator*>(getSceneMediator(kTownRaid, kBattleRaid, false)))
        raid->getRaidController()->setChestEnabled(true);
    // This controller goes with the release of its own number.
    BattleMediatorManager::getInstance()->releaseMediator(kBattleScreen);
    // Both numbers are released whatever the scene, so no scene test is needed. This object may
    // already be gone here, so nothing from this point on may use a member.
    TowerMediatorManager::getInstance()->releaseMediator(kTownScreen);
    GameMusicTool::playEventByEnum(kCloseSound);
}

// ---------------------------------------------------------------- mediator

CommonRewardTipMediator::CommonRewardTipMediator() : LayoutMediator(Leave::PurgeEffect) {}

// The slots are the popup's own references and are released here. They are null when inited()
// stopped early.
CommonRewardTipMediator::~CommonRewardTipMediator() {
    for (Cell& c : m_cells)
        if (c.slot) c.slot->release();
    if (m_content) m_content->purge();
}

void CommonRewardTipMediator::initContorler() { m_controller = new CommonRewardTipController(); }

void CommonRewardTipMediator::inited() {
    loadLayout("ui/PromptInterface/HeroTips3.ccbi", "RewardTip");
    m_list = node<cocos2d::extension::ScrollView>("equi_sv");
    // Without the list no cell is set up, which is why fill() and finishFill() test m_list as
    // well.
    if (!m_list) return;
    // Taps on the cells reach the popup's own touch handling through the list.
    m_list->setSwallowsTouches(false);
    // Null when the container is of another class; the load calls then skip the animation.
    m_content = dynamic_cast<GUINode*>(m_list->getContainer());
    m_rows = node("node01");
    char name[32];
    for (int cell = 0; cell < kCells; ++cell) {
        Cell& c = m_cells[cell];
        // Layout names count from 1 and cells from 0: cell 0 uses "frame1", "label1_1", "label1_2"
        // and "vip_label1".
        std::snprintf(name, sizeof(name), "frame%d", cell + 1);
        auto* sprite = node<cocos2d::Sprite>(name);
        // A slot is created even when the frame sprite is missing, so after this loop getSlot() is
        // non-null for each cell.
        c.slot = sprite ? new Slot(sprite) : new Slot();
        c.slot->m_mediator->SetSlotType(kRewardSlotType);
        c.slot->m_mediator->m_index = cell;
        // Rows are found by tag, which counts from 0 like the cells, unlike the names around it.
        c.row = m_rows ? m_rows->getChildByTag(cell) : nullptr;
        std::snprintf(name, sizeof(name), "label%d%s", cell + 1, "_1");
        c.name = node<cocos2d::Label>(name);
        std::snprintf(name, sizeof(name), "label%d%s", cell + 1, "_2");
        c.count = node<cocos2d::Label>(name);
        std::snprintf(name, sizeof(name), "vip_label%d", cell + 1);
        c.vip = node(name);
    }
    IconManager::getInstance()->addPlist();
    const cocos2d::Size view = m_list->getViewSize();
    // Starts at the top of the list; finishFill() sets the offset again once the real height is
    // known.
    m_list->setContentOffset(cocos2d::Vec2(0, view.height - m_list->getContentSize().height));
    // The tips hang on the view and not on the list's content, so they neither scroll with the
    // rows nor get clipped by the list.
    m_tipsParent = cocos2d::Node::create();
    m_view->addChild(m_tipsParent);
}

// 0 marks a cell without an item.
void CommonRewardTipMediator::clearItemId() {
    for (int& id : m_itemIds) id = 0;
}

void CommonRewardTipMediator::loadId(std::vector<int> ids, std::vector<int> counts, unsigned int gold,
                                     unsigned int diamonds) {
    // Turns each amount into a list of one entry, or none for 0, so that both load calls share
    // fill().
    std::vector<int> diamondCounts, goldCounts;
    if (diamonds != 0) diamondCounts.push_back(static_cast<int>(diamonds));
    if (gold != 0) goldCounts.push_back(static_cast<int>(gold));
    // fill() takes the diamonds before the gold, the reverse of this method's own parameters.
    finishFill(fill(diamondCounts, goldCounts, ids, counts));
    if (m_content) m_content->playAnimation("move");
}

void CommonRewardTipMediator::loadId2(std::vector<int>& goldCounts, std::vector<int>& diamondCounts,
                                      std::vector<int>& ids, std::vector<int>& counts, std::vector<int>* vipFlags) {
    // The parameters come gold first, but fill() expects diamonds first; both are int vectors, so
    // the compiler would not notice a swap.
    const int used = fill(diamondCounts, goldCounts, ids, counts);
    finishFill(used);
    if (vipFlags)
        for (size_t i = 0; i < vipFlags->size() && i < static_cast<size_t>(kCells); ++i)
            if ((*vipFlags)[i] >= 1 && m_cells[i].vip) m_cells[i].vip->setVisible(true);
    if (m_content) m_content->playAnimation("move");
}

int CommonRewardTipMediator::fill(const std::vector<int>& diamondCounts, const std::vector<int>& goldCounts,
                                  const std::vector<int>& ids, const std::vector<int>& counts) {
    // Ids of an earlier fill must go, or creatTip() would still find them in cells this fill
    // leaves empty.
    clearItemId();
    if (!m_list) return 0;
    int cell = 0;
    for (int count : diamondCounts) {
        // Stops at the last cell. With one diamond entry, two gold entries and 18 items, the items
        // get cells 3 to 19, the 18th is dropped and the result is 20.
        if (cell == kCells) return cell;
        fillCurrency(cell++, kDiamondItem, kDiamondText, count);
    }
    for (int count : goldCounts) {
        if (cell == kCells) return cell;
        fillCurrency(cell++, kGoldItem, kGoldText, count);
    }
    for (size_t i = 0; i < ids.size() && cell < kCells; ++i)
        fillItem(cell++, ids[i], i < counts.size() ? counts[i] : 0);
    return cell;
}

void CommonRewardTipMediator::fillCurrency(int cell, int itemId, int textId, int count) {
    SlotUIMediator* slot = m_cells[cell].slot->m_mediator;
    // The old icon is removed first, as the popup can be filled more than once.
    slot->ClearItemIconIgnoreIndex();
    slot->addIconOutLineOrInLine(itemId);
    // Written again after the icon calls, so the slot ends up with its own cell number whatever
    // they did to it.
    slot->m_index = cell;
    if (cocos2d::Label* name = m_cells[cell].name) {
        name->setString(chinese(textId));
        // An item shown here before may have left its quality colour on the label.
        name->setColor(cocos2d::Color3B(255, 255, 255));
    }
    writeCount(cell, count);
    m_itemIds[cell] = itemId;
}

void CommonRewardTipMediator::fillItem(int cell, int id, int count) {
    SlotUIMediator* slot = m_cells[cell].slot->m_mediator;
    slot->ClearItemIconIgnoreIndex();
    // Fate stones take an icon call of their own, which is given the cell directly, so the index
    // is only written in the other branch.
    if (isFateStone(id)) {
        slot->creatMingGeIcomAnim(cell, id, 1);
    } else {
        slot->addIconOutLineOrInLine(id);
        slot->m_index = cell;
    }
    m_itemIds[cell] = id;
    // Takes the id first and the cell second, unlike the other cell helpers.
    setitemName(id, cell);
    writeCount(cell, count);
}

void CommonRewardTipMediator::writeCount(int cell, int count) {
    cocos2d::Label* label = m_cells[cell].count;
    if (!label) return;
    char text[32];
    // 100000 still reads "x100000", while 100001 reads "x10w". The division drops the rest, so
    // 125999 reads "x12w".
    if (count <= kWholeCountLimit)
        std::snprintf(text, sizeof(text), "x%d", count);
    else
        std::snprintf(text, sizeof(text), "x%dw", count / 10000);
    label->setString(text);
    label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
}

void CommonRewardTipMediator::finishFill(int used) {
    if (!m_list) return;
    // The rows fill up from cell 0 without gaps, so the unused ones are exactly those from `used`
    // on.
    for (int cell = used; cell < kCells; ++cell)
        if (m_cells[cell].row) m_cells[cell].row->setVisible(false);
    const cocos2d::Size view = m_list->getViewSize();
    // With a view 400 high, five cells need 495: the content and the rows node go to 495 and the
    // offset becomes -95. Three cells need only 297, so the content stays at 400 and the offset at
    // 0.
    const float height = kRowHeight * used;
    if (height > view.height) {
        m_list->setContentSize(cocos2d::Size(view.width, height));
        // The rows hang below their node, so it is moved to the top edge of the content in both
        // branches.
        if (m_rows) m_rows->setPositionY(height);
    } else {
        m_list->setContentSize(view);
        if (m_rows) m_rows->setPositionY(view.height);
    }
    const cocos2d::Size content = m_list->getContentSize();
    // Content height above the view's gives a negative offset, which brings the first row to the
    // top.
    m_list->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
}

void CommonRewardTipMediator::setitemName(int id, int cell) {
    cocos2d::Label* label = m_cells[cell].name;
    if (!label) return;
    std::string name;
    int quality = 0;
    // For ids without a record this is false and, unless the id is a fate stone, the label keeps
    // its text and colour.
    if (recordNameOf(id, name, quality)) {
        label->setString(name);
        label->setColor(GetEquipColorByType(quality));
    }
    // Fate stone records are keyed by id and level; the name and quality are read from level 1.
    if (isFateStone(id))
        if (const tagMinggeSet* stone = GameConfigData::getInstance()->m_MinggeSet.getDataByIdAndLevel(id, 1)) {
            label->setString(stone->name);
            label->setColor(g_GetMingGeColorByType(stone->quality));
        }
}

void CommonRewardTipMediator::creatTip(int cell, cocos2d::Vec2 point) {
    // The cell number comes from outside, so it is checked before it indexes m_itemIds.
    if (cell < 0 || cell >= kCells) return;
    showItemTips(m_itemIds[cell], point, m_tipsParent, kTipsFirstFour);
}

void CommonRewardTipMediator::setVisible(bool visible) {
    // Does nothing until the popup is registered on a target.
    if (auto* target = static_cast<cocos2d::Node*>(getTarget())) target->setVisible(visible);
}

}  // namespace fightNS
