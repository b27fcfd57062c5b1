/*
 * Runs the bag screen: three grids of cells for equipment, items and jewels that take turns in one
 * scroll view, and the wearing, using, selling and decomposing of the selected entry. Actions go
 * out as requests, and the grids are redrawn when a bag list (27) arrives. A click stores the
 * entry's index and id, and the later button handlers look the index up again in the lists as they
 * are by then. Uses and returns each pass through a lock that their answers release. Tips and
 * guide overlays belong to the personal panel (mediator 2), without which cell clicks do nothing.
 */
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"

#include <cstring>
#include <string>

#include "ComposeAnswer.pb.h"
#include "EquipDecomposeAnswer.pb.h"
#include "EquipDecomposeRequest.pb.h"
#include "InstallEquipRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "PropSellRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "PropUseRequest.pb.h"
#include "comm/EquipHelper.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/FadeActions.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MoveActions.h"
#include "engine/CallFunc.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/ItemSuggestManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/GameMusicTool.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DecomposeAllTipsMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemUseAllTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/common/UiUnlockCheck.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/EquipRecommendMediator.h"
#include "modules/tower/ui/equipStrengthen/MakeEquipMapTipUIMediator.h"
#include "modules/tower/ui/mainCityUI/EquipInheritTipMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIController.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
// Ids under which the town's mediator manager hands out the screens and popups used here.
constexpr unsigned kMainCity = 0, kPanel = 2, kTitles = 10, kDialog = 42, kRecipeTip = 60, kRecommend = 62,
                   kTipsLayer = 74, kReward = 75, kInheritTip = 151, kDecomposeAll = 196, kUseAll = 197;
// Message numbers the bag listens to; the requests it sends are numbered below.
constexpr int kBagAnswer = 27, kUseAnswer = 195, kDecomposeAnswer = 45, kSellAnswer = 199,
              kComposeMazai = 156, kStopGuide = 369;
constexpr int kWear = 32, kJewelWear = 615, kDecompose = 44, kUse = 194, kSell = 198;
constexpr int kWingChanged = 341;
constexpr int kJewelFunction = 48;
// Values of an item row's useRule: under the first, param is the level needed; under the second,
// param is the item id of the key.
constexpr int kLevelRule = 1, kKeyRule = 6;
// Values of an item row's kind that itemUse, onItemUse and the cell click treat specially.
constexpr int kGiftPack = 3, kPotion = 9, kRecipe = 11, kTitleItem = 12, kWingItem = 23;
constexpr int kLevelText = 535, kTooLowText = 27, kJewelTooLowText = 49, kOtherJobText = 50, kNoUsesText = 335,
              kFullText = 382, kChestText = 654, kKeyPriceText = 646, kKeysText = 536, kTooFewDiamonds = 19,
              kWingUsedText = 608, kType14Text = 397, kType17Text = 467, kComposedText = 109, kDecomposeText = 171,
              kSellText = 172, kJewelDecomposeText = 607;
constexpr int kFullStamina = 999;
constexpr int kSoundSell = 34;
// The grid's layout inside a list layer: the first cell's position, then the distance between
// columns and between rows.
constexpr float kTop = 2455, kLeft = 71, kColumnStep = 95, kRowStep = 100;
constexpr int kFirstScrolled = 19;
const cocos2d::Color4B kGainColour(0, 255, 42, 255), kOutline(0, 0, 0, 255);

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }
CommonTipsManage* notices() { return CommonTipsManage::getInstance(); }
// Asks without creating, so the result is null while the panel does not exist and each caller has
// to test it.
PersonalEuipUIMediator* panel() { return dynamic_cast<PersonalEuipUIMediator*>(town()->getMediator(kPanel, false)); }

// Gives null for a missing event as well as for an event without data. The handlers then return
// before they touch any lock or list.
template <class Answer>
const Answer* answerOf(TEvent* event) {
    return event ? static_cast<const Answer*>(event->data) : nullptr;
}

// Maps an item type to its place in m_layers and m_cells: items 0, jewels 1, equipment (3) 2. Both
// arrays must be indexed through this.
size_t layerOf(ITEMTYPE type) { return type == 1 ? 0 : type == 2 ? 1 : 2; }
// Tab numbers and item types are separate numberings, so every step from the open tab to its cells
// or layer passes through here.
ITEMTYPE typeOfTab(int tab) {
    return tab == PersonalBagUIMediator::kTabItems ? 1 : tab == PersonalBagUIMediator::kTabJewels ? 2 : 3;
}

// Copies the entry out, so a caller keeps its values even if the list is replaced afterwards. An
// index that no longer fits the list, or the -1 of an empty selection, gives false and leaves out
// untouched.
template <class T>
bool entryAt(const std::vector<T>& list, int index, T& out) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return false;
    out = list[static_cast<size_t>(index)];
    return true;
}

// Fetches the shared question dialog, creating it if needed. A target it already has is kept, so
// an open dialog is not moved to another parent. The result can be null.
CommonTipsWindowMediator* dialogOn(void* target) {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, true));
    if (dialog != nullptr && dialog->getTarget() == nullptr) dialog->registerTarget(target);
    return dialog;
}

// Shows the reward popup on the main city's target rather than on the bag's. The ids and counts
// are two parallel lists: the first count belongs to the first id.
void rewards(const std::vector<int>& ids, const std::vector<int>& counts, unsigned gold, unsigned diamonds) {
    auto* city = town()->getMediator(kMainCity, false);
    auto* popup = dynamic_cast<CommonRewardTipMediator*>(town()->getMediator(kReward, true));
    if (popup == nullptr) return;
    if (popup->getTarget() == nullptr && city != nullptr) popup->registerTarget(city->getTarget());
    popup->loadId(ids, counts, gold, diamonds);
}

}  // namespace

// Listeners go first, so that no message reaches the bag while its layers and view are being given
// up.
PersonalBagUIMediator::~PersonalBagUIMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~PersonalBagUIMediator", __LINE__);
    registerListeners(false);
    for (auto& layer : m_layers) layer = nullptr;
    if (m_view) {
        // The extra reference spans the removal: the parent dropping its own reference cannot end
        // the view in the middle of the call.
        m_view->retain();
        m_view->removeFromParentAndCleanup(true);
        m_view->release();
    }
    m_view = nullptr;
}

