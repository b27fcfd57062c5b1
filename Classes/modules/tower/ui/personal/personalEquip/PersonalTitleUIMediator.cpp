/*
 * Runs the title gallery: a scrolling grid of cells on two tabs, the details of the selected
 * title, and the requests to wear, take off or activate it. A redraw rebuilds the grid from the
 * title table or from the owned titles, then selects again by index, so an index has meaning only
 * for the current tab. The visible caption on the use button decides what a click sends. A
 * successful answer asks for the titles again, and the bag's answer redraws the screen. Closing
 * releases the mediator itself.
 */
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "PropUseRequest.pb.h"
#include "TitleInstallRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/Repeat.h"
#include "engine/RotateActions.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CalculateFightNum.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/PanelHost.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIController.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/Designation/NameInterface.ccbi";
constexpr const char* kPictures = "ui/allplist/DesignationPic.plist";
constexpr const char* kDialogLayout = "ui/PromptInterface/GUILayer1.ccbi";
constexpr unsigned int kDialogScreen = 42;
constexpr int kHelpTitles = 8;
constexpr int kTitleBag = 8, kItemBag = 1;
constexpr int kWear = 200, kTakeOff = 202, kItemUse = 194;
constexpr int kWornText = 129, kActivatableText = 130, kDialogText = 188, kLeftText = 195, kDaysText = 196,
              kHoursText = 197;
constexpr int kSoundClose = 7, kSoundSelect = 23;
constexpr int kCapacitySlots = 66;
constexpr float kRowHeight = 110, kRowStep = 100, kFirstRowDrop = 45, kFirstColumn = 110, kColumnStep = 145;
constexpr float kContainerInset = 10;
constexpr int kDragPoints = 6;
constexpr int kOneDay = 86400, kOneHour = 3600;

BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }
const ResMapTempete<tagPlayerTitleSet>& titleTable() { return GameConfigData::getInstance()->m_PlayerTitleSet; }
const tagPlayerTitleSet* titleRow(int id) { return titleTable().getDataById(id); }

// The title table's rows in file order, by id: records are looked up again when used.
std::vector<int> tableIds() {
    std::vector<int> ids;
    forEachRecord(titleTable(), [&](const tagPlayerTitleSet& row) {
        ids.push_back(row.id);
        return true;
    });
    return ids;
}

// Use the result at once and do not store it: it points into the bag's list, which a later answer
// may replace. Null means the title is not owned.
const PlayerTitle* ownedTitle(int id) {
    for (const PlayerTitle& t : bag()->getTitles())
        if (static_cast<int>(t.id) == id) return &t;
    return nullptr;
}

int itemsHeld(int itemId) { return bag()->getNumByTypeAndID(itemId, kItemBag); }

// Wearing and taking off send the same message and differ only in the request number.
void sendInstall(int requestId, int titleId) {
    TitleInstallRequest request;
    request.set_id(static_cast<uint32_t>(titleId));
    ServerTool::getInstance()->send(requestId, request);
}

std::string number(long long value) { return std::to_string(value); }

// What is left of a timed title, in whole hours up to a day and in days and hours beyond. An
// end already past reads 0 hours: the bag manager asks for the titles again once it notices.
std::string timeLeft(long long seconds) {
    seconds = std::max(0LL, seconds);
    // Exactly 86400 seconds still reads as 24 hours, and days begin at 86401. Hours are rounded
    // down, so 3599 seconds reads 0 hours.
    if (seconds < kOneDay + 1) return tableText(kLeftText) + number(seconds / kOneHour) + tableText(kHoursText);
    const long long days = seconds / kOneDay;
    // For 90000 seconds there is 1 day, and the remaining 3600 seconds make 1 hour.
    return tableText(kLeftText) + number(days) + tableText(kDaysText) + number((seconds - days * kOneDay) / kOneHour) +
           tableText(kHoursText);
}

