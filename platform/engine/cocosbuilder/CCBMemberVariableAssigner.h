#pragma once
#include "engine/Value.h"

namespace cocos2d {
class Node;
class Ref;
}  // namespace cocos2d

namespace cocosbuilder {

// Receives the nodes a layout names as members of its document root or owner, and the custom
// properties of the nodes that implement it. True means the assignment was taken; otherwise
// the reader offers it to its own assigner, if it was given one.
class CCBMemberVariableAssigner {
public:
    virtual ~CCBMemberVariableAssigner() = default;
    virtual bool onAssignCCBMemberVariable(cocos2d::Ref* target, const char* memberVariableName,
                                           cocos2d::Node* node) = 0;
    virtual bool onAssignCCBCustomProperty(cocos2d::Ref* target, const char* memberVariableName,
                                           const cocos2d::Value& value) {
        (void)target;
        (void)memberVariableName;
        (void)value;
        return false;
    }
};

}  // namespace cocosbuilder
