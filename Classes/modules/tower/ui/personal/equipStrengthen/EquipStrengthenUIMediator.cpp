/*
 * Runs the equipment workshop, with worn pieces or bag cells on the left and a tool panel or the
 * compose list on the right. The chosen piece is m_index, read together with m_source (0 worn,
 * otherwise the bag), and setIndex passes it to the panel of the current m_type. Bag data is asked
 * of the server, and onAnswerBagData redraws both sides when it arrives. Composes go out one at a
 * time through m_composeOut, each good answer sending the next of a run. The layout must be loaded
 * before anything looks up a node, and listening must stop before the members go.
 */
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>

#include "ComposeAnswer.pb.h"
#include "EquipComposeRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/common/UiUnlockCheck.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIController.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipUpLevelMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/SelectEquipOnSelfUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/StrengthenEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/UpStarEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopShared.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/EquipStrengthen/EquipStrengthen.ccbi";
constexpr unsigned kStrengthenPanel = 19, kPicker = 20, kStarUpPanel = 21, kLevelUpPanel = 149, kMaterialOrigin = 61,
                   kVip = 43;
constexpr int kBagAnswer = 27, kComposeRequest = 42, kComposeAnswer = 43;
constexpr int kAttrsChanged = 900, kStageDetailClosed = 316, kStopGuide = 369;
constexpr int kItemBag = 1, kEquipBag = 3, kWornEquip = 4;
constexpr int kStrengthenTool = 1, kStarUpTool = 2, kComposeTool = 3, kLevelUpTool = 4;
constexpr int kStarUpFunction = 33;
constexpr int kHelpTopic = 9;
constexpr int kSoundClose = 7;
constexpr int kBagCellType = 11, kEquipTip = 6;
constexpr float kCellLeft = 55, kCellTop = 1455, kColumnStep = 95, kRowStep = 100;
constexpr int kStrengthenedText = 67, kStarredText = 68, kLevelledText = 309;
constexpr int kGoldShortText = 18, kMaterialShortText = 375, kComposedText = 124;
constexpr int kMaterialCellType = 26, kProductCellType = 27, kRunOfTen = 10;
const cocos2d::Color3B kShortRed(255, 0, 0), kHeldGreen(0, 255, 42);

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }

template <class T>
T* held(unsigned id) {
    return dynamic_cast<T*>(town()->getMediator(id, false));
}
// Unlike held, this lets the manager make the screen when it is absent. Use held where a closed
// panel should stay closed.
template <class T>
T* fetched(unsigned id) {
    return dynamic_cast<T*>(town()->getMediator(id, true));
}

// Changes only the selected state and does not fire the item's callback. A null node or one that
// is no menu item is ignored.
void choose(cocos2d::Node* item, bool on) {
    auto* menuItem = dynamic_cast<cocos2d::MenuItem*>(item);
    if (menuItem == nullptr) return;
    if (on)
        menuItem->selected();
    else
        menuItem->unselected();
}

// A screen's own view, whichever form the screen has now.
cocos2d::Node* viewOf(CMediator* screen) {
    // Each screen type is tried in turn for its getView. A type missing from this list gives null,
    // and hostTool then hangs nothing.
    if (auto* plain = dynamic_cast<PlainLayerMediator*>(screen)) return plain->getView();
    if (auto* picker = dynamic_cast<SelectEquipOnSelfUIMediator*>(screen)) return picker->getView();
    if (auto* panel = dynamic_cast<StrengthenEquipUIMediator*>(screen)) return panel->getView();
    if (auto* page = dynamic_cast<EquipUpLevelMediator*>(screen)) return page->getView();
    if (auto* page = dynamic_cast<UpStarEquipUIMediator*>(screen)) return page->getView();
    return nullptr;
}

// At most one cast fits, and a null tool fits none. A new tool panel has to be added here to be
// told which piece is chosen.
void giveIndex(CMediator* tool, int index) {
    if (auto* t = dynamic_cast<StrengthenEquipUIMediator*>(tool)) t->SetSelfCurEquipIndex(index);
    if (auto* t = dynamic_cast<EquipUpLevelMediator*>(tool)) t->SetSelfCurEquipIndex(index);
    if (auto* t = dynamic_cast<UpStarEquipUIMediator*>(tool)) t->SetSelfCurEquipIndex(index);
}

}  // namespace

EquipStrengthenUIMediator::EquipStrengthenUIMediator() : LayoutMediator(kTag, "~EquipStrengthenUIMediator", Leave::Purge) {
    // A compose left without an answer ends its run, so the remaining ones are not sent. The
    // player is told only when the fate is Failed.
    m_composeOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        m_composeRunLeft = 0;
        if (report.fate == HeldRequests::Fate::Failed)
            CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
    });
}

EquipStrengthenUIMediator::~EquipStrengthenUIMediator() {
    // First, so that no server answer or message can reach an object that is being taken apart.
    listen(false);
    m_guides.forget();
    for (ComposeCells& c : m_composeCells) {
        // These cells were made with new in iniMaterialUI and still carry that reference. The bag
        // cells do not: they belong to m_bagArea, so their list is simply cleared before the area
        // goes.
        if (c.material != nullptr) c.material->release();
        if (c.product != nullptr) c.product->release();
    }
    m_composeCells.clear();
    m_bagCells.clear();
    m_bagArea = nullptr;
    m_tipEffect = nullptr;
    m_successEffect = nullptr;
}

