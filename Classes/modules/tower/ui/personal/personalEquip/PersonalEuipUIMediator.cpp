/*
 * Runs the character panel from its layout: it fills twelve cells, the role's texts, title and
 * figure, and hosts one page at a time, bag or attributes, in "m_RightNode". Data comes in two
 * steps: a show or an accepted answer asks the server for lists, and the drawing waits for the bag
 * answer, which lands in onUpdateEquip and reads the lists through bags(). The six worn cells
 * serve two views, and m_jewelView decides whether equipment or jewels are drawn in them. The page
 * switch is also split in two, since a click only plays the out timeline and its end swaps the
 * page. Listeners and hosted page views must be given up in the destructor, before the members
 * they rely on are gone.
 */
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"

#include <cstdio>
#include <cstring>

#include "CommonAnswer.pb.h"
#include "InstallEquipRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/WingDataManage.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/ItemTips.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/common/UiUnlockCheck.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/personalEquip/PersonalInfoUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIController.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
// Ids for town()->getMediator. This code passes true when it is opening a screen and false when it
// only wants to reach one that is already there, so closing or refreshing the panel asks for no
// new screen.
constexpr unsigned kMainCity = 0, kInfoScreen = 3, kBagScreen = 4, kTitles = 10, kDialog = 42, kVip = 43,
                   kTipsLayer = 74, kWingScreen = 164, kGemPanel = 173;
// Message ids. The first five are answers that registerListeners binds, while kJewelUnload is the
// request sent by requestUnloadJewely, whose answer is kJewelUnloadAnswer.
constexpr int kInstallAnswer = 33, kUnloadAnswer = 35, kJewelInstallAnswer = 616, kJewelUnloadAnswer = 618,
              kBagAnswer = 27, kJewelUnload = 617;
constexpr int kAttrsChanged = 900, kStopGuide = 369;
constexpr int kWingFunction = 47, kJewelFunction = 48, kGemFunction = 49;
constexpr int kNoFashionText = 89;
constexpr int kSoundWear = 4, kSoundClose = 7, kSoundTakeOff = 20, kSoundTap = 25;
// List types, used both in RequestBagData and to match bagtype() in the answer. kTitleBag is
// matched only: this panel redraws the title when such an answer arrives but does not ask for that
// list.
constexpr int kBagItems = 1, kBagEquip = 3, kWornEquip = 4, kTitleBag = 8, kBagJewels = 10, kWornJewels = 11;
constexpr float kNoTitleLift = 20;
const cocos2d::Color4B kOutline(0, 0, 0, 255);

// The twelve cells: layout node, slot type.
struct CellDef {
    const char* node;
    int slotType;
};
// The order matters: the first six rows must stay the worn cells, because drawWornEquip and
// drawWornJewels use a table row's pos as the cell index. A piece with pos 2, for example, goes
// into "m_PantsSprite". New cells belong after them, with kCells raised to match.
constexpr CellDef kCellDefs[PersonalEuipUIMediator::kCells] = {
    {"m_WeaponSprite", 2}, {"m_ClothesSprite", 2}, {"m_PantsSprite", 2}, {"m_NeckSprite", 2},
    {"m_BeltSprite", 2},   {"m_ShoesSprite", 2},   {"m_Dress", 4},       {"m_Wing", 3},
    {"m_Chenghao", 5},     {"m_Shipin", 6},        {"m_Bag", 7},         {"Baoshi", 8},
};

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }
void sound(int id) { GameMusicTool::playEventByEnum(id); }

template <class Answer>
const Answer* answerOf(TEvent* event) {
    // The cast is not checked at run time, so Answer must be the message type carried by the id
    // the handler is registered for.
    return event ? static_cast<const Answer*>(event->data) : nullptr;
}

// A refused answer only leaves a line; true when the answer may be acted on.
bool accepted(TEvent* event, const char* handler, int line) {
    const CommonAnswer* a = answerOf<CommonAnswer>(event);
    if (a == nullptr) return false;
    if (a->result() == 0) return true;
    // The caller passes its own __LINE__, so the log points at the handler that was refused and
    // not at this helper.
    GameDebugger::sendLog(kTag, 0, "%s %d: return %d", handler, line, static_cast<int>(a->result()));
    return false;
}

cocos2d::SpriteFrame* frameNamed(const std::string& name) {
    return name.empty() ? nullptr : cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

PersonalBagUIMediator* bagScreen() { return dynamic_cast<PersonalBagUIMediator*>(town()->getMediator(kBagScreen, false)); }

// A screen opened over the panel: registered on the panel's target when it has none.
template <class T>
T* openOver(unsigned id, void* target) {
    // The dynamic_cast gives null when there is no such screen or it has another type, so callers
    // test the result before using it.
    auto* screen = dynamic_cast<T*>(town()->getMediator(id, true));
    if (screen != nullptr && screen->getTarget() == nullptr) screen->registerTarget(target);
    return screen;
}

}  // namespace

