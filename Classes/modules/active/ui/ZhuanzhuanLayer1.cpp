/*
 * Runs the carnival wheel screen: it loads the layout, fills it from the activity configuration,
 * and sends the draw, claim and leave requests. State flows one way. Server answers and player
 * attributes update a few members (free draws, claimed reward ids, happy value), and the show and
 * layout methods then repaint the named nodes from them. Node tags carry state as well: the layout
 * pass writes reward ids into the boxes and circles, and the touch code reads them back to choose
 * between a claim and a preview. Two request locks are released when the matching answer arrives,
 * whether it reports success or failure.
 */
#include "modules/active/ui/ZhuanzhuanLayer1.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iterator>

#include "ActivityRules.h"
#include "CarnivalCommonRequest.pb.h"
#include "CarnivalDiamondPoolNotify.pb.h"
#include "CarnivalDrawRequest.pb.h"
#include "CarnivalHappyRewardAnswer.pb.h"
#include "CarnivalHappyRewardRequest.pb.h"
#include "CarnivalInitAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Repeat.h"
#include "engine/RotateActions.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ui/CrossServerNode.h"
#include "modules/active/ui/LocalServerNode.h"
#include "modules/active/ui/LotteryItemTips.h"
#include "modules/active/ui/TempBagUI/TempBagLayer.h"
#include "modules/active/ui/ZhuanzhuanDialog.h"
#include "modules/active/ui/ZhuanzhuanRankUILayer.h"
#include "modules/active/ui/ZhuanzhuanRewardPreviewLayer.h"
#include "modules/active/ui/ZhuanzhuanWinningLayer.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/login_system/ZhuanZhuan.ccbi";
// Requests and answers pair up: 767 is answered by 768, 771 by 772 and 773 by 774. Message 777 has
// no request here and carries a new pool value.
constexpr int kAskState = 767, kInitAnswer = 768, kDraw = 771, kDrawAnswer = 772, kClaim = 773, kClaimAnswer = 774, kLeave = 776, kPoolNotice = 777;
constexpr int kAttrsChanged = 900, kTouchBegan = 1000001, kTouchEnded = 1000003;
constexpr int kTodayText = 388, kFreeText = 490, kDiamondItem = 87300, kReward = 75;
constexpr int kCloseSound = 7, kClickSound = 22;
constexpr int kHelpTopic = 18;
constexpr int kBagFullText = 714, kTooFewDiamondsText = 19, kTempBagLimitRow = 64, kTempBag = 13;
constexpr int kWonCells = 7, kPreviewRows = 7;
constexpr float kPreviewRowHeight = 75.0f;
// Both ends are inclusive. Items in this range get a piece overlay in the won cells instead of a
// quality frame.
constexpr uint32_t kPetItemFirst = 105001, kPetItemLast = 109900;
// Marks the endless rotation so that layoutHappyBoxes can find it on the bag effect, and stop it
// without touching other actions.
constexpr int kRotateTag = 0x5a5a;
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr float kTurnSeconds = 4.0f;

// Gives null for a null node as well as for a node of another type, so the result of a lookup by
// name can be passed in unchecked.
cocos2d::Label* labelOf(cocos2d::Node* n) { return dynamic_cast<cocos2d::Label*>(n); }

std::string decimal(uint64_t v) { return std::to_string(v); }

std::string grouped(uint32_t v) {
    char buf[32] = {};
    return convert(buf, static_cast<int>(v));
}

void showFrame(cocos2d::Node* n, const char* frame) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(n);
    cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    // A frame name missing from the cache leaves the sprite with the picture it already has.
    if (sprite != nullptr && f != nullptr) sprite->setSpriteFrame(f);
}

// A centred sprite in `frameNode` dressed with the item's quality frame around `icon`.
void addQualityFrame(cocos2d::Node* frameNode, uint32_t id, cocos2d::Sprite* icon) {
    // Each call adds another child, so callers that repaint a cell must empty the frame node
    // first, as showWonItems and showPreviewTips do.
    cocos2d::Sprite* frame = cocos2d::Sprite::create();
    frame->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    frame->setPosition(cocos2d::Vec2(frameNode->getContentSize().width / 2, frameNode->getContentSize().height / 2));
    frameNode->addChild(frame);
    if (icon != nullptr) IconManager::getInstance()->setItemFrame(id, frame, icon, -1);
}

// The item's name in its quality colour.
void showItemName(cocos2d::Node* n, uint32_t id) {
    if (cocos2d::Label* name = labelOf(n)) {
        name->setString(IconManager::getInstance()->getItemNameById(id));
        name->setColor(IconManager::getInstance()->getItemColorById(id));
    }
}

// One full turn takes four seconds and repeats until stopped. A node must not be given a second
// one while the first runs, or the two rotations add up.
cocos2d::Action* turnForever() {
    cocos2d::Action* a = cocos2d::RepeatForever::create(cocos2d::RotateBy::create(kTurnSeconds, 360.0f));
    a->setTag(kRotateTag);
    return a;
}

}  // namespace

