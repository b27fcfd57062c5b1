#pragma once
#include "comm/TEventHandle.h"
#include "engine/Macros.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUILayer;
class TEvent;

namespace fightNS {

// The wheel tab's records panel: the layout's rows as they stand, a scrolling list and a
// close. It swallows touches while open; "onChoujiangClick" removes it from its parent.
// Main thread.
class ZhuanzhuanRecordLayer : public cocos2d::Node {
public:
    CREATE_FUNC(ZhuanzhuanRecordLayer);
    ~ZhuanzhuanRecordLayer() override;
    bool init() override;
    void update(float dt) override;

    void onChoujiangClick(TEvent* event);
    cocos2d::Node* node(const std::string& name) const;

private:
    ZhuanzhuanRecordLayer() = default;

    HeldRef<GUILayer> m_view;
    TEventHandle<ZhuanzhuanRecordLayer> m_closeHandle{this, &ZhuanzhuanRecordLayer::onChoujiangClick};
};

}  // namespace fightNS
