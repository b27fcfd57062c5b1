#include "ShownTextFaults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/FrameCapture.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"

namespace showntext {

namespace {

using cocos2d::Node;
using cocos2d::Rect;
using cocos2d::Vec2;

// Where a node's drawing may show: the rectangle of the clips above it, and for each of its
// sides whether content passes it. A side is the tightest clip's on that side, so a page whose
// own list scrolls up and down still slides through the side of the pager it is turned in.
struct Clip {
    Rect rect;
    bool any = false;
    bool passesLeft = false, passesRight = false, passesBottom = false, passesTop = false;
    bool scrollsX() const { return passesLeft || passesRight; }
};

// A node that puts pixels on the screen: a label, or a picture or coloured panel.
struct Drawn {
    const Node* node;
    size_t layer;      // which child of the root it lies under
    const Node* view;  // the outermost of the kit's layout views it lies in, if any
    bool label;
    Rect box;
    Clip clip;
    std::string path;
    const Node* mover;  // the nearest of it and the nodes above it an action moves, turns, scales or fades
    bool turned;        // it or a node above it is turned: its world box is wider than what it draws
    Rect local;         // what it draws, in its own space
    size_t window;     // the first drawn node of the innermost window it lies in, or kNoWindow
    bool own;          // it lies on the player's own figure
};

constexpr size_t kNoWindow = std::numeric_limits<size_t>::max();

Rect spanOf(const Vec2* points, size_t count) {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The world box of a rectangle in the node's own space.
Rect worldBoxOf(const Node* node, const Rect& local) {
    const Vec2 corners[4] = {
        node->convertToWorldSpace(local.origin),
        node->convertToWorldSpace(Vec2(local.getMaxX(), local.getMinY())),
        node->convertToWorldSpace(Vec2(local.getMinX(), local.getMaxY())),
        node->convertToWorldSpace(Vec2(local.getMaxX(), local.getMaxY())),
    };
    return spanOf(corners, 4);
}

Rect contentRect(const Node* node) {
    return Rect(Vec2(0, 0), node->getContentSize());
}

bool empty(const Rect& r) {
    return !(r.size.width > 0) || !(r.size.height > 0);
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 <= x0 || y1 <= y0) return Rect();
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect inset(const Rect& r) {
    return Rect(r.origin.x + kTouchSlack, r.origin.y + kTouchSlack,
                std::max(0.0f, r.size.width - 2 * kTouchSlack),
                std::max(0.0f, r.size.height - 2 * kTouchSlack));
}

bool crosses(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

bool insideX(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX();
}
bool insideY(const Rect& inner, const Rect& outer) {
    return inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}
bool inside(const Rect& inner, const Rect& outer) {
    return insideX(inner, outer) && insideY(inner, outer);
}

// The clear picture the start-up registers for items without an icon: it draws nothing.
const cocos2d::Texture2D* blankTexture() {
    return cocos2d::Director::getInstance()->getTextureCache()->getTextureForKey("/cc_2x2_Opacity_image");
}

// What the node draws itself, in its own space; empty when it draws nothing.
Rect drawnLocal(const Node* node, bool& label) {
    label = false;
    if (node->getDisplayedOpacity() == 0) return Rect();
    if (const auto* text = dynamic_cast<const cocos2d::Label*>(node)) {
        if (text->getString().empty()) return Rect();
        label = true;
        return contentRect(node);
    }
    if (const auto* sprite = dynamic_cast<const cocos2d::Sprite*>(node)) {
        // The quad, not the content: a trimmed frame draws less than its untrimmed size.
        if (empty(sprite->getTextureRect()) || sprite->getTexture() == nullptr ||
            sprite->getTexture() == blankTexture())
            return Rect();
        const cocos2d::V3F_C4B_T2F_Quad& q = sprite->getQuad();
        const Vec2 corners[2] = {Vec2(q.bl.vertices.x, q.bl.vertices.y),
                                 Vec2(q.tr.vertices.x, q.tr.vertices.y)};
        return spanOf(corners, 2);
    }
    if (dynamic_cast<const cocos2d::ui::Scale9Sprite*>(node) != nullptr ||
        dynamic_cast<const cocos2d::LayerColor*>(node) != nullptr ||
        dynamic_cast<const cocos2d::ProgressTimer*>(node) != nullptr)
        return contentRect(node);
    return Rect();
}

// The world box of what the node draws itself, empty when it draws nothing.
Rect drawnBox(const Node* node, bool& label) {
    const Rect local = drawnLocal(node, label);
    return empty(local) ? Rect() : worldBoxOf(node, local);
}

// The corners of what a node draws, in world space and in order round it, drawn in by the slack.
std::array<Vec2, 4> worldCorners(const Node* node, const Rect& local) {
    const float x0 = local.getMinX() + kTouchSlack, x1 = std::max(x0, local.getMaxX() - kTouchSlack);
    const float y0 = local.getMinY() + kTouchSlack, y1 = std::max(y0, local.getMaxY() - kTouchSlack);
    return {node->convertToWorldSpace(Vec2(x0, y0)), node->convertToWorldSpace(Vec2(x1, y0)),
            node->convertToWorldSpace(Vec2(x1, y1)), node->convertToWorldSpace(Vec2(x0, y1))};
}

// Whether some side of either shape parts the two: two convex shapes that meet have none.
bool separated(const std::array<Vec2, 4>& p, const std::array<Vec2, 4>& q) {
    for (const std::array<Vec2, 4>* shape : {&p, &q})
        for (size_t i = 0; i < 4; ++i) {
            const Vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
            const Vec2 axis(-edge.y, edge.x);
            if (axis.x == 0 && axis.y == 0) continue;
            float minP = std::numeric_limits<float>::max(), maxP = -minP, minQ = minP, maxQ = -minP;
            for (const Vec2& v : p) {
                const float d = v.x * axis.x + v.y * axis.y;
                minP = std::min(minP, d);
                maxP = std::max(maxP, d);
            }
            for (const Vec2& v : q) {
                const float d = v.x * axis.x + v.y * axis.y;
                minQ = std::min(minQ, d);
                maxQ = std::max(maxQ, d);
            }
            if (maxP <= minQ || maxQ <= minP) return true;
        }
    return false;
}

// A turned node's world box is wider than what it draws (a spinning star, a wheel's sector and
// its picture): where either of two nodes is turned, their drawn shapes themselves are compared.
bool apartWhereTurned(const Drawn& a, const Drawn& b) {
    if (!a.turned && !b.turned) return false;
    return separated(worldCorners(a.node, a.local), worldCorners(b.node, b.local));
}

// Clips whose content runs across them along x by design, cut at their ends on its way in
// and out, each for its reason; every other clip holds its texts whole.
struct RunningClip {
    const char* name;
    const char* reason;
};
const RunningClip kRunningClips[] = {
    {"noticeStrip", "the scrolling notice enters its strip at the right end and leaves it at the left"},
};

bool runsAcross(const Node* clipping) {
    return std::any_of(std::begin(kRunningClips), std::end(kRunningClips),
                       [clipping](const RunningClip& r) { return clipping->getName() == r.name; });
}

// The clip a node puts on its children.
Clip clipBelow(const Node* node, Clip clip) {
    Rect own;
    bool alongX = false, alongY = false;
    if (const auto* scroll = dynamic_cast<const cocos2d::extension::ScrollView*>(node)) {
        if (!scroll->isClippingToBounds()) return clip;
        own = scroll->getViewRect();
        using Direction = cocos2d::extension::ScrollView::Direction;
        const Direction d = scroll->getDirection();
        alongX = d == Direction::HORIZONTAL || d == Direction::BOTH;
        alongY = d == Direction::VERTICAL || d == Direction::BOTH;
    } else if (const auto* clipping = dynamic_cast<const cocos2d::ClippingNode*>(node)) {
        // An inverted clip (a mask with a hole) draws all round its stencil: no rectangle.
        const Node* stencil = clipping->getStencil();
        if (clipping->isInverted() || stencil == nullptr) return clip;
        bool unused = false;
        Rect local = drawnBox(stencil, unused);
        if (empty(local)) return clip;
        // The stencil is no child: its box is in the clipping node's space, made world here.
        own = worldBoxOf(clipping, local);
        alongX = runsAcross(clipping);
    } else {
        return clip;
    }
    // Where the new clip is as tight as the old on a side, that side is its own.
    const bool outer = clip.any;
    if (!outer || own.getMinX() >= clip.rect.getMinX()) clip.passesLeft = alongX;
    if (!outer || own.getMaxX() <= clip.rect.getMaxX()) clip.passesRight = alongX;
    if (!outer || own.getMinY() >= clip.rect.getMinY()) clip.passesBottom = alongY;
    if (!outer || own.getMaxY() <= clip.rect.getMaxY()) clip.passesTop = alongY;
    clip.rect = outer ? intersection(clip.rect, own) : own;
    clip.any = true;
    return clip;
}

// Whether a box reaches past a side of its clip that holds its content.
bool leavesClip(const Rect& box, const Clip& clip) {
    if (!clip.any) return false;
    return (!clip.passesLeft && box.getMinX() < clip.rect.getMinX()) ||
           (!clip.passesRight && box.getMaxX() > clip.rect.getMaxX()) ||
           (!clip.passesBottom && box.getMinY() < clip.rect.getMinY()) ||
           (!clip.passesTop && box.getMaxY() > clip.rect.getMaxY());
}

std::string pathPart(const Node* node) {
    if (!node->getName().empty()) return node->getName();
    if (dynamic_cast<const cocos2d::Label*>(node)) return "label";
    if (dynamic_cast<const cocos2d::Sprite*>(node)) return "sprite";
    if (dynamic_cast<const cocos2d::ui::Scale9Sprite*>(node)) return "scale9";
    if (dynamic_cast<const cocos2d::LayerColor*>(node)) return "colour";
    if (dynamic_cast<const cocos2d::ProgressTimer*>(node)) return "bar";
    return "";
}

// A line drawn through a text on purpose (an old price struck out) is thinner than any text.
bool struckThrough(const Rect& over) {
    return over.size.height <= kLineWidth || over.size.width <= kLineWidth;
}

// The part of a node's box its clip lets show.
Rect shownPart(const Drawn& d) {
    return d.clip.any ? intersection(d.box, d.clip.rect) : d.box;
}

// A window laid over its screen (a tip, a popup, a result panel): a node whose first drawn node is
// an opaque picture holding its texts, and the middle of every other picture it draws (a close
// button may sit on its corner). What it draws lies over what its screen drew before, as a window
// of another layer does.
bool isWindow(const std::vector<Drawn>& out, size_t start) {
    const Drawn& panel = out[start];
    if (panel.label || panel.node->getDisplayedOpacity() < 255) return false;
    const Rect panelPart = shownPart(panel);
    const Rect frame(panelPart.origin.x - kTouchSlack, panelPart.origin.y - kTouchSlack,
                     panelPart.size.width + 2 * kTouchSlack, panelPart.size.height + 2 * kTouchSlack);
    bool texts = false;
    for (size_t k = start + 1; k < out.size(); ++k) {
        const Rect part = shownPart(out[k]);
        if (empty(part)) continue;
        if (out[k].label ? !inside(part, frame) : !frame.containsPoint(Vec2(part.origin.x + part.size.width / 2, part.origin.y + part.size.height / 2)))
            return false;
        texts = texts || out[k].label;
    }
    return texts;
}

// Whether `b`, moving apart from the text `a`, passes it: a text that moves itself (a walker's
// name, a rising number) passes what stands, and a figure walking in the world passes in front
// of the world's texts. What an action plays in place over a still text of a screen (a stamp, a
// success banner, a floating notice while it rises and fades) covers it as long as it shows.
bool passes(const Drawn& a, const Drawn& b) {
    if (a.mover == b.mover) return false;
    return a.mover != nullptr || (b.mover != nullptr && b.view == nullptr && a.view == nullptr && b.layer == a.layer);
}

// Whether two texts that move apart pass each other: both move (two walkers' names), or they are
// the world's and one walks. A text played over a still text of a screen (a notice) crosses it.
bool textsPass(const Drawn& a, const Drawn& b) {
    if (a.mover == b.mover) return false;
    if (a.mover != nullptr && b.mover != nullptr) return true;
    return a.view == nullptr && b.view == nullptr && a.layer == b.layer;
}

// Whether an action plays `b` over `a`, a still text of a screen or of the player's own figure
// (a stamp, a banner, a notice); the other figures' texts lie under the interface whatever it
// plays.
bool playedOver(const Drawn& a, const Drawn& b) {
    return (a.view != nullptr || a.own) && a.mover == nullptr && b.mover != nullptr;
}

// Whether what an action plays over the still text `a` covers it though it is a window: a
// banner of the text's own screen, or what a layer above plays over every screen (a floating
// notice while it rises and fades). A window another screen of the layer opens grows to where
// it lies.
bool playedWindowCovers(const Drawn& a, const Drawn& b) {
    return playedOver(a, b) && (b.layer != a.layer || b.view == a.view);
}

// What a still layer above lays over every screen (a tip) and a still window of another screen
// (the interface over the world too) lie over a screen's texts as they were opened; an effect
// played over a text, by another screen or a layer above, covers it. The interface and the
// notices over it are laid out round the player's own figure, which stands where play has put
// it: what they draw over that figure's texts covers them, as over their own.
bool liesOverAsOpened(const Drawn& a, const Drawn& b) {
    if (a.own && b.view != nullptr) return false;
    return (b.layer != a.layer || b.view != a.view) && !playedOver(a, b);
}

// Relative luminance of a colour, 0 for black to 1 for white.
double luminance(unsigned char r, unsigned char g, unsigned char b) {
    auto channel = [](unsigned char c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

// What the letters of a box are drawn on in the frame: the colour most pixels beside a pixel of
// the letters' colour show, the letters left out. False when the box shows none of the letters'
// colour: something the tree does not hold (a window of the phone's own) or a later picture
// hides them.
bool groundOfLetters(const cocos2d::Image& frame, const Rect& screen, const Rect& box, const cocos2d::Color3B& letters,
                     cocos2d::Color3B& out) {
    constexpr int kBeside = 3;   // pixels round a letter's pixel that show its ground
    constexpr int kSameColour = 2;
    const double scaleX = frame.getWidth() / screen.size.width, scaleY = frame.getHeight() / screen.size.height;
    const int x0 = std::max(0, static_cast<int>(std::ceil((box.getMinX() - screen.getMinX()) * scaleX)));
    const int x1 = std::min(frame.getWidth(), static_cast<int>((box.getMaxX() - screen.getMinX()) * scaleX));
    const int top0 = std::max(0, static_cast<int>(std::ceil((screen.getMaxY() - box.getMaxY()) * scaleY)));
    const int top1 = std::min(frame.getHeight(), static_cast<int>((screen.getMaxY() - box.getMinY()) * scaleY));
    if (x1 <= x0 || top1 <= top0) return false;
    const int w = x1 - x0, h = top1 - top0;
    std::vector<char> letter(static_cast<size_t>(w) * h, 0);
    bool any = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = frame.pixelAt(x0 + x, top0 + y);
            const bool is = p != nullptr && std::abs(p[0] - letters.r) <= kSameColour &&
                            std::abs(p[1] - letters.g) <= kSameColour && std::abs(p[2] - letters.b) <= kSameColour;
            letter[static_cast<size_t>(y) * w + x] = is;
            any = any || is;
        }
    if (!any) return false;
    std::map<unsigned, int> counts;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (letter[static_cast<size_t>(y) * w + x]) continue;
            bool beside = false;
            for (int dy = -kBeside; dy <= kBeside && !beside; ++dy)
                for (int dx = -kBeside; dx <= kBeside && !beside; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    beside = nx >= 0 && ny >= 0 && nx < w && ny < h && letter[static_cast<size_t>(ny) * w + nx];
                }
            const unsigned char* p = beside ? frame.pixelAt(x0 + x, top0 + y) : nullptr;
            if (p != nullptr) ++counts[(unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2]];
        }
    if (counts.empty()) return false;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& l, const auto& r) { return l.second < r.second; });
    out = cocos2d::Color3B((most->first >> 16) & 255, (most->first >> 8) & 255, most->first & 255);
    return true;
}

// The colour a label's letters are drawn in: its text colour tinted by its node's colour.
cocos2d::Color3B letterColour(const cocos2d::Label& label) {
    const cocos2d::Color4B& text = label.getTextColor();
    const cocos2d::Color3B& tint = label.getDisplayedColor();
    return cocos2d::Color3B(text.r * tint.r / 255, text.g * tint.g / 255, text.b * tint.b / 255);
}

// What a walk down the tree carries from the nodes above.
struct Above {
    size_t layer;
    const Node* view;
    const Node* mover;
    bool turned;
    bool own;
    Clip clip;
    std::string path;
};

// Children of negative z, the node itself, then the rest: the order of drawing.
void walk(const Node* node, Above above, const Node* ownFigure, std::vector<Drawn>& out) {
    if (!node->isVisible()) return;
    above.turned = above.turned || node->getRotation() != 0;
    above.own = above.own || node == ownFigure;
    if (node->getNumberOfRunningActions() > 0) above.mover = node;
    if (above.view == nullptr &&
        (dynamic_cast<const GUILayer*>(node) != nullptr || dynamic_cast<const GUINode*>(node) != nullptr))
        above.view = node;
    const std::string part = pathPart(node);
    Above below = above;
    below.path = part.empty() ? above.path : above.path + "/" + part;
    below.clip = clipBelow(node, above.clip);
    const size_t start = out.size();
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i], below, ownFigure, out);
    bool label = false;
    const Rect local = drawnLocal(node, label);
    const Rect box = empty(local) ? Rect() : worldBoxOf(node, local);
    if (!empty(box)) {
        std::string name = below.path;
        if (label) name += " \"" + static_cast<const cocos2d::Label*>(node)->getString() + "\"";
        out.push_back({node, above.layer, above.view, label, box, above.clip, name, above.mover, above.turned, local,
                       kNoWindow, above.own});
    }
    for (; i < children.size(); ++i) walk(children[i], below, ownFigure, out);
    if (start + 1 < out.size() && isWindow(out, start))
        for (size_t k = start; k < out.size(); ++k)
            if (out[k].window == kNoWindow || out[k].window < start) out[k].window = start;
}

}  // namespace

