#pragma once
#include <string>

#include "engine/Data.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/cocosbuilder/CCBDocument.h"

namespace cocos2d {
class MenuItem;
class Node;
namespace extension {
class Control;
}
}  // namespace cocos2d

namespace cocosbuilder {

class CCBAnimationManager;
class CCBMemberVariableAssigner;
class CCBSelectorResolver;
class NodeLoaderLibrary;
class NodeLoaderListener;

// Reads a `.ccbi` layout file (FORMAT.md) into a node tree. Each node is made by the loader
// registered for its class name and given its properties in file order; then its children are
// read and added, then it is assigned as a member of the document root or the owner, its custom
// properties are handed over, and the loader listener hears of it. Selectors of menu items and
// controls are resolved against the document root or the owner. The timelines go to a new
// animation manager per read, whose auto-play timeline is started at the end.
// A malformed file, or a class without a loader, is refused before any node is made: one log
// line names the file and the reason, and the read returns null. Main thread only.
class CCBReader : public cocos2d::Ref {
public:
    // The library is retained; the other three are optional and not retained.
    explicit CCBReader(NodeLoaderLibrary* library, CCBMemberVariableAssigner* memberVariableAssigner = nullptr,
                       CCBSelectorResolver* selectorResolver = nullptr, NodeLoaderListener* nodeLoaderListener = nullptr);
    ~CCBReader() override;
    CCBReader(const CCBReader&) = delete;
    CCBReader& operator=(const CCBReader&) = delete;

    // Against the director's window size.
    cocos2d::Node* readNodeGraphFromFile(const char* file, cocos2d::Ref* owner = nullptr);
    cocos2d::Node* readNodeGraphFromFile(const char* file, cocos2d::Ref* owner, const cocos2d::Size& parentSize);
    // `name` only labels log lines.
    cocos2d::Node* readNodeGraphFromData(const cocos2d::Data& data, cocos2d::Ref* owner,
                                         const cocos2d::Size& parentSize, const std::string& name = "<data>");

    // The manager of the last read (null before the first).
    CCBAnimationManager* getAnimationManager() const { return animationManager_; }
    cocos2d::Ref* getOwner() const { return owner_; }
    // The root of the tree being read, once it is made.
    cocos2d::Node* getDocumentRoot() const { return root_; }
    const std::string& getCurrentFile() const { return file_; }
    // Why the last read returned null; empty after a good read.
    const std::string& getLastError() const { return error_; }
    CCBMemberVariableAssigner* getMemberVariableAssigner() const { return assigner_; }
    CCBSelectorResolver* getSelectorResolver() const { return resolver_; }

    // --- for loaders ---
    // The size a node's positions and sizes are measured against: its parent's, or the
    // parent size of the read for the root.
    cocos2d::Size containerSizeOf(cocos2d::Node* parent) const;
    // Binds a Block property to the item: true when a handler was found.
    bool resolveMenuItemSelector(cocos2d::MenuItem* item, const CCBProperty& block);
    // Binds a BlockCCControl property to the control for its event bits.
    bool resolveControlSelector(cocos2d::extension::Control* control, const CCBProperty& block);

private:
    cocos2d::Node* build(const CCBNodeData& data, cocos2d::Node* parent);
    bool checkClasses(const CCBNodeData& data);
    cocos2d::Ref* targetOf(int targetType) const;
    void assignMember(const CCBNodeData& data, cocos2d::Node* node);
    void assignCustomProperties(const CCBNodeData& data, cocos2d::Node* node);
    cocos2d::Node* refuse(const std::string& reason);

    NodeLoaderLibrary* library_;
    CCBMemberVariableAssigner* assigner_;
    CCBSelectorResolver* resolver_;
    NodeLoaderListener* listener_;
    CCBAnimationManager* animationManager_ = nullptr;  // retained
    cocos2d::Ref* owner_ = nullptr;
    cocos2d::Node* root_ = nullptr;
    cocos2d::Size parentSize_;
    std::string file_;
    std::string error_;
};

}  // namespace cocosbuilder