void EquipStrengthenUIMediator::initContorler() { m_controller = new EquipStrengthenUIController(); }

void EquipStrengthenUIMediator::inited() {
    m_animFinished = false;
    loadLayout(kLayout, "EquipStrengthen");
    setShown(node("m_levelUpBtn"), false);
    m_tipEffect.adopt(new GUINode());
    m_tipEffect->loadCCBI("ui/EquipStrengthen/EquipGUINode01.ccbi", "KitNode");
    m_tipEffect->setVisible(false);
    m_successEffect.adopt(new GUINode());
    m_successEffect->loadCCBI("ui/EquipStrengthen/EquipGUINode02.ccbi", "GUINode");
    m_successEffect->setVisible(false);
    // Without this node the effects still exist but hang nowhere, so playing them later shows
    // nothing and does not fail.
    if (cocos2d::Node* mid = node("midNode")) {
        mid->addChild(m_tipEffect);
        mid->addChild(m_successEffect);
    } else {
        GameDebugger::sendLog(kTag, 0, "%s: no node \"midNode\"", kLayout);
    }
    buildBagArea();
    listen(true);
    choose(node("m_role"), true);
    choose(node("m_strengthen"), true);
    setCurSelectBagOrSelf(0);
    addSelfEquipSlotNode();
    // The panel is hosted before the type is set: addToolNode returns at once when m_type already
    // is the wanted tool, so the other order would leave the right side empty.
    addStrengthenNode();
    setStrengthenType(kStrengthenTool);
    // With no index set, refreshLeftBag is free to choose the first worn piece.
    setIndex(-1);
    refreshLeftBag(kWornEquip);
    if (auto* picker = held<SelectEquipOnSelfUIMediator>(kPicker)) picker->showStarsOrStrength(kStrengthenTool);
    // The left side has just been drawn from the data at hand; the answer to this request redraws
    // it.
    bags()->RequestBagData(kWornEquip);
    leftCaptions(true);
    rightCaptions(true, false);
    resetMyselInfo();
    iniMaterialUI();
    m_materialOpen = false;
    m_guides.forget();
}

void EquipStrengthenUIMediator::buildBagArea() {
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("m_bagScrollView"));
    if (scroll == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s: no scroll view \"m_bagScrollView\"", kLayout);
        return;
    }
    // create returns an autoreleased layer, so it is held here for as long as the screen needs it.
    m_bagArea.hold(cocos2d::Layer::create());
    m_bagArea->setContentSize(cocos2d::Size(scroll->getViewSize().width, kBagHeight));
    m_bagCells.clear();
    for (int i = 0; i < kBagCells; ++i) {
        auto* cell = new Slot();
        const int r = i / kBagColumns, c = i % kBagColumns;
        // Cells run left to right and then down. Column 2 of row 3 lands at x = 55 + 2 * 95 = 245
        // and y = 1455 - 3 * 100 = 1155.
        cell->reSetRectPosition(kCellLeft + kColumnStep * static_cast<float>(c), kCellTop - kRowStep * static_cast<float>(r));
        cell->m_mediator->SetSlotType(kBagCellType);
        m_bagArea->addChild(cell);
        // new gave one reference and addChild a second. After this release the area is the only
        // owner, and m_bagCells keeps plain pointers.
        cell->release();  // the area holds it
        m_bagCells.push_back(cell);
    }
    scroll->setContainer(m_bagArea);
    // The layer below hit-tests the cells itself: the list only scrolls.
    scroll->setSwallowsTouches(false);
    // Lines up the top of the content with the top of the view; an offset of 0 would show the
    // bottom rows. A view of 600 over a content of 1500 would need -900.
    scroll->setContentOffset(cocos2d::Vec2(0, scroll->getViewSize().height - kBagHeight));
}

void EquipStrengthenUIMediator::listen(bool on) {
    // Makes repeated calls harmless: nothing is registered twice, and the destructor may stop
    // listening on a screen that never began.
    if (on == m_listening) return;
    m_listening = on;
    ServerTool* server = ServerTool::getInstance();
    TMessage* bus = TMessage::getInstance();
    // The animation event comes from the view's own dispatcher, which does not exist without a
    // view. A listener added below needs its counterpart in the other branch.
    TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr;
    if (on) {
        server->listenMsg(kBagAnswer, m_bagAnswer);
        server->listenMsg(kComposeAnswer, m_composeAnswer);
        bus->listenMsg(kAttrsChanged, m_attrs);
        bus->listenMsg(kStageDetailClosed, m_requestBag);
        bus->listenMsg(kStopGuide, m_stopGuide);
        if (d != nullptr) d->addEventListener(kGUIAnimationCompleted, m_animDone);
    } else {
        server->removeMsg(kBagAnswer, m_bagAnswer);
        server->removeMsg(kComposeAnswer, m_composeAnswer);
        bus->removeMsg(kAttrsChanged, m_attrs);
        bus->removeMsg(kStageDetailClosed, m_requestBag);
        bus->removeMsg(kStopGuide, m_stopGuide);
        if (d != nullptr) d->removeEventListener(kGUIAnimationCompleted, m_animDone);
    }
}

