/*
 * A modal dialog that lets the player choose one of three options and posts the chosen index. A
 * touch is judged by where it began and where it ended: the beginning sets m_outside or m_touched,
 * and the end uses and clears them. Confirming and touching outside both finish in close(), which
 * plays an effect before removing the node.
 */
#include "modules/tower/ui/MercenaryEx/MercenaryAutoSwallowLayer.h"

#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "inc/GUILayer.h"
#include "modules/common/PopupEffects.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/MercenaryEx/HenchmanView.h"

namespace fightNS {

namespace {
constexpr const char* kLayout = "ui/Mercenary/MercenaryTips1.ccbi";
constexpr int kSalePicked = 2008, kSwallowPicked = 2004;
constexpr int kOptions = 3;
}  // namespace

MercenaryAutoSwallowLayer* MercenaryAutoSwallowLayer::create(int) {
    auto* dialog = new MercenaryAutoSwallowLayer();
    // On failure the destructor still purges a view that was already loaded, and the caller gets
    // null.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

MercenaryAutoSwallowLayer::~MercenaryAutoSwallowLayer() {
    purgeHenchmanView(m_view);
}

bool MercenaryAutoSwallowLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = loadHenchmanView(this, kLayout, "GUILayer");
    m_frame = node("frame");
    // The frame decides what counts as outside, so without it the dialog is refused.
    if (m_frame == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no frame, the options are not opened", kLayout);
        return false;
    }
    // Layout names count from 1 and the vectors from 0: checkFrame1 and check1 belong to option 0.
    for (int i = 1; i <= kOptions; ++i) {
        m_areas.push_back(node("checkFrame" + std::to_string(i)));
        m_marks.push_back(node("check" + std::to_string(i)));
    }
    using A = MercenaryAutoSwallowLayer;
    m_events.bindModal(m_view, this, &A::onTouchBegin, &A::onTouchEnd, {{"onCertainClick", &A::onCertainClicked}});
    return true;
}

void MercenaryAutoSwallowLayer::onEnter() {
    cocos2d::Node::onEnter();
    runAction(OpenEffect::create());
    // Showing the first mark agrees with m_option's initial 0, so confirming without a touch posts
    // 0.
    for (size_t i = 0; i < m_marks.size(); ++i)
        if (m_marks[i] != nullptr) m_marks[i]->setVisible(i == 0);
}

cocos2d::Node* MercenaryAutoSwallowLayer::node(const std::string& name) const { return henchmanNode(m_view, name); }

int MercenaryAutoSwallowLayer::checkTouchCheck(TEvent* event) const {
    for (size_t i = 0; i < m_areas.size(); ++i)
        if (touchInBox(m_areas[i], touchOfEvent(event))) return static_cast<int>(i);
    return -1;
}

void MercenaryAutoSwallowLayer::onTouchBegin(TEvent* event) {
    m_outside = !touchInBox(m_frame, touchOfEvent(event));
    m_touched = -1;
    if (m_outside) return;
    m_touched = checkTouchCheck(event);
    // A non-negative index came from checkTouchCheck, so it is within m_areas.
    if (m_touched >= 0) m_areas[static_cast<size_t>(m_touched)]->setScale(1.1f);
}

void MercenaryAutoSwallowLayer::onTouchEnd(TEvent* event) {
    const int began = m_touched;
    m_touched = -1;
    // The pressed area returns to its size wherever the finger lifts, even when nothing is chosen.
    if (began >= 0) m_areas[static_cast<size_t>(began)]->setScale(1.0f);
    if (m_outside) {
        m_outside = false;
        if (!touchInBox(m_frame, touchOfEvent(event))) close();
        return;
    }
    // The choice counts only if the touch ends on the area it began on; beginning on 1 and ending
    // on 2 changes nothing.
    if (began >= 0 && checkTouchCheck(event) == began) onTouchCheck(began);
}

void MercenaryAutoSwallowLayer::onTouchCheck(int index) {
    if (index < 0 || index >= kOptions) return;
    for (size_t i = 0; i < m_marks.size(); ++i)
        if (m_marks[i] != nullptr) m_marks[i]->setVisible(static_cast<int>(i) == index);
    m_option = index;
}

void MercenaryAutoSwallowLayer::onCertainClicked(TEvent*) {
    int option = m_option;
    // The message carries the address of a local, valid only until this method returns; a listener
    // that needs the option later must copy it.
    TMessage::getInstance()->sendMsg(m_purpose == kSalePick ? kSalePicked : kSwallowPicked, &option);
    close();
}

void MercenaryAutoSwallowLayer::close() {
    // A second call during the closing effect would start another effect and another removal.
    if (m_closing) return;
    m_closing = true;
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

}  // namespace fightNS
