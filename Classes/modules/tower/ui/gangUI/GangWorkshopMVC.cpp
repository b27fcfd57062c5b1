/*
 * Runs the guild workshop screen and opens its two upgrade dialogs. The mediator loads the layout,
 * collects the numbered skill rows and adds an empty centre node on which the dialogs hang. The
 * controller turns layout clicks into dialogs, notices or the purse screens, and hides the screen
 * from its close area. The model subscribes to six bus messages and writes hub and player data
 * through the mediator's setters; it also moves the used mark between rows, through the selected
 * and pending pointers that the mediator holds into its row vector.
 */
#include "modules/tower/ui/gangUI/GangWorkshopMVC.h"

#include <cstdio>

#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/gangUI/GangWorkshopDialogs.h"

namespace fightNS {
namespace {

constexpr int kMsgEnter = 1520, kMsgSkillUpgraded = 1529, kMsgSkillUsed = 1528, kMsgRefresh = 1502,
              kMsgWorkshopUpgraded = 1530, kMsgPurse = 900, kMsgSkillUpgradeShown = 1537, kMsgWorkshopUpgradeShown = 1534;
constexpr int kTextNoRow = 241, kTextSkillUpgraded = 243, kTextWorkshopUpgraded = 244;

GangManager* hub() { return GangManager::getInstance(); }

std::string unsignedText(unsigned value) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%u", value);
    return text;
}

// A workshop dialog over the centre node, told to fill itself and shown.
void openDialog(unsigned id, int enterMessage, cocos2d::Node* centre) {
    auto* dialog = dynamic_cast<GangWorkshopDialogMediator*>(town()->getMediator(id, true));
    if (dialog == nullptr) return;
    // Dialogs are hidden rather than released by their close area, so a reopened one already has
    // its target.
    if (dialog->getTarget() == nullptr && centre != nullptr) dialog->registerTarget(centre);
    // Sent once the dialog is obtained, since its model hears messages only after construction,
    // and before it becomes visible.
    TMessage::getInstance()->sendMsg(enterMessage);
    dialog->setVisible(true);
}

}  // namespace

// Keeps both marks and the flag in step for this row alone; the caller must clear the row chosen
// before.
void GangworkNode::setSelected(bool on) {
    setShown(usingMark, on);
    setShown(black, on);
    selected = on;
}

bool GangworkNode::checkTouched(cocos2d::Touch* touch) const {
    if (root == nullptr || !root->isVisible()) return false;
    return touchInBox(frame, touch);
}

GangWorkshopMediator::GangWorkshopMediator() : LayoutMediator(Leave::Purge) {}

void GangWorkshopMediator::initContorler() { m_controller = new GangWorkshopControllor(); }

void GangWorkshopMediator::inited() {
    loadLayout("ui/Guild/GuildInterface2.ccbi", "ChatMVC");
    m_close = node("close");
    m_sv = node("sv");
    auto* sv = dynamic_cast<cocos2d::extension::ScrollView*>(m_sv);
    cocos2d::Node* centre = cocos2d::Node::create();
    cocos2d::Director* d = cocos2d::Director::getInstance();
    // The visible centre is a world point and the node is a child of the view, so it is converted:
    // origin (0, 60) with size 960 by 520 gives world (480, 320).
    centre->setPosition(m_view->convertToNodeSpace(d->getVisibleOrigin() + cocos2d::Vec2(d->getVisibleSize().width / 2, d->getVisibleSize().height / 2)));
    m_view->addChild(centre);
    m_centre = centre;
    char name[32] = {};
    auto find = [&](const char* pattern, int n) {
        // Each call overwrites the shared buffer and looks the name up at once; "root%d" with 3
        // finds root3.
        std::snprintf(name, sizeof name, pattern, n);
        return node(name);
    };
    for (int n = 1; n <= kRows; ++n) {
        GangworkNode row;
        row.root = find("root%d", n);
        row.frame = find("frame%d", n);
        row.name = find("name%d", n);
        row.skill = find("skill%d", n);
        row.desc = find("desc%d", n);
        row.lv = find("lv%d", n);
        row.usingMark = find("using%d", n);
        row.black = find("black%d", n);
        row.setSelected(false);
        // Rows are added here, before any is chosen: growing the vector later could move the
        // elements and leave the selected and pending pointers dangling.
        m_rows.push_back(row);
    }
    if (sv != nullptr && sv->getContainer() != nullptr) {
        const cocos2d::Size view = sv->getViewSize(), content = sv->getContainer()->getContentSize();
        // An offset of view minus content brings the content's top edge to the top of the view:
        // heights of 400 and 1000 give -600, while 0 would show the bottom. No animation is run.
        sv->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
    }
}