// Undoes the registrations of init one for one. The handles are members of this object, so any
// listener left behind would be called on a destroyed screen. A listener added in init needs its
// removal here.
ZhuanzhuanLayer1::~ZhuanzhuanLayer1() {
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kInitAnswer, m_initHandle);
    server->removeMsg(kDrawAnswer, m_drawHandle);
    server->removeMsg(kClaimAnswer, m_happyHandle);
    server->removeMsg(kPoolNotice, m_poolHandle);
    TMessage::getInstance()->removeMsg(kAttrsChanged, m_attrHandle);
    // The view is empty when init stopped at the base class, so neither the dispatcher nor the
    // purge may be reached without this test.
    if (m_view && m_view->getDispatcher() != nullptr) {
        m_view->getDispatcher()->removeEventListener("onCloseClick", m_closeHandle);
        m_view->getDispatcher()->removeEventListener("onOneClick", m_oneHandle);
        m_view->getDispatcher()->removeEventListener("onTenClick", m_tenHandle);
        m_view->getDispatcher()->removeEventListener("onBangClick", m_bangHandle);
        m_view->getDispatcher()->removeEventListener("onDajiangClick", m_previewHandle);
        m_view->getDispatcher()->removeEventListener("onBagClick", m_bagHandle);
        m_view->getDispatcher()->removeEventListener("onQuesClick", m_helpHandle);
        m_view->getDispatcher()->removeEventListener("onPlus01Click", m_rechargeHandle);
        m_view->getDispatcher()->removeEventListener("onPlus02Click", m_goldHandle);
        m_view->getDispatcher()->removeEventListener(kTouchBegan, m_touchBeginHandle);
        m_view->getDispatcher()->removeEventListener(kTouchEnded, m_touchEndHandle);
    }
    // The effect node belongs to the view's layout, so its rotation is stopped before the view is
    // purged.
    if (m_bagEffect != nullptr) m_bagEffect->stopAllActions();
    if (m_view) m_view->purge();
}

// Looks a layout node up by its registered name. The result may be null, and callers test it so
// that a layout lacking an optional node still works.
cocos2d::Node* ZhuanzhuanLayer1::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

// Builds the screen in a fixed order: view and nodes, configuration, static texts and icons,
// listeners, then the state request. Everything after the view is loaded looks its nodes up by
// name, and the free draws, pool and claimed rewards stay unknown until the answer reaches
// onInitAnswer.
bool ZhuanzhuanLayer1::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "ZhuanzhuanUI", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_rewardTips = node("rewardTips");
    if (m_rewardTips != nullptr) {
        m_rewardTips->setScale(0.8f);
        m_rewardTips->setVisible(false);
    }
    m_rewardItem = node("rewardItem");
    if (m_rewardItem != nullptr) m_rewardItem->setVisible(false);
    if (cocos2d::Label* l = labelOf(node("percentLabel"))) l->enableOutline(cocos2d::Color4B::BLACK, 1);
    m_bagEffect = node("bagEffect");
    // A slot is pushed even when its node is missing or is no sprite, so index i always stands for
    // little_icon(i+1). Users of the list therefore test each entry for null.
    for (int i = 1; i <= kItemIcons; ++i)
        m_itemIcons.push_back(dynamic_cast<cocos2d::Sprite*>(node(countText("little_icon%d", i))));
    // The lists are the layout nodes' to keep.
    const std::pair<const char*, cocos2d::Node*> lists[] = {{"csNode", new CrossServerNode()}, {"lsNode", new LocalServerNode()}};
    // addChild takes its own reference, so the release gives up the one from new and leaves the
    // holder as owner. Where the holder is missing, the release frees the list instead of leaking
    // it.
    for (const auto& [place, list] : lists) {
        if (cocos2d::Node* holder = node(place)) holder->addChild(list);
        list->release();
    }
    // Heights in layout units: the bar reaches 360 exactly at the page's top threshold and jumps
    // to 387 once the value is beyond it.
    m_barFullHeight = 360;
    m_barOverflowHeight = 387;

    // Must come before the texts, the icons and the state request below, which all read the
    // configuration.
    m_config = ActivityHelper::getInstance()->getZhuanzhuanData_DTD();

    const std::time_t now = static_cast<std::time_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    // The server's clock is broken down in the device's time zone. tm_year counts from 1900 and
    // tm_mon from 0, so 124 and 0 are shown as 2024 and 1.
    std::tm local{};
    localtime_r(&now, &local);
    setText(node("time"), formatTableText(tableText(kTodayText).c_str(),
                                          std::vector<std::string>{decimal(local.tm_year + 1900), decimal(local.tm_mon + 1),
                                                                   decimal(local.tm_mday)}));
    const std::pair<const char*, uint32_t> dates[] = {
        {"year", m_config.startyear()}, {"mon", m_config.startmonth()}, {"day", m_config.startday()},
        {"year1", m_config.endyear()},  {"mon1", m_config.endmonth()},  {"day1", m_config.endday()}};
    for (const auto& [name, value] : dates) setText(node(name), decimal(value));

    const uint32_t percents[] = {m_config.rewardpercent1(), m_config.rewardpercent2(), m_config.rewardpercent3()};
    for (int i = 1; i <= 3; ++i) {
        if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node(countText("Icon%d", i))))
            icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(kDiamondItem));
        // The doubled percent sign prints one: 30 becomes "30%". The large and the small label of
        // a slot share the text.
        const std::string text = countText("%u%%", static_cast<int>(percents[i - 1]));
        setText(node(countText("percent%d", i)), text);
        setText(node(countText("little_percent%d", i)), text);
    }
    showItems();

    // Without a dispatcher the screen still opens, but its buttons and touches do nothing.
    if (GUILayer* view = m_view.get(); view->getDispatcher() != nullptr) {
        view->getDispatcher()->addEventListener("onCloseClick", m_closeHandle);
        view->getDispatcher()->addEventListener("onOneClick", m_oneHandle);
        view->getDispatcher()->addEventListener("onTenClick", m_tenHandle);
        view->getDispatcher()->addEventListener("onBangClick", m_bangHandle);
        view->getDispatcher()->addEventListener("onDajiangClick", m_previewHandle);
        view->getDispatcher()->addEventListener("onBagClick", m_bagHandle);
        view->getDispatcher()->addEventListener("onQuesClick", m_helpHandle);
        view->getDispatcher()->addEventListener("onPlus01Click", m_rechargeHandle);
        view->getDispatcher()->addEventListener("onPlus02Click", m_goldHandle);
        view->setTouchMode(1);
        view->setTouchEnabled(true);
        view->getDispatcher()->addEventListener(kTouchBegan, m_touchBeginHandle);
        view->getDispatcher()->addEventListener(kTouchEnded, m_touchEndHandle);
    }
    ServerTool* server = ServerTool::getInstance();
    // The listeners are in place before the request goes out below, so its answer cannot arrive
    // unheard.
    server->listenMsg(kInitAnswer, m_initHandle);
    server->listenMsg(kDrawAnswer, m_drawHandle);
    server->listenMsg(kClaimAnswer, m_happyHandle);
    server->listenMsg(kPoolNotice, m_poolHandle);
    TMessage::getInstance()->listenMsg(kAttrsChanged, m_attrHandle);
    CarnivalCommonRequest ask;
    ask.set_activityid(m_config.activityid());
    server->send(kAskState, ask);
    // Fills the currencies and boxes from local player data at once. The claimed list has not been
    // answered yet, so reached boxes may glow until onInitAnswer lays them out again.
    refreshCurrency();
    return true;
}

