/*
 * Runs the guild's main screen as a mediator that draws, a controller that takes touches and a
 * model that listens for messages. The layout is loaded first, since the controller and the model
 * work on its nodes. Data comes from the hub's current guild: a refresh message reaches the model,
 * which has the mediator rewrite the texts and reload the member table. Touches go the other way,
 * from the controller to a building, a popup or a request through the hub. Leaving ends in
 * releaseGuildScreens, which also destroys this screen's own parts, so callers do nothing with
 * their members after it.
 */
#include "modules/tower/ui/gangUI/GangMainUIMVC.h"

#include "ListBagRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangControlPanelMVC.h"
#include "modules/tower/ui/gangUI/GangDonateLayer.h"
#include "modules/tower/ui/gangUI/GangEntryMVC.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangMemberInfoMVC.h"
#include "modules/tower/ui/gangUI/GangMemberListNode.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/gangUI/GangSchoolLayer.h"
#include "modules/tower/ui/gangUI/GangStoreMVC.h"
#include "modules/tower/ui/gangUI/GangSysTipLayer.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr unsigned kEntryScreen = 101, kPanelScreen = 103, kMemberScreen = 104, kDialog = 42, kStoreScreen = 115,
                   kBossScreen = 210;
// The screens that releaseGuildScreens takes down together. The boss screen is not among them,
// which lets runBuilding open it and then release the rest; the entry and store screens are not
// released here either.
constexpr unsigned kGuildScreens[] = {102, 106, 110, 107, 104, 103, 109, 105};
constexpr int kMsgEntryShown = 1500, kMsgRefresh = 1502, kMsgMember = 1505, kMsgDissolved = 1508, kMsgQuitDone = 1515,
              kMsgPanel = 1527, kMsgQuitAsked = 1533, kMsgRefused = 1536, kMsgStore = 1539, kMsgPurse = 900;
constexpr int kSoundButton = 25;
constexpr int kTextNotOpen = 89, kTextQuit = 258, kTextRefused = 281, kTextBossLevel = 725, kTextTerritory = 78;
constexpr int kFormulaBossLevel = 69;
constexpr const char* kBuildingNames[4] = {"spt", "fc", "store", "area"};

GangManager* hub() { return GangManager::getInstance(); }
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }

int bossLevel() {
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kFormulaBossLevel);
    const float value = row ? row->floatValue(2) : 0.0f;  // the float at byte 8
    // Converting a float outside the int range is undefined in C++, so such a value becomes 0, as
    // does NaN, which fails both comparisons. A value of 3.9 gives 3. With 0, also used when the
    // row is missing, no guild level is too low.
    return value > -2.0e9f && value < 2.0e9f ? static_cast<int>(value) : 0;
}

// The centre of the visible area in `target`'s space.
cocos2d::Vec2 visibleCentreIn(cocos2d::Node* target) {
    // The origin counts as well as the size: an origin of (0, 40) and a visible size of 960 by 560
    // give (480, 320). Without a target the point stays in world coordinates.
    cocos2d::Director* d = cocos2d::Director::getInstance();
    const cocos2d::Vec2 centre = d->getVisibleOrigin() + cocos2d::Vec2(d->getVisibleSize().width / 2, d->getVisibleSize().height / 2);
    return target != nullptr ? target->convertToNodeSpace(centre) : centre;
}

}  // namespace

// Callers inside this screen's controller or model are destroyed along with it, so the call has to
// be the last thing they do.
void releaseGuildScreens() {
    for (unsigned id : kGuildScreens) town()->releaseMediator(id);
    // The guild's screens are gone: a later guild refresh must not bring them back over
    // whatever the player went on to; the guild button gives them a host again.
    GangManager::getInstance()->setLayerParent(nullptr);
}

// ---------------------------------------------------------------- mediator

// Here, where the row is complete.
GangMainUIMediator::GangMainUIMediator() = default;
GangMainUIMediator::~GangMainUIMediator() = default;

