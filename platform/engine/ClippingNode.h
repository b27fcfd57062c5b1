#pragma once
#include "engine/CustomCommand.h"
#include "engine/Node.h"

namespace cocos2d {

// Draws its children only where its stencil node draws (or, inverted, only where it does
// not). The stencil is drawn into one bit of the stencil buffer per nesting level (up to 8
// levels). With an alpha threshold below 1 only stencil pixels of a higher alpha count.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return stencil_; }
    // Retained; the stencil is not a child and enters and exits with this node.
    void setStencil(Node* stencil);
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float alphaThreshold) { alphaThreshold_ = alphaThreshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

private:
    void applyAlphaTest(Node* node);

    Node* stencil_ = nullptr;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
    CustomCommand beforeVisit_;
    CustomCommand afterDrawStencil_;
    CustomCommand afterVisit_;
};

}  // namespace cocos2d