std::vector<Fault> faults(const Node* root, const Rect& screen, const Node* ownFigure) {
    std::vector<Drawn> drawn;
    if (root == nullptr || !root->isVisible()) return {};
    const cocos2d::Image* frame = cocos2d::FrameCapture::captureFrame();
    const std::vector<Node*>& layers = root->getChildren();
    for (size_t k = 0; k < layers.size(); ++k) walk(layers[k], Above{k, nullptr, nullptr, false, false, Clip{}, ""}, ownFigure, drawn);
    std::vector<Fault> found;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& a = drawn[i];
        if (!a.label) continue;
        const Rect shown = intersection(shownPart(a), screen);
        if (empty(shown)) continue;  // wholly clipped or off the screen: not drawn at all
        std::vector<Fault> own;
        // The world, under no layout view, pans with the camera: its texts pass the screen's sides.
        const bool pans = a.view == nullptr;
        // A text running across its clip is cut by the clip where it enters and leaves, and a
        // moving text (a walker's name) passes the screen's sides.
        const bool runs = (a.clip.any && a.clip.scrollsX()) || a.mover != nullptr;
        if (!((pans || runs || insideX(inset(a.box), screen)) && insideY(inset(a.box), screen)))
            own.push_back({"leaves the screen", a.path, a.box, "the screen", screen});
        if (leavesClip(inset(a.box), a.clip))
            own.push_back({"leaves its clip", a.path, a.box, "the clip", a.clip.rect});
        bool hidden = false;
        for (size_t j = i + 1; j < drawn.size() && !hidden; ++j) {
            const Drawn& b = drawn[j];
            const Rect over = shownPart(b);
            if (empty(over) || !crosses(inset(shown), inset(over)) || apartWhereTurned(a, b)) continue;
            // In the world another figure, or what stands in the town, passes in front of a
            // figure's name, and the names of two figures meet, where play has them stand.
            const bool figures = pans && b.view == nullptr && b.layer == a.layer && a.node->getParent() != b.node->getParent();
            if (!b.label) {
                if (passes(a, b) || figures) continue;
                // What an action plays over a text covers it for the moment it shows, wholly or
                // not, unless it is a see-through veil.
                hidden = inside(shown, over) && !(playedOver(a, b) && b.node->getDisplayedOpacity() == 255);
                if (struckThrough(over)) continue;
                // A window drawn after the label, which it does not hold, lies over it as it was
                // opened; a banner its own screen plays over it covers it.
                if (b.window != kNoWindow && b.window > i && !playedWindowCovers(a, b)) continue;
                if (!hidden && !liesOverAsOpened(a, b)) own.push_back({"is covered by", a.path, a.box, b.path, b.box});
                continue;
            }
            if (textsPass(a, b) || figures) continue;
            // The same caption twice in one place (a tab's lit and dimmed state) reads as one.
            if (b.box == a.box && static_cast<const cocos2d::Label*>(b.node)->getString() ==
                                      static_cast<const cocos2d::Label*>(a.node)->getString())
                continue;
            // Two texts cross unless something drawn between them hides where they meet.
            const Rect meet = intersection(inset(shown), inset(over));
            bool parted = false;
            for (size_t k = i + 1; k < j && !parted; ++k)
                parted = !drawn[k].label && inside(meet, shownPart(drawn[k]));
            if (!parted) own.push_back({"crosses", a.path, a.box, b.path, b.box});
        }
        if (hidden) continue;
        found.insert(found.end(), own.begin(), own.end());
        const auto* text = static_cast<const cocos2d::Label*>(a.node);
        cocos2d::Color3B ground;
        const cocos2d::Color3B letters = letterColour(*text);
        if (frame == nullptr || text->getOutlineSize() > 0 || !groundOfLetters(*frame, screen, inset(shown), letters, ground))
            continue;
        const double l1 = luminance(letters.r, letters.g, letters.b), l2 = luminance(ground.r, ground.g, ground.b);
        if ((std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05) < kLeastContrast) {
            std::ostringstream colour;
            colour << "its ground rgb(" << int(ground.r) << "," << int(ground.g) << "," << int(ground.b) << ")";
            found.push_back({"is hard to read on", a.path, a.box, colour.str(), shown});
        }
    }
    return found;
}

std::string describe(const Fault& f) {
    auto box = [](const Rect& r) {
        std::ostringstream s;
        s << "(" << std::lround(r.getMinX()) << "," << std::lround(r.getMinY()) << ")-("
          << std::lround(r.getMaxX()) << "," << std::lround(r.getMaxY()) << ")";
        return s.str();
    };
    return f.label + " " + box(f.labelBox) + " " + f.what + " " + f.other + " " + box(f.otherBox);
}

}  // namespace showntext