void GangMainUIMediator::initContorler() { m_controller = new GangMainUIControllor(); }

void GangMainUIMediator::inited() {
    // This has to come first, because each lookup below reads the view it loads.
    loadLayout("ui/Guild/GuildInterface1.ccbi", "ChatMVC");
    GUILayer* v = m_view;
    findCloseAndPurse();
    m_name = labelNamed(v, "name");
    m_level = labelNamed(v, "lv_num");
    m_id = labelNamed(v, "id_num");
    m_members = labelNamed(v, "member_num");
    m_power = labelNamed(v, "fight_num");
    m_summary = labelNamed(v, "dec_con1");
    m_personal = labelNamed(v, "personal");
    m_total = labelNamed(v, "current");
    m_icon = dynamic_cast<cocos2d::Sprite*>(v->getRegisterNodeByName("Icon"));
    m_manage = v->getRegisterNodeByName("manage");
    m_quit = v->getRegisterNodeByName("quit");
    m_middle = v->getRegisterNodeByName("middle");
    m_red = v->getRegisterNodeByName("red1");
    for (int tag = 0; tag < 4; ++tag) {
        // The tag equals the index in m_buildings, and the controller later hands it to
        // setGangFuncSelected and runBuilding to say which building was meant.
        m_buildings[tag] = dynamic_cast<cocos2d::ui::Scale9Sprite*>(v->getRegisterNodeByName(kBuildingNames[tag]));
        if (m_buildings[tag] != nullptr) m_buildings[tag]->setTag(tag);
    }
    m_table = gangTableOver(v, this, this);  // none without "sv": no members are shown
    // The popups on "middle" stay above the list, in drawing and in touches.
    if (m_table != nullptr && m_middle != nullptr && m_middle->getParent() == m_table->getParent())
        m_table->getParent()->reorderChild(m_middle, m_middle->getLocalZOrder());
}

void GangMainUIMediator::setGangLevel(unsigned level) { setLabelText(m_level, std::to_string(level)); }
void GangMainUIMediator::setGangId(unsigned id) { setLabelText(m_id, std::to_string(id)); }
void GangMainUIMediator::setGangPower(unsigned power) { setLabelText(m_power, std::to_string(power)); }
void GangMainUIMediator::setMemberCount(unsigned current, unsigned maximum) {
    setLabelText(m_members, std::to_string(current) + "/" + std::to_string(maximum));
}
void GangMainUIMediator::setGangName(const std::string& name) { setLabelText(m_name, name); }
void GangMainUIMediator::setGangSummary(const std::string& summary) { setLabelText(m_summary, summary); }
void GangMainUIMediator::setPersonalContribute(unsigned contribute) { setLabelText(m_personal, std::to_string(contribute)); }
void GangMainUIMediator::setTotalContribute(unsigned contribute) { setLabelText(m_total, std::to_string(contribute)); }
// The setters write through helpers and touch just one node each, so refresh can call them in
// whatever order it likes.
void GangMainUIMediator::setIcon(const std::string& frameName) { setFrameIfAny(m_icon, frameName); }

cocos2d::Node* GangMainUIMediator::building(int tag) const { return tag >= 0 && tag < 4 ? m_buildings[tag] : nullptr; }

// Exactly one building can be green, and a tag outside 0 to 3 turns them all grey. If either frame
// is not in the cache, nothing changes, so the buildings are never left half recoloured.
void GangMainUIMediator::setGangFuncSelected(int tag) {
    if (m_buildings[0] == nullptr) return;
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    cocos2d::SpriteFrame* grey = cache->getSpriteFrameByName("GuildGrey.png");
    cocos2d::SpriteFrame* green = cache->getSpriteFrameByName("GuildGreen.png");
    if (grey == nullptr || green == nullptr) return;
    // The size is read from the first building before its frame changes and is given to all four
    // afterwards, so a new frame does not bring its own size with it.
    const cocos2d::Size size = m_buildings[0]->getContentSize();
    for (int t = 0; t < 4; ++t) {
        if (m_buildings[t] == nullptr) continue;
        m_buildings[t]->setSpriteFrame(t == tag ? green : grey);
        m_buildings[t]->setPreferredSize(size);
    }
}

