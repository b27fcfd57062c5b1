/*
 * Builds one prize cell and ties its holder's life to the cell's view. The view's dispatcher
 * reports finished timelines to the holder, which posts the arrival message for "coinAni" alone.
 */
#include "modules/tower/ui/randomAward/RewardNode.h"

#include <cstring>
#include <memory>

#include "comm/GameAssert.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "inc/GUIEvents.h"
#include "inc/GUINode.h"

namespace fightNS {

// The cell view that owns its holder, so a holder never outlives the nodes it points at.
class RewardCellView : public GUINode {
public:
    // The holder goes while the GUINode part still exists, because its destructor takes its
    // listener off the view's dispatcher.
    ~RewardCellView() override { m_holder.reset(); }
    void adopt(RewardNode* holder) { m_holder.reset(holder); }

private:
    // RewardNode's destructor is private, so the default deleter could not call it; this nested
    // one gets access through the friendship with RewardCellView.
    struct Deleter {
        void operator()(RewardNode* holder) const { delete holder; }
    };
    std::unique_ptr<RewardNode, Deleter> m_holder;
};

namespace {
constexpr const char* kLayout = "ui/SignIn/ShilianchouNode.ccbi";
constexpr const char* kArrival = "coinAni";
constexpr int kMsgArrived = 345;
}  // namespace

RewardNode::RewardNode(cocos2d::Node* parent) {
    GAME_ASSERT(parent != nullptr);
    auto* view = new RewardCellView();
    view->loadCCBI(kLayout, "GUINode");
    view->setTag(kViewTag);
    m_view = view;
    // The listener is in place before the view joins the parent, so no timeline end is missed.
    view->getDispatcher()->addEventListener(kGUIAnimationCompleted, m_ended);
    parent->addChild(view);
    // From here the view owns this object: removing the cell from its parent may delete both.
    view->adopt(this);
    view->release();  // the parent keeps it
}

RewardNode::~RewardNode() {
    if (m_view != nullptr && m_view->getDispatcher() != nullptr)
        m_view->getDispatcher()->removeEventListener(kGUIAnimationCompleted, m_ended);
}

cocos2d::Node* RewardNode::node(const char* name) const { return m_view->getRegisterNodeByName(name); }

void RewardNode::animationComplete(TEvent* event) {
    const char* name = event != nullptr ? static_cast<const char*>(event->data) : nullptr;
    if (name != nullptr && std::strcmp(name, kArrival) == 0) TMessage::getInstance()->sendMsg(kMsgArrived);
}

}  // namespace fightNS