// Fills the wheel icons: the fixed reward takes the first icon, and the others get a random pick
// of the items marked as shown. Each icon's tag becomes its item id.
void ZhuanzhuanLayer1::showItems() {
    std::vector<uint32_t> ids{m_config.fixeditemrewardid()};
    std::vector<uint32_t> shown;
    for (const CarnivalItemShowData& item : m_config.itemshow())
        if (item.isshow() == 1) shown.push_back(item.itemid());
    // The shuffle decides which items appear when more are marked than there are icons, not only
    // their order.
    std::shuffle(shown.begin(), shown.end(), cocos2d::randomEngine());
    for (size_t i = 0; i < shown.size() && ids.size() < static_cast<size_t>(kItemIcons); ++i) ids.push_back(shown[i]);
    for (int i = 0; i < kItemIcons; ++i) {
        cocos2d::Sprite* icon = m_itemIcons[i];
        if (icon == nullptr) continue;
        // A configuration with fewer shown items leaves the other icons out.
        if (static_cast<size_t>(i) >= ids.size()) {
            // Hidden icons are skipped by targetAt, so an unused slot cannot be pressed.
            icon->setVisible(false);
            icon->setTag(0);
            continue;
        }
        const uint32_t id = ids[i];
        icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(id));
        icon->setTag(static_cast<int>(id));
        if (cocos2d::Node* frameNode = node(countText("little_frame%d", i + 1))) addQualityFrame(frameNode, id, icon);
    }
}

void ZhuanzhuanLayer1::refreshCurrency() {
    setText(node("diamondNum"), grouped(me()->getDiamond()));
    setText(node("goldNum"), grouped(me()->getGold()));
    // The happy value is a player attribute too, so a change of attributes may move the bar and
    // turn boxes from unreached to reached.
    layoutHappyBoxes();
}

void ZhuanzhuanLayer1::onAttrsChanged(TEvent*) { refreshCurrency(); }

// Shows either the price or the number of free draws left on the single-draw button, according to
// m_freeDraws, which must be set before the call. The ten-draw price is shown in both cases, since
// free draws do not apply to it.
void ZhuanzhuanLayer1::showDrawCost() {
    setText(node("dianum2"), countText("x%d", static_cast<int>(m_config.tendrawcost())));
    cocos2d::Node* pay = node("payNode");
    cocos2d::Node* free = node("freeNode");
    const bool paid = m_freeDraws < 1;
    if (paid) setText(node("dianum1"), countText("x%d", static_cast<int>(m_config.onedrawcost())));
    else setText(node("free"), formatTableText(tableText(kFreeText).c_str(), decimal(static_cast<uint32_t>(m_freeDraws))));
    if (pay != nullptr) pay->setVisible(paid);
    if (free != nullptr) free->setVisible(!paid);
}