void GangMainUIMediator::showNotOpenDialog() {
    const GangInfo* gang = hub()->getCurrentGang();
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    // Members of a system guild get the tip layer. Others, and a player for whom the hub has no
    // current guild, get the one-message dialog.
    if (gang != nullptr && gang->IsSystemGang) {
        if (target == nullptr) return;
        GangSysTipLayer* tips = GangSysTipLayer::create();
        if (tips == nullptr) return;
        tips->setPosition(visibleCentreIn(nullptr));
        target->addChild(tips);
        return;
    }
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, true));
    if (dialog == nullptr) return;
    targetIfNone(dialog, target);
    dialog->bindDataOneMessege(tableText(kTextNotOpen).c_str());
}

// The visibility of the manage node doubles as the record of the player's rights: refresh sets it
// from the office, and onManageClick reads it here to choose between the control panel and the
// quit dialog.
bool GangMainUIMediator::managesGuild() const { return m_manage != nullptr && m_manage->isVisible(); }

void GangMainUIMediator::refresh() {
    // The purse does not depend on a guild, so it is updated even when the hub has none; the
    // guild's texts then keep their last values.
    refreshPurse();
    const GangInfo* gang = hub()->getCurrentGang();
    if (gang == nullptr) return;
    setGangId(gang->GangId);
    setIcon(gang->IconName);
    setGangLevel(gang->GangLevel);
    setGangName(gang->GangName);
    setGangPower(gang->FightCapacity);
    setGangSummary(gang->Summary);
    setMemberCount(gang->CurNum, gang->MaxNum);
    setTotalContribute(gang->TotalContribute);
    setPersonalContribute(gang->PersonalContribute);
    gangReloadFromTop(m_table);
    // Without the player's own entry nothing may be managed: such a list reads as a member's.
    const GangMemberInfo* me = hub()->getMyselfGangMemberInfo();
    const bool manages = me != nullptr && (me->office == kGuildOfficePresident || me->office == kGuildOfficeVicePresident);
    // The two nodes are opposites: a president or vice president sees the manage node, others see
    // the quit node.
    if (m_manage != nullptr) m_manage->setVisible(manages);
    if (m_quit != nullptr) m_quit->setVisible(!manages);
}

void GangMainUIMediator::close() {
    // The screen is hidden, not released, so it can be shown again. Clearing the hub's layer
    // parent goes with it, and a caller that wants another parent has to set it after this call.
    setVisible(false);
    hub()->setLayerParent(nullptr);
}

ssize_t GangMainUIMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    const GangInfo* gang = hub()->getCurrentGang();
    return gang != nullptr ? static_cast<ssize_t>(gang->MembersList.size()) : 0;
}

// Cells are reused as the table scrolls, so a row node is created just for a new cell and is found
// again by kRowTag in an old one. The static_cast relies on that tag being used for
// GangMemberListNode alone.
cocos2d::extension::TableViewCell* GangMainUIMediator::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    GangMemberListNode* row = nullptr;
    if (cell == nullptr) {
        cell = cocos2d::extension::TableViewCell::create();
        row = GangMemberListNode::create();
        if (row != nullptr) cell->addChild(row, 0, kRowTag);
    } else {
        row = static_cast<GangMemberListNode*>(cell->getChildByTag(kRowTag));
    }
    const cocos2d::Size size = cellSizeForTable(table);
    // The row is placed by its middle: a cell of 600 by 90 puts it at (300, 45).
    if (row != nullptr) row->setPosition(size.width / 2, size.height / 2);
    const GangInfo* gang = hub()->getCurrentGang();
    // The list can differ from the one the table counted, so the index is checked again: with 30
    // members, 29 is the last that binds. The cell is returned in either case, since the table
    // expects one.
    if (row != nullptr && gang != nullptr && idx >= 0 && static_cast<size_t>(idx) < gang->MembersList.size())
        row->bindMemberInfo(*gang->MembersList[static_cast<size_t>(idx)]);
    return cell;
}

