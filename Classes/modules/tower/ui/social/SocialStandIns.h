#pragma once
#include "inc/GUILayer.h"
#include <cstdint>
#include <string>

#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Friend search, suggestion and chat screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class AddFriendMediator : public PlainLayerMediator {};
class SuggestFriendMediator : public PlainLayerMediator {};
// Common screen 1 (the chat window): it outlives a change of scene; its openers show it. What
// they ask of it is recorded.
class CharUIMediator : public RecordingLayerMediator {
public:
    void setvisible(bool visible) {
        record("setvisible", visible);
        if (m_view != nullptr) m_view->setVisible(visible);
    }
    void setPrivateChar(uint64_t id, const std::string& name) { record("setPrivateChar", id, name); }
};

}  // namespace fightNS