PersonalEuipUIMediator::PersonalEuipUIMediator() : LayoutMediator(Leave::Purge) {}

// The body runs before the members and the base class are destroyed, so everything here may still
// use node views, cells and handles. The tip layer is released directly, without closeTip's guide
// call.
PersonalEuipUIMediator::~PersonalEuipUIMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~PersonalEuipUIMediator", __LINE__);
    if (town()->getMediator(kTipsLayer, false) != nullptr) town()->releaseMediator(kTipsLayer);
    removeListeners();
    // The panel owns the reference made by new Slot in inited and gives it back here. Entries
    // whose layout node was missing are still null and are skipped.
    for (Slot*& c : m_cells) {
        if (c != nullptr) c->release();
        c = nullptr;
    }
    m_figure.free();
    // Must happen while the panel's view still exists, otherwise a page inside "m_RightNode" would
    // stay in a tree that is being taken down.
    handBackPages();
}

// Moves a page's view under "m_RightNode". A null view or a layout without that node changes
// nothing, and a view that is already there is only held again.
void PersonalEuipUIMediator::hostPage(CMediator* screen, cocos2d::Node* view) {
    cocos2d::Node* right = node("m_RightNode");
    if (view == nullptr || right == nullptr) return;
    // Slot 0 is the bag and slot 1 the attribute page, the same order as the screens array in
    // handBackPages. The hold comes before the removal below, because the old parent may have the
    // last other reference and the view would be freed on leaving it.
    m_pages[screen == bagScreen() ? 0 : 1].hold(view);
    if (view->getParent() == right) return;
    // False keeps the view's running actions and scheduled callbacks, since it is only changing
    // parents.
    view->removeFromParentAndCleanup(false);
    right->addChild(view);
}

void PersonalEuipUIMediator::handBackPages() {
    const unsigned screens[2] = {kBagScreen, kInfoScreen};
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (!m_pages[i]) continue;
        // This plain pointer is good until m_pages[i] is cleared at the end of the pass. By then
        // addChild has given the target its own reference, or, with no target to return to, the
        // panel's hold is simply dropped.
        cocos2d::Node* view = m_pages[i];
        CMediator* screen = town()->getMediator(screens[i], false);
        auto* target = screen != nullptr ? static_cast<cocos2d::Node*>(screen->getTarget()) : nullptr;
        if (view->getParent() != nullptr) view->removeFromParentAndCleanup(false);
        // A view that is itself the screen's target cannot become its own child, so it is only
        // detached and let go.
        if (target != nullptr && target != view) {
            view->setVisible(false);
            target->addChild(view);
        }
        m_pages[i] = nullptr;
    }
}

void PersonalEuipUIMediator::initContorler() { m_controller = new PersonalEuipUIController(); }

// Builds the panel hidden. The title frames are loaded first so that upDateTitile can later find
// them by name, and a view from an earlier call is purged before the layout is loaded again.
void PersonalEuipUIMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/DesignationPic.plist");
    if (m_view) m_view->purge();
    loadLayout("ui/BackpackInterface/personalEquip.ccbi", "PersonalEquip", parent);
    for (int n = 1; n <= kWornCells; ++n) {
        if (auto* label = dynamic_cast<cocos2d::Label*>(node("qianghua_lv" + std::to_string(n)))) {
            label->enableOutline(kOutline, 1);
            label->setString("");
        }
    }
    setShown(node("EquipTextNode"), true);
    setShown(node("WingTextNode"), false);
    for (int i = 0; i < kCells; ++i) {
        auto* base = dynamic_cast<cocos2d::Sprite*>(node(kCellDefs[i].node));
        if (base == nullptr) {
            // A cell whose node is missing or is not a sprite stays null in m_cells, which is why
            // users of cell() test for null.
            GameDebugger::sendLog(kTag, 0, "character panel: no cell %s", kCellDefs[i].node);
            continue;
        }
        m_cells[static_cast<size_t>(i)] = new Slot(base);
        m_cells[static_cast<size_t>(i)]->m_mediator->SetSlotType(kCellDefs[i].slotType);
    }
    setShown(node("name_1"), false);
    m_rightPage = kNoPage;
    // adopt takes over the reference that new creates. The node is then also a child of "midNode"
    // when the layout has one.
    m_effect.adopt(new GUINode());
    m_effect->loadCCBI("ui/BackpackInterface/Synthesis.ccbi", "KitNode");
    m_effect->setVisible(false);
    if (cocos2d::Node* mid = node("midNode")) mid->addChild(m_effect);
    // Keeps the layout's own position as the fixed base for upDateTitile. Measuring from the
    // label's current place would add the lift again on every refresh.
    if (cocos2d::Node* name = node("m_name")) m_namePosition = name->getPosition();
    char id[32];
    // The widest 64-bit number has 20 digits, so 32 bytes hold it with its terminator.
    std::snprintf(id, sizeof(id), "%llu", static_cast<unsigned long long>(me()->getId()));
    setText(node("id_num"), id);
    registerListeners();
    m_selected = -1;
    m_jewelView = 0;
    // Hides the view directly and not through setVisible, which would also refresh the texts and
    // close the tip. The first real show then does the full refresh.
    m_view->setVisible(false);
}

