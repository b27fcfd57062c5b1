#include "game/MercenaryManagerEx.h"

#include "ListBagRequest.pb.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiListRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/ServerListeners.h"

namespace fightNS {

namespace {
constexpr int kListBag = 26;
constexpr int kMaChaiList = 163;
constexpr int kMaChaiListAnswer = 164;
constexpr uint32_t kHenchmanChipBag = 12;
}  // namespace

MercenaryManagerEx* MercenaryManagerEx::getInstance() {
    static MercenaryManagerEx* instance = new MercenaryManagerEx();
    return instance;
}

MercenaryManagerEx::MercenaryManagerEx() {
    listenServerMessages(this, m_handles, {{kMaChaiListAnswer, &MercenaryManagerEx::onMercenaryList}});
}

void MercenaryManagerEx::updateDatas() {
    ListBagRequest bag;
    bag.set_bagtype(kHenchmanChipBag);
    ServerTool::getInstance()->send(kListBag, bag);
    MaChaiListRequest list;
    list.set_id(0);
    ServerTool::getInstance()->send(kMaChaiList, list);
}

void MercenaryManagerEx::onMercenaryList(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const MaChaiListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", "onMercenaryList", __LINE__,
                              static_cast<int>(answer->result()));
        return;
    }
    m_owned.clear();
    for (const auto& h : answer->data()) m_owned.insert(static_cast<int>(h.id()));
    TMessage::getInstance()->sendMsg(kDataRebuilt);
}

}  // namespace fightNS