void GangMainUIMediator::tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    auto* row = cell ? static_cast<GangMemberListNode*>(cell->getChildByTag(kRowTag)) : nullptr;
    GangMemberInfo* member = row ? row->getInfo() : nullptr;
    // The player's own row opens nothing, as the popup is for acting on other members.
    if (member == nullptr || member->playerId == GameServerData::getInstance()->getPlayerMyself()->getId()) return;
    auto* popup = dynamic_cast<GangMemberInfoMediator*>(town()->getMediator(kMemberScreen, true));
    if (popup == nullptr || m_middle == nullptr) return;
    popup->registerTarget(m_middle);
    popup->setVisible(true);
    popup->setOnlineTimeDesc(row->getOnlineDesc(), row->getOnlineDescColor());
    // Sent last, when the popup exists, has its parent and is visible. The message carries the
    // row's record pointer itself, not a copy.
    TMessage::getInstance()->sendMsg(kMsgMember, member);
}

void GangMainUIMediator::tableCellHighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cocos2d::Node* row = cell ? cell->getChildByTag(kRowTag) : nullptr) row->setScale(1.1f);
}

void GangMainUIMediator::tableCellUnhighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    // Puts back the scale that the highlight raised to 1.1; the cell is reused, so a row left
    // enlarged would show another member at that size.
    if (cocos2d::Node* row = cell ? cell->getChildByTag(kRowTag) : nullptr) row->setScale(1.0f);
}

// ---------------------------------------------------------------- controller

void GangMainUIControllor::initModle() { m_modle = new GangMainUIModel(); }

void GangMainUIControllor::inited() {
    using C = GangMainUIControllor;
    // The names on the left are the callbacks the layout raises. The buildings have none, so they
    // are found by hit test in the two touch handlers.
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onManageClick", &C::onManageClick},
                        {"onDonateClick", &C::onDonateClick},
                        {"onPlus01Click", &C::onPlus01Click},
                        {"onPlus02Click", &C::onPlus02Click},
                        {"onGangListClick", &C::onGangListClick}});
}

cocos2d::Node* GangMainUIControllor::buildingUnder(TEvent* event) const {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Buildings are tested in tag order, so where two boxes overlap the lower tag wins.
    for (int tag = 0; tag < 4; ++tag)
        if (touchInBox(screen()->building(tag), touch)) return screen()->building(tag);
    return nullptr;
}

void GangMainUIControllor::onTouchBegan(TEvent* event) {
    // The state of the last touch is dropped first, so a press that hits nothing cannot be
    // completed by a release over the building pressed before.
    m_buildingPressed = false;
    m_pressedBuilding = nullptr;
    // The close button goes first: a touch that begins on it selects no building, even one lying
    // underneath.
    if (m_closeArea.began(screen()->getCloseButton(), event)) return;
    if (cocos2d::Node* b = buildingUnder(event)) {
        m_pressedBuilding = b;
        screen()->setGangFuncSelected(b->getTag());
        m_buildingPressed = true;
    }
}

void GangMainUIControllor::onTouchEnded(TEvent* event) {
    if (m_pressedBuilding != nullptr) m_pressedBuilding->setScale(1.0f);
    if (m_closeArea.ended(screen()->getCloseButton(), event)) {
        screen()->close();
        return;
    }
    cocos2d::Node* b = buildingUnder(event);
    // A building runs when press and release hit the same one. Pressing tag 2 and letting go over
    // tag 3 runs neither, though tag 2 stays green because the colour was set on the press.
    if (b == nullptr || b != m_pressedBuilding || !m_buildingPressed) return;
    m_buildingPressed = false;
    runBuilding(b->getTag());
}