void PersonalEuipUIMediator::registerListeners() {
    // The flag keeps each handle registered once even if inited runs again, and lets
    // removeListeners do nothing when there is nothing to remove.
    if (m_listening) return;
    m_listening = true;
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kInstallAnswer, m_install);
    tool->listenMsg(kJewelInstallAnswer, m_jewelInstall);
    tool->listenMsg(kJewelUnloadAnswer, m_jewelUnload);
    tool->listenMsg(kBagAnswer, m_bagAnswer);
    tool->listenMsg(kUnloadAnswer, m_unload);
    TMessage::getInstance()->listenMsg(kAttrsChanged, m_attrs);
    TMessage::getInstance()->listenMsg(kStopGuide, m_stopGuide);
}

// Must mirror registerListeners id for id. The handles are members bound to this object, so one
// left registered would be called after the panel is gone.
void PersonalEuipUIMediator::removeListeners() {
    if (!m_listening) return;
    m_listening = false;
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kInstallAnswer, m_install);
    tool->removeMsg(kJewelInstallAnswer, m_jewelInstall);
    tool->removeMsg(kJewelUnloadAnswer, m_jewelUnload);
    tool->removeMsg(kBagAnswer, m_bagAnswer);
    tool->removeMsg(kUnloadAnswer, m_unload);
    TMessage::getInstance()->removeMsg(kAttrsChanged, m_attrs);
    TMessage::getInstance()->removeMsg(kStopGuide, m_stopGuide);
}

// Only asks; nothing is drawn here. The reply comes back as kBagAnswer and reaches onUpdateEquip.
void PersonalEuipUIMediator::refreshBag(int type) const { bags()->RequestBagData(type); }

// Without a view nothing happens. The texts are refreshed both ways, before the hiding branch
// returns; the icons, lists, figure, title and red points are brought up to date on showing only.
void PersonalEuipUIMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    resetMyselInfo();
    if (!visible) {
        closeTip();
        return;
    }
    upDateFashionAndWingIcon();
    // All five lists are asked for again because answers that arrive while the panel is hidden are
    // dropped by onUpdateEquip. In this class only the two worn lists lead to a redraw.
    for (int type : {kBagEquip, kBagItems, kWornEquip, kBagJewels, kWornJewels}) refreshBag(type);
    if (cocos2d::Node* holder = node("RoleAnim")) holder->removeAllChildrenWithCleanup(true);
    const int avatar = static_cast<int>(me()->getAvatarId());
    // Without the avatar's row the show ends here: no figure, title or red points.
    if (tables()->m_AvatarResSet.getDataById(avatar) == nullptr) {
        m_figure.free();
        GameDebugger::sendLog(kTag, 0, "character panel: no avatar row %d", avatar);
        return;
    }
    m_figure.show(node("RoleAnim"), avatar, static_cast<int>(me()->getWingId()));
    upDateTitile();
    setShown(node("wingRed"), GameServerData::getInstance()->getWingDataManage()->isNeedShowRed());
    setShown(node("BaoshiRed"), me()->checkRedPointType(30));
}

void PersonalEuipUIMediator::resetMyselInfo() {
    setText(node("Vip_num"), std::to_string(me()->getVipLevel()));
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("m_name"))) {
        name->setString("Lv." + std::to_string(me()->getLevel()) + " " + me()->getName());
        name->enableOutline(kOutline, 1);
    }
    // One buffer serves both numbers, so the gold text has to be set before the diamond amount is
    // formatted over it.
    char digits[32];
    setText(node("goldNum"), convert(digits, static_cast<int>(me()->getGold())));
    setText(node("diamondNum"), convert(digits, static_cast<int>(me()->getDiamond())));
}

