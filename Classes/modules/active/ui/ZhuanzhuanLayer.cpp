/*
 * Runs a prize wheel tab on two sources. While init() runs, two HTTP requests fetch the
 * configuration and the prize pool; each reply lands in one global buffer, is read as JSON and
 * fills the labels and icons. Draws go over the game connection instead: a button opens the
 * prompt, which sends under this tab's m_drawOut, and onDrawAnswer() frees that lock. Touches
 * enlarge the node under the finger, and a release on a reward icon opens its tip.
 */
#include "modules/active/ui/ZhuanzhuanLayer.h"

#include <cstring>
#include <new>
#include <vector>

#include <curl/curl.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "AttrIdDefine.h"
#include "CarnivalDrawAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/active/ui/LotteryItemTips.h"
#include "modules/active/ui/ZhuanzhuanDialog.h"
#include "modules/active/ui/ZhuanzhuanRecordLayer.h"
#include "modules/common/Base64Decode.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/HttpTransfer.h"

namespace fightNS {

// One byte longer than the longest accepted reply, so after send_cgi_req() has zeroed it, even a
// full reply ends in a null byte. Each request overwrites it.
char buff[kReplyLimit + 1];
// Bytes of the current reply so far. It never passes kReplyLimit, which the subtraction in
// fileWriteFunc() relies on.
size_t len = 0;
// The node enlarged by the current press, or null. It is shared by all tabs of this class, so the
// destructor must clear it when the node is its own.
cocos2d::Node* s_touchedNode = nullptr;
// The pressed node's scale before the press; it has meaning only while s_touchedNode is set.
float s_originScale = 1.0f;

namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/login_system/ZhuanZhuan.ccbi";
// The layout is the carnival screen's, whose root class names its view.
constexpr const char* kLayoutRoot = "ZhuanzhuanUI";
constexpr int kTouchBegan = 1000001, kTouchEnded = 1000003;
constexpr int kDiamondItem = 87300;
constexpr int kConfigFlag = 4, kPoolFlag = 1;
// The dialog compares the type with 1 to choose the cost and sends the number on as the draw type,
// so these values are more than labels.
constexpr int kOneDraw = 1, kTenDraws = 2, kDrawAnswer = 772;
constexpr float kPressedScale = 1.1f;
constexpr const char* kCountFont = "DroidSansFallback.ttf";
constexpr float kCountFontSize = 18;

std::string percentText(uint32_t v) { return std::to_string(v) + "%"; }

bool under(cocos2d::Node* n, cocos2d::Touch* touch) {
    if (n == nullptr || n->getParent() == nullptr) return false;
    return touchInBox(n, touch);
}

void logConnectFailure(const std::string& url) {
    GameDebugger::sendLog(kTag, 0, "Error: connect to aizhuanzhuan cgi: url [%s]", url.c_str());
}

// The reply in `buff` to the request of `flag`, or null when the request failed (logged).
const char* fetch(int flag) {
    const std::string url = CGIUtils::getPrizePoolCgiPath(flag);
    if (url.empty() || ZhuanzhuanLayer::send_cgi_req(url.c_str()) != 0) {
        logConnectFailure(url);
        return nullptr;
    }
    // The pointer leads into the shared buffer, so its text must be read before the next request
    // starts.
    return buff;
}

// Whether the reply is a JSON object; one that does not parse is logged, another shape is not.
bool readObject(const char* reply, rapidjson::Document& doc) {
    // Parse() copies strings into the document, so members stay valid after `buff` is reused. It
    // reads up to the null byte.
    doc.Parse(reply);
    if (doc.HasParseError()) {
        GameDebugger::sendLog(kTag, 0, "Error: Parser Activity Res Json -- %s", rapidjson::GetParseError_En(doc.GetParseError()));
        return false;
    }
    return doc.IsObject();
}

struct Prize {
    uint32_t id, num;
};

}  // namespace