void PersonalBagUIMediator::initContorler() { m_controller = new PersonalBagUIController(); }

// Builds the screen in a fixed order: the view and its parent, the layout file, the scroll view
// found in it, the three cell layers, and the listeners last, when everything a message handler
// touches exists.
void PersonalBagUIMediator::inited() {
    m_view.adopt(new GUINode());
    if (hosted()) {
        if (PersonalEuipUIMediator* p = panel(); p != nullptr && p->node("m_RightNode") != nullptr)
            p->node("m_RightNode")->addChild(m_view);
    }
    // Reached without a parent when the bag is not hosted, or when the panel or its right node is
    // missing; the view then hangs on the bag's own target.
    if (m_view->getParent() == nullptr) static_cast<cocos2d::Node*>(getTarget())->addChild(m_view);
    m_view->loadCCBI("ui/BackpackInterface/PersonalBackBagUI.ccbi", "GUINode");
    // Has to be found before the layers are built, because createSlotList takes their width from
    // the scroll view and uses 0 without it.
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("m_bagScrollView"));
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("ui/townUI/personalUI/PersonalEquipUI/icons/BackpackInterface.plist");
    frames->addSpriteFramesWithFile("ui/BackpackInterface/SynthesisEffect.plist");
    // Just one of the three layers is the scroll view's container at a time. These holds keep the
    // other two, and the cells in them, alive while they are not on show.
    for (ITEMTYPE type : {3, 1, 2}) m_layers[layerOf(type)].hold(createSlotList(type));
    // Set directly instead of through switchTab, so no list is requested and no guide step is
    // ended while the screen is being built.
    m_tab = kTabEquip;
    m_selectedId = 0;
    m_selectedIndex = -1;
    if (m_scroll != nullptr) {
        // The equipment layer comes first, to match the tab set above.
        m_scroll->setContainer(m_layers[layerOf(3)]);
        m_scroll->setBounceable(true);
        // The panel's layer under the list hears the same touches: it fires the bag's cells.
        m_scroll->setSwallowsTouches(false);
        scrollToTop();
    }
    m_useAll = false;
    // Runs when a use gets no answer. Setting the awaited item to 0 stops a late answer for the
    // old item from being taken as the answer to a newer use.
    m_use.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        // A send the link refused names no ticket: the use stays asked, as the tip buttons read it.
        if (report.ticket != 0) m_useItem = 0;
        RequestLock::tellNoAnswer(report);
    });
    registerListeners(true);
}

// The flag makes a repeated call harmless, so the destructor can unregister whether or not inited
// got as far as registering. Adding and removing walk the same table and therefore cannot drift
// apart.
void PersonalBagUIMediator::registerListeners(bool on) {
    if (on == m_listening) return;
    m_listening = on;
    ServerTool* tool = ServerTool::getInstance();
    const struct {
        int id;
        TEventHandle<PersonalBagUIMediator>* handle;
    } wire[] = {{kBagAnswer, &m_bagAnswer}, {kComposeMazai, &m_composeMazai}, {kUseAnswer, &m_useAnswer},
                {kSellAnswer, &m_returned},  {kDecomposeAnswer, &m_returned}};
    for (const auto& w : wire) {
        if (on)
            tool->listenMsg(w.id, *w.handle);
        else
            tool->removeMsg(w.id, *w.handle);
    }
    // The end of a guide step travels over the game's own message hub, not through the server
    // connection, so it is registered separately.
    if (on)
        TMessage::getInstance()->listenMsg(kStopGuide, m_stopGuide);
    else
        TMessage::getInstance()->removeMsg(kStopGuide, m_stopGuide);
}