bool GangWorkshopMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangWorkshopMediator::setGold(int gold) { setCommaLabel(labelNamed(m_view, "goldNum"), gold); }
void GangWorkshopMediator::setDiamond(int diamonds) { setCommaLabel(labelNamed(m_view, "diamondNum"), diamonds); }
void GangWorkshopMediator::setPersonalDonate(unsigned value) { setLabelText(labelNamed(m_view, "personal"), unsignedText(value)); }
void GangWorkshopMediator::setTotalDonate(unsigned value) { setLabelText(labelNamed(m_view, "total"), unsignedText(value)); }
void GangWorkshopMediator::setWorkshopLevel(unsigned value) { setLabelText(labelNamed(m_view, "wkLv"), unsignedText(value)); }

void GangWorkshopMediator::setButtonsVisible(bool visible) {
    for (const char* n : {"upConBt", "upConLb", "upSkBt", "upSkLb"}) setShown(m_view != nullptr ? node(n) : nullptr, visible);
}

void GangWorkshopMediator::setVisible(bool visible) { setPopupShown(m_view, visible); }

void GangWorkshopControllor::initModle() { m_modle = new GangWorkshopModel(); }

void GangWorkshopControllor::inited() {
    using C = GangWorkshopControllor;
    // onUpgradeClick is the workshop's own upgrade here; the skill upgrade comes in as
    // onPromoteClick.
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegin, &C::onTouchEnd,
                       {{"onPromoteClick", &C::onUpdateSkillClicked},
                        {"onUpgradeClick", &C::onUpdateConsClicked},
                        {"onGold", &C::onGoldplusClicked},
                        {"onDiamon", &C::onDiamondplusClicked}});
}

void GangWorkshopControllor::onTouchBegin(TEvent* event) {
    if (m_closeArea.began(screen()->getCloseButton(), event)) return;
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::Node* sv = screen()->getScrollView();
    // Rows scrolled out of sight still have boxes, so the touch must first lie inside the scroll
    // view.
    if (sv == nullptr || !sv->isVisible() || !touchInBox(sv, touch)) return;
    for (const GangworkNode& row : screen()->rows())
        if (row.checkTouched(touch)) {
            m_rowPressed = true;
            return;
        }
}

void GangWorkshopControllor::onTouchEnd(TEvent* event) {
    if (m_closeArea.ended(screen()->getCloseButton(), event)) {
        screen()->setVisible(false);
        return;
    }
    // Which row a tap chooses is not settled: a tap only ends the press.
    if (m_rowPressed && touchInBox(screen()->getScrollView(), touchOfEvent(event))) m_rowPressed = false;
}

void GangWorkshopControllor::onUpdateSkillClicked(TEvent*) {
    // The skill dialog needs a chosen row, unlike the workshop dialog; without one only notice 241
    // appears.
    if (screen()->selectedRow() == nullptr) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoRow);
        return;
    }
    openDialog(GangSkillUpgradeMediator::kScreen, kMsgSkillUpgradeShown, screen()->getCentre());
}

void GangWorkshopControllor::onUpdateConsClicked(TEvent*) {
    openDialog(GangWorkshopUpgradeMediator::kScreen, kMsgWorkshopUpgradeShown, screen()->getCentre());
}

