/*
 * Sends a henchman's star-up request and applies the result once the server accepts it. The
 * request remembers its henchman and holds the lock; the answer releases the lock, looks the
 * henchman up again and only then changes local data. The listener lives exactly as long as the
 * object, so the destructor must take it off.
 */
#include "modules/tower/ui/MercenaryEx/HenchmanStarUp.h"

#include <utility>

#include "MaChaiUpgradeAnswer.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/ServerTool.h"
#include "modules/common/CommonTipsManage.h"

namespace fightNS {

namespace {
constexpr int kStarUp = 159, kStarUpAnswer = 160, kStarChanged = 2005;
constexpr int kDoneText = 68, kShortText = 146;
}  // namespace

HenchmanStarUp::HenchmanStarUp(std::function<void()> done) : m_done(std::move(done)) {
    ServerTool::getInstance()->listenMsg(kStarUpAnswer, m_answer);
}

HenchmanStarUp::~HenchmanStarUp() { ServerTool::getInstance()->removeMsg(kStarUpAnswer, m_answer); }

void HenchmanStarUp::request(const MercenaryRef& henchman) {
    const MercenaryInfoEx* r = henchman.get();
    // The lock test keeps m_asked tied to the one request that is out; a second press before the
    // answer does nothing.
    if (r == nullptr || m_lock.locked()) return;
    // Equal counts pass: 20 chips of 20 are sent, 19 of 20 bring the notice and no request.
    if (r->chipCount < r->needChip) {
        CommonTipsManage::getInstance()->playAnimTipsText(kShortText);
        return;
    }
    MaChaiUpgradeRequest request;
    request.set_id(static_cast<uint32_t>(r->id));
    request.set_propid(0);
    request.set_pos(static_cast<uint32_t>(r->pos));
    // The henchman is recorded only after a successful send, so the answer is never applied to one
    // that was not asked for.
    if (m_lock.send(kStarUp, request)) m_asked = henchman;
}

void HenchmanStarUp::onAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const MaChaiUpgradeAnswer*>(event->data) : nullptr;
    // The older screens' star-ups are answered under the same id: only ours while it is out.
    if (answer == nullptr || !m_lock.locked()) return;
    // Released before the result is examined, so a refusal also lets the player ask again.
    m_lock.release();
    if (answer->result() != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", "onStarupAns", __LINE__, answer->result());
        return;
    }
    MercenaryInfoEx* r = m_asked.get();
    if (r == nullptr) return;
    CommonTipsManage::getInstance()->playAnimTipsText(kDoneText);
    MercenaryManagerEx::getInstance()->starUp(r, 1);
    TMessage::getInstance()->sendMsg(kStarChanged);
    // `done` may close the screen that owns this object.
    const std::function<void()> done = m_done;
    // The local copy keeps the callable alive if the call destroys this object; no member may be
    // touched after it.
    if (done) done();
}

}  // namespace fightNS