std::string bonusText(const tagPlayerTitleSet& row) {
    // The count comes from the table, so it is held to 0 to 10 before it is used as an index.
    const int count = std::clamp(row.attrCount, 0, 10);
    std::string text;
    for (int i = 0; i < count; ++i) {
        // A pair worth 0 is left out. A type without a caption row still shows its number.
        if (row.attrs[i].value == 0) continue;
        const tagTipAttribute* caption = GameConfigData::getInstance()->m_TipAttribute.getDataById(row.attrs[i].type);
        if (caption != nullptr) text += caption->name;
        text += number(row.attrs[i].value);
        // The comma follows a shown pair unless it is the row's last, shown or not.
        if (i != count - 1) text += ",";
    }
    return text;
}

}  // namespace

PersonalTitleUIMediator::PersonalTitleUIMediator() : LayoutMediator(kTag, "~PersonalTitleUIMediator 76") {}

void PersonalTitleUIMediator::initContorler() { m_controller = new PersonalTitleUIController(); }

void PersonalTitleUIMediator::inited() {
    loadLayout(kLayout, "PersonalTitle");
    // The frames must be in the cache before any cell is built, because addSlot finds a title's
    // picture there by name.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPictures);
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("m_bagScrollView"))) {
        m_container = cocos2d::Layer::create();
        // The height starts at 0; each redraw that has titles sets it from the number of rows.
        m_container->setContentSize(cocos2d::Size(scroll->getViewSize().width - kContainerInset, 0));
        scroll->setContainer(m_container);
        // The layer's own touches pick the titles: the list only scrolls.
        scroll->setSwallowsTouches(false);
    }
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    m_selectedTitleId = 0;
    m_shownItemId = 0;
    m_selectedIndex = 0;
    setShown(node("effect"), false);
}

cocos2d::Node* PersonalTitleUIMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

// The tab is not stored anywhere else: the menu item's selected state is the record of it.
// selectTab must therefore run before anything that draws or selects.
bool PersonalTitleUIMediator::isAllTab() const {
    auto* all = dynamic_cast<cocos2d::MenuItem*>(node("m_all"));
    return all != nullptr && all->isSelected();
}

// Hiding ends in the release of this object, so a caller must not use the mediator after passing
// false.
void PersonalTitleUIMediator::setVisible(bool visible) {
    // An index of -1 means that nothing is selected, and the redraws then leave the detail side
    // alone.
    m_selectedIndex = -1;
    if (m_view) {
        m_view->setVisible(visible);
        m_view->setTouchEnabled(visible);
    }
    clearRightTitleInfo();
    if (!visible) {
        TowerMediatorManager::getInstance()->releaseMediator(kTownScreen);  // `this` is gone
        return;
    }
    if (m_view) m_view->playAnimation("In Timeline");
    // An item waiting to be activated needs the full tab, the only one that looks for its title.
    // With no owned titles the other tab would be empty, so the full one opens as well.
    if (m_shownItemId != 0 || bag()->getTitles().empty())
        onAllClick();
    else
        onExistClick();
    // The tab above was drawn from the lists at hand; the answers to these two requests redraw it
    // through the controller.
    bag()->RequestBagData(kTitleBag);
    bag()->RequestBagData(kItemBag);
}

void PersonalTitleUIMediator::redraw() {
    if (isAllTab())
        onShowAlltitle();
    else
        onShowHaveTitle();
}

// The cells belong to the container and m_slots holds plain pointers to them, so both are emptied
// together.
void PersonalTitleUIMediator::clearGrid() {
    if (m_container) m_container->removeAllChildrenWithCleanup(true);
    m_slots.clear();
}

void PersonalTitleUIMediator::scrollToTop() {
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("m_bagScrollView"));
    if (scroll == nullptr || m_container == nullptr) return;
    // The y axis points up, so the top is reached by a negative offset: a view 300 high over a
    // container 550 high gives -250.
    scroll->setContentOffset(
        cocos2d::Vec2(0, scroll->getViewSize().height - m_container->getContentSize().height), false);
}

