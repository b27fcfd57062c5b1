/*
 * Looks up a typed guild id among the guilds already held and offers to join the one found.
 * onSearch fills the row and sets m_found, onJoinClick sends the request for that row and sets
 * m_joinSent, and the join message then lets onJoinApplySendSuccess finish the work. A new search
 * or a reset drops m_joinSent, so a late message cannot act on a different row.
 */
#include "modules/tower/ui/gangUI/GangSearchLayer.h"

#include <cstdint>
#include <limits>

#include "comm/TEvent.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/Created.h"
#include "modules/tower/ui/gangUI/GangCreateLayer.h"
#include "modules/tower/ui/gangUI/GangListLayer.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {
namespace {

constexpr int kMsgJoinSent = 1509;
constexpr int kNotDigitsText = 237, kNotFoundText = 234, kCooldownText = 266;
constexpr int kSoundButton = 22;

GangManager* hub() { return GangManager::getInstance(); }
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }

}  // namespace

// A false result can leave a partial number in value: "12a" stops with 12 in it, so the caller
// must test the result first.
bool parseGangId(const std::string& text, uint64_t& value) {
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // The test comes before the multiplication, so nothing wraps. At 1844674407370955161 a
        // digit 5 still fits and gives exactly the maximum, while a digit 6 is held there. Once at
        // the maximum the value stays, but the loop goes on, so a later letter is still refused.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return true;
}

GangSearchLayer* GangSearchLayer::create() { return createInited<GangSearchLayer>(); }

// The handles are members of this layer, so they leave the message centre and the view's
// dispatcher before they are destroyed. The view is purged after that because the dispatcher is
// reached through it, and it may be null when init stopped early.
GangSearchLayer::~GangSearchLayer() {
    TMessage::getInstance()->removeMsg(kMsgJoinSent, m_joinDone);
    if (m_view != nullptr && m_view->getDispatcher() != nullptr) {
        m_view->getDispatcher()->removeEventListener("onSearch", m_search);
        m_view->getDispatcher()->removeEventListener("onJoinclick", m_join);
    }
    if (m_view != nullptr) m_view->purge();
    m_view = nullptr;
}

bool GangSearchLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUILayer();
    m_view->loadCCBI("ui/Guild/FindGuildLayer.ccbi", "FindLayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_view->release();  // this node holds it
    m_holder = m_view->getRegisterNodeByName("holder");
    m_input = gangEditBoxFor(m_view->getRegisterNodeByName("input"), static_cast<int>(hub()->getConfig()->nameMaxLen));
    // reset, onSearch and the found row use the holder and the input without testing them, so init
    // must fail here if either is missing. The listeners are added after this point.
    if (m_holder == nullptr || m_input == nullptr) {
        GameDebugger::sendLog("GangSearchLayer", 0xff0000, "ui/Guild/FindGuildLayer.ccbi: no holder or input");
        return false;
    }
    m_row.bindNodes(m_view, 1, 0);
    m_view->getDispatcher()->addEventListener("onSearch", m_search);
    m_view->getDispatcher()->addEventListener("onJoinclick", m_join);
    TMessage::getInstance()->listenMsg(kMsgJoinSent, m_joinDone);
    reset();
    return true;
}

void GangSearchLayer::reset() {
    m_input->setText("");
    m_holder->setVisible(false);
    m_found = false;
    m_joinSent = false;
    m_row.bound = false;
}

GangInfo* GangSearchLayer::searchGang(uint32_t id) const { return hub()->searchGang(id); }

// Unlike shownWithAncestors, this also asks for a parent, so a visible layer that has been taken
// off the tree does not count.
bool GangSearchLayer::onScreen() const {
    for (const cocos2d::Node* n = this; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return getParent() != nullptr;
}

void GangSearchLayer::onSearch(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    uint64_t id = 0;
    // A refused text returns before anything is cleared, so the previous result stays on screen.
    // An empty box passes as 0 and goes through the lookup.
    if (!parseGangId(m_input->getText(), id)) {
        notice(kNotDigitsText);
        return;
    }
    // The range test comes before the narrowing: 4294967297 would otherwise become 1 and find a
    // different guild.
    const GangInfo* g = id <= UINT32_MAX ? searchGang(static_cast<uint32_t>(id)) : nullptr;
    m_joinSent = false;
    if (g == nullptr) {
        m_found = false;
        m_row.bound = false;
        m_holder->setVisible(false);
        notice(kNotFoundText);
        return;
    }
    m_row.bindGangInfo(g);
    m_found = true;
    m_holder->setVisible(true);
}

void GangSearchLayer::onJoinClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    // The cooldown is tested before the row, so its notice appears even when no guild has been
    // found.
    if (hub()->isJoinCooldownRunning()) {
        notice(kCooldownText);
        return;
    }
    const GangInfo* g = m_found ? m_row.gang() : nullptr;
    if (g == nullptr) return;
    // The flag is set before the request, so it already holds if the success message comes during
    // the call.
    m_joinSent = true;
    hub()->sendJoinRequest(0, g->GangId);
}

void GangSearchLayer::onJoinApplySendSuccess(TEvent*) {
    // The message does not say which screen's join it belongs to, so it counts here just when this
    // layer sent one, its result still stands and the layer is on screen. Clearing the flag next
    // makes a repeated message harmless.
    if (!m_joinSent || !m_found || !onScreen()) return;
    m_joinSent = false;
    // A free join releases the entry screen with this layer: it stays alive to the frame's end.
    retain();
    autorelease();
    // The row is passed out of this layer's own memory, which is why the layer must outlive the
    // call.
    gangJoinSent(m_row);
}

}  // namespace fightNS
