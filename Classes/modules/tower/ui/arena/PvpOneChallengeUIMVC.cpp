/*
 * Lists the people a player can challenge under three tabs and marks the row that was touched. A
 * tab click goes through choose: the mediator first sets the buttons, then the model reads those
 * buttons to decide which people to load and reloads the table. The table in turn asks the
 * mediator, as its data source, for rows, and the mediator builds them from the model's list. The
 * selected state of the menu items is therefore shared state between screen and model, and the
 * order inside choose matters.
 */
#include "modules/tower/ui/arena/PvpOneChallengeUIMVC.h"

#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

// The values kept in m_type; upDateBtnState maps them to item1, item2 and item3 in this order.
constexpr int kNearby = 0, kFriends = 1, kGuild = 2;
const cocos2d::Color3B kRowText(0, 255, 42);

// The cast gives null for a missing node as well as for one that is no menu item, so a layout
// without the button is skipped.
void select(cocos2d::Node* node, bool selected) {
    auto* item = dynamic_cast<cocos2d::MenuItem*>(node);
    if (item == nullptr) return;
    if (selected)
        item->selected();
    else
        item->unselected();
}

bool isSelected(cocos2d::Node* node) {
    auto* item = dynamic_cast<cocos2d::MenuItem*>(node);
    return item != nullptr && item->isSelected();
}

// Anchored at the middle of its lower edge, so x is the centre of the column and texts of
// different length stay centred on it. Gives null when the font cannot be loaded; the caller then
// leaves that column out.
cocos2d::Label* rowLabel(const std::string& text, float x) {
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", 22);
    if (label == nullptr) return nullptr;
    label->setColor(kRowText);
    label->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
    label->setPosition(cocos2d::Vec2(x, 10));
    return label;
}

}  // namespace

// ---------------------------------------------------------------- the model

void PvpOneChallengeUIModel::updateCurPersonListDate() {
    // Cleared before the tab is looked at, so a tab without a source ends up empty instead of
    // keeping the friends of the previous one.
    m_people.clear();
    auto* screen = static_cast<PvpOneChallengeUIMediator*>(getMediator());
    // The tab is read from the buttons, not from m_type, so upDateBtnState must have run first.
    // item1 wins if both it and item2 are selected.
    if (screen != nullptr && !isSelected(screen->node("item1")) && isSelected(screen->node("item2"))) {
        for (const FrendData& f : GameServerData::getInstance()->getFriendDataManage()->getFriends()) {
            // `fourth` is not filled from the friend data, so its column shows 0.
            PvpPersonInfo p;
            p.job = static_cast<int>(f.job);
            p.playerId = f.playerId;
            p.fightingCapacity = static_cast<int>(f.fightingCapacity);
            p.name = f.name;
            m_people.push_back(p);
        }
    }
    // Reloaded for an empty list too; otherwise the table would keep rows whose people are gone.
    if (screen != nullptr && screen->getTable() != nullptr) screen->getTable()->reloadData();
}

// ---------------------------------------------------------------- the controller

void PvpOneChallengeUIController::initModle() { m_modle = new PvpOneChallengeUIModel(); }

void PvpOneChallengeUIController::inited() {
    GUILayer* view = static_cast<PvpOneChallengeUIMediator*>(m_mediator)->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(view, "onFujinClick", this, &PvpOneChallengeUIController::onNearPersonalBtn);
    m_events.on(view, "onFriendsClick", this, &PvpOneChallengeUIController::onMyFriendBtn);
    m_events.on(view, "onChengyuanClick", this, &PvpOneChallengeUIController::onUnionPersonBtn);
    m_events.on(view, "onInvClick", this, &PvpOneChallengeUIController::onApplyFight);
    m_events.on(view, "onReturnClick", this, &PvpOneChallengeUIController::onClose);
}