// Builds one cell and places it in the grid. The index is stored on the cell, position picks its
// row and column, and count is the size of the whole grid, needed because rows are placed from the
// top down. Gives null when there is no container.
Slot* PersonalTitleUIMediator::addSlot(int titleId, int index, int count, int position, bool grey) {
    if (m_container == nullptr) return nullptr;
    const tagPlayerTitleSet* row = titleRow(titleId);
    // A title without a table row gets an empty picture but still takes its cell, which keeps the
    // indices of m_slots in step with the list.
    cocos2d::SpriteFrame* picture =
        row != nullptr ? cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(row->icon) : nullptr;
    auto* slot = new Slot(picture, kSlotType);
    if (grey)
        if (cocos2d::Sprite* copy = MakeSpiteGray(slot)) slot->setSpriteFrame(copy->getSpriteFrame());
    slot->m_mediator->m_index = index;
    // Rounds up, so a partly filled row counts: with three columns, seven titles would need (7 +
    // 2) / 3 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const int r = position / kColumns, c = position % kColumns;
    m_container->addChild(slot);
    // With three rows the container is 330 high, and the rows lie at 285, 185 and 85; the columns
    // begin at 110, 255 and so on.
    slot->reSetRectPosition(kFirstColumn + kColumnStep * c, rows * kRowHeight - kFirstRowDrop - kRowStep * r);
    // new left one reference and addChild took another; giving up the first lets the cell go when
    // the grid is cleared.
    slot->release();  // the container holds it
    m_slots.push_back(slot);
    return slot;
}

namespace {
void addCaption(Slot* slot, int textId) {
    // addSlot gives null when there is no container, and its result is passed here untested.
    if (slot == nullptr) return;
    cocos2d::Label* caption = cocos2d::Label::createWithSystemFont(tableText(textId), "DroidSansFallback.ttf", 16);
    caption->setPosition(cocos2d::Vec2(slot->getContentSize().width / 2, 10));
    slot->addChild(caption);
}

void showScroll(cocos2d::Node* scrollNode) {
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(scrollNode)) {
        scroll->setVisible(true);
        scroll->setBounceable(true);
    }
}
}  // namespace

// Draws a cell for each row of the title table, greyed when the title is not owned. Only owned
// titles count towards the total; one that is not owned is marked when the item that activates it
// is in the bag.
void PersonalTitleUIMediator::onShowAlltitle() {
    clearGrid();
    const std::vector<int> ids = tableIds();
    const int n = static_cast<int>(ids.size());
    const int rows = (n + kColumns - 1) / kColumns;
    if (m_container) m_container->setContentSize(cocos2d::Size(m_container->getContentSize().width, rows * kRowHeight));
    const int worn = static_cast<int>(me()->getTitleId());
    int total = 0;
    for (int i = 0; i < n; ++i) {
        const tagPlayerTitleSet* row = titleRow(ids[i]);
        const bool owned = ownedTitle(ids[i]) != nullptr;
        Slot* slot = addSlot(ids[i], i, n, i, !owned);
        if (owned) {
            if (ids[i] == worn) addCaption(slot, kWornText);
            total += calculateZDL(ids[i]);
        } else if (row != nullptr && itemsHeld(row->itemId) >= 1) {
            addCaption(slot, kActivatableText);
        }
    }
    setText(node("fight_num"), number(total));
    showScroll(node("m_bagScrollView"));
    // The waiting item selects the first title it activates and opens the dialog. It stays set
    // until the player confirms or cancels, so a redraw in between selects that title and fills
    // the dialog again.
    if (m_shownItemId != 0) {
        for (int i = 0; i < n; ++i) {
            const tagPlayerTitleSet* row = titleRow(ids[i]);
            if (row == nullptr || row->itemId != m_shownItemId) continue;
            m_selectedIndex = i;
            onSelectIndex(i);
            openActivationDialog();
            return;
        }
    }
    if (m_selectedIndex != -1) onSelectIndex(m_selectedIndex);
}