// Null for an index outside the cells, negative ones included, so callers can pass a piece's index
// unchecked.
Slot* EquipStrengthenUIMediator::bagCell(int i) const {
    return i >= 0 && static_cast<size_t>(i) < m_bagCells.size() ? m_bagCells[static_cast<size_t>(i)] : nullptr;
}

// The menu item itself holds this state, so selectLeft also decides whether the controller sends
// touches to the bag cells or to the picker.
bool EquipStrengthenUIMediator::isBagTabSelected() const {
    auto* bag = dynamic_cast<cocos2d::MenuItem*>(node("m_bag"));
    return bag != nullptr && bag->isSelected();
}

// The list's visibility is the state: onHeCheng shows it and showToolSide hides it, which also
// turns the touches on its cells on and off.
bool EquipStrengthenUIMediator::isComposeShown() const {
    cocos2d::Node* list = node("m_rightScroll");
    return list != nullptr && list->isVisible();
}

// Showing and hiding alike drop the selection and ask for the item bag again, so the compose
// counts are renewed once the answer comes.
void EquipStrengthenUIMediator::setVisiable(bool visible) {
    bags()->RequestBagData(kItemBag);
    resetMyselInfo();
    if (m_view) {
        m_view->setVisible(visible);
        // Hiding a layer does not by itself stop it from taking touches.
        m_view->setTouchEnabled(visible);
    }
    resetMyselInfo();
    setIndex(-1);
    updateMaterialListUI();
}

void EquipStrengthenUIMediator::setIndex(int index) {
    m_index = index;
    // -1 is only noted: the panel is not told and keeps the piece it had.
    if (index == -1) return;
    switch (m_type) {
        case kStrengthenTool: giveIndex(fetched<CMediator>(kStrengthenPanel), index); break;
        case kStarUpTool: giveIndex(fetched<CMediator>(kStarUpPanel), index); break;
        case kLevelUpTool: giveIndex(fetched<CMediator>(kLevelUpPanel), index); break;
        // The compose list works without a chosen piece, so its type passes the index to no one.
        default: break;
    }
}

// Kind 0 marks a worn position in the picker, any other kind a bag cell. For bag cells it only
// switches a light on; earlier ones stay lit until setAllSlotLightDown.
void EquipStrengthenUIMediator::setHighLightByIndexAndType(int index, int kind) {
    if (index < 0) return;
    if (kind == 0) {
        if (auto* picker = fetched<SelectEquipOnSelfUIMediator>(kPicker)) picker->setCurSelect(index);
        return;
    }
    if (Slot* cell = bagCell(index); cell != nullptr && cell->m_mediator->m_lightSprite != nullptr)
        cell->m_mediator->m_lightSprite->setVisible(true);
}

void EquipStrengthenUIMediator::setAllSlotLightDown() {
    if (auto* picker = held<SelectEquipOnSelfUIMediator>(kPicker)) picker->setAllSlotLightDown();
    for (Slot* cell : m_bagCells)
        if (cell->m_mediator->m_lightSprite != nullptr) cell->m_mediator->m_lightSprite->setVisible(false);
}

// Hangs a screen's view in one of the layout's holders, making the screen if need be. It does
// nothing when the screen, the holder or the view is missing.
void EquipStrengthenUIMediator::hostTool(unsigned id, const char* holderName) {
    CMediator* tool = town()->getMediator(id, true);
    cocos2d::Node* holder = node(holderName);
    if (tool == nullptr || holder == nullptr) return;
    // A screen that already has a target is not registered a second time.
    if (tool->getTarget() == nullptr) tool->registerTarget(getTarget());
    cocos2d::Node* view = viewOf(tool);
    if (view == nullptr) return;
    if (view->getParent() != holder) {
        // Taken off without cleanup, so its running actions and callbacks survive the move to the
        // other holder.
        view->removeFromParentAndCleanup(false);
        holder->addChild(view);
    }
    view->setVisible(true);
}

void EquipStrengthenUIMediator::addSelfEquipSlotNode() {
    m_source = 0;
    clearLeftNode();
    hostTool(kPicker, "m_nodeLeft");
}

void EquipStrengthenUIMediator::addBagNode() {
    m_source = 1;
    leftCaptions(false);
    setShown(node("m_nodeLeft"), false);
    selectLeft("m_bag");
    setVisiable(true);
    setShown(node("m_bagScrollView"), true);
    setIndex(-1);
    // setVisiable above asks for the item bag; the cells show equipment, which needs this request
    // of its own. They are filled when the answer reaches refreshLeftBag.
    bags()->RequestBagData(kEquipBag);
}

void EquipStrengthenUIMediator::addToolNode(StrengthenType tool, unsigned screen) {
    // A second click on the open tool leaves its panel alone.
    if (m_type == tool) return;
    clearRightNode();
    hostTool(screen, "m_nodeRight");
    // Passes the index even when it is -1, unlike setIndex, so a reopened panel does not hold on
    // to an earlier piece.
    giveIndex(held<CMediator>(screen), m_index);
}

void EquipStrengthenUIMediator::addStrengthenNode() { addToolNode(kStrengthenTool, kStrengthenPanel); }
void EquipStrengthenUIMediator::addUpstarNode() { addToolNode(kStarUpTool, kStarUpPanel); }
void EquipStrengthenUIMediator::addUpLevelNode() { addToolNode(kLevelUpTool, kLevelUpPanel); }