// Places the name according to the title. With a base height of 100, no title puts the name at 120
// and a drawn title puts it back at 100, however often this runs.
void PersonalEuipUIMediator::upDateTitile() {
    cocos2d::Node* name = node("m_name");
    auto* title = dynamic_cast<cocos2d::Sprite*>(node("name_1"));
    const uint32_t id = me()->getTitleId();
    if (id == 0) {
        setShown(title, false);
        if (name != nullptr) name->setPosition(m_namePosition + cocos2d::Vec2(0, kNoTitleLift));
        return;
    }
    const tagPlayerTitleSet* row = tables()->m_PlayerTitleSet.getDataById(static_cast<int>(id));
    cocos2d::SpriteFrame* frame = row ? frameNamed(fieldText(row->icon, sizeof(row->icon))) : nullptr;
    // With an unknown title row or frame the picture and the name stay as they were, so the name
    // is not moved for a title that cannot be drawn.
    if (frame == nullptr || title == nullptr) return;
    title->setSpriteFrame(frame);
    title->setVisible(true);
    if (name != nullptr) name->setPosition(m_namePosition);
}

void PersonalEuipUIMediator::upDateFashionAndWingIcon() {
    setShown(node("WingEffect_node"), !GameServerData::getInstance()->getWingDataManage()->getWings().empty());
    const int wing = static_cast<int>(me()->getWingId());
    if (wing != 0) {
        // The row for star 0 and evolution 0 supplies the icon, whatever stage the player's wing
        // has reached.
        const tagWingSet* row = tables()->m_WingSet.getDataByIdAndStarAndEvol(wing, 0, 0);
        cocos2d::SpriteFrame* frame = row ? frameNamed(fieldText(row->icon, sizeof(row->icon))) : nullptr;
        if (frame == nullptr) return;
        if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node("m_wingSp"))) icon->setSpriteFrame(frame);
    }
    const tagFashionDressSet* fashion = getCurFashionDress();
    cocos2d::SpriteFrame* frame = fashion ? frameNamed(fieldText(fashion->icon, sizeof(fashion->icon))) : nullptr;
    if (frame == nullptr) return;
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node("m_fashionSp"))) icon->setSpriteFrame(frame);
}

// Scans the table by avatarId, and the first matching row wins. The result points into the table,
// so the caller must not free it, and it is null when no row has the player's avatar.
const tagFashionDressSet* PersonalEuipUIMediator::getCurFashionDress() const {
    const ResMapTempete<tagFashionDressSet>& table = tables()->m_FashionDressSet;
    const int avatar = static_cast<int>(me()->getAvatarId());
    for (int i = 0; i < table.getCount(); ++i)
        if (table.getData()[i].avatarId == avatar) return &table.getData()[i];
    return nullptr;
}

// Detaches the page without cleanup, so its actions survive until it is shown again, and the holds
// in m_pages keep the view alive meanwhile. The page state goes back to kNoPage, so a caller that
// needs the old page must read it first.
void PersonalEuipUIMediator::ClearTheChild() {
    if (cocos2d::Node* right = node("m_RightNode")) right->removeAllChildrenWithCleanup(false);
    m_rightPage = kNoPage;
}

void PersonalEuipUIMediator::upDateTheBtnText() {
    if (m_rightPage == kNoPage) return;
    // Each node is shown on the opposite page: "Shuxing" while the bag is open and "Bag" while the
    // attributes are. With no page, both are left as they are.
    setShown(node("Shuxing"), m_rightPage == kBagPage);
    setShown(node("Bag"), m_rightPage == kInfoPage);
}

// Clears the old page first, so if the bag screen or the right node is missing the panel is left
// with kNoPage. The host mode is set before registerTarget and setVisible, so both already run
// with the bag in panel mode.
void PersonalEuipUIMediator::addBag() {
    ClearTheChild();
    auto* bag = dynamic_cast<PersonalBagUIMediator*>(town()->getMediator(kBagScreen, true));
    cocos2d::Node* right = node("m_RightNode");
    if (bag == nullptr || right == nullptr) return;
    bag->m_mode = PersonalBagUIMediator::kHostPanel;
    if (bag->getTarget() == nullptr) bag->registerTarget(getTarget());
    // The view is read after registerTarget, since a screen without a target may not have one yet.
    // hostPage ignores a null view.
    hostPage(bag, bag->getView());
    if (bag->getView() != nullptr) bag->getView()->setVisible(true);
    m_rightPage = kBagPage;
    bag->setVisible(true);
    upDateTheBtnText();
}

void PersonalEuipUIMediator::addInfo() {
    ClearTheChild();
    auto* info = dynamic_cast<PersonalInfoUIMediator*>(town()->getMediator(kInfoScreen, true));
    cocos2d::Node* right = node("m_RightNode");
    if (info == nullptr || right == nullptr) return;
    if (info->getTarget() == nullptr) info->registerTarget(getTarget());
    hostPage(info, info->getPage());
    m_rightPage = kInfoPage;
    if (info->getPage() != nullptr) info->getPage()->setVisible(true);
    // The page is filled at once from what the client has, while the request brings newer values
    // later.
    me()->sendPersonalInfoAttrRequest();
    info->updatePlayerAttr();
    upDateTheBtnText();
}