void PersonalTitleUIMediator::openActivationDialog() {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialogScreen, true));
    if (dialog == nullptr) return;
    // The dialog is attached to this screen's target only if it has none yet, so opening it again
    // does not register it twice.
    if (dialog->getTarget() == nullptr) dialog->registerTarget(getTarget());
    auto* controller = static_cast<PersonalTitleUIController*>(m_controller);
    const std::string text = tableText(kDialogText);
    // The confirm button runs onUseClick, which acts on the selected title and the visible
    // caption; the title must therefore be selected before the dialog opens.
    dialog->bindData(kDialogLayout, "desc", text.c_str(), nullptr, nullptr, "onCancelClick", controller->cancelHandle(),
                     "onCertainClick", controller->useHandle());
    dialog->changeBtnLabel("node", "sure");
}

void PersonalTitleUIMediator::onShowHaveTitle() {
    if (!isVisiable()) return;
    // The grid is cleared before the test for an empty list, so that titles no longer owned
    // disappear from it.
    clearGrid();
    const std::vector<PlayerTitle> titles = bag()->getTitles();
    if (titles.empty()) return;
    const int n = static_cast<int>(titles.size());
    const int rows = (n + kColumns - 1) / kColumns;
    if (m_container) m_container->setContentSize(cocos2d::Size(m_container->getContentSize().width, rows * kRowHeight));
    const int worn = static_cast<int>(me()->getTitleId());
    int total = 0;
    bool whole = true;
    for (int i = 0; i < n; ++i) {
        const int id = static_cast<int>(titles[i].id);
        // A title unknown to the table ends the drawing there. The total then keeps its former
        // text, since a partial sum would be wrong, and m_slots is shorter than the list.
        if (titleRow(id) == nullptr) {
            GameDebugger::sendLog(kTag, 0, "title %d has no row", id);
            whole = false;
            break;
        }
        Slot* slot = addSlot(id, i, n, i, false);
        if (id == worn) addCaption(slot, kWornText);
        total += calculateZDL(id);
    }
    if (whole) setText(node("fight_num"), number(total));
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("m_bagScrollView"));
    // A grid shorter than the view is moved to its top; a taller one keeps its scroll position
    // through a redraw.
    if (scroll != nullptr && m_container != nullptr && m_container->getContentSize().height < scroll->getViewSize().height)
        scrollToTop();
    showScroll(scroll);
    // The selected index may lie beyond the cells when titles have run out or the drawing stopped
    // early.
    if (m_selectedIndex != -1 && m_selectedIndex < static_cast<int>(m_slots.size())) onSelectIndex(m_selectedIndex);
}

// Shows the title at this index of the current tab and moves the highlight to its cell. The index
// is looked up in the same list that the tab's grid was drawn from.
void PersonalTitleUIMediator::onSelectIndex(int index) {
    if (m_view) m_view->playAnimation("Out Timeline");
    // An index outside the list leaves 0 here, and the request methods send nothing for an id of 0
    // or less.
    int titleId = 0;
    if (isAllTab()) {
        const std::vector<int> ids = tableIds();
        if (index >= 0 && index < static_cast<int>(ids.size())) titleId = ids[index];
    } else {
        const std::vector<PlayerTitle>& titles = bag()->getTitles();
        if (index >= 0 && index < static_cast<int>(titles.size())) titleId = static_cast<int>(titles[index].id);
    }
    GameMusicTool::playEventByEnum(kSoundSelect);
    m_selectedTitleId = titleId;
    const tagPlayerTitleSet* row = titleRow(titleId);
    if (row == nullptr) return;
    const PlayerTitle* owned = ownedTitle(titleId);
    cocos2d::Node* time = node("haveTime");
    if (owned == nullptr || owned->expiry == kTitleNeverExpires) {
        setShown(time, false);
    } else {
        setShown(time, true);
        // Both times are made signed before the subtraction, so an end already past gives a
        // negative number, which timeLeft raises to 0.
        const long long left = static_cast<long long>(owned->expiry) -
                               static_cast<long long>(ServerTimeManager::getInstance()->getNowTimeSec());
        setText(time, timeLeft(left));
    }
    setText(node("label1"), row->text1);
    setText(node("label3"), row->text2);
    setText(node("label2"), bonusText(*row));
    setText(node("fight_number"), number(calculateZDL(titleId)));
    setShown(node("fighting"), true);
    // An owned title offers taking off when its status is not 0 and wearing otherwise. One not
    // owned offers activation if its item is in the bag; failing that, the button is shown
    // disabled.
    if (owned != nullptr)
        showButton(owned->status != 0 ? "unload" : "spUseTitle1", true);
    else if (itemsHeld(row->itemId) >= 1)
        showButton("act", true);
    else
        showButton("spUseTitle2", false);
    for (Slot* slot : m_slots) slot->m_mediator->m_lightSprite->setVisible(false);
    if (index >= 0 && index < static_cast<int>(m_slots.size())) {
        placeEffect(m_slots[index]);
        m_selectedIndex = index;
    }
}

