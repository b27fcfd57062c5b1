/*
 * Runs the worship screen, where a player worships the ranking champions. The mediator loads the
 * layout and builds one slot per config row; the slots own what is drawn, the model talks to the
 * server, and the controller sits between them. Entering sends the champions request; its answer
 * passes from the model to the controller, which finds the slot of the same champion type and
 * fills it. A click finds its slot through the button's tag and then acts by the slot's state. A
 * successful worship opens the reward layer and asks for the champions again, which brings new
 * counts and cooldowns.
 */
#include "modules/tower/ui/rankUI/RankWorshipMVC.h"

#include <cstdio>

#include "CommonRequest.pb.h"
#include "PlayerBaseInfo.pb.h"
#include "RankFirstAnswer.pb.h"
#include "RankFirstRequest.pb.h"
#include "RankListBaseAnswer.pb.h"
#include "RankRules.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/tables/TableRecord.h"
#include "Entity.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/rankUI/RankMVC.h"
#include "modules/tower/ui/rankUI/RankWorshipLayers.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kCountText = 643, kCoolingText = 51;
constexpr int kShowLeaderboard = 330;
constexpr int kAttrJob = 42, kAttrWing = 36, kAttrCostume = 35;

// Layout names count from 1 while slots count from 0: "mb" with index 0 gives "mb1".
std::string numbered(const char* stem, int index) { return stem + std::to_string(index + 1); }

// The cast is unchecked, so T has to be the message type that the listened id delivers. A null
// event gives null, which the callers test.
template <class T>
const T* messageOf(TEvent* event) {
    return event != nullptr ? static_cast<const T*>(event->data) : nullptr;
}
// The event's data must point to a Ref; the dynamic cast then refuses a sender that is not a node.
// -1 stands for "no sender" and is also the tag cocos2d gives a node that was not tagged, so
// untagged nodes are refused by the callers as well.
int senderTag(TEvent* event) {
    auto* ref = event != nullptr ? static_cast<cocos2d::Ref*>(event->data) : nullptr;
    auto* node = dynamic_cast<cocos2d::Node*>(ref);
    return node != nullptr ? node->getTag() : -1;
}
// Ids and values are two parallel lists; the shorter length bounds the loop, so an id without its
// value is not read. The first match wins. A missing attribute reads as 0, which setPlayer takes
// as no wing or no costume.
uint32_t attrOf(const PlayerBaseInfo& info, uint32_t id) {
    const int n = info.attrid_size() < info.attrval_size() ? info.attrid_size() : info.attrval_size();
    for (int i = 0; i < n; ++i)
        if (info.attrid(i) == id) return info.attrval(i);
    return 0;
}
// Returning a std::string matters here: the text buffer is local and ends with the call.
std::string purse(uint32_t value) {
    char text[16];
    return convert(text, static_cast<int>(value));
}

}  // namespace

ChampionType championTypeOf(uint32_t rankType) { return static_cast<ChampionType>(championForKind(rankType)); }

// Enum values and rank types differ: kSixth is 3 but asks for ranking 6. kOther and kNone both
// fall to 0.
int leaderboardTypeOf(ChampionType type) {
    switch (type) {
        case ChampionType::kFirst: return 1;
        case ChampionType::kSixth: return 6;
        default: return 0;
    }
}

// ---------------------------------------------------------------- slot

RankWorshipNode::~RankWorshipNode() { stopCooldown(); }

// Null before init and for names the layout lacks. The setters test for it, so a layout without
// one of the nodes loses just that part of the slot.
cocos2d::Node* RankWorshipNode::node(const char* stem) const {
    return m_layer != nullptr ? m_layer->getRegisterNodeByName(numbered(stem, m_index)) : nullptr;
}