// Takes over the server's state: pool, free draws and claimed rewards. It runs after opening and
// again after each successful claim, which is how a claimed box comes to be shown open. A failed
// answer reports its code and leaves the earlier state standing.
void ZhuanzhuanLayer1::onInitAnswer(TEvent* event) {
    // The payload is cast without a type check, so this method may only be bound to the message
    // that carries this type.
    const auto* answer = event != nullptr ? static_cast<const CarnivalInitAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    m_claimed.clear();
    setText(node("Dia_num"), decimal(answer->diamondpool()));
    m_freeDraws = static_cast<int>(answer->onedrawfree());
    showDrawCost();
    // Has to be complete before layoutHappyBoxes, which takes both the page and the opened boxes
    // from it.
    m_claimed.assign(answer->happyrewardlist().begin(), answer->happyrewardlist().end());
    layoutHappyBoxes();
}

void ZhuanzhuanLayer1::onPoolNotify(TEvent* event) {
    const auto* notice = event != nullptr ? static_cast<const CarnivalDiamondPoolNotify*>(event->data) : nullptr;
    // A notice for another activity must not overwrite the pool shown here.
    if (notice == nullptr || notice->activityid() != m_config.activityid()) return;
    setText(node("Dia_num"), decimal(notice->diamondpool()));
}

// Repaints the happy-reward row from scratch. A page starts at entry 4 * g and shows five boxes,
// so its fifth box is also the first of the next page: for g = 1 the boxes show entries 4 to 8.
// Circle tags encode the state: 0 for claimed or absent, the id for unreached, the id plus
// kReachedMark for reached and unclaimed. It may be called at any time after the view is loaded.
void ZhuanzhuanLayer1::layoutHappyBoxes() {
    const auto& rewards = m_config.happyrewardlist();
    const size_t n = m_claimed.size();
    const size_t s = static_cast<size_t>(rewards.size());
    for (int k = 1; k <= kBoxes; ++k) {
        if (cocos2d::Node* circle = node(countText("Circle%d", k))) {
            // Every call starts from closed, empty boxes. Without removing the children, each
            // repaint would add one more glow on top of the last.
            circle->removeAllChildren();
            circle->setTag(static_cast<int>(kReachedMark));
        }
        if (cocos2d::Node* box = node(countText("box%d", k))) {
            showFrame(box, "CloseBox2.png");
            box->removeAllChildren();
        }
    }
    // The page depends on how many rewards are claimed and how many exist, not on the happy value.
    const size_t g = carnivalHappyPage(n, s);
    m_happyValue = me()->getHappyValue();
    setText(node("percentLabel"), decimal(m_happyValue));

    // A list shorter than the group reads no entry past its end: those boxes are hidden, and
    // the missing thresholds count as the last one present.
    auto needAt = [&](size_t e) -> uint32_t {
        if (s == 0) return 0;
        return rewards[static_cast<int>(std::min(e, s - 1))].needval();
    };
    // The bar is scaled to the fourth box, not the fifth. With six entries and g = 1, entry 7 is
    // missing, so entry 5 gives the top.
    const uint32_t top = needAt(4 * g + 3);
    // The first page starts from zero. Without the test, 4 * 0 - 1 would wrap to a huge index, and
    // needAt would return the last threshold as the floor.
    const uint32_t floor = g > 0 ? needAt(4 * g - 1) : 0;
    for (int k = 1; k <= kBoxes; ++k) {
        const size_t e = 4 * g + static_cast<size_t>(k) - 1;
        cocos2d::Node* box = node(countText("box%d", k));
        cocos2d::Node* circle = node(countText("Circle%d", k));
        // With eight entries and g = 1, the fifth box asks for entry 8 and is hidden.
        const bool present = e < s;
        if (box != nullptr) box->setVisible(present);
        if (!present) {
            // The zero on the circle makes touchBox return early and keeps the glow loop away from
            // this slot.
            if (box != nullptr) box->setTag(0);
            if (circle != nullptr) circle->setTag(0);
            continue;
        }
        const CarnivalHappyRewardData& r = rewards[static_cast<int>(e)];
        if (box != nullptr) box->setTag(static_cast<int>(r.id()));
        // For a threshold of 200, a value of 199 leaves the plain id and 200 adds the mark, so
        // reaching the threshold exactly is enough.
        if (circle != nullptr) circle->setTag(static_cast<int>(m_happyValue < r.needval() ? r.id() : r.id() + kReachedMark));
        setText(node(countText("percentLabel%d", k)), decimal(r.needval()));
    }

    if (cocos2d::Node* bar = node("loading")) {
        // Both operands are widened to signed 64 bits first, so a value below the floor gives a
        // negative distance instead of wrapping to a huge one.
        const float d = static_cast<float>(static_cast<int64_t>(m_happyValue) - static_cast<int64_t>(floor));
        const float span = static_cast<float>(static_cast<int64_t>(top) - static_cast<int64_t>(floor));
        float height = 0.0f;
        // With floor 100 and top 300, a value of 150 gives 50 / 200 * 360 = 90, 300 gives the full
        // 360, and 301 gives 387. A zero span skips the division.
        if (d > span) height = static_cast<float>(m_barOverflowHeight);
        else if (span > 0.0f) height = d / span * static_cast<float>(m_barFullHeight);
        // Heights under 14, including zero and negative ones, are raised to 14 so that a stub of
        // the bar stays visible.
        bar->setContentSize(cocos2d::Size(17.0f, std::max(height, 14.0f)));
        // The value label rides on the bar's upper end, so it is placed after the bar has its new
        // height.
        if (cocos2d::Node* label = node("percentLabel"))
            label->setPositionY(bar->getPositionY() + bar->getContentSize().height);
    }

    // Opens the claimed boxes of this page; the first 4 * g claims are passed over as belonging to
    // earlier pages.
    for (size_t i = 4 * g; i < n; ++i) {
        const uint32_t id = m_claimed[i];
        // Maps an id to its box within a group of four: 5 gives box 1, 6 gives box 2 and 8 gives
        // box 4.
        const int k = id % 4 == 0 ? 4 : static_cast<int>(id % 4);
        cocos2d::Node* box = node(countText("box%d", k));
        // The tag confirms that the box really shows this reward. On the page with ids 5 to 9, id
        // 9 maps to box 1, whose tag is 5, and is skipped.
        if (box == nullptr || static_cast<uint32_t>(box->getTag()) != id) continue;
        showFrame(box, "OpenBox.png");
        if (cocos2d::Node* circle = node(countText("Circle%d", k))) circle->setTag(0);
    }

    // Runs after the claimed loop, which has zeroed the circles of opened boxes, so only reached
    // and unclaimed rewards glow. In the other order, claimed boxes would glow as well.
    for (int k = 1; k <= kBoxes; ++k) {
        cocos2d::Node* circle = node(countText("Circle%d", k));
        cocos2d::Node* box = node(countText("box%d", k));
        if (circle == nullptr || box == nullptr || static_cast<uint32_t>(circle->getTag()) <= kReachedMark) continue;
        cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("EffectPic.png");
        if (f == nullptr) continue;
        cocos2d::Sprite* glow = cocos2d::Sprite::createWithSpriteFrame(f);
        glow->setAnchorPoint(box->getAnchorPoint());
        glow->setPosition(cocos2d::Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2));
        // A child with a negative local order is drawn behind its parent, so for a box at order 0
        // the glow lands at -1, behind the box picture.
        glow->setLocalZOrder(box->getLocalZOrder() - 1);
        glow->setScale(0.35f);
        box->addChild(glow);
        glow->runAction(turnForever());
    }

    if (m_bagEffect != nullptr) {
        // The bag effect shows and turns for as long as the temporary bag holds anything.
        const bool held = !GameServerData::getInstance()->getBagItems()->getTempItems().empty();
        m_bagEffect->setVisible(held);
        // The rotation is started only when none is running. Repaints are frequent, and a second
        // action would double the speed.
        if (!held) m_bagEffect->stopActionByTag(kRotateTag);
        else if (m_bagEffect->getActionByTag(kRotateTag) == nullptr) m_bagEffect->runAction(turnForever());
    }
}

