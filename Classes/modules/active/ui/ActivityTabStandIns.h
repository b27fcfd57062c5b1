#pragma once
#include <new>

#include "engine/Node.h"
#include "engine/Types.h"

namespace fightNS {

// The activity tabs in their least form: an empty node that keeps what the window made it with
// (the second-family flag). Each is replaced by its tab under
// the same name.
template <class Self>
class LeastActivityTab : public cocos2d::Node {
public:
    static Self* create(bool isDTD) {
        auto* tab = new (std::nothrow) Self();
        if (tab == nullptr) return nullptr;
        tab->init();
        tab->m_isDTD = isDTD;
        tab->autorelease();
        return tab;
    }
    bool isDTD() const { return m_isDTD; }

private:
    bool m_isDTD = false;
};

class ZhuanzhuanLayer : public LeastActivityTab<ZhuanzhuanLayer> {};

}  // namespace fightNS
