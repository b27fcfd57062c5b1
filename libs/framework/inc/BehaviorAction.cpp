#include "inc/BehaviorAction.h"

#include "inc/ActionBNode.h"

void BehaviorAction::endWith(BNodeState state) {
    if (m_owner == nullptr || m_owner->getRunning() != 0) return;
    m_owner->sendParentResult(state);
}

BehaviorTarget* BehaviorAction::targetHolder() const {
    return m_owner != nullptr ? m_owner->getTargetHolder() : nullptr;
}