void GangMainUIControllor::runBuilding(int tag) {
    GameMusicTool::playEventByEnum(kSoundButton);
    const GangInfo* gang = hub()->getCurrentGang();
    auto* target = static_cast<cocos2d::Node*>(screen()->getTarget());
    // What the buildings open is attached to the target, and the hall also needs the guild's
    // record, so without either there is nothing to do beyond the click sound.
    if (gang == nullptr || target == nullptr) return;
    switch (tag) {
        case kGangHall:
            if (gang->IsSystemGang) {
                if (GangSysTipLayer* tips = GangSysTipLayer::create()) {
                    tips->setPosition(visibleCentreIn(nullptr));
                    target->addChild(tips);
                }
            } else if (static_cast<int64_t>(gang->GangLevel) < bossLevel()) {
                notice(kTextBossLevel);
            } else {
                // The boss screen gets its target while this controller still exists; after the
                // release the code returns without using a member.
                targetIfNone(town()->getMediator(kBossScreen, true), target);
                releaseGuildScreens();  // this controller goes with it
            }
            return;
        case kGangBoxingHall:
            if (GangSchoolLayer* school = GangSchoolLayer::create()) {
                school->setPosition(visibleCentreIn(target));
                target->addChild(school);
            }
            return;
        case kGangStore: {
            ListBagRequest request;
            request.set_bagtype(1);
            // The request goes out before the store screen is fetched, so it is sent even if that
            // screen cannot be had.
            ServerTool::getInstance()->send(26, request);
            auto* store = dynamic_cast<GangStoreMediator*>(town()->getMediator(kStoreScreen, true));
            if (store == nullptr) return;
            store->registerTarget(target);
            store->setVisible(true);
            TMessage::getInstance()->sendMsg(kMsgStore);
            return;
        }
        case kGangTerritory: notice(kTextTerritory); return;
        default: return;
    }
}

void GangMainUIControllor::onManageClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    // One callback serves both the manage and the quit node, so the player's rights decide here
    // what the press means.
    if (!screen()->managesGuild()) {
        openQuitConfirm();
        return;
    }
    CMediator* panel = town()->getMediator(kPanelScreen, true);
    if (panel == nullptr || screen()->getMiddle() == nullptr) return;
    // The panel hangs on the "middle" node, which inited keeps above the member table, so the list
    // does not cover it or take its touches.
    panel->registerTarget(screen()->getMiddle());
    if (auto* p = dynamic_cast<GangControlPanelMediator*>(panel)) p->setVisible(true);
    TMessage::getInstance()->sendMsg(kMsgPanel);
}

// Reached from the button and from the model's onQuitAsked. The dialog is given the addresses of
// two handles that are members of this controller, so they must stay valid while it is open.
void GangMainUIControllor::openQuitConfirm() { m_confirm.open(kTextQuit, &m_quitCertain, &m_dialogCancel); }

void GangMainUIControllor::onQuitCertain(TEvent*) {
    // Just the request goes out here, and the dialog closes without waiting for an answer. The
    // guild's screens stay until a handler such as onLeave releases them.
    hub()->sendQuitRequest();
    m_confirm.close();
}

void GangMainUIControllor::onDialogCancel(TEvent*) { m_confirm.close(); }

void GangMainUIControllor::onDonateClick(TEvent*) {
    auto* target = static_cast<cocos2d::Node*>(screen()->getTarget());
    if (target != nullptr)
        if (GangDonateLayer* donate = GangDonateLayer::create()) {
            // The centre is converted into the target's own space because the layer becomes its
            // child and is positioned relative to it.
            donate->setPosition(visibleCentreIn(target));
            target->addChild(donate);
        }
    GameMusicTool::playEventByEnum(kSoundButton);
}

void GangMainUIControllor::onPlus01Click(TEvent*) { openRecharge(static_cast<cocos2d::Node*>(screen()->getTarget())); }
void GangMainUIControllor::onPlus02Click(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(screen()->getTarget())); }

