/*
 * Builds a node tree from a layout in two stages: the bytes are parsed and every class name is
 * checked, and only then are nodes made, depth first, from the parsed document. During a build,
 * the root, the owner, the parent size and the file name sit in members, because loaders call back
 * into the reader to measure sizes and bind selectors. Members, custom properties and selectors
 * are offered first to an object of the layout or its owner, then to the helper given to the
 * constructor. Failures go through one function that records the reason and returns null.
 */
#include "engine/cocosbuilder/CCBReader.h"

#include "engine/DataFiles.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "engine/cocosbuilder/CCBMemberVariableAssigner.h"
#include "engine/cocosbuilder/CCBSelectorResolver.h"
#include "engine/cocosbuilder/NodeLoader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "engine/cocosbuilder/NodeLoaderListener.h"

namespace cocosbuilder {
namespace {

// Whether the file a property names stays in the data folders; a line naming the layout and
// the file when it does not (the property is then skipped).
bool confined(const CCBProperty& p, const std::string& layout) {
    // Only the part that is loaded as a file is checked: for a sprite frame that is the sheet, or
    // the image itself when no sheet is given. A frame name inside a sheet is not a path and
    // passes unchecked, as does an empty name.
    std::string name;
    switch (p.type) {
        case PropertyType::SpriteFrame: name = p.s[0].empty() ? p.s[1] : p.s[0]; break;
        case PropertyType::Texture:
        case PropertyType::FntFile:
        case PropertyType::FontTTF: name = p.s[0]; break;
        default: return true;
    }
    return name.empty() || cocos2d::acceptDataName(layout, name);
}

// A timeline track with a name outside this list is logged and dropped in build(), while the
// node's other tracks are kept.
bool isTrackName(const std::string& name) {
    return name == "position" || name == "scale" || name == "rotation" || name == "opacity" || name == "color" ||
           name == "visible" || name == "displayFrame";
}

cocos2d::Value customValue(const CCBProperty& p) {
    switch (p.type) {
        case PropertyType::Integer: return cocos2d::Value(p.i[0]);
        case PropertyType::Float: return cocos2d::Value(p.f[0]);
        case PropertyType::Check: return cocos2d::Value(p.i[0] != 0);
        // Every type not listed above is handed over as its first string.
        default: return cocos2d::Value(p.s[0]);
    }
}

}  // namespace

CCBReader::CCBReader(NodeLoaderLibrary* library, CCBMemberVariableAssigner* memberVariableAssigner,
                     CCBSelectorResolver* selectorResolver, NodeLoaderListener* nodeLoaderListener)
    : library_(library), assigner_(memberVariableAssigner), resolver_(selectorResolver), listener_(nodeLoaderListener) {
    if (library_ != nullptr) library_->retain();
}

CCBReader::~CCBReader() {
    if (animationManager_ != nullptr) animationManager_->release();
    if (library_ != nullptr) library_->release();
}

cocos2d::Node* CCBReader::readNodeGraphFromFile(const char* file, cocos2d::Ref* owner) {
    return readNodeGraphFromFile(file, owner, cocos2d::Director::getInstance()->getWinSize());
}

cocos2d::Node* CCBReader::readNodeGraphFromFile(const char* file, cocos2d::Ref* owner,
                                                const cocos2d::Size& parentSize) {
    // A null pointer becomes an empty name and is refused; file_ is set first because refuse()
    // prints it.
    const std::string name = file != nullptr ? file : "";
    file_ = name;
    if (name.empty()) return refuse("no file named");
    cocos2d::Data data = cocos2d::FileUtils::getInstance()->getDataFromFile(name);
    if (data.isNull()) return refuse("file missing or empty");
    return readNodeGraphFromData(data, owner, parentSize, name);
}

// Returns null so that callers can refuse and return in one statement. file_ must already name the
// layout, since both the log line and the fault note use it.
cocos2d::Node* CCBReader::refuse(const std::string& reason) {
    error_ = reason;
    cocos2d::log("CCBReader: cannot read layout %s: %s", file_.c_str(), reason.c_str());
    cocos2d::noteDataFault(file_);
    return nullptr;
}

cocos2d::Node* CCBReader::readNodeGraphFromData(const cocos2d::Data& data, cocos2d::Ref* owner,
                                                const cocos2d::Size& parentSize, const std::string& name) {
    file_ = name;
    error_.clear();
    if (library_ == nullptr) return refuse("no node loader library");
    CCBDocument doc;
    std::string why;
    if (!parseCCBDocument(data.getBytes(), static_cast<size_t>(data.getSize()), doc, why)) return refuse(why);
    // checkClasses() has already logged and recorded the reason, so there is no second refuse()
    // here. Up to this point the previous read's manager, owner and root are untouched; a file
    // refused earlier leaves them in place.
    if (!checkClasses(*doc.root)) return nullptr;

    // The reader drops its reference to the previous manager here, so a caller that still needs
    // that one must have retained it before reading again.
    if (animationManager_ != nullptr) animationManager_->release();
    animationManager_ = new CCBAnimationManager();
    animationManager_->setRootContainerSize(parentSize);
    for (const CCBSequenceData& s : doc.sequences)
        animationManager_->addSequence(CCBSequence(s.name, s.id, s.duration, s.chainedId));
    animationManager_->setAutoPlaySequenceId(doc.autoPlaySequenceId);

    owner_ = owner;
    // Null marks that no node has been made yet; build() takes the next node it makes as the
    // document root.
    root_ = nullptr;
    parentSize_ = parentSize;
    cocos2d::Node* root = build(*doc.root, nullptr);
    if (root == nullptr) return refuse(error_.empty() ? "a loader made no node" : error_);
    // Started only after the whole tree is built, when the tracks of all nodes have been
    // registered. A negative id means no timeline starts by itself.
    if (doc.autoPlaySequenceId >= 0) animationManager_->runAnimationsForSequenceIdTweenDuration(doc.autoPlaySequenceId, 0);
    return root;
}

// Walks the tree depth first and stops at the first class without a loader, so a refused layout
// gives one reason. build() relies on this check and uses the loader without testing it for null.
bool CCBReader::checkClasses(const CCBNodeData& data) {
    if (library_->getNodeLoader(data.className.c_str()) == nullptr) {
        refuse("no node loader for class \"" + data.className + "\"");
        return false;
    }
    for (const auto& child : data.children)
        if (!checkClasses(*child)) return false;
    return true;
}

cocos2d::Size CCBReader::containerSizeOf(cocos2d::Node* parent) const {
    return parent != nullptr ? parent->getContentSize() : parentSize_;
}

// A node is made before its children but finished after them. For a root with children A and B,
// the nodes are made in the order root, A, B, while the listener hears of A, B, root.
cocos2d::Node* CCBReader::build(const CCBNodeData& data, cocos2d::Node* parent) {
    NodeLoader* loader = library_->getNodeLoader(data.className.c_str());
    cocos2d::Node* node = loader->loadNode(parent, this);
    if (node == nullptr) {
        error_ = "the loader of class \"" + data.className + "\" made no node";
        return nullptr;
    }
    // Must come before the properties are handled, because a selector among them may have the
    // document root as its target.
    if (root_ == nullptr) {
        root_ = node;
        animationManager_->setRootNode(node);
    }
    // The node has not been added to its parent yet, which is why the parent is passed along for
    // measuring sizes.
    for (const CCBProperty& p : data.properties)
        if (confined(p, file_)) loader->onHandleProperty(node, parent, p, this);
    for (const CCBSequenceTracks& st : data.animated) {
        std::vector<CCBTrack> tracks;
        for (const CCBTrack& t : st.tracks) {
            if (!isTrackName(t.name)) {
                cocos2d::log("CCBReader: %s: timeline property \"%s\" is not known here; skipped", file_.c_str(),
                             t.name.c_str());
                continue;
            }
            // One keyframe naming a refused file drops the whole track; the remaining keyframes
            // are then not checked.
            bool inside = true;
            for (const CCBKeyframe& k : t.keyframes) inside = inside && confined(k.value, file_);
            if (inside) tracks.push_back(t);
        }
        animationManager_->addNodeTracks(node, st.sequenceId, tracks);
    }
    for (const auto& childData : data.children) {
        cocos2d::Node* child = build(*childData, node);
        // One failed child abandons the whole read; error_ already holds the reason, which
        // readNodeGraphFromData() reports.
        if (child == nullptr) return nullptr;
        node->addChild(child);
    }
    assignMember(data, node);
    assignCustomProperties(data, node);
    // A node that is itself a listener replaces the reader's listener for this call; the two are
    // never both told.
    if (auto* own = dynamic_cast<NodeLoaderListener*>(node))
        own->onNodeLoaded(node, loader);
    else if (listener_ != nullptr)
        listener_->onNodeLoaded(node, loader);
    return node;
}

// The numbers are those stored as a node's assignType and a selector's kind. The result is also
// null when the read was given no owner.
cocos2d::Ref* CCBReader::targetOf(int targetType) const {
    if (targetType == 1) return root_;
    if (targetType == 2) return owner_;
    return nullptr;
}

void CCBReader::assignMember(const CCBNodeData& data, cocos2d::Node* node) {
    if (data.assignType == 0 || data.memberName.empty()) return;
    cocos2d::Ref* target = targetOf(data.assignType);
    bool assigned = false;
    if (target != nullptr) {
        if (auto* assigner = dynamic_cast<CCBMemberVariableAssigner*>(target))
            assigned = assigner->onAssignCCBMemberVariable(target, data.memberName.c_str(), node);
    }
    // Reached even without a target, so the reader's assigner must be ready for a null one.
    if (!assigned && assigner_ != nullptr)
        assigned = assigner_->onAssignCCBMemberVariable(target, data.memberName.c_str(), node);
}

void CCBReader::assignCustomProperties(const CCBNodeData& data, cocos2d::Node* node) {
    // Custom properties are offered to the node itself, not to the root or owner that receives
    // member variables.
    auto* own = dynamic_cast<CCBMemberVariableAssigner*>(node);
    for (const CCBProperty& p : data.customProperties) {
        const cocos2d::Value value = customValue(p);
        bool assigned = own != nullptr && own->onAssignCCBCustomProperty(node, p.name.c_str(), value);
        if (!assigned && assigner_ != nullptr) assigner_->onAssignCCBCustomProperty(node, p.name.c_str(), value);
    }
}

bool CCBReader::resolveMenuItemSelector(cocos2d::MenuItem* item, const CCBProperty& block) {
    // An empty name means the item has no selector, so nothing is logged.
    if (block.s[0].empty()) return false;
    cocos2d::Ref* target = targetOf(block.kind);
    // Unlike member assignment, a missing target ends the attempt here, before the reader's own
    // resolver is asked.
    if (target == nullptr) {
        cocos2d::log("CCBReader: %s: selector \"%s\" has no target; skipped", file_.c_str(), block.s[0].c_str());
        return false;
    }
    cocos2d::SEL_MenuHandler handler = nullptr;
    if (auto* resolver = dynamic_cast<CCBSelectorResolver*>(target))
        handler = resolver->onResolveCCBCCMenuItemSelector(target, block.s[0].c_str(), item);
    if (handler == nullptr && resolver_ != nullptr)
        handler = resolver_->onResolveCCBCCMenuItemSelector(target, block.s[0].c_str(), item);
    if (handler == nullptr) {
        cocos2d::log("CCBReader: %s: selector \"%s\" was not resolved; skipped", file_.c_str(), block.s[0].c_str());
        return false;
    }
    // The handler is bound to the target even when the reader's resolver supplied it, so it must
    // be a member function that fits the target's class.
    item->setTarget(target, handler);
    return true;
}

// Follows the same steps as the menu item version: the target is asked first, then the reader's
// resolver. In this block, kind selects the target and the first integer carries the events to
// bind.
bool CCBReader::resolveControlSelector(cocos2d::extension::Control* control, const CCBProperty& block) {
    if (block.s[0].empty()) return false;
    cocos2d::Ref* target = targetOf(block.kind);
    if (target == nullptr) {
        cocos2d::log("CCBReader: %s: selector \"%s\" has no target; skipped", file_.c_str(), block.s[0].c_str());
        return false;
    }
    cocos2d::extension::Control::Handler handler = nullptr;
    if (auto* resolver = dynamic_cast<CCBSelectorResolver*>(target))
        handler = resolver->onResolveCCBCCControlSelector(target, block.s[0].c_str(), control);
    if (handler == nullptr && resolver_ != nullptr)
        handler = resolver_->onResolveCCBCCControlSelector(target, block.s[0].c_str(), control);
    if (handler == nullptr) {
        cocos2d::log("CCBReader: %s: selector \"%s\" was not resolved; skipped", file_.c_str(), block.s[0].c_str());
        return false;
    }
    control->addTargetWithActionForControlEvents(target, handler,
                                                 static_cast<cocos2d::extension::Control::EventType>(block.i[0]));
    return true;
}

}  // namespace cocosbuilder