// Redraws the worn cells from the client's list, clearing each cell before drawing. Cell indexes
// start at 0 but layout names at 1: a piece with table position 2 uses cell 2, "Equip3" and
// "qianghua_lv3".
void PersonalEuipUIMediator::drawWornEquip() {
    const auto& worn = bags()->getUsedEquips();
    for (int p = 0; p < kWornCells; ++p) {
        const std::string n = std::to_string(p + 1);
        Slot* c = cell(p);
        if (c == nullptr) continue;
        c->m_mediator->ClearItemIconIgnoreIndex();
        c->m_mediator->m_index = -1;
        const EquipInfo& piece = worn[static_cast<size_t>(p)];
        const tagEquipAttrSet* row =
            piece.id != 0 ? tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id)) : nullptr;
        // An empty position (id 0) and an id without a table row are treated alike: the
        // placeholder is shown and the level text emptied.
        if (row == nullptr) {
            setShown(node("Equip" + n), true);
            setText(node("qianghua_lv" + n), "");
            continue;
        }
        // A piece is drawn in the cell of its table position.
        const int at = row->pos;
        // The table position is checked against the six worn cells, because cell() alone would
        // also accept 6 to 11, which are not worn pieces.
        Slot* target = at >= 0 && at < kWornCells ? cell(at) : nullptr;
        if (target == nullptr) continue;
        const std::string m = std::to_string(at + 1);
        target->m_mediator->ClearItemIconIgnoreIndex();
        target->m_mediator->m_index = -1;
        target->m_mediator->addItemIcon(at, 3);
        target->m_mediator->addEquipColor(row->quality);
        // Level 5 reads "+5", while level 0 leaves the label empty.
        setText(node("qianghua_lv" + m), piece.strengthenLevel > 0 ? "+" + std::to_string(piece.strengthenLevel) : "");
        setShown(node("Equip" + m), false);
    }
}

void PersonalEuipUIMediator::drawWornJewels() {
    // The level labels are shared with the equipment view, so all six are blanked before any jewel
    // is drawn; otherwise the "+5" of a weapon would stay over a jewel.
    for (int n = 1; n <= kWornCells; ++n) setText(node("qianghua_lv" + std::to_string(n)), "");
    const auto& worn = bags()->getUsedJewels();
    for (int p = 0; p < kWornCells; ++p) {
        Slot* c = cell(p);
        if (c == nullptr) continue;
        c->m_mediator->ClearItemIconIgnoreIndex();
        c->m_mediator->m_index = -1;
        const JewelyBase& jewel = worn[static_cast<size_t>(p)];
        const tagJewelryAttrSet* row =
            jewel.id != 0 ? tables()->m_JewelrySet.getDataById(static_cast<int>(jewel.id)) : nullptr;
        if (row == nullptr) {
            setShown(node("Shipin" + std::to_string(p + 1)), true);
            continue;
        }
        const int at = row->pos;
        Slot* target = at >= 0 && at < kWornCells ? cell(at) : nullptr;
        if (target == nullptr) continue;
        target->m_mediator->ClearItemIconIgnoreIndex();
        target->m_mediator->addIconOutLineOrInLine(static_cast<int>(jewel.id));
        // Set after the clearing above has reset it to -1, so a filled jewel cell carries its worn
        // position and an empty one keeps -1.
        target->m_mediator->m_index = at;
        target->m_mediator->addEquipColor(row->quality);
        setShown(node("Shipin" + std::to_string(at + 1)), false);
    }
}

void PersonalEuipUIMediator::showWearEquip() {
    // Set before drawing, because onUpdateEquip reads it too: a worn-list answer that arrives
    // later must redraw the view now on screen.
    m_jewelView = 0;
    setShown(node("WingTextNode"), false);
    setShown(node("EquipTextNode"), true);
    setShown(node("Shipin"), true);
    setShown(node("eqeuip1"), false);
    drawWornEquip();
}

// Counterpart of showWearEquip, with all four nodes toggled the other way. Despite its name,
// "WingTextNode" is the node shown with the jewels.
void PersonalEuipUIMediator::showWearJewerly() {
    m_jewelView = 1;
    setShown(node("WingTextNode"), true);
    setShown(node("EquipTextNode"), false);
    setShown(node("Shipin"), false);
    setShown(node("eqeuip1"), true);
    drawWornJewels();
}

// Looks the tip up each time instead of storing it, because the tip layer holds it and can be
// released from several places.
TipsNode* PersonalEuipUIMediator::currentTip() const {
    auto* layer = dynamic_cast<TipNullLayerMediator*>(town()->getMediator(kTipsLayer, false));
    return layer ? layer->getTips() : nullptr;
}