// A node's own flag says nothing about its ancestors, so the whole chain up to the root is
// checked. A view without a parent counts as hidden.
bool PersonalBagUIMediator::isVisiable() {
    if (!m_view || m_view->getParent() == nullptr) return false;
    for (cocos2d::Node* n = m_view; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Null before the view exists, after it is gone, and for a name the layout does not register.
cocos2d::Node* PersonalBagUIMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

// Refreshes the lists and leaves the visible flag alone. The view and all its ancestors have to be
// shown before the call, otherwise nothing is requested. Jewels are left to switchTab, which asks
// for the list of the tab it opens.
void PersonalBagUIMediator::setVisible(bool visible) {
    if (!visible || !isVisiable()) return;
    bags()->RequestBagData(kTabEquip);
    bags()->RequestBagData(kTabItems);
}

// Builds one tab's layer with all its cells, empty for now; updateToUiBag fills them later.
cocos2d::Layer* PersonalBagUIMediator::createSlotList(ITEMTYPE type) {
    const float width = m_scroll != nullptr ? m_scroll->getViewSize().width : 0;
    cocos2d::Layer* layer = cocos2d::Layer::create();
    layer->setContentSize(cocos2d::Size(width, kLayerHeight));
    // The slot type tells the grids' cells apart: 13 for items, 14 for equipment, 15 for jewels.
    const int slotType = type == 1 ? 13 : type == 3 ? 14 : 15;
    // These are plain pointers, valid as long as m_layers holds the layer. The list is cleared
    // first so that building a layer again does not leave old cells in front of the new ones.
    std::vector<Slot*>& cells = m_cells[layerOf(type)];
    cells.clear();
    for (int i = 0; i < kCellsPerTab; ++i) {
        auto* cell = new Slot();
        const int r = i / kColumns, c = i % kColumns;
        // Cells run left to right and then downwards. Cell 0 lies at 71, 2455, its right neighbour
        // at x 166, and the row below at y 2355.
        cell->reSetRectPosition(kLeft + kColumnStep * static_cast<float>(c), kTop - kRowStep * static_cast<float>(r));
        cell->m_mediator->SetSlotType(slotType);
        layer->addChild(cell);
        cell->release();  // the layer holds it
        cells.push_back(cell);
    }
    return layer;
}

const std::vector<Slot*>& PersonalBagUIMediator::cellsOf(ITEMTYPE type) const { return m_cells[layerOf(type)]; }

std::vector<Slot*> PersonalBagUIMediator::currentCells() const { return cellsOf(typeOfTab(m_tab)); }

// The container is placed by its lower left corner, so showing its top takes a negative offset.
// With a view 600 high over a layer 2500 high, for example, the offset would be -1900.
void PersonalBagUIMediator::scrollToTop() {
    if (m_scroll == nullptr) return;
    m_scroll->setContentOffset(cocos2d::Vec2(0, m_scroll->getViewSize().height - kLayerHeight));
}

// Covers all three grids, so no highlight is left behind on a tab that is not on show.
void PersonalBagUIMediator::setAllSlotLightDown() {
    for (const auto& list : m_cells)
        for (Slot* c : list)
            if (c->m_mediator->m_lightSprite != nullptr) c->m_mediator->m_lightSprite->setVisible(false);
}

// Empties all three grids and then fills the open tab's grid from the bag manager's list. A hidden
// bag is left as it was, and has to be redrawn by a list that arrives once it is shown.
void PersonalBagUIMediator::updateToUiBag() {
    if (!isVisiable()) return;
    setAllSlotLightDown();
    for (const auto& list : m_cells)
        for (Slot* c : list) {
            c->m_mediator->ClearItemIconIgnoreIndex();
            // Cells that get no entry below keep -1, the mark of an empty cell.
            c->m_mediator->m_index = -1;
        }
    const std::vector<Slot*>& cells = cellsOf(typeOfTab(m_tab));
    // Entries past the grid's hundred cells are not drawn.
    if (m_tab == kTabItems) {
        // The entry's own index picks the cell, not its place in the list: an item with index 3
        // goes into the fourth cell even if it comes first. The other two tabs do the same.
        for (const ItemBase& item : bags()->getItems()) {
            if (item.index < 0 || item.index >= kCellsPerTab) continue;
            SlotUIMediator* cell = cells[static_cast<size_t>(item.index)]->m_mediator;
            cell->addItemIcon(item.index, 2);
            cell->addCurItemNum(item.count, true);
        }
    } else if (m_tab == kTabEquip) {
        for (const EquipInfo& piece : bags()->getEquips()) {
            if (piece.index < 0 || piece.index >= kCellsPerTab) continue;
            SlotUIMediator* cell = cells[static_cast<size_t>(piece.index)]->m_mediator;
            cell->addItemIcon(piece.index, 1);
            // The quality colour needs the configuration row; a piece without one still gets its
            // icon.
            if (const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id)))
                cell->addEquipColor(row->quality);
        }
    } else {
        for (const JewelyBase& jewel : bags()->getJewels()) {
            if (jewel.index < 0 || jewel.index >= kCellsPerTab) continue;
            SlotUIMediator* cell = cells[static_cast<size_t>(jewel.index)]->m_mediator;
            cell->addIconOutLineOrInLine(static_cast<int>(jewel.id));
            // The icon call above receives the jewel's id and not its index, so the index is
            // written into the cell separately.
            cell->m_index = jewel.index;
            if (const tagJewelryAttrSet* row = tables()->m_JewelrySet.getDataById(static_cast<int>(jewel.id)))
                cell->addEquipColor(row->quality);
        }
    }
}

// A bounding box is expressed in the parent's coordinates, so the point is converted into the
// parent's space and not into the scroll view's own. Without a parent nothing is inside.
bool PersonalBagUIMediator::isInTheScrollView(cocos2d::Vec2 world) const {
    if (m_scroll == nullptr || m_scroll->getParent() == nullptr) return false;
    const cocos2d::Vec2 p = m_scroll->getParent()->convertToNodeSpace(world);
    return m_scroll->getBoundingBox().containsPoint(p);
}

// Opens a tab: marks the buttons, requests the list and swaps the container at once. The cells are
// filled later, when the list arrives and onUpdataThaBagData runs.
void PersonalBagUIMediator::switchTab(int tab) {
    // The unlock check stands before any change, so a refused jewel tab leaves the buttons, the
    // list and the selection as they were.
    if (tab == kTabJewels && !checkTheUiIsOpenById(kJewelFunction, UnlockRule::LevelOrQuest)) return;
    auto* controller = static_cast<PersonalBagUIController*>(m_controller);
    if (controller != nullptr) controller->markTab(tab);
    // The redraw and currentCells choose their grid by m_tab, so it has to be set before the
    // requested list can arrive.
    m_tab = tab;
    bags()->RequestBagData(tab);
    if (m_scroll != nullptr) m_scroll->setContainer(m_layers[layerOf(typeOfTab(tab))]);
    // An open tip describes an entry of the list being left, so it is closed. The panel then shows
    // worn equipment or worn jewels to match the tab; the items tab leaves that side unchanged.
    if (hosted()) {
        PersonalEuipUIMediator::closeTip();
        if (PersonalEuipUIMediator* p = panel()) {
            if (tab == kTabEquip) p->showWearEquip();
            if (tab == kTabJewels) p->showWearJewerly();
        }
    }
    scrollToTop();
    clearGuideLayerrAndSendMsg();
}

// Selects an item and opens its tip at the touched point. A click without a hosting panel, or on
// an index outside the list, returns before the selection is changed.
void PersonalBagUIMediator::onBagSlotClick(int index, cocos2d::Vec2 point) {
    PersonalEuipUIMediator* p = panel();
    ItemBase item;
    if (!hosted() || p == nullptr || !entryAt(bags()->getItems(), index, item)) return;
    m_selectedIndex = index;
    m_selectedId = static_cast<int>(item.id);
    // The selection is kept on the panel as well, and the two copies have to be written together.
    p->m_selected = index;
    p->m_selectedEquipId = m_selectedId;
    const tagItemAttrSet* row = tables()->m_ItemAttrSet.getDataById(m_selectedId);
    // A recipe opens its own window instead of the common tip. The selection is already stored by
    // then, so the sale handlers can still find the entry.
    if (row != nullptr && row->kind == kRecipe) {
        if (auto* recipe = dynamic_cast<MakeEquipMapTipUIMediator*>(town()->getMediator(kRecipeTip, true))) {
            if (recipe->getTarget() == nullptr) recipe->registerTarget(getTarget());
            recipe->loadTheMapById(m_selectedId);
        }
        return;
    }
    p->creatTip(m_selectedId, 1, false, true, 3);
    if (TipsNode* tip = p->currentTip()) tip->setUiNodePA(point);
}