// The slot takes the index-th row in table order, not the row whose id is index. What later calls
// need from the row is copied into members here, and no pointer to the row is kept. On false the
// mediator drops the slot.
bool RankWorshipNode::init(GUILayer* layer, int index) {
    if (layer == nullptr) {
        GameDebugger::sendLog(kTag, 0, "worship slot %d: uiRoot", index);
        return false;
    }
    m_layer = layer;
    m_index = index;
    int k = 0;
    const tagRankWorshipConfigSet* slotRow = nullptr;
    // k is compared before it is raised, so index 2 matches the third row. It equals index just
    // once, so slotRow cannot be overwritten by a later row.
    forEachRecord(GameConfigData::getInstance()->m_RankWorshipConfigSet, [&](const tagRankWorshipConfigSet& row) {
        if (k++ == index) {
            slotRow = &row;
            return false;
        }
        return true;
    });
    if (slotRow == nullptr) return false;
    m_hasRow = true;
    m_cooldownSeconds = slotRow->cooldown;
    m_showWing = slotRow->showWing != 0;
    m_showAvatar = slotRow->showAvatar != 0;
    if (cocos2d::Node* button = node("mb")) {
        // The tag is how a click gets back to its slot: senderTag reads it and the controller uses
        // it as a position in the mediator's slots. It must stay equal to the slot's place there.
        button->setTag(index);
        makeButtonGray(dynamic_cast<cocos2d::extension::ControlButton*>(button));
    }
    if (cocos2d::Node* list = node("l")) list->setTag(index);
    // The row's id is itself the champion type, so a row with id 3 becomes the kSixth slot.
    // onDataAns matches champions to slots by this value.
    m_type = static_cast<ChampionType>(slotRow->id);
    m_state = WorshipStatu::kWorship;
    // Taken from the layout before setName can recolour the label; setName goes back to it when
    // the champion is someone else.
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name"))) m_nameColour = name->getTextColor();
    if (auto* title = dynamic_cast<cocos2d::Sprite*>(node("title"))) {
        cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(recordText(slotRow->icon));
        // Without the frame the title keeps the picture it has from the layout, and the name is
        // logged.
        if (frame != nullptr) title->setSpriteFrame(frame);
        else GameDebugger::sendLog(kTag, 0, "worship slot %d: sf %s", index, recordText(slotRow->icon).c_str());
    }
    setWorshipState(WorshipStatu::kWorship);
    return true;
}

int RankWorshipNode::cooldownSeconds() const { return m_hasRow ? m_cooldownSeconds : 0; }

// Call this before setName, which compares the id stored here to choose the name's colour. The own
// state is set ahead of the figure work, so the button is right even when the layout has no figure
// node.
void RankWorshipNode::setPlayer(uint64_t id, int job, int wingId, int costumeId) {
    m_player = id;
    if (me() != nullptr && id == me()->getId()) setWorshipState(WorshipStatu::kOwn);
    cocos2d::Node* parent = node("figureNode");
    if (parent == nullptr) return;
    m_figure.free();  // the old figure goes back to the entity manager, not just off the tree
    parent->removeAllChildren();
    // Wing and costume each need two things: an id from the player's attributes and the row's flag
    // that lets this slot show it.
    const bool wing = wingId != 0 && m_showWing;
    Entity* figure = m_figure.show(parent, job, wing ? wingId : 0);
    if (figure == nullptr) return;
    if (costumeId != 0 && m_showAvatar) figure->changeAvata(costumeId, false);
    parent->setScale(0.8f);
    // One step above the figure's parent, so that a tall figure does not cover the title when the
    // two are siblings.
    if (cocos2d::Node* title = node("title")) title->setLocalZOrder(parent->getLocalZOrder() + 1);
}

void RankWorshipNode::setName(const std::string& text) {
    auto* name = dynamic_cast<cocos2d::Label*>(node("name"));
    if (name == nullptr) return;
    name->setString(text);
    // The node colour multiplies the text colour, so white lets the text colour set below come out
    // unchanged.
    name->setColor(cocos2d::Color3B::WHITE);
    const bool own = me() != nullptr && m_player == me()->getId();
    // The own name stands out in green.
    name->setTextColor(own ? cocos2d::Color4B(0, 255, 42, 255)
                           : m_nameColour);
}

// Read back from the label, so the reward layer gets the name as it is displayed. Empty when the
// slot has no name label.
std::string RankWorshipNode::getName() const {
    auto* name = dynamic_cast<cocos2d::Label*>(node("name"));
    return name != nullptr ? name->getString() : std::string();
}

void RankWorshipNode::setWorshipTimes(int times) {
    setLabelText(dynamic_cast<cocos2d::Label*>(node("Text")),
                 formatTableText(tableText(kCountText).c_str(), std::to_string(times)));
}

// This and setWorshipState both write the enabled flag of the same button, and the later call
// wins. For a filled slot call setEmpty(false) first and set the state after it, or a cooling slot
// would end up with its button enabled.
void RankWorshipNode::setEmpty(bool empty) {
    if (cocos2d::Node* none = node("no_name")) none->setVisible(empty);
    if (cocos2d::Node* name = node("name")) name->setVisible(!empty);
    if (cocos2d::Node* count = node("Text")) count->setVisible(!empty);
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("mb"))) button->setEnabled(!empty);
}

