/*
 * Runs the worship popups: the champion's layer, the publish layer opened from it and the reward
 * layer. Their shared base loads a layout, plays the open effect on entering and removes the popup
 * once the close effect ends. The champion's layer asks for the champions' figures on entering and
 * hands its type to the publish layer, which it adds as its own child. The publish layer sends the
 * chosen option and, when that succeeds, asks for the figures again, so the layer beneath is
 * refreshed as the publish layer closes. The reward layer sends nothing to the server and shows
 * what setReward() is given.
 */
#include "modules/tower/ui/rankUI/RankWorshipLayers.h"

#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "RankFirstRequest.pb.h"
#include "RankListBaseAnswer.pb.h"
#include "RankRules.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CloseBox.h"
#include "modules/common/Created.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/rankUI/RankWorshipMVC.h"

namespace fightNS {
namespace {

// Each request has its own answer id: 654 is answered by 655, and 658 by 659.
constexpr int kChampionsRequest = 654, kChampionsAnswer = 655, kPublishRequest = 658, kPublishAnswer = 659;
constexpr int kDiamondsShort = 19;
constexpr unsigned kHenchmanTips = 91, kActivities = 100, kWorship = 188;
constexpr int kHenchmanTipsShow = 1230;

std::string amount(int value) { return "x" + std::to_string(value); }
std::string purse(uint32_t value) {
    char text[16];
    return convert(text, static_cast<int>(value));
}
// Null when the table has no row for the type, so callers check before reading prices or count.
const tagRankWorshipPublishSet* publishRow(ChampionType type) {
    return GameConfigData::getInstance()->m_RankWorshipPublishSet.getDataById(static_cast<int>(type));
}
// Nothing is returned here: the figures arrive later as message 655, so the listener has to be
// registered before this is called.
void askChampions() {
    CommonRequest request;
    ServerTool::getInstance()->send(kChampionsRequest, request);
}
// `node` goes right after `before` on its line.
void placeAfter(cocos2d::Node* node, cocos2d::Node* before) {
    // This is the right edge of a left-anchored, unscaled node: with `before` at x 100 and 60
    // wide, `node` goes to 160. The width is read now, so the text of `before` has to be set
    // first.
    if (node != nullptr && before != nullptr) node->setPositionX(before->getPositionX() + before->getContentSize().width);
}

}  // namespace

// ---------------------------------------------------------------- popup

RankWorshipPopup::~RankWorshipPopup() {
    if (m_view) m_view->purge();
}

// The result says only that the node itself was set up; what loadCCBI did is not looked at. Parts
// of the layout are therefore tested for null, or cast with a test, where they are used.
bool RankWorshipPopup::load(const char* file) {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(file, "GUILayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_view->setTouchEnabled(true);
    return true;
}

void RankWorshipPopup::onEnter() {
    cocos2d::Node::onEnter();
    if (m_view) m_view->runAction(OpenEffect::create());
}

void RankWorshipPopup::close() {
    // A touch and a server answer can both ask for the close; the flag keeps a second effect from
    // starting and the removal from running twice.
    if (m_closing) return;
    m_closing = true;
    // Touches go off before the effect starts, so the buttons do not react while the popup is on
    // its way out.
    if (m_view) m_view->setTouchEnabled(false);
    // Kept to the end of the frame: the close effect is still stepping when it removes the
    // layer. Nothing is held while the effect runs, so a layer torn down before its end goes.
    auto done = [this] {
        // With the parent as sole owner the count goes from 1 to 2, back to 1 on removal, and to 0
        // when the pool is drained. Without the extra reference the removal would delete the
        // object inside its own callback.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    };
    if (m_view) m_view->runAction(CloseEffect::create(done));
    else done();
}

cocos2d::Node* RankWorshipPopup::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }


// ---------------------------------------------------------------- champion's layer

RankWorshipTipLayer* RankWorshipTipLayer::create() { return createInited<RankWorshipTipLayer>(); }

// This also runs for a layer whose init() stopped before listenMsg, so the handle may never have
// been registered.
RankWorshipTipLayer::~RankWorshipTipLayer() { ServerTool::getInstance()->removeMsg(kChampionsAnswer, m_data); }

bool RankWorshipTipLayer::init() {
    m_type = ChampionType::kNone;
    if (!load("ui/RankingList/RankingTips.ccbi")) return false;
    // The button starts grey; whether it can be pressed is settled by the flag in the champions'
    // answer.
    makeButtonGray(dynamic_cast<cocos2d::extension::ControlButton*>(node("mb1")));
    // Swallowing works only with one-by-one dispatch, which load() has set. It keeps touches on
    // this layer from reaching the listeners after it.
    m_view->setSwallowsTouches(true);
    m_events.on(m_view, kGUITouchBegan, this, &RankWorshipTipLayer::onTouchDown);
    m_events.on(m_view, "onMobaiClick", this, &RankWorshipTipLayer::onMobaiClick);
    ServerTool::getInstance()->listenMsg(kChampionsAnswer, m_data);
    return true;
}

void RankWorshipTipLayer::onEnter() {
    RankWorshipPopup::onEnter();
    askChampions();
}

// The answer carries a column for each champion and only those of this layer's type are used, so
// m_type has to be set by the time it arrives. The second and third figures are written only if
// the type has a publish row. Flag 0 enables the button, any other value disables it.
void RankWorshipTipLayer::onDataAns(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const RankListBaseAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    for (const ChampionColumn& c : readChampions(*a)) {
        if (championTypeOf(c.kind) != m_type) continue;
        setLabelText(dynamic_cast<cocos2d::Label*>(node("dia_num1")), purse(c.diamond));
        if (publishRow(m_type) != nullptr) {
            setLabelText(dynamic_cast<cocos2d::Label*>(node("dia_num2")), purse(c.receivediamond));
            setLabelText(dynamic_cast<cocos2d::Label*>(node("dia_num3")), purse(c.earndiamond));
        }
        if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("mb1"))) button->setEnabled(c.flag == 0);
    }
}