// Called by curl for each piece of the reply, which it appends to `buff`. Returning fewer bytes
// than offered makes curl break off the transfer with an error, so an oversized reply ends as a
// failed request and its first part is never parsed.
size_t fileWriteFunc(void* src, size_t size, size_t count, void*) {
    // size x count is only formed once it cannot wrap.
    const bool fits = count == 0 || size <= kReplyLimit / count;
    const size_t n = fits ? size * count : 0;
    // Compared with the room left, so no sum can overflow: with 100 bytes free, a piece of 100 is
    // taken and one of 101 refused.
    if (!fits || n > kReplyLimit - len) {
        GameDebugger::sendLog(kTag, 0, "aizhuanzhuan cgi: reply over %zu bytes refused", kReplyLimit);
        return 0;
    }
    std::memcpy(buff + len, src, n);
    len += n;
    return n;
}

// Waits on the calling thread until the transfer ends. Returns 0 on success, -1 without a handle
// and otherwise curl's error code; the reply itself is left in `buff`.
int ZhuanzhuanLayer::send_cgi_req(const char* url) {
    // Without the clearing, the tail of a longer earlier reply would follow a shorter new one and
    // spoil its JSON.
    std::memset(buff, 0, sizeof buff);
    len = 0;
    CURL* handle = HttpTransfer::newHandle(kTransferSeconds);
    if (handle == nullptr) return -1;
    curl_easy_setopt(handle, CURLOPT_URL, url);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, fileWriteFunc);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Keeps curl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    return static_cast<int>(code);
}

// Text of 8 characters gets 8 / 4 * 3 + 1 = 7 bytes: three for each group of four, and one to
// spare. The decoded length is checked before `out` is cleared, so a refused configuration leaves
// the old one in place.
bool ZhuanzhuanLayer::decodeConfig(const std::string& base64, AizhuanzhuanConfig& out) {
    // Room for every group the decoder may write, whatever the text holds.
    std::vector<char> decoded(base64.size() / 4 * 3 + 1, '\0');
    const int n = sg_base64_decode(base64.c_str(), static_cast<int>(base64.size()), decoded.data());
    if (n > static_cast<int>(kReplyLimit)) {
        GameDebugger::sendLog(kTag, 0, "aizhuanzhuan cgi: configuration of %d bytes refused", n);
        return false;
    }
    out.Clear();
    out.ParsePartialFromArray(decoded.data(), n);
    return true;
}

// A reply that is no object, or whose member is missing or not a string, gives false and leaves
// `out` as it was. The length is passed along so that a null character inside the string does not
// cut it short.
bool ZhuanzhuanLayer::readConfigReply(const char* reply, AizhuanzhuanConfig& out) {
    rapidjson::Document doc;
    if (!readObject(reply, doc)) return false;
    const auto member = doc.FindMember("config_str");
    if (member == doc.MemberEnd() || !member->value.IsString()) return false;
    return decodeConfig(std::string(member->value.GetString(), member->value.GetStringLength()), out);
}

// Takes whole numbers from 0 up. A number in quotes, a negative or a fractional one gives false,
// and `pool` keeps its value.
bool ZhuanzhuanLayer::readPoolReply(const char* reply, uint64_t& pool) {
    rapidjson::Document doc;
    if (!readObject(reply, doc)) return false;
    const auto member = doc.FindMember("prize_pool");
    if (member == doc.MemberEnd() || !member->value.IsUint64()) return false;
    pool = member->value.GetUint64();
    return true;
}