// Shows just the named caption and hides the other three. This is more than looks, because
// onUseClick reads the visible caption to choose its request.
void PersonalTitleUIMediator::showButton(const char* caption, bool enabled) {
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("useBtn"))) {
        button->setVisible(true);
        button->setEnabled(enabled);
    }
    for (const char* name : {"spUseTitle1", "unload", "act", "spUseTitle2"})
        setShown(node(name), std::string(name) == caption);
}

void PersonalTitleUIMediator::placeEffect(Slot* slot) {
    cocos2d::Node* effect = node("effect");
    if (effect == nullptr) return;
    // One effect node is shared by all cells and moves to the selected one. Its children are
    // cleared first, or a new glow would pile up on the old with each selection.
    effect->removeFromParent();
    effect->removeAllChildrenWithCleanup(true);
    // The order of -1 draws the effect behind the cell's own picture.
    slot->addChild(effect, -1);
    effect->setPosition(cocos2d::Vec2(slot->getContentSize().width / 2, slot->getContentSize().height / 2));
    effect->setVisible(true);
    // The frame is looked up first, because a sprite cannot be made from a frame name the cache
    // does not know.
    if (cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("EffectPic.png") == nullptr) return;
    cocos2d::Sprite* glow = cocos2d::Sprite::createWithSpriteFrameName("EffectPic.png");
    glow->setScale(0.55f);
    glow->runAction(cocos2d::RepeatForever::create(cocos2d::RotateBy::create(6.0f, 360.0f)));
    effect->addChild(glow);
}

// This also hides the four captions, so a use click sends nothing until a title is selected again.
void PersonalTitleUIMediator::clearRightTitleInfo() {
    for (const char* name : {"haveTime", "label1", "label2", "label3", "fight_number"}) setText(node(name), "");
    for (const char* name : {"unload", "act", "spUseTitle1", "spUseTitle2", "useBtn", "fighting"}) setShown(node(name), false);
}

// Adds the title's attributes into an array indexed by attribute type and has the common formula
// rate it. Two pairs of type 3 worth 50 and 20 put 70 in slot 3; types outside the array are
// skipped. An unknown title is rated with all slots at 0.
int PersonalTitleUIMediator::calculateZDL(int titleId) {
    float attrs[kCapacitySlots] = {};
    if (const tagPlayerTitleSet* row = titleRow(titleId)) {
        const int count = std::clamp(row->attrCount, 0, 10);
        for (int i = 0; i < count; ++i)
            if (row->attrs[i].type >= 0 && row->attrs[i].type < kCapacitySlots)
                attrs[row->attrs[i].type] += static_cast<float>(row->attrs[i].value);
    }
    return g_calculate_fighting_capacity(attrs);
}

void PersonalTitleUIMediator::requestTitle() {
    if (m_selectedTitleId <= 0) return;
    sendInstall(kWear, m_selectedTitleId);
    // The captions change at once, without waiting for the answer. After a successful one the
    // titles are requested again, and the redraw sets the caption from the status received.
    setShown(node("unload"), true);
    setShown(node("spUseTitle1"), false);
    setShown(node("spUseTitle2"), false);
}

