/*
 * Keeps two lists of win records fed by server messages and announces each change with a local
 * message that carries no data. The constructor registers three handlers and the destructor
 * removes the same three. Each handler reads a protobuf message through the event's data pointer
 * and copies its fields into plain structs, so the lists do not depend on the message afterwards.
 */
#include "modules/active/ZhuanzhuanManage.h"

#include "CarnivalDiamondRecordData.pb.h"
#include "CarnivalInitAnswer.pb.h"
#include "CarnivalItemRecordData.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"

namespace fightNS {
namespace {

constexpr int kInitAnswer = 768, kJackpotRecord = 778, kItemRecord = 779, kChanged = 380;

CrossServerData jackpotOf(const CarnivalDiamondRecordData& r) {
    CrossServerData d;
    d.srvid = r.srvid();
    d.serverid = r.serverid();
    d.playerid = r.playerid();
    d.playername = r.playername();
    d.diamondnum = r.diamondnum();
    d.time = r.time();
    return d;
}

LocalServerData itemOf(const CarnivalItemRecordData& r) {
    LocalServerData d;
    d.playerid = r.playerid();
    d.playername = r.playername();
    d.itemid = r.itemid();
    d.itemnum = r.itemnum();
    d.time = r.time();
    return d;
}

template <class List, class Record>
void pushRecord(List& list, Record record) {
    // At most one record leaves per push: a list of 10 stays at 10, and one that an init answer
    // filled with 25 stays at 25.
    if (list.size() >= ZhuanzhuanManage::kPushedKeep) list.pop_front();
    list.push_back(std::move(record));
}

}  // namespace

ZhuanzhuanManage::ZhuanzhuanManage() {
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kJackpotRecord, m_jackpotHandle);
    server->listenMsg(kItemRecord, m_itemHandle);
    server->listenMsg(kInitAnswer, m_initHandle);
}

ZhuanzhuanManage::~ZhuanzhuanManage() {
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kJackpotRecord, m_jackpotHandle);
    server->removeMsg(kItemRecord, m_itemHandle);
    server->removeMsg(kInitAnswer, m_initHandle);
}

// Posts no change message itself; onInitData posts one after refilling the lists.
void ZhuanzhuanManage::clear() {
    m_jackpots.clear();
    m_items.clear();
}

void ZhuanzhuanManage::onInitData(TEvent* event) {
    // The cast is unchecked and relies on message 768 carrying this type.
    const auto* answer = event != nullptr ? static_cast<const CarnivalInitAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // Cleared only after the null and result checks, so a refused answer leaves the old records in
    // place.
    clear();
    for (const CarnivalDiamondRecordData& r : answer->diamondrecordlist()) m_jackpots.push_back(jackpotOf(r));
    for (const CarnivalItemRecordData& r : answer->itemrecordlist()) m_items.push_back(itemOf(r));
    TMessage::getInstance()->sendMsg(kChanged);
}

void ZhuanzhuanManage::onCSRecordListNotify(TEvent* event) {
    const auto* record = event != nullptr ? static_cast<const CarnivalDiamondRecordData*>(event->data) : nullptr;
    if (record == nullptr) return;
    pushRecord(m_jackpots, jackpotOf(*record));
    TMessage::getInstance()->sendMsg(kChanged);
}

void ZhuanzhuanManage::onLSRecordListNotify(TEvent* event) {
    const auto* record = event != nullptr ? static_cast<const CarnivalItemRecordData*>(event->data) : nullptr;
    if (record == nullptr) return;
    pushRecord(m_items, itemOf(*record));
    TMessage::getInstance()->sendMsg(kChanged);
}

}  // namespace fightNS