ZhuanzhuanLayer* ZhuanzhuanLayer::create(bool isDtd) {
    auto* tab = new (std::nothrow) ZhuanzhuanLayer();
    if (tab == nullptr) return nullptr;
    // A failed tab is not in the autorelease pool yet, so it is deleted directly. Its destructor
    // may then run without a view, which is why it tests m_view.
    if (!tab->init(isDtd)) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

// Climbs from the pressed node through its parents to see whether it belongs to this tab; a node
// pressed in another tab is left alone. The view's listeners go before purge(), since the
// dispatcher is reached through the view.
ZhuanzhuanLayer::~ZhuanzhuanLayer() {
    // The pressed node is one of ours: nothing may reach it once the tab has gone.
    for (cocos2d::Node* n = s_touchedNode; n != nullptr; n = n->getParent())
        if (n == this) {
            s_touchedNode = nullptr;
            break;
        }
    if (m_view && m_view->getDispatcher() != nullptr) {
        TEventDispathcher* d = m_view->getDispatcher();
        d->removeEventListener("onOneClick", m_oneHandle);
        d->removeEventListener("onTenClick", m_tenHandle);
        d->removeEventListener("onDajiangClick", m_recordHandle);
        d->removeEventListener("onQuesClick", m_quesHandle);
        d->removeEventListener(kTouchBegan, m_touchBeginHandle);
        d->removeEventListener(kTouchEnded, m_touchEndHandle);
    }
    ServerTool::getInstance()->removeMsg(kDrawAnswer, m_drawHandle);
    if (m_view) m_view->purge();
}

void ZhuanzhuanLayer::update(float) {}

cocos2d::Node* ZhuanzhuanLayer::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool ZhuanzhuanLayer::init(bool isDtd) {
    if (!cocos2d::Node::init()) return false;
    m_isDtd = isDtd;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, kLayoutRoot, this, cocos2d::Director::getInstance()->getVisibleSize());
    // "hour" and "hour1" keep what the layout shows.
    for (int i = 1; i <= kIcons; ++i) {
        // Nodes missing from the layout are skipped and leave no gap: without "Icon2", "Icon3"
        // takes index 1. Code that walks these lists therefore goes by their size.
        if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node(countText("Icon%d", i)))) {
            icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(kDiamondItem));
            m_diamondIcons.push_back(icon);
        }
        if (cocos2d::Node* label = node(countText("percent%d", i))) {
            // Stands until showConfig() writes the configured percentages, and stays if the
            // configuration cannot be read.
            setText(label, percentText(0));
            m_percentLabels.push_back(label);
        }
    }
    for (int i = 1; i <= kBoxes; ++i)
        if (cocos2d::Node* box = node(countText("box%d", i))) m_boxes.push_back(box);
    for (int i = 1; i <= kRewardIcons; ++i)
        if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node(countText("little_icon%d", i)))) m_rewardIcons.push_back(icon);

    if (TEventDispathcher* d = m_view->getDispatcher()) {
        d->addEventListener("onOneClick", m_oneHandle);
        d->addEventListener("onTenClick", m_tenHandle);
        d->addEventListener("onDajiangClick", m_recordHandle);
        d->addEventListener("onQuesClick", m_quesHandle);
        d->addEventListener(kTouchBegan, m_touchBeginHandle);
        d->addEventListener(kTouchEnded, m_touchEndHandle);
    }
    // Touches also travel on to what lies under the tab, so it does not block its surroundings.
    m_view->setSwallowsTouches(false);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    ServerTool::getInstance()->listenMsg(kDrawAnswer, m_drawHandle);

    // Each call waits for its reply and finishes reading it before returning; the second request
    // can therefore reuse the buffer. They come last because they write into the nodes collected
    // above.
    fetchConfig();
    fetchPrizePool();
    return true;
}

// On a failed or unreadable reply the tab stays usable, with the layout's own dates and pictures.
void ZhuanzhuanLayer::fetchConfig() {
    const char* reply = fetch(kConfigFlag);
    if (reply == nullptr || !readConfigReply(reply, m_wheelConfig)) return;
    showConfig();
}

void ZhuanzhuanLayer::fetchPrizePool() {
    const char* reply = fetch(kPoolFlag);
    // The member and the label change only after a successful read, so a failure shows no false 0.
    uint64_t pool = 0;
    if (reply == nullptr || !readPoolReply(reply, pool)) return;
    m_prizePool = pool;
    setText(node("Dia_num"), std::to_string(m_prizePool));
}