void EquipStrengthenUIMediator::clearLeftNode() {
    if (cocos2d::Node* left = node("m_nodeLeft")) left->removeAllChildren();
}

void EquipStrengthenUIMediator::clearRightNode() {
    if (cocos2d::Node* right = node("m_nodeRight")) right->removeAllChildren();
}

// Each tab has a bright and a grey caption, and one of the two is shown. The role and bag tabs are
// always opposites.
void EquipStrengthenUIMediator::leftCaptions(bool wornHigh) {
    setShown(node("m_HighRole"), wornHigh);
    setShown(node("m_grayRole"), !wornHigh);
    setShown(node("m_HighBag"), !wornHigh);
    setShown(node("m_greyBag"), wornHigh);
}

// The two flags are independent: both false greys both captions, as the compose and level-up pages
// need.
void EquipStrengthenUIMediator::rightCaptions(bool strengthenHigh, bool starHigh) {
    setShown(node("m_HighStrengthen"), strengthenHigh);
    setShown(node("m_greyStrengthen"), !strengthenHigh);
    setShown(node("m_HighUpstars"), starHigh);
    setShown(node("m_GrayUpStars"), !starHigh);
}

void EquipStrengthenUIMediator::showToolSide() {
    setShown(node("m_rightScroll"), false);
    setShown(node("m_nodeRight"), true);
    if (m_view) m_view->playAnimation("Out Timeline");
}

// Null leaves all three tabs unselected, for a page that has none of them as its tab.
void EquipStrengthenUIMediator::selectRight(const char* name) {
    for (const char* tab : {"m_strengthen", "m_star", "m_he"}) choose(node(tab), false);
    if (name != nullptr) choose(node(name), true);
}

void EquipStrengthenUIMediator::selectLeft(const char* name) {
    choose(node("m_role"), false);
    choose(node("m_bag"), false);
    choose(node(name), true);
}

void EquipStrengthenUIMediator::enableUpstarBtn() {
    showToolSide();
    rightCaptions(false, true);
    selectRight("m_star");
}

void EquipStrengthenUIMediator::enableTheLevelUpBtn() {
    showToolSide();
    rightCaptions(false, false);
    selectRight(nullptr);
}

// Handles worn pieces and bag equipment; any other bag type changes nothing on the left.
void EquipStrengthenUIMediator::refreshLeftBag(unsigned bagType) {
    if (bagType == kWornEquip) {
        cocos2d::Node* left = node("m_nodeLeft");
        if (left == nullptr || left->getParent() == nullptr) return;
        if (auto* picker = held<SelectEquipOnSelfUIMediator>(kPicker)) picker->onUpdateEquip();
        // An existing choice is kept, so a later answer does not move the player's selection.
        if (m_index != -1) return;
        const auto& worn = bags()->getUsedEquips();
        for (int position = 0; position < BagItems::kWornSlots; ++position) {
            // Id 0 is an empty position. With positions 0 and 1 empty and a piece in 2, position 2
            // is chosen and lit.
            if (worn[static_cast<size_t>(position)].id == 0) continue;
            setIndex(position);
            setHighLightByIndexAndType(position, 0);
            break;
        }
    } else if (bagType == kEquipBag) {
        cocos2d::Node* scroll = node("m_bagScrollView");
        if (scroll != nullptr && scroll->getParent() != nullptr) updateToUIbag();
    }
}

void EquipStrengthenUIMediator::updateToUIbag() {
    for (Slot* cell : m_bagCells) {
        // All cells are emptied first, so one whose piece is gone keeps neither the old icon nor
        // the old index.
        cell->m_mediator->ClearItemIconIgnoreIndex();
        cell->m_mediator->m_index = -1;
    }
    // Pieces past the sixty cells have nowhere to go.
    for (const EquipInfo& piece : bags()->getEquips()) {
        // The cell follows the piece's own index, not its order in the list: a piece with index 7
        // goes into cell 7 even if it comes third.
        Slot* cell = bagCell(piece.index);
        if (cell == nullptr) continue;
        cell->m_mediator->addItemIcon(piece.index, 1);
        // Without a config row the icon is still shown, just without a quality colour.
        if (const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id)))
            cell->m_mediator->addEquipColor(row->quality);
    }
}

// Covers the star and strengthening panels, and only if they are open; with any other tool it does
// nothing.
void EquipStrengthenUIMediator::refreshRightInfo() {
    if (m_type == kStarUpTool) {
        if (auto* panel = held<UpStarEquipUIMediator>(kStarUpPanel)) panel->UpdateStarInfo();
    } else if (m_type == kStrengthenTool) {
        if (auto* panel = held<StrengthenEquipUIMediator>(kStrengthenPanel)) panel->updateTheEquipdataText();
    }
}

void EquipStrengthenUIMediator::resetMyselInfo() {
    char digits[32];
    setText(node("goldNum"), convert(digits, static_cast<int>(me()->getGold())));
    setText(node("diamondNum"), convert(digits, static_cast<int>(me()->getDiamond())));
    if (auto* picker = held<SelectEquipOnSelfUIMediator>(kPicker)) picker->onUpdateEquip();
}

