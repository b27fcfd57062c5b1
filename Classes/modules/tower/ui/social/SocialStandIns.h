#pragma once
#include "inc/GUILayer.h"
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Friend search, suggestion and chat screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class AddFriendMediator : public PlainLayerMediator {};
class SuggestFriendMediator : public PlainLayerMediator {};
// Common screen 1 (the chat window): it outlives a change of scene; its openers show it.
class CharUIMediator : public PlainLayerMediator {
public:
    void setvisible(bool visible) {
        if (m_view != nullptr) m_view->setVisible(visible);
    }
};

}  // namespace fightNS
