/*
 * Runs the window and the purchase lock that the exchange screens build on. load() finds the
 * result list once and keeps plain pointers into the view. resetRows() and fillRows() work as a
 * pair: the first hides rows and rewinds the list, the second shows the rows it has entries for
 * and scrolls on from there. ExchangeButtons keeps its own state: lock() starts a frame timer, and
 * update() reopens the buttons once enough server time has passed.
 */
#include "modules/tower/ui/shop/ExchangeFrame.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "ClickGoldCountAnswer.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TextFormat.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr int kLockMs = 500, kRowsInView = 3;
constexpr float kRowHeight = 40, kRowSeconds = 0.2f;

}  // namespace

std::string exchangeCommaText(int64_t value) {
    char number[32];
    // Clamped before the cast, which could otherwise turn a large gain negative: 3,000,000,000
    // becomes 2,147,483,647, and a negative value becomes 0.
    return convert(number, static_cast<int>(std::clamp<int64_t>(value, 0, INT32_MAX)));
}

// ---------------------------------------------------------------- the frame

ExchangeFrame::~ExchangeFrame() {
    // The list is a node of the view, so it is purged while the view still holds it, and both
    // plain pointers are cleared before the view is let go.
    if (m_list != nullptr) m_list->purge();
    m_list = nullptr;
    m_scroll = nullptr;
    if (m_view != nullptr) {
        m_view->setTouchEnabled(false);  // a closing window takes no touch
        m_view->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
    m_view = nullptr;
}

void ExchangeFrame::load(const char* file, const char* name, cocos2d::Node* parent) {
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(file, name, parent, cocos2d::Director::getInstance()->getVisibleSize());
    centreView(m_view, parent);
    m_view->setVisible(false);
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    // The layout's list layer is the scroll view's content, or its first child that is one.
    if (m_scroll != nullptr && m_scroll->getContainer() != nullptr) {
        m_list = dynamic_cast<GUILayer*>(m_scroll->getContainer());
        for (cocos2d::Node* child : m_scroll->getContainer()->getChildren())
            if (m_list == nullptr) m_list = dynamic_cast<GUILayer*>(child);
    }
    // Not fatal: with m_list null, rowNode() looks in the view alone and playPurchase() skips the
    // list's animation.
    if (m_list == nullptr) GameDebugger::sendLog(name, 0xff0000, "%s: no result list under \"scroll\"", file);
}

cocos2d::Node* ExchangeFrame::node(const char* name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

cocos2d::Node* ExchangeFrame::rowNode(const char* format, int row) const {
    char name[32];
    std::snprintf(name, sizeof name, format, row);
    // The rows are named in the list's own layout or, laid out in place, in the screen's.
    cocos2d::Node* found = m_list != nullptr ? m_list->getRegisterNodeByName(name) : nullptr;
    return found != nullptr ? found : node(name);
}

// A layer taken off its parent counts as hidden even when its own flag still says visible.
bool ExchangeFrame::isVisiable() const { return m_view != nullptr && m_view->getParent() != nullptr && m_view->isVisible(); }

void ExchangeFrame::setVisible(bool visible) {
    if (m_view == nullptr) return;
    // Touch follows the new state at once, so a window takes no press while its close effect is
    // still running.
    m_view->setTouchEnabled(visible);
    if (visible)
        openEffect();
    else
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

void ExchangeFrame::openEffect() {
    if (m_view != nullptr) m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

void ExchangeFrame::resetRows() {
    // Row 1 is left as it is; fillRows() shows the rows it has entries for.
    for (int row = 2; row <= kResultRows; ++row) setShown(rowNode("node%d", row), false);
    if (m_scroll != nullptr) m_scroll->setContentOffset(cocos2d::Vec2(0, -300), false);
}

void ExchangeFrame::fillRows(const ClickGoldCountAnswer& answer, const std::function<std::string(uint32_t)>& amount,
                             const char* icon) {
    // The three lists go together; a cut one pairs the entries to the shortest, and the list has ten rows.
    const int entries = std::min({answer.gold_size(), answer.diamonds_size(), answer.multiple_size(), kResultRows});
    if (entries != answer.gold_size())
        GameDebugger::sendLog("Exchange", 0xff0000, "exchange results: %d gains, %d diamonds, %d multiples; %d shown",
                              answer.gold_size(), answer.diamonds_size(), answer.multiple_size(), entries);
    for (int i = 1; i <= entries; ++i) {
        setText(rowNode("dia_num%d", i), std::to_string(answer.diamonds(i - 1)));
        setText(rowNode("coin_num%d", i), amount(answer.gold(i - 1)));
        const uint32_t multiple = answer.multiple(i - 1);
        // Both nodes are set on each pass, as a row can still carry the multiplier of an earlier
        // purchase.
        setShown(rowNode("text%d_3", i), multiple != 1);
        setShown(rowNode("fight_num%d", i), multiple != 1);
        if (multiple != 1) setText(rowNode("fight_num%d", i), "x" + std::to_string(multiple));
        if (icon != nullptr)
            if (auto* coin = dynamic_cast<cocos2d::Sprite*>(rowNode("coin%d", i)))
                coin->setSpriteFrame(IconManager::getInstance()->getSpriteFrameByName(icon));
        setShown(rowNode("node%d", i), true);
    }
    if (m_scroll == nullptr || entries <= kRowsInView) return;
    const int beyond = entries - kRowsInView;
    // Ten entries leave 7 beyond the three in view: 280 points in 1.4 seconds, from -300 to -20
    // after a resetRows(). The move is relative, so a fill without that reset would scroll on from
    // wherever the list stands.
    const cocos2d::Vec2 from = m_scroll->getContentOffset();
    m_scroll->setContentOffsetInDuration(cocos2d::Vec2(from.x, from.y + kRowHeight * static_cast<float>(beyond)),
                                         kRowSeconds * static_cast<float>(beyond));
}

void ExchangeFrame::playPurchase(const char* listTimeline) {
    cocos2d::Node* detail = node("detail");
    if (detail != nullptr && !detail->isVisible() && m_view != nullptr) m_view->playAnimation("play Timeline");
    if (m_list != nullptr) m_list->playAnimation(listTimeline);
}

// ---------------------------------------------------------------- the buttons

ExchangeButtons::~ExchangeButtons() {
    // The timer's callback belongs to the owner, so it must not run once these buttons are gone.
    if (m_lockTimer != nullptr) EnterFrameManager::releaseCall(m_lockTimer);
    m_lockTimer = nullptr;
}

void ExchangeButtons::create(std::function<void(float)> onFrame) {
    // Call it once: a second call would replace the timer pointer while the first timer still
    // waits for its release.
    m_lockTimer = EnterFrameManager::createCall();
    m_lockTimer->callBack = std::move(onFrame);
    m_ready = true;
}

void ExchangeButtons::lock(int multiplier) {
    m_lockMultiplier = multiplier;
    m_ready = false;
    if (m_lockTimer != nullptr) m_lockTimer->start();
    // The start is taken afresh on each lock, so locking again while locked restarts the full wait
    // with the new multiplier.
    m_lockStart = ServerTimeManager::getInstance()->getNowTimeDUsec();
}

void ExchangeButtons::update() {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeDUsec();
    // A multiplier of 1 waits 500 ms and one of 10 waits 5000 ms.
    if (now - m_lockStart < static_cast<uint64_t>(kLockMs * m_lockMultiplier)) return;
    if (m_lockTimer != nullptr) m_lockTimer->pause();
    m_ready = true;
}

void ExchangeButtons::pressDown(ExchangeFrame& frame, TEvent* event) { m_close.began(frame.node("close"), touchOfEvent(event)); }

bool ExchangeButtons::pressUp(ExchangeFrame& frame, TEvent* event) {
    if (!m_close.pressed()) return false;
    return m_close.ended(frame.node("close"), touchOfEvent(event));
}

}  // namespace fightNS