void PersonalTitleUIMediator::requestUnTitle() {
    if (m_selectedTitleId <= 0) return;
    sendInstall(kTakeOff, m_selectedTitleId);
    setShown(node("unload"), false);
    setShown(node("spUseTitle1"), true);
    setShown(node("spUseTitle2"), false);
}

// The request names a place in the bag, not an item id, so the first item with the wanted id is
// looked up and its position sent. If the bag holds none, nothing is sent.
void PersonalTitleUIMediator::requestActivationTitle() {
    if (m_selectedTitleId <= 0) return;
    const tagPlayerTitleSet* row = titleRow(m_selectedTitleId);
    if (row == nullptr) return;
    for (const ItemBase& item : bag()->getItems()) {
        if (static_cast<int>(item.id) != row->itemId) continue;
        PropUseRequest request;
        request.set_pos(static_cast<uint32_t>(item.serverPos));
        request.set_ext1(0);
        // Sending through m_activationOut records that an activation is under way, by which the
        // controller tells this screen's answer from those to other item uses.
        m_activationOut.send(kItemUse, request);
        return;
    }
}

// Shared by the wear, take-off and activation answers; the handler name only labels the log line.
// A failure is logged and asks for nothing.
void PersonalTitleUIMediator::onInstallAnswer(int result, const char* handler) {
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", handler, 412, result);
        return;
    }
    bag()->RequestBagData(kTitleBag);
}

void PersonalTitleUIMediator::onActivationAnswer(int result) {
    // Released whatever the result: after a refusal the screen must not go on claiming item
    // answers meant for others.
    m_activationOut.release();
    onInstallAnswer(result, "onAnswerActivationTitle");
}

// Sets the menu items, the highlight pictures and their grey counterparts together, so that
// exactly one tab looks chosen and isAllTab agrees with it. The effect is hidden until a title is
// selected.
void PersonalTitleUIMediator::selectTab(bool all) {
    auto* exist = dynamic_cast<cocos2d::MenuItem*>(node("m_exist"));
    auto* every = dynamic_cast<cocos2d::MenuItem*>(node("m_all"));
    if (exist) all ? exist->unselected() : exist->selected();
    if (every) all ? every->selected() : every->unselected();
    setShown(node("m_HighAll"), all);
    setShown(node("m_greyAll"), !all);
    setShown(node("m_grayExist"), all);
    setShown(node("m_HighExist"), !all);
    setShown(node("effect"), false);
}

void PersonalTitleUIMediator::onExistClick() {
    selectTab(false);
    clearRightTitleInfo();
    m_selectedIndex = -1;
    onShowHaveTitle();
    // Scrolling comes last because the offset depends on the height the redraw has just set.
    scrollToTop();
}

void PersonalTitleUIMediator::onAllClick() {
    selectTab(true);
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("useBtn"))) button->setEnabled(false);
    // The details and the index are cleared before drawing, not after: with an item waiting,
    // onShowAlltitle selects a title and fills them again.
    clearRightTitleInfo();
    m_selectedIndex = -1;
    onShowAlltitle();
    scrollToTop();
}

// Serves both the gallery's button and the dialog's confirm button, so the dialog is hidden first.
void PersonalTitleUIMediator::onUseClick() {
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialogScreen, false)))
        dialog->setVisible(false);
    // Forgotten before the request goes out; otherwise the redraw that follows the answer would
    // open the dialog again.
    m_shownItemId = 0;
    auto shown = [this](const char* name) {
        cocos2d::Node* n = node(name);
        return n != nullptr && n->isVisible();
    };
    if (shown("unload"))
        requestUnTitle();
    else if (shown("spUseTitle1")) {
        removeGuideOverlays();
        requestTitle();
    }
    else if (shown("act"))
        requestActivationTitle();
}

