#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

struct suggestItem {
    uint32_t id = 0;
    uint32_t pos = 0;
    uint32_t inherit = 0;
    uint32_t bagtype = 0;
};

// The server's suggestions of a better piece of equipment (46), oldest first, one per item
// id; every accepted notice posts 366, a repeated id too. Owned by the data hub. Main thread.
class ItemSuggestManage {
public:
    static constexpr int kSuggestChanged = 366;

    ItemSuggestManage();

    void pop();
    void delById(unsigned id);
    void clear() { m_items.clear(); }
    bool isHaveThisIdInlist(int id) const;
    const std::vector<suggestItem>& items() const { return m_items; }

    void onSuggestNotify(TEvent* event);

private:
    std::vector<suggestItem> m_items;
    TEventHandle<ItemSuggestManage> m_handle;
};

}  // namespace fightNS