// The order is needed: setCurSelectType changes the buttons' selected state, and
// updateCurPersonListDate reads it. Swapped, the list would show the tab that was chosen before.
void PvpOneChallengeUIController::choose(int tab) {
    static_cast<PvpOneChallengeUIMediator*>(m_mediator)->setCurSelectType(tab);
    if (auto* model = static_cast<PvpOneChallengeUIModel*>(m_modle)) model->updateCurPersonListDate();
}

void PvpOneChallengeUIController::onNearPersonalBtn(TEvent*) { choose(kNearby); }
void PvpOneChallengeUIController::onMyFriendBtn(TEvent*) { choose(kFriends); }
void PvpOneChallengeUIController::onUnionPersonBtn(TEvent*) { choose(kGuild); }

void PvpOneChallengeUIController::onClose(TEvent*) { TowerMediatorManager::getInstance()->releaseMediator(PvpOneChallengeUIMediator::kScreen); }

// ---------------------------------------------------------------- the screen

PvpOneChallengeUIMediator::PvpOneChallengeUIMediator() : LayoutMediator(Leave::Purge) {}

PvpOneChallengeUIMediator::~PvpOneChallengeUIMediator() {
    // The table is a child in the view and calls back into this object through both pointers. They
    // are cut here, before the base destructor deals with the view, so the table cannot call a
    // mediator that is half destroyed.
    if (m_table != nullptr) {
        m_table->setDelegate(nullptr);
        m_table->setDataSource(nullptr);
    }
    m_frame = nullptr;
}

void PvpOneChallengeUIMediator::initContorler() { m_controller = new PvpOneChallengeUIController(); }

// Null as long as there is no controller. The table callbacks rely on this check, as the table can
// ask for its row count as soon as create has been given its data source.
PvpOneChallengeUIModel* PvpOneChallengeUIMediator::model() const {
    return m_controller != nullptr ? static_cast<PvpOneChallengeUIModel*>(m_controller->getModle()) : nullptr;
}

void PvpOneChallengeUIMediator::inited() {
    loadLayout("ui/PromptInterface/GUILayer43.ccbi", "InvitationUI");
    if (cocos2d::SpriteFrame* light = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("LightIconFrame.png")) {
        // The 30 and 10 point insets keep the border unstretched when the frame is sized to the
        // row. At (-2, -6) with 600 x 62 it spans y -6 to 56, which is 6 below and 4 above a row
        // 52 high.
        m_frame.hold(cocos2d::ui::Scale9Sprite::createWithSpriteFrame(light, cocos2d::Rect(30, 10, 0, 0)));
        if (m_frame != nullptr) {
            m_frame->setInsetLeft(30);
            m_frame->setInsetRight(30);
            m_frame->setInsetTop(10);
            m_frame->setInsetBottom(10);
            m_frame->setContentSize(cocos2d::Size(600, 62));
            m_frame->setAnchorPoint(cocos2d::Vec2(0, 0));
            m_frame->setPosition(cocos2d::Vec2(-2, -6));
        }
    }
    // `this` is passed as data source; the delegate that receives touches is set separately below.
    // A height of 260 shows five rows of 52 at once.
    m_table = cocos2d::extension::TableView::create(this, cocos2d::Size(590, 260));
    if (m_table == nullptr) return;
    m_table->setDelegate(this);
    m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    // Puts index 0 at the top, so the list reads in the order of the model's people.
    m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setBounceable(true);
    if (cocos2d::Node* holder = node("node1"))
        holder->addChild(m_table);
    else
        m_view->addChild(m_table);
}

void PvpOneChallengeUIMediator::setVisible(bool visible) {
    if (m_view != nullptr) m_view->setVisible(visible);
}

void PvpOneChallengeUIMediator::setCurSelectType(ChallegeType type) {
    m_type = type;
    upDateBtnState();
}