// Exactly one state matches, so one of the three nodes is shown and the other two are hidden. The
// countdown is separate: entering kCooling does not start it.
void RankWorshipNode::setWorshipState(WorshipStatu state) {
    m_state = state;
    if (cocos2d::Node* n = node("mobai")) n->setVisible(state == WorshipStatu::kWorship);
    if (cocos2d::Node* n = node("dashang")) n->setVisible(state == WorshipStatu::kOwn);
    if (cocos2d::Node* n = node("RestTimes")) n->setVisible(state == WorshipStatu::kCooling);
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("mb")))
        button->setEnabled(state != WorshipStatu::kCooling);
}

void RankWorshipNode::startCooldown(unsigned int seconds) {
    // The champions are asked for again after a worship, so an answer can arrive in the middle of
    // a countdown. The running one then keeps its clock; a second start would overwrite m_cooldown
    // and lose the first frame call.
    if (seconds == 0 || m_remaining > 0) return;
    m_remaining = m_shown = static_cast<float>(seconds);
    m_cooldown = EnterFrameManager::createCall();
    // The callback holds a bare `this`, which is why the destructor has to go through
    // stopCooldown.
    m_cooldown->callBack = [this](float dt) { tick(dt); };
    m_cooldown->start();
}

void RankWorshipNode::tick(float dt) {
    m_remaining -= dt;
    if (m_remaining <= 0) {
        // Set to exactly 0 because startCooldown refuses while the value is above it.
        m_remaining = 0;
        setWorshipState(WorshipStatu::kWorship);
        stopCooldown();
        return;
    }
    // Ticks come every frame, but the label is written again only after at least one second has
    // passed since the last text.
    if (m_shown - m_remaining < 1) return;
    m_shown = m_remaining;
    // The fraction is cut off: 3725.4 seconds becomes 3725 and prints as 01:02:05, from 3725 /
    // 3600 = 1, then 125 / 60 = 2, then 5.
    const unsigned s = static_cast<unsigned>(m_remaining);
    char text[24];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", s / 3600, s % 3600 / 60, s % 60);
    setLabelText(dynamic_cast<cocos2d::Label*>(node("RestTimes")), text);
}

// Runs both when the time is up and from the destructor, so a second call must find null and do
// nothing. The callback is cleared before the release so that the frame call cannot reach the slot
// afterwards.
void RankWorshipNode::stopCooldown() {
    if (m_cooldown == nullptr) return;
    m_cooldown->callBack = nullptr;
    EnterFrameManager::releaseCall(m_cooldown);
    m_cooldown = nullptr;
}

// ---------------------------------------------------------------- controller

RankWorshipControllor::~RankWorshipControllor() = default;

void RankWorshipControllor::initModle() { m_modle = new RankWorshipModel(); }

RankWorshipMediator* RankWorshipControllor::screen() const { return static_cast<RankWorshipMediator*>(m_mediator); }

void RankWorshipControllor::inited() {
    screen()->setVisible(true);
    GUILayer* view = screen()->getView();
    if (view != nullptr) view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    // The handler names have to match the ones the layout sends; a renamed event in the layout
    // leaves its button without effect.
    m_events.on(view, "onMobaiClick", this, &RankWorshipControllor::onWorshipClicked);
    m_events.on(view, "onRankingClick", this, &RankWorshipControllor::onRankListClicked);
    m_events.on(view, "onReturnClick", this, &RankWorshipControllor::onCloseClick);
    m_events.on(view, kGUITouchBegan, this, &RankWorshipControllor::onTouch);
    m_events.on(view, kGUITouchEnded, this, &RankWorshipControllor::onTouch);
}

// The slots stay with the mediator, and nothing here stops their countdowns.
void RankWorshipControllor::onCloseClick(TEvent*) { screen()->setVisible(false); }

void RankWorshipControllor::onWorshipClicked(TEvent* event) {
    const int index = senderTag(event);
    // A missing sender gives -1; it is replaced by 0 just for the lookup, and the next line
    // refuses it.
    RankWorshipNode* slot = screen()->slot(static_cast<size_t>(index < 0 ? 0 : index));
    if (index < 0 || slot == nullptr) return;
    // Kept for onWorshipAns, which takes the champion's name from this slot because the call to
    // the reward layer needs it.
    m_pressed = index;
    switch (slot->getWorshipState()) {
        case WorshipStatu::kWorship: static_cast<RankWorshipModel*>(m_modle)->worship(slot->getChampionType()); return;
        case WorshipStatu::kOwn: gotoAwardLayer(slot->getChampionType()); return;
        case WorshipStatu::kCooling: CommonTipsManage::getInstance()->playAnimTipsText(kCoolingText); return;
    }
}