// Closes on the press itself, while the publish layer waits for the release.
void RankWorshipTipLayer::onTouchDown(TEvent* event) {
    if (touchInBox(node("close"), touchOfEvent(event))) close();
}

void RankWorshipTipLayer::onMobaiClick(TEvent*) {
    RankWorshipAwardLayer* publish = RankWorshipAwardLayer::create();
    if (publish == nullptr) return;
    // Adding to a running layer calls the child's onEnter() at once, so the first option is marked
    // before setType() writes the prices. That works because choose() does not need the type.
    addChild(publish);
    publish->setType(m_type);
}

// ---------------------------------------------------------------- publish layer

RankWorshipAwardLayer* RankWorshipAwardLayer::create() { return createInited<RankWorshipAwardLayer>(); }

RankWorshipAwardLayer::~RankWorshipAwardLayer() { ServerTool::getInstance()->removeMsg(kPublishAnswer, m_answer); }

bool RankWorshipAwardLayer::init() {
    m_type = ChampionType::kNone;
    if (!load("ui/RankingList/MobaiTips2.ccbi")) return false;
    // Marks are numbered from 1 in the layout and stay hidden until onEnter() chooses option 0,
    // which shows red1.
    for (int k = 1; k <= kOptions; ++k) setShown(node(("red" + std::to_string(k)).c_str()), false);
    m_events.on(m_view, kGUITouchBegan, this, &RankWorshipAwardLayer::onTouchDown);
    m_events.on(m_view, kGUITouchEnded, this, &RankWorshipAwardLayer::onTouchUp);
    m_events.on(m_view, "onCertainClick", this, &RankWorshipAwardLayer::onAwardClicked);
    ServerTool::getInstance()->listenMsg(kPublishAnswer, m_answer);
    return true;
}

void RankWorshipAwardLayer::onEnter() {
    RankWorshipPopup::onEnter();
    choose(0);
}

// Options count from 0 here and from 1 in the node names: choose(1) shows red2 and hides the
// others.
void RankWorshipAwardLayer::choose(int option) {
    m_chosen = option;
    for (int k = 0; k < kOptions; ++k) setShown(node(("red" + std::to_string(k + 1)).c_str()), k == option);
}

void RankWorshipAwardLayer::setType(ChampionType type) {
    // m_typed lets the first call through even when the type equals the kNone set in init(); later
    // calls with the same type change nothing.
    if (m_typed && type == m_type) return;
    m_typed = true;
    m_type = type;
    const tagRankWorshipPublishSet* row = publishRow(type);
    if (row == nullptr) return;
    for (int k = 0; k < kOptions && k < row->count; ++k) {
        setLabelText(dynamic_cast<cocos2d::Label*>(node(("dia_num" + std::to_string(k + 1)).c_str())), amount(row->prices[k]));
        // The tag holds the index from 0 that choose() expects. Options past the row's count get
        // neither a price nor a tag.
        if (cocos2d::Node* option = node(("delegate" + std::to_string(k + 1)).c_str())) option->setTag(k);
    }
}