void PersonalEuipUIMediator::creatTip(int id, int isItem, bool worn, bool buttons, TipNodeEnum kind) {
    cocos2d::Node* parent = node("m_Tips");
    if (parent == nullptr) return;
    // The old tip goes only once the parent node is known to exist. The lambda below captures by
    // reference, so it is valid only while this call is running.
    closeTip();
    openTips(parent, [&](TipsNode& tips) {
        if (isItem != 0)
            tips.creatTheItemCommentById(id, true);
        else
            tips.creatTheEquipCommentById(id, worn, buttons, kind);
    });
}

void PersonalEuipUIMediator::creatJewerlyTip(int index, int, bool worn, bool buttons, TipNodeEnum kind) {
    cocos2d::Node* parent = node("m_Tips");
    if (parent == nullptr || index < 0) return;
    // Works on a copy, so the tip is built from a jewel that does not depend on the list entry
    // staying where it is. An index outside the chosen list returns before closeTip and leaves the
    // open tip alone.
    JewelyBase jewel;
    if (kind == 8) {
        const auto& list = bags()->getJewels();
        if (static_cast<size_t>(index) >= list.size()) return;
        jewel = list[static_cast<size_t>(index)];
    } else {
        if (index >= static_cast<int>(bags()->getUsedJewels().size())) return;
        jewel = bags()->getUsedJewels()[static_cast<size_t>(index)];
    }
    closeTip();
    openTips(parent, [&](TipsNode& tips) { tips.creatTheJewelryCommentById(jewel, worn, buttons, kind); });
}

void PersonalEuipUIMediator::closeTip() {
    auto* layer = dynamic_cast<TipNullLayerMediator*>(town()->getMediator(kTipsLayer, false));
    if (layer == nullptr) return;
    // The layer's guide call has to come before the release, after which the pointer must not be
    // used. With no layer there is nothing to do, so callers may close without checking.
    layer->clearGuideLayerrAndSendMsg();
    town()->releaseMediator(kTipsLayer);
}

void PersonalEuipUIMediator::setAllSlotLightDown() {
    // Covers the six worn cells and the dress and wing cells (0 to 7); the last four are not
    // touched. The bag's own lights go out with them, as the two screens share one selection.
    for (int i = 0; i < 8; ++i)
        if (Slot* c = cell(i); c != nullptr && c->m_mediator->m_lightSprite != nullptr)
            c->m_mediator->m_lightSprite->setVisible(false);
    if (PersonalBagUIMediator* bag = bagScreen()) bag->setAllSlotLightDown();
}

// Despite the name, this gives the id of whatever is worn in the position the given piece would
// take. If the piece belongs at position 2 and piece 501 is worn there, the result is 501. It is 0
// when that position is empty, the id is unknown or its position is not a worn one.
int PersonalEuipUIMediator::isHaveWearThisEquip(int id) const {
    const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(id);
    if (row == nullptr || row->pos < 0 || row->pos >= kWornCells) return 0;
    return static_cast<int>(bags()->getUsedEquips()[static_cast<size_t>(row->pos)].id);
}

int PersonalEuipUIMediator::isHaveWearThisJewerly(int id) const {
    const tagJewelryAttrSet* row = tables()->m_JewelrySet.getDataById(id);
    if (row == nullptr || row->pos < 0 || row->pos >= kWornCells) return 0;
    return static_cast<int>(bags()->getUsedJewels()[static_cast<size_t>(row->pos)].id);
}

void PersonalEuipUIMediator::requestUnloadJewely() {
    // Nothing is sent from the equipment view or without a selection; -1 cast to uint32_t would go
    // out as 4294967295. m_selected must hold a worn position at this point, not a bag index. The
    // cells change only after onAnswerUnLoadJewely has asked for the lists again.
    if (m_jewelView == 0 || m_selected == -1) return;
    InstallEquipRequest request;
    request.set_pos(static_cast<uint32_t>(m_selected));
    request.set_inherit(0);
    ServerTool::getInstance()->send(kJewelUnload, request);
}

void PersonalEuipUIMediator::onOpenWingUI() {
    if (!checkTheUiIsOpenById(kWingFunction, UnlockRule::ShouldOpen)) return;
    openOver<CMediator>(kWingScreen, getTarget());
}

void PersonalEuipUIMediator::onOpenFashionDressUI() { onViewNameClick(); }

void PersonalEuipUIMediator::onViewNameClick() {
    auto* dialog = openOver<CommonTipsWindowMediator>(kDialog, getTarget());
    if (dialog != nullptr) dialog->bindDataOneMessege(tableText(kNoFashionText).c_str());
}