// Turns a screen position into one number: 0 for nothing, 1 to kItemIcons for a wheel icon, and
// kItemIcons + k for box k. Icons are tested first and win where the two overlap. Hidden nodes are
// never hit.
int ZhuanzhuanLayer1::targetAt(const cocos2d::Vec2& at) const {
    auto under = [&](cocos2d::Node* n) {
        if (n == nullptr || n->getParent() == nullptr) return false;
        const cocos2d::Vec2 centre = worldPositionOf(n);
        // The hit area is the content size around the node's world position; the node's scale does
        // not enter into it.
        const cocos2d::Size half(n->getContentSize().width / 2, n->getContentSize().height / 2);
        return std::abs(at.x - centre.x) <= half.width && std::abs(at.y - centre.y) <= half.height;
    };
    for (int i = 0; i < kItemIcons; ++i)
        if (m_itemIcons[i] != nullptr && m_itemIcons[i]->isVisible() && under(m_itemIcons[i])) return i + 1;
    for (int k = 1; k <= kBoxes; ++k)
        if (cocos2d::Node* box = node(countText("box%d", k)); box != nullptr && box->isVisible() && under(box)) return kItemIcons + k;
    return 0;
}

// Remembers what was pressed, so that the release counts only on the same target. A press on empty
// space is followed just while the reward tips are open, because its release may close them.
void ZhuanzhuanLayer1::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_touchStarted = false;
    if (touch == nullptr) return;
    const int found = targetAt(touch->getLocation());
    if (found != 0) m_touchIndex = found;
    m_touchStarted = found != 0 || (m_rewardTips != nullptr && m_rewardTips->isVisible());
}