// Works like the item click, but puts the worn piece beside the selected one for comparison when
// there is one.
void PersonalBagUIMediator::onBagEquipSlotClick(int index, cocos2d::Vec2 point) {
    PersonalEuipUIMediator* p = panel();
    EquipInfo piece;
    if (!hosted() || p == nullptr || !entryAt(bags()->getEquips(), index, piece)) return;
    m_selectedIndex = index;
    m_selectedId = static_cast<int>(piece.id);
    p->m_selected = index;
    p->m_selectedEquipId = m_selectedId;
    p->creatTip(m_selectedId, 0, false, true, 2);
    TipsNode* tip = p->currentTip();
    if (tip != nullptr) tip->setUiNodePA(point);
    p->setAllSlotLightDown();
    // A result other than 0 is passed on as the id for the second tip; 0 means there is nothing to
    // compare with.
    const int worn = p->isHaveWearThisEquip(m_selectedId);
    if (worn != 0 && tip != nullptr) {
        tip->creatTheSelfEquipTipById(worn);
        tip->showZdlUpOrDownIcon();
    }
}

void PersonalBagUIMediator::onBagJewelySlotClick(int index, cocos2d::Vec2 point) {
    PersonalEuipUIMediator* p = panel();
    JewelyBase jewel;
    if (!hosted() || p == nullptr || !entryAt(bags()->getJewels(), index, jewel)) return;
    m_selectedIndex = index;
    m_selectedId = static_cast<int>(jewel.id);
    p->m_selected = index;
    p->m_selectedEquipId = m_selectedId;
    // The jewel tip is built from the index in the list, where the other two tips are built from
    // the id.
    p->creatJewerlyTip(index, 0, false, true, 8);
    TipsNode* tip = p->currentTip();
    if (tip != nullptr) tip->setUiNodePA(point);
    p->setAllSlotLightDown();
    const int worn = p->isHaveWearThisJewerly(m_selectedId);
    if (worn != 0 && tip != nullptr) tip->creatTheSelfJewerlyTipById(worn);
}

// Wears the selected piece after checking level and job. A piece that could take over the worn
// one's levels leads to the inheritance window instead of a request. Nothing is moved locally:
// this only asks the server.
void PersonalBagUIMediator::equipWear() {
    PersonalEuipUIMediator* p = panel();
    EquipInfo piece;
    if (m_selectedId == -1 || !hosted() || p == nullptr || !entryAt(bags()->getEquips(), m_selectedIndex, piece)) return;
    const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id));
    if (row == nullptr) return;
    if (static_cast<int64_t>(me()->getLevel()) < row->level) {
        notices()->playAnimTipsText(kTooLowText);
        return;
    }
    // Rows with job 0 or 5 pass for every player; any other number has to equal the player's own
    // job.
    if (row->job != static_cast<int>(me()->getJob()) && row->job != 0 && row->job != 5) {
        notices()->playAnimTipsText(kOtherJobText);
        return;
    }
    // The row's position is used as an index into the worn pieces, so it is checked against the
    // cell count first. A piece with a position outside that range skips the inheritance question.
    if (row->pos >= 0 && row->pos < PersonalEuipUIMediator::kWornCells) {
        const EquipInfo& worn = bags()->getUsedEquips()[static_cast<size_t>(row->pos)];
        // Inheritance matters just when something is worn there and has been strengthened or
        // upgraded. With both levels at 0 the new piece goes straight on.
        if (worn.id != 0 && (worn.strengthenLevel != 0 || worn.upgradeLevel != 0)) {
            if (tables()->m_EquipAttrSet.getDataById(static_cast<int>(worn.id)) == nullptr) return;
            EquipHelper helper;
            helper.initFromStore();
            uint16_t oldS = static_cast<uint16_t>(worn.strengthenLevel), oldU = static_cast<uint16_t>(worn.upgradeLevel);
            uint16_t newS = static_cast<uint16_t>(piece.strengthenLevel), newU = static_cast<uint16_t>(piece.upgradeLevel);
            // A result of 0 means the levels can be passed on. The window then gets both pieces
            // with their levels, and this method ends without sending a wear request.
            if (helper.check_equip_inherit(worn.id, oldS, oldU, piece.id, newS, newU, false, true) == 0) {
                auto* tip = dynamic_cast<EquipInheritTipMediator*>(town()->getMediator(kInheritTip, true));
                if (tip == nullptr) return;
                tip->registerTarget(p->getTarget());
                tip->setInfo(static_cast<int>(worn.id), piece.serverPos, worn.strengthenLevel, worn.upgradeLevel,
                             static_cast<int>(piece.id), piece.strengthenLevel, piece.upgradeLevel);
                return;
            }
        }
    }
    // A recommendation for this very piece is settled by wearing it, so its window is closed and
    // its entry leaves the suggestion list. A recommendation for another piece stays open.
    if (auto* recommend = dynamic_cast<EquipRecommendMediator*>(town()->getMediator(kRecommend, false));
        recommend != nullptr && recommend->getcurItemId() == piece.id)
        town()->releaseMediator(kRecommend);
    GameServerData::getInstance()->getItemSuggestManage()->delById(piece.id);
    InstallEquipRequest request;
    request.set_pos(static_cast<uint32_t>(piece.serverPos));
    // 0 asks for plain wearing, without taking over the worn piece's levels.
    request.set_inherit(0);
    ServerTool::getInstance()->send(kWear, request);
    if (auto* layer = dynamic_cast<TipNullLayerMediator*>(town()->getMediator(kTipsLayer, false)))
        layer->clearGuideLayerrAndSendMsg();
}