void PersonalEuipUIMediator::onTitleClick() {
    if (auto* titles = openOver<PersonalTitleUIMediator>(kTitles, getTarget())) titles->setVisible(true);
    clearGuideLayerrAndSendMsg();
}

// Toggles between equipment and jewels. When the bag screen has a view the click is passed on to
// it, otherwise the panel switches its own cells. Only the way to the jewels needs the unlock
// check, so going back to the equipment always works.
void PersonalEuipUIMediator::onEquipJewelyClick() {
    if (PersonalBagUIMediator* bag = bagScreen(); bag != nullptr && bag->getView() != nullptr) {
        if (m_jewelView != 0) {
            bag->clickEquip();
        } else if (checkTheUiIsOpenById(kJewelFunction, UnlockRule::ShouldOpen)) {
            bag->clickJewerly();
        }
        return;
    }
    if (m_jewelView != 0)
        showWearEquip();
    else if (checkTheUiIsOpenById(kJewelFunction, UnlockRule::ShouldOpen))
        showWearJewerly();
}

// First half of the page switch. The page stays in place while the out timeline plays, and
// onEndAnim replaces it when that ends.
void PersonalEuipUIMediator::onAttrOrBagClick() {
    closeTip();
    if (m_view) m_view->playAnimation("out Timeline");
}

void PersonalEuipUIMediator::onEndAnim(const std::string& timeline) {
    // The test on the name is essential: this function starts "in Timeline" itself, and acting on
    // the end of that one too would swap the pages without end.
    if (timeline != "out Timeline") return;
    // Read before ClearTheChild resets it. From the bag the attributes follow; from the
    // attributes, or from no page at all, the bag does.
    const int was = m_rightPage;
    ClearTheChild();
    if (was == kBagPage)
        addInfo();
    else
        addBag();
    if (m_view) m_view->playAnimation("in Timeline");
}

void PersonalEuipUIMediator::onGemClick() {
    if (!checkTheUiIsOpenById(kGemFunction, UnlockRule::ShouldOpen)) return;
    CMediator* gems = town()->getMediator(kGemPanel, true);
    // Registers the target on every opening, unlike openOver, which does so only when the screen
    // has none.
    if (gems != nullptr) gems->registerTarget(getTarget());
}

void PersonalEuipUIMediator::onNobilityClick() {
    if (auto* vip = openOver<VIPUIMediator>(kVip, getTarget())) {
        vip->setViewType(0);
        vip->setVisible(true);
    }
    clearGuideLayerrAndSendMsg();
}

void PersonalEuipUIMediator::onPlus01Click() { VIPUIMediator::openRecharge(town()->getMediator(kVip, true), getTarget()); }

void PersonalEuipUIMediator::onPlus02Click() {
    openGoldExchange(static_cast<cocos2d::Node*>(getTarget()));
    clearGuideLayerrAndSendMsg();
}

// Hides the pages before the panel. Screens are looked up with false, so a page that was not
// opened is not brought up just to be hidden, and setVisible(false) closes the tip on the way.
void PersonalEuipUIMediator::onReturn() {
    if (auto* info = dynamic_cast<PersonalInfoUIMediator*>(town()->getMediator(kInfoScreen, false));
        info != nullptr && info->getTarget() != nullptr && info->getPage() != nullptr)
        info->getPage()->setVisible(false);
    if (PersonalBagUIMediator* bag = bagScreen(); bag != nullptr && bag->getTarget() != nullptr) bag->setVisible(false);
    setVisible(false);
    if (auto* city = dynamic_cast<MainCityUIMediator*>(town()->getMediator(kMainCity, false))) city->setVisible(true);
    sound(kSoundClose);
    clearGuideLayerrAndSendMsg();
}

void PersonalEuipUIMediator::clearGuideLayerrAndSendMsg() { m_guides.clearAndSendMsg(); }

// The node's world position becomes the rectangle's origin and its content size is taken unscaled.
// A node at (300, 200) sized 80 by 40 gives a rectangle reaching to (380, 240). A missing or
// detached node gives an empty one.
cocos2d::Rect PersonalEuipUIMediator::worldRect(const char* name) const {
    cocos2d::Node* n = node(name);
    if (n == nullptr || n->getParent() == nullptr) return cocos2d::Rect();
    return cocos2d::Rect(worldPositionOf(n), n->getContentSize());
}

cocos2d::Rect PersonalEuipUIMediator::getWingBtnRect() const { return worldRect("m_wingSp"); }
cocos2d::Rect PersonalEuipUIMediator::getGoldBtnPosiont() const { return worldRect("goldBtn"); }
cocos2d::Rect PersonalEuipUIMediator::getNobleBtnRect() const { return worldRect("nobleBtn"); }
cocos2d::Rect PersonalEuipUIMediator::getTitleBtnPosiont() const { return worldRect("TitleBtn"); }