void PvpOneChallengeUIMediator::upDateBtnState() {
    // A value that is neither nearby nor friends is treated as guild, so exactly one tab is lit: a
    // type of 5 gives 2. For friends, item2 is selected, light_friends is shown, and the grey
    // pictures of the other two tabs are shown.
    const int tab = m_type == kNearby || m_type == kFriends ? m_type : kGuild;
    select(node("item1"), tab == kNearby);
    select(node("item2"), tab == kFriends);
    select(node("item3"), tab == kGuild);
    setShown(node("light_fujin"), tab == kNearby);
    setShown(node("light_friends"), tab == kFriends);
    setShown(node("light_chengyuan"), tab == kGuild);
    setShown(node("grey_fujin"), tab != kNearby);
    setShown(node("grey_friends"), tab != kFriends);
    setShown(node("grey_chengyuan"), tab != kGuild);
}

ssize_t PvpOneChallengeUIMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    PvpOneChallengeUIModel* m = model();
    return m != nullptr ? static_cast<ssize_t>(m->people().size()) : 0;
}

cocos2d::Size PvpOneChallengeUIMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) {
    return cocos2d::Size(kRowWidth, kRowHeight);
}

cocos2d::extension::TableViewCell* PvpOneChallengeUIMediator::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    // A cell that scrolled out of view is reused with its old children still in it, which is why
    // the row is emptied and built anew.
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    cell->removeAllChildren();  // the frame too, when it sat on this row
    PvpOneChallengeUIModel* m = model();
    // The table needs a cell in any case, so an index outside the list gets an empty one, not
    // null.
    if (m == nullptr || idx < 0 || static_cast<size_t>(idx) >= m->people().size()) return cell;
    const PvpOneChallengeUIModel::PvpPersonInfo& p = m->people()[static_cast<size_t>(idx)];
    if (cocos2d::SpriteFrame* stripe = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("lvtiao.png")) {
        cocos2d::ui::Scale9Sprite* bg = cocos2d::ui::Scale9Sprite::createWithSpriteFrame(stripe);
        if (bg != nullptr) {
            bg->setAnchorPoint(cocos2d::Vec2(0, 0));
            bg->setContentSize(cocos2d::Size(kRowWidth, kRowHeight));
            bg->setPosition(cocos2d::Vec2(0, 0));
            // The stripe is added to each row and hidden on the odd ones, so rows 0, 2 and 4 show
            // it while each row has a child named "stripe".
            bg->setVisible(idx % 2 == 0);
            bg->setName("stripe");
            cell->addChild(bg);
        }
    }
    // A job without a picture loses just the icon; the texts are still added.
    if (cocos2d::SpriteFrame* job = IconManager::getInstance()->getJobSf(p.job)) {
        cocos2d::Sprite* icon = cocos2d::Sprite::createWithSpriteFrame(job);
        if (icon != nullptr) {
            icon->setScale(0.85f);
            icon->setPosition(cocos2d::Vec2(64, 28));
            icon->setName("job");
            cell->addChild(icon);
        }
    }
    // The texts are held as std::string, so the results of to_string live until the loop has made
    // the labels.
    const struct {
        const char* name;
        std::string text;
        float x;
    } labels[] = {{"name", p.name, 224}, {"capacity", std::to_string(p.fightingCapacity), 391}, {"fourth", std::to_string(p.fourth), 518}};
    for (const auto& l : labels)
        if (cocos2d::Label* label = rowLabel(l.text, l.x)) {
            label->setName(l.name);
            cell->addChild(label);
        }
    return cell;
}

void PvpOneChallengeUIMediator::tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell == nullptr) return;
    // Recorded before the frame is looked at, so the choice counts even when the frame picture was
    // not found.
    m_selected = static_cast<int>(cell->getIdx());
    if (m_frame == nullptr) return;
    // A node can have one parent at a time, so the frame has to leave its old row before it joins
    // the new one. m_frame holds a reference, which keeps it alive in between.
    m_frame->removeFromParent();
    cell->addChild(m_frame);
}

}  // namespace fightNS