// Records where the touch began: outside the frame, on the close box or on an option. The old
// state is wiped first, even for a null touch, so a release cannot act on an earlier press.
void RankWorshipAwardLayer::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_pressed = -1;
    m_beganOutside = m_beganOnClose = false;
    if (touch == nullptr) return;
    if (!touchInBox(node("frame"), touch)) {
        m_beganOutside = true;
        return;
    }
    if (kBoundingCloseBox.press(node("close"), touch)) {
        m_beganOnClose = true;
        return;
    }
    for (int k = 1; k <= kOptions; ++k) {
        cocos2d::Node* option = node(("delegate" + std::to_string(k)).c_str());
        if (option != nullptr && option->isVisible() && touchInBox(option, touch)) {
            m_pressed = k;
            return;
        }
    }
}

void RankWorshipAwardLayer::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Called for each touch end, ahead of the null check and the branches, so a pressed close box
    // gets its release whichever way the method leaves.
    const bool onClose = kBoundingCloseBox.release(node("close"), touch);
    if (touch == nullptr) return;
    // Both ends of the touch have to agree: a drag from inside the frame to outside, or from the
    // close box to elsewhere, does not close the layer.
    if ((m_beganOutside && !touchInBox(node("frame"), touch)) || (m_beganOnClose && onClose)) {
        close();
        return;
    }
    if (m_pressed < 1) return;
    cocos2d::Node* option = node(("delegate" + std::to_string(m_pressed)).c_str());
    const tagRankWorshipPublishSet* row = publishRow(m_type);
    // Options beyond the row's count carry no tag and cannot be chosen.
    if (option != nullptr && touchInBox(option, touch) && row != nullptr && m_pressed <= row->count) choose(option->getTag());
}

void RankWorshipAwardLayer::onAwardClicked(TEvent*) {
    const tagRankWorshipPublishSet* row = publishRow(m_type);
    // The choice is checked against the row's count as well as kOptions, because onEnter() picks
    // option 0 without looking at the table.
    if (m_chosen < 0 || row == nullptr || m_chosen >= row->count || m_chosen >= kOptions) return;
    const int price = row->prices[m_chosen];
    // Having exactly the price is enough: with a price of 100, 99 diamonds lead to the shortage
    // notice and 100 to the request.
    if (me()->getDiamond() < static_cast<uint32_t>(price)) {
        CMediator* worship = town()->getMediator(kWorship, false);
        auto* held = worship != nullptr ? static_cast<cocos2d::Node*>(worship->getTarget()) : nullptr;
        DiamondRechargeMediator::showShortage(tableText(kDiamondsShort).c_str(), cityTarget(), held);
        return;
    }
    // The server is sent the option's index from 0, not its price.
    RankFirstRequest request = makePublishRequest(static_cast<int>(m_type), static_cast<uint32_t>(m_chosen));
    m_publishOut.send(kPublishRequest, request);
}

void RankWorshipAwardLayer::onAnwardAns(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // Another layer's award is answered under the same id: only this layer's own closes it.
    if (a == nullptr || !m_publishOut.locked()) return;
    // Released before the result is read, so a refusal frees the request too. The layer then stays
    // open and the player can try again.
    m_publishOut.release();
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    // The answer reaches the champion's layer below, which is still listening and updates its
    // figures and button.
    askChampions();
    close();
}

// ---------------------------------------------------------------- reward layer

RankWorshipRewardLayer* RankWorshipRewardLayer::create() { return createInited<RankWorshipRewardLayer>(); }

bool RankWorshipRewardLayer::init() {
    if (!load("ui/RankingList/MobaiTips1.ccbi")) return false;
    for (int i = 0; i < 2; ++i) {
        cocos2d::Node* back = node(("iconbg" + std::to_string(i)).c_str());
        cocos2d::Node* icon = node(("icon" + std::to_string(i)).c_str());
        if (back == nullptr || back->getParent() == nullptr) continue;
        cocos2d::Sprite* frame = cocos2d::Sprite::create();
        frame->setPosition(back->getPosition());
        frame->setScale(back->getScale());
        // The new sprite is placed between background and icon: with the background at order 3,
        // the frame gets 4 and the icon 5.
        back->getParent()->addChild(frame, back->getLocalZOrder() + 1);
        m_frames[i] = frame;
        if (icon != nullptr) icon->setLocalZOrder(back->getLocalZOrder() + 2);
    }
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    setPosition(size.width / 2, size.height / 2);
    m_events.on(m_view, kGUITouchBegan, this, &RankWorshipRewardLayer::onTouchDown);
    m_events.on(m_view, kGUITouchEnded, this, &RankWorshipRewardLayer::onTouchUp);
    m_events.on(m_view, "onCertainClick", this, &RankWorshipRewardLayer::onCertainClick);
    return true;
}