bool EquipStrengthenUIMediator::isTheEquipCanUpStar() const {
    if (m_index < 0) return false;
    uint32_t id = 0;
    // m_source decides which list the index refers to, and each list has its own upper bound.
    if (m_source == 0) {
        if (m_index >= BagItems::kWornSlots) return false;
        id = bags()->getUsedEquips()[static_cast<size_t>(m_index)].id;
    } else {
        const auto& list = bags()->getEquips();
        if (static_cast<size_t>(m_index) >= list.size()) return false;
        id = list[static_cast<size_t>(m_index)].id;
    }
    const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(static_cast<int>(id));
    // A piece needs at least three attributes: a count of 2 gives false, 3 gives true, and an id
    // without a row gives false.
    return row != nullptr && row->attrCount > 2;
}

void EquipStrengthenUIMediator::creatItemTip(int itemId, cocos2d::Vec2 point) {
    cocos2d::Node* holder = node("tipNode");
    if (holder == nullptr) return;
    // The item, equipment and material tips share this node, so a new one always takes the place
    // of the last.
    holder->removeAllChildren();
    showItemCommentTips(itemId, point, holder);
}

void EquipStrengthenUIMediator::creatEquipTip(int itemId, int strengthenLevel, int starLevel, cocos2d::Vec2 point) {
    cocos2d::Node* holder = node("tipNode");
    if (holder == nullptr) return;
    holder->removeAllChildren();
    openTips(holder, point, [&](TipsNode& tip) { tip.creatTheEquipTipsById(itemId, strengthenLevel, starLevel, false, false, kEquipTip); });
}

void EquipStrengthenUIMediator::creatMaterialTip(int itemId, cocos2d::Vec2 point) {
    cocos2d::Node* holder = node("tipNode");
    if (holder == nullptr) return;
    // This also takes off the view of a material popup that is still open, which is why a view
    // without a parent is hung again below.
    holder->removeAllChildren();
    auto* origin = held<MaterialOriginUIMediator>(kMaterialOrigin);
    if (origin == nullptr) {
        origin = fetched<MaterialOriginUIMediator>(kMaterialOrigin);
        if (origin == nullptr) return;
        // Only a newly made popup is registered on the holder.
        origin->registerTarget(holder);
    }
    if (cocos2d::Node* view = origin->getView(); view != nullptr && view->getParent() == nullptr) holder->addChild(view);
    origin->loadItemID(itemId);
    origin->setReturnBtnVisible(false);
    origin->setUiNodePA(point);
    // Tells closeTip that there is a popup to release.
    m_materialOpen = true;
    if (cocos2d::Node* scroll = node("m_bagScrollView")) {
        // The bag list must not scroll beneath the popup; closeTip turns its touches on again.
        if (auto* layer = dynamic_cast<cocos2d::Layer*>(scroll)) layer->setTouchEnabled(false);
    }
}

// May be called at any time, as the tab handlers do: with no material popup open it only turns the
// bag list's touches back on. Item and equipment tips are not removed here.
void EquipStrengthenUIMediator::closeTip() {
    if (m_materialOpen) {
        town()->releaseMediator(kMaterialOrigin);
        m_materialOpen = false;
    }
    if (auto* layer = dynamic_cast<cocos2d::Layer*>(node("m_bagScrollView"))) layer->setTouchEnabled(true);
}

void EquipStrengthenUIMediator::playleveUpAnim(int kind) {
    if (!m_successEffect) return;
    // Kind 0 is strengthening, 1 is a star gained, and any other value counts as a level gained.
    const int text = kind == 0 ? kStrengthenedText : kind == 1 ? kStarredText : kLevelledText;
    setText(m_successEffect->getRegisterNodeByName("sec"), tableText(text));
    m_successEffect->setVisible(true);
    m_successEffect->playAnimation("successfulAnim");
}

void EquipStrengthenUIMediator::playLeveFullAnim() {
    if (!m_tipEffect) return;
    m_tipEffect->setVisible(true);
    m_tipEffect->playAnimation("disappear");
}

// Sets the words that playLeveFullAnim shows, so it has to be called before it.
void EquipStrengthenUIMediator::setAnimTipText(int textId) {
    if (m_tipEffect) setText(m_tipEffect->getRegisterNodeByName("desc"), tableText(textId));
}

// k is the row in m_composeList, not the recipe id. Null also comes back for a row whose layout
// node is no sprite.
Slot* EquipStrengthenUIMediator::composeMaterialCell(int k) const {
    return k >= 0 && static_cast<size_t>(k) < m_composeCells.size() ? m_composeCells[static_cast<size_t>(k)].material : nullptr;
}

Slot* EquipStrengthenUIMediator::composeProductCell(int k) const {
    return k >= 0 && static_cast<size_t>(k) < m_composeCells.size() ? m_composeCells[static_cast<size_t>(k)].product : nullptr;
}

