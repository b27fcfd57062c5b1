/*
 * Keeps a list of item suggestions, fed by a server notice at the back and emptied from the front
 * or by id.
 */
#include "game/ItemSuggestManage.h"

#include "EquipBetterNotify.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/ServerTool.h"

namespace fightNS {

namespace {
constexpr int kEquipBetterNotify = 46;
}

ItemSuggestManage::ItemSuggestManage() : m_handle(this, &ItemSuggestManage::onSuggestNotify) {
    ServerTool::getInstance()->listenMsg(kEquipBetterNotify, m_handle);
}

void ItemSuggestManage::pop() {
    if (!m_items.empty()) m_items.erase(m_items.begin());
}

void ItemSuggestManage::delById(unsigned id) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it->id == id) {
            // The erase invalidates the iterator, so the loop must end here; one match is enough
            // because ids are unique in the list.
            m_items.erase(it);
            return;
        }
    }
}

bool ItemSuggestManage::isHaveThisIdInlist(int id) const {
    for (const suggestItem& s : m_items)
        if (s.id == static_cast<uint32_t>(id)) return true;
    return false;
}

void ItemSuggestManage::onSuggestNotify(TEvent* event) {
    const EquipBetterNotify* n = static_cast<const EquipBetterNotify*>(event->data);
    if (n == nullptr || n->result() != 0) return;
    // A repeated id keeps its first entry, place and values alike; the later pos, inherit and
    // bagtype are discarded.
    if (!isHaveThisIdInlist(static_cast<int>(n->id()))) m_items.push_back({n->id(), n->pos(), n->inherit(), n->bagtype()});
    TMessage::getInstance()->sendMsg(kSuggestChanged);
}

}  // namespace fightNS