void ZhuanzhuanLayer::showConfig() {
    const AizhuanzhuanConfig& c = m_wheelConfig;
    const std::pair<const char*, uint32_t> dates[] = {
        {"mon", c.start_month()}, {"day", c.start_day()}, {"mon1", c.end_month()}, {"day1", c.end_day()}};
    for (const auto& [name, value] : dates) setText(node(name), countText("%d", static_cast<int>(value)));

    // Kept as a float so that the division for the bar keeps its fraction: 30 out of 120 scales it
    // to 0.25.
    const float happy = static_cast<float>(GameServerData::getInstance()->getPlayerMyself()->getAttr(ATTR_HAPPY_VALUE));
    setText(node("percentLabel"), countText("%d%%", static_cast<int>(happy)));
    // An empty configuration has no full scale: the bar keeps its own.
    if (cocos2d::Node* bar = node("loading"); bar != nullptr && c.point_max() != 0)
        bar->setScaleY(happy / static_cast<float>(c.point_max()));

    showRewardIcons();

    const uint32_t percents[] = {c.diamond_reward_percent_1(), c.diamond_reward_percent_2(), c.diamond_reward_percent_3()};
    // The fixed 3 is the size of `percents`; labels beyond it keep their 0%.
    for (size_t i = 0; i < m_percentLabels.size() && i < 3; ++i) setText(m_percentLabels[i], percentText(percents[i]));
}

void ZhuanzhuanLayer::showRewardIcons() {
    // The configuration's main item comes first and takes the first reward icon; the random
    // rewards follow in their order. Prizes without an icon, or icons without a prize, are left
    // out.
    std::vector<Prize> prizes{{m_wheelConfig.item_reward_id(), m_wheelConfig.item_reward_num()}};
    for (const AizhuanzhuanRandRewad& r : m_wheelConfig.rand_list()) prizes.push_back({r.id(), r.num()});
    for (size_t i = 0; i < prizes.size() && i < m_rewardIcons.size(); ++i) {
        const Prize p = prizes[i];
        const tagItemAttrSet* row = GameConfigData::getInstance()->m_ItemAttrSet.getDataById(static_cast<int>(p.id));
        // An id without a table row skips its place, so the next prize does not move up into it.
        if (row == nullptr) continue;
        cocos2d::Sprite* icon = m_rewardIcons[i];
        // The icon carries the prize's id as its tag; showTips() passes on the icon and no id.
        icon->setTag(static_cast<int>(p.id));
        const std::string frame = fieldText(row->icon);
        // A frame no sheet holds leaves the layout's picture.
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(frame.c_str())) icon->setSpriteFrame(f);
        const std::string count = countText("x%d", static_cast<int>(p.num));
        if (auto* label = dynamic_cast<cocos2d::Label*>(icon->getChildByTag(kCountTag))) {
            label->setString(count);
            continue;
        }
        cocos2d::Label* label = cocos2d::Label::createWithTTF(count, kCountFont, kCountFontSize);
        if (label == nullptr) continue;
        // By the icon's own size: its texture is the whole sheet it sits in.
        const cocos2d::Size size = icon->getContentSize();
        // Anchored at its lower right corner, the count ends at the icon's right edge and starts
        // half an icon below it: an 80 by 80 icon puts it at (80, -40).
        label->setAnchorPoint(cocos2d::Vec2(1, 0));
        label->setPosition(cocos2d::Vec2(size.width, -0.5f * size.height));
        icon->addChild(label);
    }
}

// The first hit wins where boxes overlap, in the order diamond icons, reward icons, boxes. Null
// means the touch hit none of them.
cocos2d::Node* ZhuanzhuanLayer::pressedAt(cocos2d::Touch* touch) const {
    for (cocos2d::Sprite* icon : m_diamondIcons)
        if (under(icon, touch)) return icon;
    for (cocos2d::Sprite* icon : m_rewardIcons)
        if (under(icon, touch)) return icon;
    for (cocos2d::Node* box : m_boxes)
        if (under(box, touch)) return box;
    return nullptr;
}

