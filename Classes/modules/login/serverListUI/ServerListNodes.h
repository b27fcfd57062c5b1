#pragma once
#include "inc/GUINode.h"

namespace fightNS {

// One district row of the server list: "label" with the district's range, "my_light" its
// highlight.
class ServerListNode : public GUINode {
public:
    // A new row with its layout loaded, owned by the caller (reference count 1).
    static ServerListNode* make();
    void setText(const std::string& text);
    void setLight(bool on);
};

// One server cell: "area" (number), "area_name", "area_state" and its highlight "light". Its
// tag is the id of the server it shows.
class ServerNode : public GUINode {
public:
    static ServerNode* make();
    void setLight(bool on);
};

}  // namespace fightNS