// Ties the layout's rows to the recipes that exist, closing gaps in the ids. If the table held
// only ids 0, 1 and 3, the list would be {0, 1, 3}, rows 1 to 3 would show them, and the nodes
// from Node4 on would be hidden.
void EquipStrengthenUIMediator::iniMaterialUI() {
    char name[32];
    // All names share one buffer, so each is looked up before the next is written. A format
    // without a second placeholder ignores the suffix.
    auto named = [&](const char* format, int k, const char* suffix = "") {
        std::snprintf(name, sizeof(name), format, k, suffix);
        return node(name);
    };
    m_composeList.clear();
    for (int id = 0; id < kComposeRows; ++id) {
        m_composeRows[id] = named("Node%d", id + 1);
        if (tables()->m_EquipComposeSet.getDataById(id) != nullptr) m_composeList.push_back(id);
    }
    auto cellOver = [](cocos2d::Node* base, int k, int type) -> Slot* {
        auto* sprite = dynamic_cast<cocos2d::Sprite*>(base);
        if (sprite == nullptr) return nullptr;
        // The reference from new is kept on purpose; the destructor gives it back.
        auto* cell = new Slot(sprite);
        cell->m_mediator->m_index = k;
        cell->m_mediator->SetSlotType(type);
        return cell;
    };
    m_composeCells.assign(m_composeList.size(), ComposeCells());
    for (size_t i = 0; i < m_composeList.size(); ++i) {
        const int k = static_cast<int>(i), row = k + 1;
        ComposeCells& c = m_composeCells[i];
        c.material = cellOver(named("fame%d%s", row, "_1"), k, kMaterialCellType);
        c.product = cellOver(named("fame%d%s", row, "_2"), k, kProductCellType);
        c.coin = named("coin_num%d", row);
        c.have = named("have%d", row);
        c.ten = named("ten%d", row);
        c.one = named("one%d", row);
    }
    for (size_t id = m_composeList.size(); id < kComposeRows; ++id) setShown(m_composeRows[id], false);
    auto* list = dynamic_cast<cocos2d::extension::ScrollView*>(node("m_rightScroll"));
    if (list == nullptr) return;
    cocos2d::Node* container = list->getContainer();
    const float view = list->getViewSize().height;
    float content = kComposeRowHeight * static_cast<float>(m_composeList.size());
    // A list shorter than the view is stretched to the view's height, so its rows start at the top
    // and not at the bottom.
    if (content < view) content = view;
    list->setContentSize(cocos2d::Size(container != nullptr ? container->getContentSize().width : 0, content));
    // Scrolls to the top: a view of 500 over a content of 800 gives -300. The first child is then
    // set at the content's top edge, 800.
    list->setContentOffset(cocos2d::Vec2(0, view - content));
    if (container != nullptr && !container->getChildren().empty()) container->getChildren().front()->setPosition(0, content);
    list->setBounceable(true);
    // Stays hidden until onHeCheng opens it, which also keeps isComposeShown false.
    list->setVisible(false);
}

void EquipStrengthenUIMediator::updateMaterialListUI() {
    if (m_composeList.empty()) return;
    for (size_t i = 0; i < m_composeList.size() && i < m_composeCells.size(); ++i) {
        const tagEquipComposeSet* recipe = tables()->m_EquipComposeSet.getDataById(m_composeList[i]);
        // A recipe that cannot be found leaves its row as it was.
        if (recipe == nullptr) continue;
        const ComposeCells& c = m_composeCells[i];
        const int k = static_cast<int>(i);
        for (auto [cell, id, type] : {std::tuple{c.material, recipe->material1Id, kMaterialCellType},
                                      std::tuple{c.product, recipe->productId, kProductCellType}}) {
            if (cell == nullptr) continue;
            cell->m_mediator->addIconOutLineOrInLine(id);
            cell->m_mediator->m_index = k;
            cell->m_mediator->SetSlotType(type);
        }
        setText(c.coin, std::to_string(recipe->gold));
        const int owned = bags()->getNumByTypeAndID(recipe->material1Id, kItemBag), need = recipe->material1Count;
        setText(c.have, std::to_string(owned) + " / " + std::to_string(need));
        // Red while the material falls short, green as soon as it is enough; owning exactly the
        // needed count is green.
        if (c.have != nullptr) c.have->setColor(owned < need ? kShortRed : kHeldGreen);
        // A recipe asking for nothing composes one at a time.
        const bool ten = need > 0 && owned / need > kRunOfTen - 1;
        // One of the two buttons is shown, and onSynClick reads this one's visibility to know how
        // many runs were asked for.
        setShown(c.one, !ten);
        setShown(c.ten, ten);
    }
}

// Sends one compose for a list row and returns 1 only if it went out. While an earlier one is
// still unanswered it returns 0 without a message.
int EquipStrengthenUIMediator::requestHeChengMaterial(int row) {
    if (m_composeOut.locked()) return 0;
    if (row < 0 || static_cast<size_t>(row) >= m_composeList.size()) return 0;
    const tagEquipComposeSet* recipe = tables()->m_EquipComposeSet.getDataById(m_composeList[static_cast<size_t>(row)]);
    if (recipe == nullptr) return 0;
    const int owned = bags()->getNumByTypeAndID(recipe->material1Id, kItemBag);
    // Gold is checked before material, so a player short of both sees only the gold prompt.
    if (static_cast<int64_t>(me()->getGold()) < recipe->gold) {
        openGoldPrompt(kGoldShortText, getTarget());
        return 0;
    }
    if (owned >= recipe->material1Count) {
        EquipComposeRequest r;
        r.set_compose_id(static_cast<uint32_t>(recipe->id));
        // Stays 0 for a run of ten as well: such a run is a chain of single requests, continued by
        // onAnswerHechengMaterial.
        r.set_all(0);
        return m_composeOut.send(kComposeRequest, r) ? 1 : 0;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kMaterialShortText);
    return 0;
}

