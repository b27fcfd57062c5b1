#pragma once
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace fightNS {

// The three quality thresholds of an automatic pick: option i stands for every free henchman of
// quality i or lower. Its confirmation posts the option (2008 for a sale pick, 2004 for a
// swallow pick) and closes it; a touch begun and ended outside its frame closes it too.
class MercenaryAutoSwallowLayer : public cocos2d::Node {
public:
    enum Purpose { kSalePick = 0, kSwallowPick = 1 };

    // `dan` is the caller's tier; the dialog does not use it.
    static MercenaryAutoSwallowLayer* create(int dan);
    ~MercenaryAutoSwallowLayer() override;
    bool init() override;
    void onEnter() override;

    void setPurpose(Purpose purpose) { m_purpose = purpose; }
    int option() const { return m_option; }
    void onTouchCheck(int index);
    void onCertainClicked(TEvent* event = nullptr);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    cocos2d::Node* node(const std::string& name) const;

private:
    int checkTouchCheck(TEvent* event) const;
    void close();

    GUILayer* m_view = nullptr;  // a child of this node
    cocos2d::Node* m_frame = nullptr;
    std::vector<cocos2d::Node*> m_areas;
    std::vector<cocos2d::Node*> m_marks;
    int m_option = 0;
    Purpose m_purpose = kSalePick;
    bool m_outside = false;
    int m_touched = -1;
    bool m_closing = false;
    ViewEvents<MercenaryAutoSwallowLayer> m_events;  // comes off the view when the dialog goes
};

}  // namespace fightNS