bool ZhuanzhuanLayer::isRewardIcon(const cocos2d::Node* n) const {
    for (const cocos2d::Sprite* icon : m_rewardIcons)
        if (icon == n) return true;
    return false;
}

void ZhuanzhuanLayer::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    s_touchedNode = touch != nullptr ? pressedAt(touch) : nullptr;
    if (s_touchedNode == nullptr) return;
    // The layout may have scaled the node, so the old value is remembered instead of assuming 1:
    // 0.8 grows to 0.88 and goes back to 0.8.
    s_originScale = s_touchedNode->getScale();
    s_touchedNode->setScale(s_originScale * kPressedScale);
}

void ZhuanzhuanLayer::onTouchEnd(TEvent* event) {
    cocos2d::Node* pressed = s_touchedNode;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (pressed == nullptr || touch == nullptr) return;
    // Cleared before the tip opens, so the press is over whatever showTips() sets off.
    s_touchedNode = nullptr;
    pressed->setScale(s_originScale);
    // The finger must still be on the node it pressed. Diamond icons and boxes just spring back; a
    // reward icon also opens its tip.
    if (under(pressed, touch) && isRewardIcon(pressed)) showTips(pressed);
}

void ZhuanzhuanLayer::openDrawPrompt(int type) {
    // While a draw waits for its answer, neither button opens another prompt.
    if (m_drawOut.locked()) return;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::Scene* scene = director->getRunningScene();
    ZhuanzhuanDialog* prompt = scene != nullptr ? ZhuanzhuanDialog::create() : nullptr;
    if (prompt == nullptr) return;
    const cocos2d::Size visible = director->getVisibleSize();
    // The visible area need not start at (0, 0), so its origin is added before the point is turned
    // into the scene's space.
    const cocos2d::Vec2 centre = director->getVisibleOrigin() + cocos2d::Vec2(visible.width / 2, visible.height / 2);
    prompt->setPosition(scene->convertToNodeSpace(centre));
    scene->addChild(prompt);
    prompt->setRaffleType(type);
    // Needed for the answer too: if the draw went out under the prompt's own lock, m_drawOut would
    // stay free and onDrawAnswer() would ignore the reply.
    prompt->setDrawLock(this, m_drawOut);
}

void ZhuanzhuanLayer::onDrawAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CarnivalDrawAnswer*>(event->data) : nullptr;
    // The carnival screen's draws are answered under the same id: only this tab's own is taken.
    if (answer == nullptr || !m_drawOut.locked()) return;
    // Freed before the result is checked, so a refused draw also makes the buttons work again.
    m_drawOut.release();
    if (answer->result() != 0) UtilTool::logOutError(static_cast<int>(answer->result()));
}

void ZhuanzhuanLayer::onOneClick(TEvent*) { openDrawPrompt(kOneDraw); }

void ZhuanzhuanLayer::onTenClick(TEvent*) { openDrawPrompt(kTenDraws); }

void ZhuanzhuanLayer::onDajiangClick(TEvent*) {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::Scene* scene = director->getRunningScene();
    ZhuanzhuanRecordLayer* records = scene != nullptr ? ZhuanzhuanRecordLayer::create() : nullptr;
    if (records == nullptr) return;
    // Placed at the visible area's lower left corner, unlike the draw prompt, which goes to its
    // centre.
    records->setPosition(scene->convertToNodeSpace(director->getVisibleOrigin()));
    scene->addChild(records);
}

void ZhuanzhuanLayer::onQuesClick(TEvent*) {}

// Pet items have no tip on this tab.
void ZhuanzhuanLayer::showTips(cocos2d::Node* icon) { showLotteryItemTips(icon, false); }

}  // namespace fightNS
