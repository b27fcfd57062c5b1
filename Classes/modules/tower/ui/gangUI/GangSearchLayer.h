#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "modules/tower/ui/gangUI/GangListItemNode.h"

class GUILayer;
class TEvent;
namespace cocos2d {
namespace ui {
class EditBox;
}
}  // namespace cocos2d

namespace fightNS {

// The entry screen's search tab: a guild id typed in digits, looked up in the hub's held list
// only (no request), shown as one list row whose join checks only the cooldown.
class GangSearchLayer : public cocos2d::Node {
public:
    static GangSearchLayer* create();
    ~GangSearchLayer() override;
    bool init() override;

    // Empties the id, hides the result and forgets the guild found.
    void reset();
    // The held guild of that id, or null.
    GangInfo* searchGang(uint32_t id) const;

    void onSearch(TEvent* event);
    void onJoinClick(TEvent* event);
    void onJoinApplySendSuccess(TEvent* event);

    cocos2d::ui::EditBox* getIdBox() const { return m_input; }
    cocos2d::Node* getHolder() const { return m_holder; }
    const GangListItemNode& row() const { return m_row; }
    GUILayer* getView() const { return m_view; }

private:
    bool onScreen() const;

    GUILayer* m_view = nullptr;  // a child of this node
    cocos2d::ui::EditBox* m_input = nullptr;
    cocos2d::Node* m_holder = nullptr;
    GangListItemNode m_row;
    bool m_found = false;
    bool m_joinSent = false;
    TEventHandle<GangSearchLayer> m_search{this, &GangSearchLayer::onSearch};
    TEventHandle<GangSearchLayer> m_join{this, &GangSearchLayer::onJoinClick};
    TEventHandle<GangSearchLayer> m_joinDone{this, &GangSearchLayer::onJoinApplySendSuccess};
};

// Whether `text` is a guild id as typed: ASCII digits only (the empty text passes, as 0). `value`
// gets the number read in decimal, held at UINT64_MAX once it is beyond (no guild has such an id).
bool parseGangId(const std::string& text, uint64_t& value);

}  // namespace fightNS