// The jewel counterpart of equipWear has a level check but no job check and no inheritance. It
// fills the same request type and sends it under a different number.
void PersonalBagUIMediator::jewelyWear() {
    JewelyBase jewel;
    if (m_selectedId == -1 || !hosted() || !entryAt(bags()->getJewels(), m_selectedIndex, jewel)) return;
    const tagJewelryAttrSet* row = tables()->m_JewelrySet.getDataById(static_cast<int>(jewel.id));
    if (row == nullptr) return;
    if (static_cast<int64_t>(me()->getLevel()) < row->level) {
        notices()->playAnimTipsText(kJewelTooLowText);
        return;
    }
    InstallEquipRequest request;
    request.set_pos(static_cast<uint32_t>(jewel.pos));
    request.set_inherit(0);
    ServerTool::getInstance()->send(kJewelWear, request);
}

// Shared end of the three ways to use an item. ext1 is 1 when a chest is opened for diamonds and 0
// on the other two paths. The count is put into the message just when countOne asks for it.
void PersonalBagUIMediator::sendUse(int serverPos, int ext1, bool countOne, int itemId) {
    PropUseRequest request;
    request.set_pos(static_cast<uint32_t>(serverPos));
    request.set_ext1(static_cast<uint32_t>(ext1));
    if (countOne) request.set_num(1);
    // Tested before m_useItem is written: a second press while a use is out would otherwise
    // replace the id that the pending answer is matched against.
    if (m_use.locked()) return;
    // Kept even when the link refuses it, as the tip buttons read it: the use was asked.
    m_useItem = itemId;
    m_use.send(kUse, request);
}

// Sorts the selected item by its rule and kind. Chests and titles go to windows of their own,
// limits end in a notice, and whatever is left is sent as a use. The selection is read again, as
// the bag may have changed since the click.
void PersonalBagUIMediator::itemUse() {
    if (m_selectedIndex < 0) return;
    if (town()->getMediator(kTipsLayer, false) != nullptr) town()->releaseMediator(kTipsLayer);
    ItemBase item;
    if (!entryAt(bags()->getItems(), m_selectedIndex, item)) return;
    const tagItemAttrSet* row = tables()->m_ItemAttrSet.getDataById(static_cast<int>(item.id));
    if (row == nullptr) return;
    // With a param of 30, a level 29 player gets the notice with 30 filled in and nothing is sent;
    // at level 30 the use goes on.
    if (row->useRule == kLevelRule && static_cast<int64_t>(me()->getLevel()) < row->param) {
        notices()->playAnimTipsTextByString(formatTableText(tableText(kLevelText).c_str(), std::to_string(row->param)));
        return;
    }
    // Nothing is sent here. The dialog is given the key's id and icon, and its button leads to
    // onOpenBaoXiang.
    if (row->useRule == kKeyRule) {
        const tagItemAttrSet* key = tables()->m_ItemAttrSet.getDataById(row->param);
        CommonTipsWindowMediator* dialog = key ? dialogOn(getTarget()) : nullptr;
        if (key == nullptr) GameDebugger::sendLog(kTag, 0, "Assert failed: %s", "key");
        if (dialog == nullptr) return;
        const std::string icon = fieldText(key->icon, sizeof(key->icon));
        dialog->bindDataBaoXiang(row->param, icon.c_str(), &m_openChest);
        return;
    }
    if (row->kind == kPotion) {
        // The daily or other limit on potion uses comes from the row of the player's VIP level.
        // Without a row the limit is 0, so every potion is refused.
        const tagVIPSet* vip = tables()->m_VIPSet.getDataById(static_cast<int>(me()->getVipLevel()));
        if (bags()->getUsePotionTimes() >= (vip ? vip->potionUseTimes : 0)) {
            notices()->playAnimTipsText(kNoUsesText);
            return;
        }
        if (me()->getPower() >= kFullStamina) {
            notices()->playAnimTipsText(kFullText);
            return;
        }
    }
    // A title is not consumed from here: the titles screen opens with this item's id noted for it.
    if (row->kind == kTitleItem) {
        auto* titles = dynamic_cast<PersonalTitleUIMediator*>(town()->getMediator(kTitles, true));
        if (titles == nullptr) return;
        if (titles->getTarget() == nullptr) titles->registerTarget(getTarget());
        titles->m_shownItemId = static_cast<int>(item.id);
        if (titles->getView() != nullptr) titles->getView()->setVisible(true);
        return;
    }
    // The count of 1 goes along for gift packs; for other kinds the field stays unset.
    sendUse(item.serverPos, 0, row->kind == kGiftPack, static_cast<int>(item.id));
    PersonalEuipUIMediator::closeTip();
}

// Second step of opening a chest, after the first dialog. With a key in the bag the use is sent at
// once; without one a new question offers to open it for diamonds.
void PersonalBagUIMediator::onOpenBaoXiang(TEvent*) {
    // The first dialog is given up before dialogOn is called below, so the purchase question does
    // not reuse its contents.
    town()->releaseMediator(kDialog);
    ItemBase chest;
    if (m_selectedIndex < 0 || !entryAt(bags()->getItems(), m_selectedIndex, chest)) return;
    const tagItemAttrSet* row = tables()->m_ItemAttrSet.getDataById(static_cast<int>(chest.id));
    if (row == nullptr) return;
    // The chest row's param names the key, which is counted among the items (type 1).
    if (bags()->getNumByTypeAndID(row->param, 1) >= 1) {
        sendUse(chest.serverPos, 0, true, static_cast<int>(chest.id));
        return;
    }
    const tagItemAttrSet* key = tables()->m_ItemAttrSet.getDataById(row->param);
    if (key == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Assert failed: %s", "key");
        return;
    }
    CommonTipsWindowMediator* dialog = dialogOn(getTarget());
    if (dialog == nullptr) return;
    // The price is the key's, while the name beside it is the chest's; the second text names one
    // key.
    const std::string price = formatTableText(
        tableText(kKeyPriceText).c_str(),
        std::vector<std::string>{std::to_string(key->buyPrice), fieldText(row->name, sizeof(row->name))});
    const std::string keys = formatTableText(tableText(kKeysText).c_str(),
                                             std::vector<std::string>{"1", fieldText(key->name, sizeof(key->name))});
    dialog->bindData9(price.c_str(), keys.c_str(), "", &m_buyKey, &m_cancel);
}