void GangWorkshopControllor::onGoldplusClicked(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(screen()->getTarget())); }
void GangWorkshopControllor::onDiamondplusClicked(TEvent*) { openRecharge(static_cast<cocos2d::Node*>(screen()->getTarget())); }

GangWorkshopModel::GangWorkshopModel() {
    using M = GangWorkshopModel;
    const std::pair<int, void (M::*)(TEvent*)> listeners[] = {
        {kMsgEnter, &M::onEnter},           {kMsgSkillUpgraded, &M::onUpdateSkillSuccess},
        {kMsgSkillUsed, &M::onUseSkillSuccess}, {kMsgRefresh, &M::onRefreshCurrentGang},
        {kMsgWorkshopUpgraded, &M::onUpdateConsSuccess}, {kMsgPurse, &M::onMyselfAttr}};
    for (const auto& [id, handler] : listeners) {
        // The bus is given a reference to the handle, so each one is allocated separately: the
        // vector may move its elements as it grows, but the handles keep their addresses.
        m_handles.emplace_back(id, std::make_unique<TEventHandle<M>>(this, handler));
        TMessage::getInstance()->listenMsg(id, *m_handles.back().second);
    }
}

GangWorkshopModel::~GangWorkshopModel() {
    // Removed with the same id and handle as registered, while the handles still exist.
    for (auto& [id, handle] : m_handles) TMessage::getInstance()->removeMsg(id, *handle);
}

void GangWorkshopModel::onEnter(TEvent* event) {
    GangWorkshopMediator* s = screen();
    if (s == nullptr) return;
    // Both refreshers are called directly, without waiting for their own messages, and neither
    // reads the event.
    onMyselfAttr(event);
    onRefreshCurrentGang(event);
    const GangMemberInfo* own = hub()->getMyselfGangMemberInfo();
    s->setButtonsVisible(own != nullptr && (own->office == kGuildOfficePresident || own->office == kGuildOfficeVicePresident));
}

void GangWorkshopModel::onUpdateSkillSuccess(TEvent*) { CommonTipsManage::getInstance()->playAnimTipsText(kTextSkillUpgraded); }

void GangWorkshopModel::onUseSkillSuccess(TEvent*) {
    GangWorkshopMediator* s = screen();
    if (s == nullptr || s->pendingRow() == nullptr) return;
    // Unmark before marking: if the pending row is already the selected one, the reverse order
    // would leave it unmarked. With row 2 selected and row 5 pending, 5 ends up selected and
    // nothing is pending, so a repeated message does nothing.
    if (s->selectedRow() != nullptr) s->selectedRow()->setSelected(false);
    s->pendingRow()->setSelected(true);
    s->setRowsChosen(s->pendingRow(), nullptr);
}

void GangWorkshopModel::onRefreshCurrentGang(TEvent*) {
    GangWorkshopMediator* s = screen();
    const GangInfo* gang = hub()->getCurrentGang();
    // With no current guild the labels keep their last values.
    if (s == nullptr || gang == nullptr) return;
    s->setPersonalDonate(gang->PersonalContribute);
    s->setTotalDonate(gang->TotalContribute);
    s->setWorkshopLevel(gang->SkillShopLevel);
}

void GangWorkshopModel::onUpdateConsSuccess(TEvent*) {
    CommonTipsManage::getInstance()->playAnimTipsText(kTextWorkshopUpgraded);
    // Released, whereas the close area only hides it.
    town()->releaseMediator(GangWorkshopUpgradeMediator::kScreen);
}

void GangWorkshopModel::onMyselfAttr(TEvent*) {
    GangWorkshopMediator* s = screen();
    if (s == nullptr) return;
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    s->setGold(static_cast<int>(me->getGold()));
    s->setDiamond(static_cast<int>(me->getDiamond()));
}

}  // namespace fightNS