void EquipStrengthenUIMediator::onSynClick(cocos2d::Node* button) {
    closeTip();
    if (button == nullptr) return;
    // The button's tag is its row in the recipe list, counted from 0.
    const int row = button->getTag();
    if (row < 0 || static_cast<size_t>(row) >= m_composeCells.size()) return;
    cocos2d::Node* one = m_composeCells[static_cast<size_t>(row)].one;
    const int runs = one != nullptr && one->isVisible() ? 1 : kRunOfTen;
    // The run is noted only after its first request has gone out. Otherwise a click during a
    // running chain would overwrite that chain's row and count.
    if (requestHeChengMaterial(row) != 1) return;
    m_composeRunRow = row;
    // The first compose is already on its way, so ten runs leave 9 and a single one leaves 0.
    m_composeRunLeft = runs - 1;
}

void EquipStrengthenUIMediator::onCloseClick() {
    clearGuideLayerrAndSendMsg();
    closeTip();
    // Hidden while the object still exists, since this uses the view and the member lists.
    setVisiable(false);
    // Releasing ends this screen: nothing of it is touched afterwards.
    for (unsigned id : {kScreen, kStrengthenPanel, kPicker, kStarUpPanel, kLevelUpPanel}) town()->releaseMediator(id);
    // A static call that needs nothing of the screen, so it may follow the release.
    GameMusicTool::playEventByEnum(kSoundClose);
}

// Draws the worn pieces at once from the data at hand, without asking the server.
void EquipStrengthenUIMediator::onRoleClick() {
    closeTip();
    selectLeft("m_role");
    if (m_view) m_view->playAnimation("Out Timeline1");
    setShown(node("m_nodeLeft"), true);
    setShown(node("m_bagScrollView"), false);
    leftCaptions(true);
    refreshLeftBag(kWornEquip);
}

void EquipStrengthenUIMediator::onBagClick() {
    closeTip();
    selectLeft("m_bag");
    if (m_view) m_view->playAnimation("Out Timeline1");
    setShown(node("m_bagScrollView"), true);
    setShown(node("m_nodeLeft"), false);
    leftCaptions(false);
    // The cells are not redrawn here; that happens when the equipment bag's answer arrives.
    bags()->RequestBagData(kEquipBag);
}

void EquipStrengthenUIMediator::onStrengthenClick() {
    closeTip();
    showToolSide();
    rightCaptions(true, false);
    selectRight("m_strengthen");
    addStrengthenNode();
    setStrengthenType(kStrengthenTool);
    auto* picker = held<SelectEquipOnSelfUIMediator>(kPicker);
    if (picker != nullptr) picker->showStarsOrStrength(kStrengthenTool);
    // Looked up after addStrengthenNode, which may only just have made the panel.
    if (auto* panel = held<StrengthenEquipUIMediator>(kStrengthenPanel)) panel->clearAnim();
    if (picker != nullptr) picker->CheckStrengthEquip();
}

void EquipStrengthenUIMediator::onUpStar() {
    closeTip();
    // Asked before any tab or panel changes, so a locked function leaves the page as it was, apart
    // from a closed tip.
    if (!checkTheUiIsOpenById(kStarUpFunction, UnlockRule::LevelOrQuest)) return;
    showToolSide();
    rightCaptions(false, true);
    selectRight("m_star");
    addUpstarNode();
    setStrengthenType(kStarUpTool);
    auto* picker = held<SelectEquipOnSelfUIMediator>(kPicker);
    if (picker != nullptr) picker->showStarsOrStrength(kStarUpTool);
    if (auto* panel = held<UpStarEquipUIMediator>(kStarUpPanel)) panel->clearAnim();
    if (picker != nullptr) picker->CheckUpStarEquip();
    // The guide step ends only once the page is really open.
    clearGuideLayerrAndSendMsg();
}

void EquipStrengthenUIMediator::onHeCheng() {
    closeTip();
    // Moving m_type off the tool panels matters for the way back: the panel is taken off below,
    // and addToolNode hosts it again only if the type differs.
    setStrengthenType(kComposeTool);
    if (m_view) m_view->playAnimation("Out Timeline");
    rightCaptions(false, false);
    selectRight("m_he");
    updateMaterialListUI();
    clearRightNode();
    if (auto* list = dynamic_cast<cocos2d::extension::ScrollView*>(node("m_rightScroll"))) {
        list->setVisible(true);
        const float content = list->getContainer() != nullptr ? list->getContainer()->getContentSize().height : 0;
        // Starts at the first recipe on each opening, wherever the list was left.
        list->setContentOffset(cocos2d::Vec2(0, list->getViewSize().height - content));
    }
}

void EquipStrengthenUIMediator::onInheritanceClick() {
    closeTip();
    rightCaptions(false, false);
    selectRight(nullptr);
    setStrengthenType(kComposeTool);
    setIndex(-1);
}

void EquipStrengthenUIMediator::onPlus01Click() { VIPUIMediator::openRecharge(fetched<VIPUIMediator>(kVip), getTarget()); }