void RankWorshipControllor::onRankListClicked(TEvent* event) {
    const int index = senderTag(event);
    RankWorshipNode* slot = index >= 0 ? screen()->slot(static_cast<size_t>(index)) : nullptr;
    if (slot != nullptr) gotoRankList(slot->getChampionType());
}

// The type and position are set before addChild, since adding a child to a running parent calls
// its onEnter at once. The position is the middle of the visible area: origin (0, 0) and size 960
// by 640 give (480, 320).
void RankWorshipControllor::gotoAwardLayer(ChampionType type) {
    auto* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    RankWorshipTipLayer* layer = RankWorshipTipLayer::create();
    if (target == nullptr || layer == nullptr) return;
    layer->setType(type);
    const cocos2d::Director* director = cocos2d::Director::getInstance();
    layer->setPosition(director->getVisibleOrigin() + cocos2d::Vec2(director->getVisibleSize().width / 2,
                                                                     director->getVisibleSize().height / 2));
    target->addChild(layer);
}

void RankWorshipControllor::gotoRankList(ChampionType type) {
    CMediator* board = town()->getMediator(RankMediator::kTownScreen, true);
    if (board == nullptr) return;
    // The board gets its target before the message asks it to show.
    board->registerTarget(m_mediator->getTarget());
    int rankType = leaderboardTypeOf(type);
    // The message carries the address of a local, so a listener has to read the rank type during
    // the call and must not keep the pointer.
    TMessage::getInstance()->sendMsg(kShowLeaderboard, &rankType);
}

// Columns are matched by champion type, so their order in the answer does not matter, and if two
// had the same type the later one would stand. An error code leaves the slots as they were.
void RankWorshipControllor::onDataAns(const RankListBaseAnswer& answer) {
    if (answer.result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer.result()));
        return;
    }
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    for (const ChampionColumn& c : readChampions(answer)) {
        const ChampionType type = championTypeOf(c.kind);
        RankWorshipNode* slot = nullptr;
        for (const auto& s : screen()->slots())
            if (s->getChampionType() == type) {
                slot = s.get();
                break;
            }
        // A champion without a slot is logged and passed over; the remaining columns are still
        // filled.
        if (slot == nullptr) {
            GameDebugger::sendLog(kTag, 0, "can't find type %d", static_cast<int>(type));
            continue;
        }
        // A missing record and a player id of 0 both mean that nobody holds the place.
        if (c.record == nullptr || c.record->playerid() == 0) {
            slot->setEmpty(true);
            continue;
        }
        slot->setEmpty(false);
        const PlayerBaseInfo& info = *c.record;
        slot->setPlayer(info.playerid(), static_cast<int>(attrOf(info, kAttrJob)), static_cast<int>(attrOf(info, kAttrWing)),
                        static_cast<int>(attrOf(info, kAttrCostume)));
        slot->setName(info.name());
        slot->setWorshipTimes(static_cast<int>(c.worship));
        // setPlayer has already set this state; the point here is the `continue`, which keeps the
        // cooldown code below from replacing it.
        if (me() != nullptr && info.playerid() == me()->getId()) {
            slot->setWorshipState(WorshipStatu::kOwn);
            continue;
        }
        // The clock was read once before the loop, so the columns are measured against the same
        // moment.
        const uint32_t left = worshipCooldownLeft(c.ts, now, static_cast<uint32_t>(slot->cooldownSeconds()));
        if (left > 0) {
            slot->setWorshipState(WorshipStatu::kCooling);
            // Does nothing if the slot is already counting down; the earlier countdown goes on.
            slot->startCooldown(left);
        } else {
            slot->setWorshipState(WorshipStatu::kWorship);
        }
    }
}

// The model has freed its request lock by now, so returning on an error still lets the player try
// again.
void RankWorshipControllor::onWorshipAns(const RankFirstAnswer& answer) {
    if (answer.result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer.result()));
        return;
    }
    auto* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    RankWorshipRewardLayer* layer = RankWorshipRewardLayer::create();
    if (target != nullptr && layer != nullptr) {
        target->addChild(layer);
        RankWorshipNode* pressed = m_pressed >= 0 ? screen()->slot(static_cast<size_t>(m_pressed)) : nullptr;
        std::vector<int> ids(answer.rewardid().begin(), answer.rewardid().end());
        layer->setReward(answer.rewardserial() == 2, pressed != nullptr ? pressed->getName() : std::string(), ids,
                         static_cast<int>(answer.diamond()), static_cast<int>(answer.givediamond()),
                         static_cast<int>(answer.monthdiamond() + answer.monthgivediamond()));
    }
    // Outside the block above on purpose of the flow: the slots are refreshed even when the reward
    // layer cannot be shown.
    static_cast<RankWorshipModel*>(m_modle)->askChampions();
}