void PersonalTitleUIMediator::onDialogCancel() {
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialogScreen, false)))
        dialog->setVisible(false);
    // Without this the next redraw of the full tab would open the dialog again.
    m_shownItemId = 0;
}

void PersonalTitleUIMediator::onCloseClick() {
    removeGuideOverlays();
    setVisible(false);  // `this` is gone
    // From here on nothing of this object may be used; the panel and the sound are reached without
    // it. The guide overlays are removed above, while the members still exist.
    if (GUILayer* panel = panelView()) panel->setVisible(true);
    GameMusicTool::playEventByEnum(kSoundClose);
}

namespace {
// The node's place in the world with its content size, its anchor left out.
cocos2d::Rect placeWithSize(cocos2d::Node* node) {
    if (node == nullptr) return cocos2d::Rect();
    const cocos2d::Vec2 at = worldPositionOf(node);
    return cocos2d::Rect(at, node->getContentSize());
}
}  // namespace

bool PersonalTitleUIMediator::guideClickFirestTitle(const GuiPareStruct& guide) {
    // Before the grid has any cell, an empty rectangle is passed on.
    return m_guides.frame(&guide, m_slots.empty() ? cocos2d::Rect() : placeWithSize(m_slots.front()));
}

bool PersonalTitleUIMediator::guideUseTitleBtn(const GuiPareStruct& guide) { return m_guides.frame(&guide, placeWithSize(node("useBtn"))); }

bool PersonalTitleUIMediator::guideCloseBtn(const GuiPareStruct& guide) { return m_guides.frame(&guide, placeWithSize(node("close"))); }

void PersonalTitleUIMediator::onQuesClick() {
    CommonHelpMediator::openHelp(kHelpTitles, static_cast<cocos2d::Node*>(getTarget()));
}

void PersonalTitleUIMediator::touchBegan(cocos2d::Vec2 at) {
    m_down = at;
    m_moved = false;
    for (Slot* slot : m_slots) slot->m_mediator->isinTheSlot(at, false, false);
}

void PersonalTitleUIMediator::touchMoved(cocos2d::Vec2 at) {
    // Six whole points along either axis make a drag; the difference is cut to an integer, so 5.9
    // is still a tap. The mark stays until the touch ends, even if the finger returns to its
    // start.
    if (std::abs(static_cast<int>(at.x - m_down.x)) >= kDragPoints || std::abs(static_cast<int>(at.y - m_down.y)) >= kDragPoints)
        m_moved = true;
}

void PersonalTitleUIMediator::touchEnded(cocos2d::Vec2 at) {
    // The end of a drag selects and closes nothing; it only clears the mark.
    if (m_moved) {
        m_moved = false;
        return;
    }
    if (cocos2d::Node* close = node("close")) {
        const cocos2d::Size& size = close->getContentSize();
        const cocos2d::Vec2 world = worldPositionOf(close);
        // The anchor is taken off to find the lower left corner: a node at x 400, 60 wide and
        // anchored at 0.5, begins at 370.
        const cocos2d::Vec2 corner(world.x - close->getAnchorPoint().x * size.width, world.y - close->getAnchorPoint().y * size.height);
        if (cocos2d::Rect(corner, size).containsPoint(at)) {
            onCloseClick();
            // The screen has just been released, so the cells below must not be reached.
            return;
        }
    }
    // A hit selects its title through the slot's type, which may redraw the grid: walk a copy.
    const std::vector<Slot*> slots = m_slots;
    // Selecting a title can also lead to this object's end, and this token shows it without
    // touching a member.
    const auto alive = lifetime();
    for (Slot* slot : slots) {
        // The token is tested first, since m_slots is gone with the object. A cell missing from
        // m_slots means the grid was rebuilt, and the rest of the copy then points to cells that
        // no longer exist.
        if (alive.expired() || std::find(m_slots.begin(), m_slots.end(), slot) == m_slots.end()) return;
        removeGuideOverlays();
        slot->m_mediator->isinTheSlot(at, true, false);
    }
}

}  // namespace fightNS