// Acts when the finger lifts on the target it went down on: a box is claimed or previewed, an icon
// opens its item tips. Any other release closes the open reward tips.
void ZhuanzhuanLayer1::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_touchStarted || touch == nullptr) return;
    m_touchStarted = false;
    const cocos2d::Vec2 at = touch->getLocation();
    const int found = targetAt(at);
    // Boxes are numbered after the icons, so subtracting kItemIcons gives back the box number 1 to
    // kBoxes.
    if (found > kItemIcons && found == m_touchIndex) {
        touchBox(found - kItemIcons);
        return;
    }
    if (found != 0 && found == m_touchIndex) {
        showLotteryItemTips(m_itemIcons[found - 1], true);
        return;
    }
    if (m_rewardTips == nullptr || !m_rewardTips->isVisible()) return;
    cocos2d::Node* list = node("equi_sv");
    // A release inside the list, as at the end of a scroll, must not close the tips being read.
    if (list != nullptr && worldBox(list).containsPoint(at)) return;
    m_rewardTips->setVisible(false);
}

// Decides what a tap on box k does, from what layoutHappyBoxes left on the nodes: nothing for a
// claimed or absent reward, the preview below the threshold, a claim from the threshold on.
void ZhuanzhuanLayer1::touchBox(int k) {
    cocos2d::Node* circle = node(countText("Circle%d", k));
    cocos2d::Node* box = node(countText("box%d", k));
    if (circle == nullptr || box == nullptr || circle->getTag() <= 0) return;
    const cocos2d::Label* need = labelOf(node(countText("percentLabel%d", k)));
    // The threshold is read back from the label's text, so that text must remain a plain decimal
    // number: digit grouping would cut it short at the separator. A missing label counts as 0 and
    // leads to a claim.
    const uint64_t threshold = need != nullptr ? std::strtoull(need->getString().c_str(), nullptr, 10) : 0;
    if (m_happyValue < threshold) {
        showPreviewTips(k);
        return;
    }
    CarnivalHappyRewardRequest claim;
    // The box tag is the bare reward id; the circle's tag may have kReachedMark added and would
    // name the wrong reward.
    claim.set_rewardid(static_cast<uint32_t>(box->getTag()));
    m_claimOut.send(kClaim, claim);
}

// Shows the claimed items and then asks for the carnival state again. The box is not opened here:
// the claimed list changes only when that new state arrives in onInitAnswer.
void ZhuanzhuanLayer1::onHappyRewardAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CarnivalHappyRewardAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Comes before the result check, so a refused claim can be tried again.
    m_claimOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (auto* popup = dynamic_cast<CommonRewardTipMediator*>(TowerMediatorManager::getInstance()->getMediator(kReward, true))) {
        if (popup->getTarget() == nullptr) popup->registerTarget(this);
        std::vector<int> gold, diamonds, ids, counts;
        for (const ItemData& item : answer->itemreward()) {
            ids.push_back(static_cast<int>(item.itemid()));
            counts.push_back(static_cast<int>(item.itemnum()));
        }
        // ids and counts run in parallel, one pair for each item. The gold and diamond lists stay
        // empty.
        popup->loadId2(gold, diamonds, ids, counts, nullptr);
    }
    CarnivalCommonRequest ask;
    ask.set_activityid(m_config.activityid());
    ServerTool::getInstance()->send(kAskState, ask);
}

void ZhuanzhuanLayer1::onRaffleOneClicked(TEvent*) { raffle(1, m_config.onedrawcost(), true); }

// Free draws are single draws.
void ZhuanzhuanLayer1::onRaffleTenClicked(TEvent*) { raffle(2, m_config.tendrawcost(), false); }

// Checks a draw and sends it, or hands it to the prompt. Type 1 is the single draw and 2 the
// ten-draw. The order matters: an outstanding draw and a full bag stop even free draws, while a
// free draw skips both the diamond check and the prompt.
void ZhuanzhuanLayer1::raffle(int type, uint32_t cost, bool mayBeFree) {
    GameMusicTool::playEventByEnum(kClickSound);
    // A draw out, free or confirmed in the prompt, decides what the next one costs.
    if (m_drawOut.locked()) return;
    // Without the capacity the bag cannot be judged, and a prize drawn into a full bag is lost.
    if (GameConfigData::getInstance()->m_FormulaConstant.getDataById(kTempBagLimitRow) == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "raffle: FormulaConstant row %d (temporary bag capacity) missing, no draw sent",
                              kTempBagLimitRow);
        return;
    }
    const size_t held = GameServerData::getInstance()->getBagItems()->getTempItems().size();
    // With a capacity of 100, 99 held items still allow a draw and 100 refuse it. A negative
    // capacity counts as 0 and refuses every draw, where a plain cast to size_t would make it
    // enormous.
    if (held >= static_cast<size_t>(std::max(0, formulaWhole(kTempBagLimitRow)))) {
        CommonTipsManage::getInstance()->playAnimTipsText(kBagFullText);
        return;
    }
    CarnivalDrawRequest draw;
    draw.set_type(static_cast<uint32_t>(type));
    // m_freeDraws is not lowered here; the answer brings the new number, and until then the lock
    // holds back another draw.
    if (mayBeFree && m_freeDraws >= 1) {
        m_drawOut.send(kDraw, draw);
        return;
    }
    if (me()->getDiamond() < cost) {
        DiamondRechargeMediator::showShortage(tableText(kTooFewDiamondsText).c_str(), this);
        return;
    }
    // With the prompt switched off, the draw goes out without confirmation.
    if (!ZhuanzhuanDialog::getPromptConfig()) {
        m_drawOut.send(kDraw, draw);
        return;
    }
    cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
    ZhuanzhuanDialog* prompt = scene != nullptr ? ZhuanzhuanDialog::create() : nullptr;
    if (prompt == nullptr) return;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    const cocos2d::Size visible = director->getVisibleSize();
    const cocos2d::Vec2 centre = director->getVisibleOrigin() + cocos2d::Vec2(visible.width / 2, visible.height / 2);
    // The visible centre is in world coordinates and is converted because the prompt becomes a
    // child of the scene.
    prompt->setPosition(scene->convertToNodeSpace(centre));
    scene->addChild(prompt);
    prompt->setRaffleType(type);
    // The prompt works on this screen's own lock, so a draw confirmed there also blocks the
    // buttons here until onDrawAnswer releases it.
    prompt->setDrawLock(this, m_drawOut);
}