// Third step, after the player agreed to pay. Chest and key are looked up afresh, since the list
// may have changed while the question stood open.
void PersonalBagUIMediator::onDiamondToKey(TEvent*) {
    town()->releaseMediator(kDialog);
    ItemBase chest;
    if (m_selectedIndex < 0 || !entryAt(bags()->getItems(), m_selectedIndex, chest)) return;
    const tagItemAttrSet* row = tables()->m_ItemAttrSet.getDataById(static_cast<int>(chest.id));
    const tagItemAttrSet* key = row ? tables()->m_ItemAttrSet.getDataById(row->param) : nullptr;
    if (key == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Assert failed: %s", row ? "key" : "box");
        return;
    }
    // Too few diamonds open the recharge notice and send nothing. Having exactly the price is
    // enough.
    if (static_cast<int64_t>(me()->getDiamond()) < key->buyPrice) {
        CMediator* city = town()->getMediator(kMainCity, false);
        auto* parent = city ? static_cast<cocos2d::Node*>(city->getTarget()) : static_cast<cocos2d::Node*>(getTarget());
        std::string text = tableText(kTooFewDiamonds);
        DiamondRechargeMediator::showShortage(text.c_str(), parent, parent);
        return;
    }
    // An ext1 of 1 tells this use apart from one with a key. The diamonds are not deducted here.
    sendUse(chest.serverPos, 1, row->kind == kGiftPack, static_cast<int>(chest.id));
}

void PersonalBagUIMediator::onCancelClick(TEvent*) { town()->releaseMediator(kDialog); }

// Hands the selected stack to the use-all popup, which takes the choice of amount from there.
void PersonalBagUIMediator::itemUseAll() {
    ItemBase item;
    if (m_selectedIndex < 0 || !entryAt(bags()->getItems(), m_selectedIndex, item)) return;
    m_useAll = true;
    // An existing popup is looked for first, so the target is registered just once, when the popup
    // is created.
    auto* popup = dynamic_cast<ItemUseAllTipsMediator*>(town()->getMediator(kUseAll, false));
    if (popup == nullptr) {
        popup = dynamic_cast<ItemUseAllTipsMediator*>(town()->getMediator(kUseAll, true));
        if (popup == nullptr) return;
        popup->registerTarget(getTarget());
    }
    popup->setData(static_cast<int>(item.id), item.count, item.count, m_selectedIndex);
    popup->setVisible(true);
}

// Lets a line such as "+150", led by the text of the given id, rise from the panel's animation
// node and fade. Without the panel or that node nothing is shown.
void PersonalBagUIMediator::showFloatingGain(int textId, int amount) {
    PersonalEuipUIMediator* p = panel();
    cocos2d::Node* holder = p ? p->node("AnimNode") : nullptr;
    if (holder == nullptr) return;
    auto* label = cocos2d::Label::createWithTTF(tableText(textId) + "+" + std::to_string(amount), "DroidSansFallback.ttf", 26);
    if (label == nullptr) return;
    label->setTextColor(kGainColour);
    label->enableOutline(kOutline, 1);
    label->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
    label->setPosition(cocos2d::Vec2(0, 0));
    holder->addChild(label);
    label->runAction(cocos2d::FadeTo::create(1.0f, 0));
    // The two actions run side by side: the fade is over after 1 second, the climb of 100 points
    // after 2.5. Removal hangs on the longer one, so the label outlives its fade and is then taken
    // off the holder.
    label->runAction(cocos2d::Sequence::create(cocos2d::MoveBy::create(2.5f, cocos2d::Vec2(0, 100)),
                                               cocos2d::CallFunc::create([label] { label->removeFromParent(); }), nullptr));
}

// Takes the answer to a use: frees the lock, then shows what the item gave, according to its kind.
void PersonalBagUIMediator::onItemUse(TEvent* event) {
    const PropUseAnswer* a = answerOf<PropUseAnswer>(event);
    if (a == nullptr) return;
    // Only the answer to this bag's own use: the popups and screens that also use items hear it too.
    if (!m_use.locked() || static_cast<int>(a->id()) != m_useItem) return;
    // Freed before the result is looked at, so that a refused use does not block the next one.
    m_use.release();
    m_useItem = 0;
    if (m_useAll) return;
    if (a->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onItemUse", __LINE__, static_cast<int>(a->result()));
        return;
    }
    const int id = static_cast<int>(a->id());
    // Feedback is limited to ids from 70001 to 89998; for any other id the method ends here
    // without requesting a list.
    if (id == 1 || id < 70001 || id > 89998) return;
    const tagItemAttrSet* row = tables()->m_ItemAttrSet.getDataById(id);
    if (row == nullptr) return;
    // Pairs an item kind with the text that names its gain.
    const struct {
        int kind, text;
    } gains[] = {{2, 84}, {7, 85}, {9, 400}, {10, 396}, {15, 398}, {16, 399}};
    if (row->kind == kWingItem) {
        notices()->playAnimTipsTextByString(
            formatTableText(tableText(kWingUsedText).c_str(), fieldText(row->name, sizeof(row->name))));
        // Listeners receive the address of a local variable, so the value has to be read during
        // the call and the pointer must not be kept.
        int wing = row->value;
        TMessage::getInstance()->sendMsg(kWingChanged, &wing);
        if (PersonalEuipUIMediator* p = panel()) p->setVisible(true);
        return;
    }
    if (row->kind == kGiftPack) {
        // Requested before the popup check, so the items are refreshed even when a reward popup is
        // already open and this one is dropped.
        bags()->RequestBagData(kTabItems);
        if (town()->isMediatorShow(kReward)) return;
        rewards(std::vector<int>(a->itemid().begin(), a->itemid().end()),
                std::vector<int>(a->itemnum().begin(), a->itemnum().end()), 0, 0);
        return;
    }
    // The gain is the number used times the row's value: 3 items worth 50 each show +150. The
    // kinds in the table differ, so at most one line appears.
    for (const auto& g : gains)
        if (g.kind == row->kind) showFloatingGain(g.text, static_cast<int>(a->num()) * row->value);
    if (row->kind == 14) notices()->playAnimTipsText(kType14Text);
    if (row->kind >= 17 && row->kind <= 19) notices()->playAnimTipsText(kType17Text);
    bags()->RequestBagData(kTabItems);
}