cocos2d::Rect PersonalEuipUIMediator::getClosePoint() const {
    cocos2d::Node* close = node("close");
    // A hidden panel also gives an empty rectangle, so its close area is not reported while
    // something else is on screen.
    if (close == nullptr || close->getParent() == nullptr || !m_view || !m_view->isVisible()) return cocos2d::Rect();
    const cocos2d::Size s = close->getContentSize();
    const cocos2d::Vec2 at = worldPositionOf(close);
    // Here the position is taken as the centre, unlike in worldRect: "close" at (300, 200) sized
    // 60 by 60 gives an origin of (270, 170).
    return cocos2d::Rect(at.x - s.width / 2, at.y - s.height / 2, s.width, s.height);
}

int PersonalEuipUIMediator::guideOn(GuiPareStruct* guide, cocos2d::Rect rect) {
    // Without a guide there is nothing to frame, and the result is 1, the same as for a successful
    // frame. 0 means only that the frame could not be made.
    if (guide == nullptr) return 1;
    return m_guides.frame(guide, rect) ? 1 : 0;
}

int PersonalEuipUIMediator::guideClickWing(GuiPareStruct* guide) { return guideOn(guide, getWingBtnRect()); }
int PersonalEuipUIMediator::guideClickGoldHand(GuiPareStruct* guide) { return guideOn(guide, getGoldBtnPosiont()); }
int PersonalEuipUIMediator::guideVipPrivilege(GuiPareStruct* guide) { return guideOn(guide, getNobleBtnRect()); }
int PersonalEuipUIMediator::guideTitleBtn(GuiPareStruct* guide) { return guideOn(guide, getTitleBtnPosiont()); }
int PersonalEuipUIMediator::guideCloseBtn(GuiPareStruct* guide) { return guideOn(guide, getClosePoint()); }

void PersonalEuipUIMediator::onInstallEquipAnswer(TEvent* event) {
    if (!accepted(event, "onInstallEquipAnswer", __LINE__)) return;
    sound(kSoundWear);
    refreshBag(kBagEquip);
    setAllSlotLightDown();
    closeTip();
}

// Both jewel lists are asked for because the jewel leaves one and enters the other. The cells are
// redrawn when the worn list's answer arrives, not here.
void PersonalEuipUIMediator::onInstallJewelyAnswer(TEvent* event) {
    if (!accepted(event, "onInstallJewelyAnswer", __LINE__)) return;
    sound(kSoundWear);
    refreshBag(kBagJewels);
    refreshBag(kWornJewels);
    setAllSlotLightDown();
    closeTip();
}

void PersonalEuipUIMediator::onUnloadEquipAnswer(TEvent* event) {
    if (!accepted(event, "onUnloadEquipAnswer", __LINE__)) return;
    sound(kSoundTakeOff);
    // With the bag showing, its list must take in the removed piece and the lights go out;
    // otherwise the player's attributes are asked for. The worn list is needed in both cases, so
    // it follows the branch.
    if (town()->isMediatorShow(kBagScreen)) {
        refreshBag(kBagEquip);
        setAllSlotLightDown();
    } else {
        me()->sendPersonalInfoAttrRequest();
    }
    refreshBag(kWornEquip);
    closeTip();
}

void PersonalEuipUIMediator::onAnswerUnLoadJewely(TEvent* event) {
    if (!accepted(event, "onAnswerUnLoadJewely", __LINE__)) return;
    sound(kSoundTakeOff);
    // Same choice as for equipment, but with the jewel lists.
    if (town()->isMediatorShow(kBagScreen)) {
        refreshBag(kBagJewels);
        setAllSlotLightDown();
    } else {
        me()->sendPersonalInfoAttrRequest();
    }
    refreshBag(kWornJewels);
    closeTip();
}

void PersonalEuipUIMediator::onUpdateEquip(TEvent* event) {
    const ListBagAnswer* a = answerOf<ListBagAnswer>(event);
    // Answers for a hidden panel can be dropped because the next show asks for the lists again.
    if (a == nullptr || a->result() != 0 || !isVisiable()) return;
    switch (a->bagtype()) {
        case kWornEquip:
        case kWornJewels:
            // The view on screen decides what is drawn, not the list that arrived. An equipment
            // answer during the jewel view redraws the jewels, and the equipment is read afresh
            // when showWearEquip runs.
            if (m_jewelView != 0)
                drawWornJewels();
            else
                drawWornEquip();
            break;
        case kTitleBag: upDateTitile(); break;
        default: break;
    }
}

void PersonalEuipUIMediator::onMySelfAttr(TEvent*) { resetMyselInfo(); }

void PersonalEuipUIMediator::onStopCurNewbie(TEvent*) { m_guides.forget(); }

}  // namespace fightNS
