#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/Mat4.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace cocos2d {

class Action;
class ActionManager;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class Renderer;
class Scheduler;

// A scene-graph node. Children are kept in draw order: by local z order, equal z in order of
// arrival. A parent holds one reference to each child. While a node is in the running scene
// (between onEnter and onExit) its scheduled work and actions run; outside it they wait.
class Node : public Ref {
public:
    static const int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Re-sorts this node among its siblings, after those of the same z.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    // --- geometry and look ---
    virtual void setPosition(const Vec2& position) {
        // A fighter is placed every step whether it moved or not; the same bits leave the
        // cached transform as it is.
        if (std::memcmp(&position_, &position, sizeof(Vec2)) == 0) return;
        position_ = position;
        transformDirty_ = true;
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor) {
        anchorPoint_ = anchor;
        transformDirty_ = true;
    }
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    // When set, the node's origin (not its anchor) sits at its position; the anchor stays the
    // centre of rotation and scale. Layers and scenes set it.
    virtual void ignoreAnchorPointForPosition(bool ignore) {
        ignoreAnchor_ = ignore;
        transformDirty_ = true;
    }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size) {
        contentSize_ = size;
        transformDirty_ = true;
    }
    virtual const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale) {
        scaleX_ = scaleY_ = scale;
        transformDirty_ = true;
    }
    void setScale(float scaleX, float scaleY) {
        setScaleX(scaleX);
        setScaleY(scaleY);
    }
    virtual void setScaleX(float scaleX) {
        scaleX_ = scaleX;
        transformDirty_ = true;
    }
    virtual void setScaleY(float scaleY) {
        scaleY_ = scaleY;
        transformDirty_ = true;
    }
    // The X scale; ask the axes when they differ.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees) {
        rotation_ = degrees;
        transformDirty_ = true;
    }
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    virtual void setOpacity(GLubyte opacity);
    GLubyte getOpacity() const { return opacity_; }
    // Own value times the parent's displayed value when the parent cascades (255 is one).
    GLubyte getDisplayedOpacity() const { return displayedOpacity_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(GLubyte parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }
    // Drawn after everything of lower global z, whatever the tree order.
    virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }
    // The box in the parent's space from position, anchor, size and scale (rotation ignored).
    Rect getBoundingBox() const;

    // --- life cycle ---
    // Each passes on to the children the list holds when it starts, in draw order: a child
    // removed during the walk is not called after its removal (one still running under a
    // leaving parent exits on its removal), one added during it is not called (it entered on
    // being added).
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and scheduled work of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- scheduling ---
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    // Interval callbacks and the update.
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    virtual void pause();
    virtual void resume();
    Scheduler* getScheduler() const { return scheduler_; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    ActionManager* getActionManager() const { return actionManager_; }
    // Stops this node's actions and runs later ones on `manager` (retained).
    void setActionManager(ActionManager* manager);

    // --- events ---
    // The director's dispatcher; listeners bound to this node are dropped when it is destroyed.
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    // --- transforms ---
    // From this node's space (origin at its bottom-left corner) to its parent's: translate to
    // the position, turn clockwise by the rotation, scale, move the anchor to the origin.
    // Kept until position, anchor, size, scale or rotation change.
    const Mat4& getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The same measured from the anchor point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;

    // --- drawing ---
    // Children of negative z, this node's draw(), then the rest, each with its node-to-world
    // transform; invisible subtrees are skipped. Drawing is queued on the renderer. A child
    // removed during the walk is not visited after its removal; one added during it is
    // visited in the same walk.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // Queues this node's own drawing; `transform` is its node-to-world transform.
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    // A visit from the world origin on the director's renderer.
    void visit();

    GLProgramState* getGLProgramState() const { return glProgramState_; }
    // Retained; null clears it.
    virtual void setGLProgramState(GLProgramState* state);
    GLProgram* getGLProgram() const;
    // Installs the program's shared state.
    virtual void setGLProgram(GLProgram* program);

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    // The node-to-world transform for this visit; rebuilt only when the local transform or
    // the parent's changed since the last one.
    const Mat4& worldTransformFor(const Mat4& parentTransform);
    void visitChild(Node* child, Renderer* renderer, uint32_t flags, unsigned long long walk);
    // Calls `call` on each child in order, over the list itself: a child removed before its
    // turn is passed by, one added during the walk is not called, one moved keeps its turn.
    void walkChildren(void (Node::*call)());
    // `index` while the child list is as it was at `version`, else the first child the walk
    // has not reached.
    size_t nextChildToVisit(size_t index, unsigned int version, unsigned long long walk) const;

protected:
    // Called when the displayed colour or opacity changed; drawing nodes refresh their vertices.
    virtual void updateColor() {}

private:

    // What the transform is built from, and the transform, first and together: the battle's hit
    // pass walks thousands of node chains a step and reads only these.
    Node* parent_ = nullptr;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    mutable bool transformDirty_ = true;
    mutable Mat4 transform_;
    std::vector<Node*> children_;
    // Bumped on every insertion or removal, so a walk over children_ sees a change.
    unsigned int childrenVersion_ = 0;
    // The walk of the parent's visit that reached this node last.
    unsigned long long visitWalk_ = 0;
    // The parent's life-cycle walk (enter, exit, cleanup) that has yet to call this node; 0 when none.
    unsigned long long lifecycleWalk_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;
    int localZOrder_ = 0;
    unsigned long long orderOfArrival_ = 0;
    bool visible_ = true;
    Color3B color_{255, 255, 255};
    GLubyte opacity_ = 255;
    GLubyte displayedOpacity_ = 255;
    Color3B displayedColor_{255, 255, 255};
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    float globalZOrder_ = 0;
    // The world transform of the last visit and the parent's it was built from.
    bool worldValid_ = false;
    Mat4 parentWorld_;
    Mat4 world_;
    GLProgramState* glProgramState_ = nullptr;
    bool running_ = false;
    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    EventDispatcher* eventDispatcher_ = nullptr;
};

}  // namespace cocos2d