// Finds a part of won cell i by the naming rule of the layout: part "icon" of cell 3 is the child
// "icon3" of "node3". Null when the cell or the part is missing.
cocos2d::Node* ZhuanzhuanLayer1::wonCell(int i, const char* part) const {
    cocos2d::Node* cell = node(countText("node%d", i));
    return cell != nullptr ? cell->getChildByName(std::string(part) + std::to_string(i)) : nullptr;
}

// Takes in the result of a draw: it frees the lock, refreshes pool, price and won items, and plays
// the winning display if there were hits. The failure path returns after the release, so the
// buttons work again and the old numbers stay.
void ZhuanzhuanLayer1::onDrawAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CarnivalDrawAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // The prompt's confirmed draws are answered here too.
    m_drawOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // The prizes went to the temporary bag, so its contents are requested again for the full-bag
    // check in raffle and for the bag effect.
    GameServerData::getInstance()->getBagItems()->RequestBagData(kTempBag);
    setText(node("Dia_num"), decimal(answer->diamondpool()));
    m_freeDraws = static_cast<int>(answer->onedrawfree());
    showDrawCost();
    showWonItems(*answer);
    if (!answer->hitreward().empty()) {
        if (ZhuanzhuanWinningLayer* display = ZhuanzhuanWinningLayer::create()) {
            addChild(display);
            // All hits are handed over before start.
            for (const CarnivalHitData& hit : answer->hitreward()) display->addReward(hit);
            display->start();
        }
    }
    layoutHappyBoxes();
}

// Shows the drawn items in up to seven cells. All cells are hidden and emptied first, so a single
// draw after a ten-draw leaves no old prizes or stacked frames behind.
void ZhuanzhuanLayer1::showWonItems(const CarnivalDrawAnswer& answer) {
    for (int i = 1; i <= kWonCells; ++i) {
        if (cocos2d::Node* cell = node(countText("node%d", i))) cell->setVisible(false);
        if (cocos2d::Node* frame = wonCell(i, "frame")) frame->removeAllChildren();
        if (cocos2d::Node* icon = wonCell(i, "icon")) icon->removeAllChildren();
    }
    // An answer with ten items fills seven cells; the other three are not displayed.
    const int shown = std::min(answer.itemreward_size(), kWonCells);
    for (int i = 1; i <= shown; ++i) {
        const ItemData& item = answer.itemreward(i - 1);
        const uint32_t id = item.itemid();
        auto* icon = dynamic_cast<cocos2d::Sprite*>(wonCell(i, "icon"));
        // A cell without an icon sprite stays hidden, and its item is passed over.
        if (icon == nullptr) continue;
        icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(id));
        icon->setVisible(true);
        const cocos2d::Vec2 iconCentre(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
        if (id >= kPetItemFirst && id <= kPetItemLast) {
            const tagPetItemSet* row = GameConfigData::getInstance()->m_PetItemSet.getDataById(static_cast<int>(id));
            if (row == nullptr) continue;  // the icon alone
            if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getPieceFrameByColor(row->quality)) {
                cocos2d::Sprite* piece = cocos2d::Sprite::createWithSpriteFrame(f);
                piece->setPosition(iconCentre);
                icon->addChild(piece);
            }
        } else if (cocos2d::Node* frameNode = wonCell(i, "frame")) {
            addQualityFrame(frameNode, id, icon);
            frameNode->setVisible(true);
        }
        showItemName(wonCell(i, "label"), id);
        setText(wonCell(i, "num"), countText("x%d", static_cast<int>(item.itemnum())));
        if (cocos2d::Node* cell = node(countText("node%d", i))) cell->setVisible(true);
    }
    if (m_rewardItem == nullptr) return;
    const float visibleHeight = cocos2d::Director::getInstance()->getVisibleSize().height;
    // Up to four items move the panel down by a quarter of the visible height, for example to -160
    // at 640; more items put it at 0.
    m_rewardItem->setPositionY(answer.itemreward_size() <= 4 ? -0.25f * visibleHeight : 0.0f);
    m_view->playAnimation("flash1");
    m_rewardItem->setVisible(true);
}