void RankWorshipRewardLayer::setReward(bool serialTwo, const std::string& name, const std::vector<int>& itemIds, int diamond,
                                       int giveDiamond, int monthExtra) {
    // The name comes first because the nodes after it are placed by its width. With the name at
    // 100 and 60 wide, label3 goes to 160; if label3 is 40 wide, diaNum goes to 200. The nodia
    // node shares label3's place, as only one of the two is shown.
    setLabelText(dynamic_cast<cocos2d::Label*>(node("name")), name);
    placeAfter(node("label3"), node("name"));
    placeAfter(node("nodia"), node("name"));
    placeAfter(node("diaNum"), node("label3"));
    setShown(node("title"), !serialTwo);
    setShown(node("title2"), serialTwo);
    for (int i = 0; i < 2; ++i) {
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(("icon" + std::to_string(i)).c_str()));
        cocos2d::Node* back = node(("iconbg" + std::to_string(i)).c_str());
        // There are two slots: one id fills slot 0 and hides slot 1, an empty list hides both, and
        // ids after the second are ignored.
        if (static_cast<size_t>(i) < itemIds.size() && icon != nullptr) {
            const int id = itemIds[static_cast<size_t>(i)];
            // The id is kept as the tag, from which onTouchUp() reads it to open the tips.
            icon->setTag(id);
            if (m_frames[i] != nullptr) IconManager::getInstance()->setItemFrame(static_cast<unsigned>(id), m_frames[i], icon, -1);
            icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(id)));
        } else {
            setShown(icon, false);
            setShown(m_frames[i], false);
            setShown(back, false);
        }
    }
    setLabelText(dynamic_cast<cocos2d::Label*>(node("Lable7")), amount(diamond));
    placeAfter(node("Lable7"), node("Lable8"));
    // Zero and negative amounts count as nothing given and show nodia instead of the number.
    const bool gives = giveDiamond >= 1;
    setShown(node("nodia"), !gives);
    setShown(node("label3"), gives);
    setShown(node("diaNum"), gives);
    if (gives) setLabelText(dynamic_cast<cocos2d::Label*>(node("diaNum")), amount(giveDiamond));
    const bool month = monthExtra != 0;
    if (month) setLabelText(dynamic_cast<cocos2d::Label*>(node("extraDiaNum")), amount(monthExtra));
    setShown(node("extraDiaNum"), month);
    setShown(node("yueka"), month);
}

void RankWorshipRewardLayer::createTips(int id, cocos2d::Node* icon) {
    if (icon == nullptr || icon->getParent() == nullptr) return;
    const cocos2d::Size size = icon->getContentSize();
    // For a centred icon this is its lower right corner: one of 80 by 80 at (100, 100) gives (140,
    // 60) in its parent, which is then turned into world coordinates.
    const cocos2d::Vec2 at =
        icon->getParent()->convertToWorldSpace(icon->getPosition() + cocos2d::Vec2(size.width / 2, -size.height / 2));
    // Ids 101000 to 101999, both ends included, go to the henchman tips; all others get the plain
    // item tips.
    if (id >= 101000 && id <= 101999) {
        CMediator* tips = town()->getMediator(kHenchmanTips, true);
        if (tips == nullptr) return;
        CMediator* activities = town()->getMediator(kActivities, false);
        // The tips get a target before the message that shows the id is sent; without the
        // activities mediator the city target is used.
        targetIfNone(tips, activities != nullptr ? static_cast<cocos2d::Node*>(activities->getTarget()) : cityTarget());
        int shown = id;
        // The message carries the address of a local variable, so a listener has to copy the id
        // and not keep the pointer.
        TMessage::getInstance()->sendMsg(kHenchmanTipsShow, &shown);
        return;
    }
    showPlainItemTips(id, at, cocos2d::Director::getInstance()->getRunningScene(), kTipsFirstFour);
}

void RankWorshipRewardLayer::onTouchDown(TEvent* event) { m_beganOutside = !touchInBox(node("frame"), touchOfEvent(event)); }

void RankWorshipRewardLayer::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    // The popup closes only if the touch both began and ended outside the frame. For the icons
    // only the end of the touch counts, wherever it began.
    if (m_beganOutside && !touchInBox(node("frame"), touch)) {
        close();
        return;
    }
    for (int i = 0; i < 2; ++i) {
        cocos2d::Node* icon = node(("icon" + std::to_string(i)).c_str());
        if (icon != nullptr && icon->isVisible() && touchInBox(icon, touch)) {
            createTips(icon->getTag(), icon);
            return;
        }
    }
}

void RankWorshipRewardLayer::onCertainClick(TEvent*) { close(); }

}  // namespace fightNS