// The cast is unchecked: the target this screen is registered on has to be a node.
void EquipStrengthenUIMediator::onPlus02Click() { openGoldExchange(static_cast<cocos2d::Node*>(getTarget())); }

void EquipStrengthenUIMediator::onQuesClick() {
    CommonHelpMediator::openHelp(kHelpTopic, static_cast<cocos2d::Node*>(getTarget()));
}

// Lets a guide step override the measured size, where 0 keeps the measured value. A button of 80
// by 40 with a step width of 120 and height 0 is framed as 120 by 40; a circle uses its radius
// value for both sides.
void EquipStrengthenUIMediator::openShielDingLaryer(GuiPareStruct* step, cocos2d::Rect rect) {
    if (step == nullptr) return;
    if (step->circle) {
        if (step->radius != 0) rect.size = cocos2d::Size(step->radius, step->radius);
    } else {
        if (step->width != 0) rect.size.width = step->width;
        if (step->height != 0) rect.size.height = step->height;
    }
    m_guides.frame(step, rect);
}

void EquipStrengthenUIMediator::clearGuideLayerrAndSendMsg() { m_guides.clearAndSendMsg(); }

cocos2d::Rect EquipStrengthenUIMediator::guideRect(const char* name) const {
    cocos2d::Node* n = node(name);
    // A missing or unattached node gives an empty rectangle.
    if (n == nullptr || n->getParent() == nullptr) return cocos2d::Rect();
    const cocos2d::Vec2 world = worldPositionOf(n);
    const cocos2d::Size size = n->getContentSize();
    // The world position is taken as the middle of the node: one at (300, 200) sized 100 by 40
    // gives a rectangle from (250, 180).
    return cocos2d::Rect(world.x - size.width / 2, world.y - size.height / 2, size.width, size.height);
}

cocos2d::Rect EquipStrengthenUIMediator::getCloseBtnPosition() const { return guideRect("close"); }
cocos2d::Rect EquipStrengthenUIMediator::getUpStarBtnPos() const { return guideRect("m_star"); }
cocos2d::Rect EquipStrengthenUIMediator::getUpLevelBtnPos() const { return guideRect("m_levelUpBtn"); }

// The return is 1 whether or not the button was found, and the same goes for the other two guide
// calls.
int EquipStrengthenUIMediator::guideCloseBtn(GuiPareStruct* step) {
    openShielDingLaryer(step, getCloseBtnPosition());
    return 1;
}
int EquipStrengthenUIMediator::guideUpStarBtn(GuiPareStruct* step) {
    openShielDingLaryer(step, getUpStarBtnPos());
    return 1;
}
int EquipStrengthenUIMediator::guideUpLevelBtn(GuiPareStruct* step) {
    openShielDingLaryer(step, getUpLevelBtnPos());
    return 1;
}

void EquipStrengthenUIMediator::onAnswerBagData(TEvent* event) {
    // The cast is unchecked: this handler may only be bound to the bag answer, whose data is a
    // ListBagAnswer.
    const auto* answer = event != nullptr ? static_cast<const ListBagAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerBagData", __LINE__, static_cast<int>(answer->result()));
        return;
    }
    // A hidden screen skips the redraw; setVisiable asks for the item bag again when it is shown.
    if (!isVisiable()) return;
    refreshRightInfo();
    refreshLeftBag(answer->bagtype());
    // Only the item bag changes the material counts that the compose rows show.
    if (answer->bagtype() == kItemBag) {
        updateMaterialListUI();
        if (auto* picker = held<SelectEquipOnSelfUIMediator>(kPicker)) picker->onUpdateEquip();
    }
}

void EquipStrengthenUIMediator::onAnswerHechengMaterial(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const ComposeAnswer*>(event->data) : nullptr;
    // The bag, the recipe tip and the gem compound hear composes too: only ours are taken.
    if (answer == nullptr || !m_composeOut.locked()) return;
    // Must come before the next request at the end, which would return 0 while the lock is still
    // held.
    m_composeOut.release();
    if (answer->result() != 0) {
        // A refused compose ends the whole run, so the same request is not repeated up to nine
        // more times.
        m_composeRunLeft = 0;
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerHechengMaterial", __LINE__,
                              static_cast<int>(answer->result()));
        return;
    }
    bags()->RequestBagData(kItemBag);
    CommonTipsManage::getInstance()->playAnimItemTips(kComposedText, static_cast<int>(answer->id()));
    if (m_composeRunLeft <= 0) return;
    // Counted down before sending: a run of ten starts with 9 left, the ninth answer brings it to
    // 0 and sends the tenth, and the tenth answer stops above.
    --m_composeRunLeft;
    // Running short of gold or material during a run ends it.
    if (requestHeChengMaterial(m_composeRunRow) != 1) m_composeRunLeft = 0;
}

void EquipStrengthenUIMediator::onMySelfAttr(TEvent*) { resetMyselInfo(); }

void EquipStrengthenUIMediator::onRequestBag(TEvent*) { bags()->RequestBagData(kItemBag); }

void EquipStrengthenUIMediator::onStopCurNewbie(TEvent*) { m_guides.forget(); }

void EquipStrengthenUIMediator::onAniFinished(TEvent*) { m_animFinished = true; }

}  // namespace fightNS