// Asks before an entry is given up: decomposing on the equipment tab, selling otherwise. Jewels
// have their own question in jewerlyFenJie. The confirm button of both questions leads to
// onSureFenJie.
void PersonalBagUIMediator::equipFenjie() {
    CommonTipsWindowMediator* dialog = nullptr;
    if (m_tab == kTabEquip) {
        EquipInfo piece;
        if (!entryAt(bags()->getEquips(), m_selectedIndex, piece)) return;
        const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id));
        // The row is tested first, so an entry without a configuration row does not open an empty
        // dialog.
        if (row == nullptr || (dialog = dialogOn(getTarget())) == nullptr) return;
        const std::string name = fieldText(row->name, sizeof(row->name));
        const std::string text = tableText(kDecomposeText);
        const std::string icon = fieldText(row->icon, sizeof(row->icon));
        dialog->bindData17(static_cast<int>(piece.id), name.c_str(), GetEquipColorByType(row->quality),
                           piece.strengthenLevel, piece.upgradeLevel, icon.c_str(), &m_sureFenJie, &m_cancel, false,
                           text.c_str());
        return;
    }
    ItemBase item;
    if (!entryAt(bags()->getItems(), m_selectedIndex, item)) return;
    const tagItemAttrSet* row = tables()->m_ItemAttrSet.getDataById(static_cast<int>(item.id));
    if (row == nullptr || (dialog = dialogOn(getTarget())) == nullptr) return;
    const std::string name = fieldText(row->name, sizeof(row->name));
    const std::string text = tableText(kSellText);
    const std::string icon = fieldText(row->icon, sizeof(row->icon));
    dialog->bindData17(static_cast<int>(item.id), name.c_str(), GetEquipColorByType(row->quality), 0, 0, icon.c_str(),
                       &m_sureFenJie, &m_cancel, false, text.c_str());
}

// Asks about the selected jewel. It has its own confirm handler, and passes 0 for both levels,
// which the equipment question fills in.
void PersonalBagUIMediator::jewerlyFenJie() {
    JewelyBase jewel;
    if (!entryAt(bags()->getJewels(), m_selectedIndex, jewel)) return;
    const tagJewelryAttrSet* row = tables()->m_JewelrySet.getDataById(static_cast<int>(jewel.id));
    CommonTipsWindowMediator* dialog = row ? dialogOn(getTarget()) : nullptr;
    if (dialog == nullptr) return;
    const std::string name = fieldText(row->name, sizeof(row->name));
    const std::string text = tableText(kJewelDecomposeText);
    const std::string icon = fieldText(row->icon, sizeof(row->icon));
    dialog->bindData17(static_cast<int>(jewel.id), name.c_str(), GetEquipColorByType(row->quality), 0, 0, icon.c_str(),
                       &m_sureJewel, &m_cancel, false, text.c_str());
}

// Runs when the question is confirmed. The open tab decides once more between decomposing and
// selling, and the entry is read from the current list, so the request carries its present server
// position.
void PersonalBagUIMediator::onSureFenJie(TEvent*) {
    if (m_tab == kTabEquip) {
        EquipInfo piece;
        if (!entryAt(bags()->getEquips(), m_selectedIndex, piece)) return;
        EquipDecomposeRequest request;
        request.set_pos(static_cast<uint32_t>(piece.serverPos));
        request.set_bagtype(kTabEquip);
        m_returns.send(kDecompose, request);
    } else {
        ItemBase item;
        if (!entryAt(bags()->getItems(), m_selectedIndex, item)) return;
        PropSellRequest request;
        request.set_pos(static_cast<uint32_t>(item.serverPos));
        request.set_bagtype(kTabItems);
        m_returns.send(kSell, request);
    }
    // The dialog is hidden rather than released here, after the guide step attached to it has been
    // ended.
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, false))) {
        dialog->clearGuideLayerrAndSendMsg();
        dialog->setVisible(false);
    }
    GameMusicTool::playEventByEnum(kSoundSell);
    // A recipe can be sold from its own window, which would go on showing an item that is being
    // given up.
    if (town()->getMediator(kRecipeTip, false) != nullptr) town()->releaseMediator(kRecipeTip);
}

// Sends the decomposition of the selected jewel under the jewel bag's number. The dialog is
// released in any case, even when the entry has gone and nothing is sent.
void PersonalBagUIMediator::onSureJewerlyFenJie(TEvent*) {
    JewelyBase jewel;
    if (entryAt(bags()->getJewels(), m_selectedIndex, jewel)) {
        EquipDecomposeRequest request;
        request.set_pos(static_cast<uint32_t>(jewel.pos));
        request.set_bagtype(kTabJewels);
        m_returns.send(kDecompose, request);
    }
    town()->releaseMediator(kDialog);
}

// Opens the popup for decomposing many pieces at once. The same popup serves jewels, so its type
// is set before each showing.
void PersonalBagUIMediator::equipFenjieAll() {
    auto* popup = dynamic_cast<DecomposeAllTipsMediator*>(town()->getMediator(kDecomposeAll, true));
    if (popup == nullptr) return;
    if (popup->getTarget() == nullptr) popup->registerTarget(getTarget());
    popup->setType(kTabEquip);
    popup->setVisible(true);
}

void PersonalBagUIMediator::jewerlyFenJieAll() {
    auto* popup = dynamic_cast<DecomposeAllTipsMediator*>(town()->getMediator(kDecomposeAll, true));
    if (popup == nullptr) return;
    if (popup->getTarget() == nullptr) popup->registerTarget(getTarget());
    popup->setType(kTabJewels);
    popup->setVisible(true);
}

