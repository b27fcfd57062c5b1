#pragma once
#include "game/MercenaryInfoEx.h"
#include "game/MercenaryManagerEx.h"

namespace fightNS {

// A henchman a screen works on, named by its id and bag position. The record itself is looked
// up each time it is used: the manager forgets its records on the return to login, while a
// screen or an answer may still be on its way.
class MercenaryRef {
public:
    MercenaryRef() = default;
    explicit MercenaryRef(const MercenaryInfoEx* r) {
        if (r != nullptr) *this = MercenaryRef(r->id, r->pos);
    }
    MercenaryRef(int id, int pos) : m_id(id), m_pos(pos), m_set(true) {}

    // The record now, or null when none is named or the manager no longer holds it.
    MercenaryInfoEx* get() const { return m_set ? MercenaryManagerEx::getInstance()->findMercenary(m_id, m_pos) : nullptr; }
    bool operator==(const MercenaryRef& o) const { return m_set == o.m_set && m_id == o.m_id && m_pos == o.m_pos; }

private:
    int m_id = 0;
    int m_pos = 0;
    bool m_set = false;
};

}  // namespace fightNS