// Fills the reward tips with the contents of box k's reward and shows them near the box. The box
// tag leads to the configured reward, whose drop id leads to the table row with the items. If that
// row is missing, nothing changes on screen.
void ZhuanzhuanLayer1::showPreviewTips(int k) {
    cocos2d::Node* box = node(countText("box%d", k));
    auto* list = dynamic_cast<cocos2d::extension::ScrollView*>(node("equi_sv"));
    if (box == nullptr || list == nullptr || m_rewardTips == nullptr) return;
    uint32_t dropId = 0;
    for (const CarnivalHappyRewardData& r : m_config.happyrewardlist())
        if (static_cast<int>(r.id()) == box->getTag()) {
            dropId = r.dropid();
            break;
        }
    const tagCommonRewardSet* reward = GameConfigData::getInstance()->m_CommonRewardSet.getDataById(static_cast<int>(dropId));
    if (reward == nullptr) return;
    cocos2d::Node* rows = list->getContainer();
    auto part = [rows](const char* name, int i) { return rows->getChildByName(countText(name, i)); };
    for (int i = 1; i <= kPreviewRows; ++i) {
        // Rows are reused between boxes, so all seven are cleared first; otherwise a shorter
        // reward would show leftovers of a longer one.
        for (const char* name : {"icon%d", "frame%d", "label%d", "num%d"})
            if (cocos2d::Node* n = part(name, i)) n->setVisible(false);
        if (cocos2d::Node* frame = part("frame%d", i)) frame->removeAllChildren();
    }
    // The count comes from the table and is clamped to the array, so a negative or too large value
    // cannot read outside the entries.
    const int listed = std::clamp<int>(reward->count, 0, static_cast<int>(std::size(reward->entries)));
    const int count = std::min(listed, kPreviewRows);
    const cocos2d::Size view = list->getViewSize();
    // The content is never lower than the view, so that a short list starts at the top edge
    // instead of the bottom.
    const float height = std::max(view.height, count * kPreviewRowHeight);
    list->setContentSize(cocos2d::Size(view.width, height));
    // Offset 0 would show the lower end. With a view of 200 and five rows, the content is 375 high
    // and the offset -175 brings the first row into view.
    list->setContentOffset(cocos2d::Vec2(0.0f, view.height - height), false);
    // Rows are placed from the top down: with a height of 375 the first count label sits at 305
    // and its icon at 337, and each further row lies 75 lower.
    float y = height - 70.0f;
    for (int i = 1; i <= count; ++i, y -= kPreviewRowHeight) {
        const uint32_t id = static_cast<uint32_t>(reward->entries[i - 1].itemId);
        auto* icon = dynamic_cast<cocos2d::Sprite*>(part("icon%d", i));
        if (icon != nullptr) {
            icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(id));
            icon->setPositionY(y + 32.0f);
            icon->setVisible(true);
        }
        if (cocos2d::Node* frameNode = part("frame%d", i)) {
            addQualityFrame(frameNode, id, icon);
            frameNode->setPositionY(y + 32.0f);
            frameNode->setVisible(true);
        }
        if (cocos2d::Node* name = part("label%d", i)) {
            showItemName(name, id);
            name->setPositionY(y + 32.0f);
            name->setVisible(true);
        }
        if (cocos2d::Label* num = labelOf(part("num%d", i))) {
            num->setString(countText("x%d", reward->entries[i - 1].amount));
            num->setPositionY(y);
            num->setVisible(true);
        }
    }
    const cocos2d::Vec2 boxWorld = worldPositionOf(box);
    m_rewardTips->setPositionY(boxWorld.y - 150.0f);
    m_rewardTips->setVisible(true);
}

// Tells the server that the player leaves, then plays the closing effect, which removes the screen
// when it ends.
void ZhuanzhuanLayer1::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    CommonRequest leave;
    ServerTool::getInstance()->send(kLeave, leave);
    // A second tap during the effect drops the running one and starts it anew, so two closing
    // effects never run side by side.
    stopAllActions();
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

// The carnival's rank list opens over the screen.
void ZhuanzhuanLayer1::onBangClick(TEvent*) {
    if (ZhuanzhuanRankUILayer* ranks = ZhuanzhuanRankUILayer::create()) addChild(ranks);
}

// The announced prizes open over the screen.
void ZhuanzhuanLayer1::onRewardPreviewClicked(TEvent*) {
    GameMusicTool::playEventByEnum(kClickSound);
    if (ZhuanzhuanRewardPreviewLayer* preview = ZhuanzhuanRewardPreviewLayer::create()) addChild(preview);
}

// The temporary bag opens over everything on the running scene.
void ZhuanzhuanLayer1::onBagClick(TEvent*) {
    // The bag is added to the scene rather than to this layer, so it does not go away with this
    // screen.
    cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return;
    if (TempBagLayer* bag = TempBagLayer::create()) scene->addChild(bag);
}

void ZhuanzhuanLayer1::onHelpClicked(TEvent*) {
    GameMusicTool::playEventByEnum(kClickSound);
    CommonHelpMediator::openHelp(static_cast<HelpTypeEnum>(kHelpTopic), this);
}

void ZhuanzhuanLayer1::onPlus01Click(TEvent*) { openRecharge(this); }

void ZhuanzhuanLayer1::onPlus02Click(TEvent*) { openGoldExchange(this); }

}  // namespace fightNS