// Takes the result of giving something up, refreshes the bags and shows what came back.
void PersonalBagUIMediator::onEquipFenJie(TEvent* event) {
    const EquipDecomposeAnswer* a = answerOf<EquipDecomposeAnswer>(event);
    if (a == nullptr) return;
    // The decompose-all popup's answers come here too and are shown as ever.
    m_returns.release();
    // The lock has already been freed at this point, so a refusal still lets the player try again.
    if (a->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onEquipFenJie", __LINE__, static_cast<int>(a->result()));
        return;
    }
    // All three lists are requested, whichever tab the entry came from.
    for (int type : {kTabEquip, kTabItems, kTabJewels}) bags()->RequestBagData(type);
    rewards(std::vector<int>(a->ids().begin(), a->ids().end()), std::vector<int>(a->num().begin(), a->num().end()),
            a->gold(), a->diamond());
}

// Reacts to a finished composition while the bag is on screen; a hidden bag ignores it and
// requests nothing.
void PersonalBagUIMediator::onAnswerComposeEquip(TEvent* event) {
    const ComposeAnswer* a = answerOf<ComposeAnswer>(event);
    if (a == nullptr || !isVisiable()) return;
    if (a->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerComposeEquip", __LINE__, static_cast<int>(a->result()));
        return;
    }
    bags()->RequestBagData(kTabItems);
    // The notice with the item is kept to ids 10000 to 56999, the range that getItemPosById takes
    // for equipment.
    if (a->id() >= 10000 && a->id() <= 56999) notices()->playAnimItemTips(kComposedText, static_cast<int>(a->id()));
}

// Every list that arrives redraws the open tab and returns it to the top, so a scrolled position
// is lost after each change. Hidden bags skip both steps.
void PersonalBagUIMediator::onUpdataThaBagData(TEvent*) {
    if (!isVisiable()) return;
    updateToUiBag();
    scrollToTop();
}

// The overlays of a bag guide step are kept by the panel, so they are forgotten there.
void PersonalBagUIMediator::onStopCurNewbie(TEvent*) {
    if (PersonalEuipUIMediator* p = panel()) p->guides().forget();
}

void PersonalBagUIMediator::clearGuideLayerrAndSendMsg() {
    if (PersonalEuipUIMediator* p = panel()) p->clearGuideLayerrAndSendMsg();
}

// World rectangle of the items tab button, for guideItemBtn to frame. It is empty while the button
// is missing or has no parent.
cocos2d::Rect PersonalBagUIMediator::getItemPoint() const {
    cocos2d::Node* button = node("m_ItemBtn");
    if (button == nullptr || button->getParent() == nullptr) return cocos2d::Rect();
    return cocos2d::Rect(worldPositionOf(button), button->getContentSize());
}

cocos2d::Rect PersonalBagUIMediator::getEquipPoint() const {
    cocos2d::Node* item = node("m_ItemBtn");
    cocos2d::Node* equip = node("m_EquipBtn");
    if (item == nullptr || equip == nullptr || equip->getParent() == nullptr) return cocos2d::Rect();
    return cocos2d::Rect(equip->getParent()->convertToWorldSpace(item->getPosition()), item->getContentSize());
}

// Frames the items tab button for a guide step.
void PersonalBagUIMediator::guideItemBtn(GuiPareStruct* guide) {
    PersonalEuipUIMediator* p = panel();
    if (guide == nullptr || p == nullptr) return;
    GuideOverlays& overlays = p->guides();
    // Round guides live in layer and the others in rectLayer. If the one this guide needs is
    // taken, no second overlay is put on top.
    if (guide->circle ? overlays.layer != nullptr : overlays.rectLayer != nullptr) return;
    overlays.frame(guide, getItemPoint());
}

// Gives false while the item cannot be found in the grid, and true once it can, even if the
// overlay was already there.
bool PersonalBagUIMediator::guideClickItem(GuiPareStruct* guide) {
    PersonalEuipUIMediator* p = panel();
    if (guide == nullptr || p == nullptr) return false;
    const cocos2d::Vec2 at = getItemPosById(guide->itemId);
    // The zero point is getItemPosById's sign for "not found", not a real position.
    if (at == cocos2d::Vec2::ZERO) return false;
    GuideOverlays& overlays = p->guides();
    if (guide->circle) {
        // The frame is 80 by 80 around the returned point: for a cell at 300, 500 it starts at
        // 260, 460.
        if (overlays.layer == nullptr) overlays.frame(guide, cocos2d::Rect(at.x - 40, at.y - 40, 80, 80));
    } else if (overlays.rectLayer == nullptr) {
        overlays.frame(guide, getEquipPoint());
    }
    return true;
}

// Finds the first entry with this id and returns its cell's world position, scrolling to it when
// it lies further down. Ids from 10000 to 56999 are searched among the equipment, all others among
// the items.
cocos2d::Vec2 PersonalBagUIMediator::getItemPosById(int id) {
    const bool equipment = id >= 10000 && id <= 56999;
    // position is the place in the list and decides about scrolling; display is the entry's own
    // index and picks the cell. Both stay -1 when the id is not found.
    int position = -1, display = -1;
    if (equipment) {
        const auto& list = bags()->getEquips();
        for (size_t i = 0; i < list.size() && position < 0; ++i)
            if (static_cast<int>(list[i].id) == id) position = static_cast<int>(i), display = list[i].index;
    } else {
        const auto& list = bags()->getItems();
        for (size_t i = 0; i < list.size() && position < 0; ++i)
            if (static_cast<int>(list[i].id) == id) position = static_cast<int>(i), display = list[i].index;
    }
    if (position < 0 || display < 0 || display >= kCellsPerTab) return cocos2d::Vec2::ZERO;
    // Scrolling has to come before the position is read at the end, since it moves the cells. The
    // first 19 entries are taken as visible without it.
    if (position >= kFirstScrolled && m_scroll != nullptr) {
        // Whole rows down to the entry, less one so that the row above stays in view: when the
        // division gives 5, the list moves 400 points from its top.
        const float rowsDown = static_cast<float>((position + 1) / kColumns) * kRowStep - kRowStep;
        m_scroll->setContentOffset(cocos2d::Vec2(0, m_scroll->getViewSize().height - kLayerHeight + rowsDown));
    }
    Slot* cell = cellsOf(equipment ? 3 : 1)[static_cast<size_t>(display)];
    return cell->getParent() ? worldPositionOf(cell) : cocos2d::Vec2::ZERO;
}

}  // namespace fightNS