void GangMainUIControllor::onGangListClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    auto* entry = dynamic_cast<GangEntryMediator*>(town()->getMediator(kEntryScreen, true));
    auto* target = static_cast<cocos2d::Node*>(screen()->getTarget());
    if (entry != nullptr && target != nullptr) {
        entry->registerTarget(target);
        // The flag and the target are set before the message goes out, so that its listeners find
        // the entry screen already knowing where it was opened from.
        entry->setFromMainUI(true);
        TMessage::getInstance()->sendMsg(kMsgEntryShown);
        entry->setVisible(true);
    }
    // close() clears the hub's layer parent, so it has to run before the parent is set again
    // below; the other way round the target would be lost.
    screen()->close();
    // The list stands on this target: a guild joined from it shows its main screen here.
    if (entry != nullptr && target != nullptr) hub()->setLayerParent(target);
}

// ---------------------------------------------------------------- model

GangMainUIModel::GangMainUIModel() = default;

// Each message listened for here has its matching removal in the destructor, and a new one needs
// both.
void GangMainUIModel::inited() {
    TMessage* messages = TMessage::getInstance();
    messages->listenMsg(kMsgRefresh, m_refresh);
    messages->listenMsg(kMsgPurse, m_purse);
    messages->listenMsg(kMsgQuitAsked, m_quitAsked);
    messages->listenMsg(kMsgDissolved, m_dissolved);
    messages->listenMsg(kMsgQuitDone, m_quitDone);
    messages->listenMsg(kMsgRefused, m_refused);
    GangMainUIMediator* s = screen();
    if (s != nullptr && s->getView() != nullptr)
        if (cocos2d::Node* red = s->getView()->getRegisterNodeByName("red1"))
            red->setVisible(hub()->getCurrentGang() != nullptr && (hub()->isNeddShowStoreRed() || hub()->isNeedShowGangBossRed()));
}

// The handles are members of this model, and the messenger would call into freed memory if one
// stayed registered.
GangMainUIModel::~GangMainUIModel() {
    TMessage* messages = TMessage::getInstance();
    messages->removeMsg(kMsgRefresh, m_refresh);
    messages->removeMsg(kMsgPurse, m_purse);
    messages->removeMsg(kMsgQuitAsked, m_quitAsked);
    messages->removeMsg(kMsgDissolved, m_dissolved);
    messages->removeMsg(kMsgQuitDone, m_quitDone);
    messages->removeMsg(kMsgRefused, m_refused);
}

void GangMainUIModel::onRefresh(TEvent*) {
    // The screen pointer is tested in this and the next handlers, because a message can arrive
    // when the model has no screen to pass it to.
    if (GangMainUIMediator* s = screen()) s->refresh();
}

void GangMainUIModel::onPurse(TEvent*) {
    if (GangMainUIMediator* s = screen()) s->refreshPurse();
}

void GangMainUIModel::onQuitAsked(TEvent*) {
    // The question is put by the controller, which owns the dialog and its two handles, so a
    // request by message and a press of the button end in the same dialog.
    if (GangMainUIMediator* s = screen())
        if (auto* c = dynamic_cast<GangMainUIControllor*>(s->getControler())) c->openQuitConfirm();
}

void GangMainUIModel::onLeave(TEvent*) { releaseGuildScreens(); }  // this model goes with it

void GangMainUIModel::onDissolved(TEvent* event) {
    // The control panel is told first, since its screen id 103 is in kGuildScreens and onLeave
    // releases it together with this model.
    if (CMediator* panel = town()->getMediator(kPanelScreen, false))
        if (auto* model = dynamic_cast<GangControlPanelModel*>(panel->getModle())) model->onDissolved();
    onLeave(event);
}

void GangMainUIModel::onRefused(TEvent*) {
    // The notice is shown before the release because this model does not outlive it; the tip
    // manager is a singleton and does not depend on the screen.
    notice(kTextRefused);
    releaseGuildScreens();
}

}  // namespace fightNS