// ---------------------------------------------------------------- mediator

RankWorshipMediator::RankWorshipMediator() : LayoutMediator(Leave::Purge) {}

void RankWorshipMediator::initContorler() { m_controller = new RankWorshipControllor(); }

// A loaded view is not enough: it must also hang on a parent, and neither it nor an ancestor may
// be hidden.
bool RankWorshipMediator::isVisiable() { return m_view && m_view->getParent() && shownWithAncestors(m_view); }

void RankWorshipMediator::setVisible(bool visible) { setPopupShown(m_view, visible); }

void RankWorshipMediator::inited() {
    // The slots hold a bare pointer to the view, so the old ones go before the layout is loaded.
    m_slots.clear();
    loadLayout("ui/RankingList/MobaiInterface.ccbi", "PersonalEquip");
    const int rows = static_cast<int>(GameConfigData::getInstance()->m_RankWorshipConfigSet.getCount());
    for (int i = 0; i < rows; ++i) {
        // Held by pointer so that a slot's address stays the same when the vector grows; the
        // countdown callback captures that address.
        auto slot = std::make_unique<RankWorshipNode>();
        // Without a view each init fails and the list stays empty, so slot() then gives null for
        // every index.
        if (slot->init(m_view, i)) m_slots.push_back(std::move(slot));
    }
}

// ---------------------------------------------------------------- model

RankWorshipModel::~RankWorshipModel() {
    // Unregisters just what inited registered; a model that was not inited has nothing to remove.
    // A listener added there needs its removal here.
    if (!m_listening) return;
    TMessage::getInstance()->removeMsg(kEnter, m_enter);
    TMessage::getInstance()->removeMsg(kAttrs, m_attrs);
    ServerTool::getInstance()->removeMsg(kChampionsAnswer, m_data);
    ServerTool::getInstance()->removeMsg(kWorshipAnswer, m_worship);
}

void RankWorshipModel::inited() {
    TMessage::getInstance()->listenMsg(kEnter, m_enter);
    TMessage::getInstance()->listenMsg(kAttrs, m_attrs);
    ServerTool::getInstance()->listenMsg(kChampionsAnswer, m_data);
    ServerTool::getInstance()->listenMsg(kWorshipAnswer, m_worship);
    m_listening = true;
}

void RankWorshipModel::askChampions() {
    CommonRequest request;
    ServerTool::getInstance()->send(kChampionsRequest, request);
}

// Goes through the lock rather than straight to ServerTool: while an answer is awaited, another
// press must not send a second worship. onWorshipAns opens the lock again.
void RankWorshipModel::worship(ChampionType type) {
    RankFirstRequest request = makeWorshipRequest(static_cast<int>(type));
    m_worshipOut.send(kWorshipRequest, request);
}

void RankWorshipModel::onEnter(TEvent* event) {
    onGoldOrDiamondChange(event);
    askChampions();
}

// Also runs on attribute changes, so the screen or the player may not be there yet. Both labels
// are written whichever amount changed.
void RankWorshipModel::onGoldOrDiamondChange(TEvent*) {
    auto* screen = static_cast<RankWorshipMediator*>(m_mediator);
    if (screen == nullptr || me() == nullptr) return;
    setLabelText(dynamic_cast<cocos2d::Label*>(screen->node("goldNum")), purse(me()->getGold()));
    setLabelText(dynamic_cast<cocos2d::Label*>(screen->node("diamondNum")), purse(me()->getDiamond()));
}

void RankWorshipModel::onDataAns(TEvent* event) {
    const auto* a = messageOf<RankListBaseAnswer>(event);
    if (a != nullptr && m_controller != nullptr) static_cast<RankWorshipControllor*>(m_controller)->onDataAns(*a);
}

void RankWorshipModel::onWorshipAns(TEvent* event) {
    const auto* a = messageOf<RankFirstAnswer>(event);
    // Released before the controller runs and whatever the result code says; if only success freed
    // it, one refused worship would block the following ones.
    if (a != nullptr) m_worshipOut.release();
    if (a != nullptr && m_controller != nullptr) static_cast<RankWorshipControllor*>(m_controller)->onWorshipAns(*a);
}

}  // namespace fightNS
