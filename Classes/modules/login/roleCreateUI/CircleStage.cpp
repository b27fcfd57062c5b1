/*
 * Keeps the job figures in a doubly linked ring and derives their places, sizes, shades and
 * drawing order from it. `addRole` spreads them over the ellipse by position index, while
 * `updateDistances` counts the steps from the front, which drawing order, scale and colour then
 * follow. A turn moves the front pointer and leaves the links alone: each figure is sent to its
 * neighbour's place, and the busy flag refuses further turns until the move has ended.
 */
#include "modules/login/roleCreateUI/CircleStage.h"

#include <cmath>

#include "engine/CallFunc.h"
#include "engine/MoveActions.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"

namespace fightNS {
namespace {

const char* pictureOf(int job) {
    switch (job) {
        case 2: return "ui/CommonRes/QuanshenTurvik.png";
        case 3: return "ui/CommonRes/QuanshenLUnefa.png";
        case 4: return "ui/CommonRes/QuanshenShuangdao.png";
        default: return "ui/CommonRes/QuanshenBelkor.png";
    }
}

}  // namespace

CandidateRole* CandidateRole::create(int job, bool isNew) {
    auto* role = new CandidateRole();
    // Set before `init`, which reads it to decide on the badge.
    role->m_isNew = isNew;
    if (!role->init(pictureOf(job))) {
        delete role;
        return nullptr;
    }
    role->setTag(job);
    role->autorelease();
    return role;
}

bool CandidateRole::init(const char* picture) {
    if (!cocos2d::Node::init()) return false;
    m_picture = cocos2d::Sprite::create(picture);
    if (m_picture == nullptr) return false;
    m_picture->setAnchorPoint(cocos2d::Vec2(0.5f, 1));
    m_picture->setScale(1);
    addChild(m_picture);
    if (m_isNew) {
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName("NewFifure.png")) {
            cocos2d::Sprite* badge = cocos2d::Sprite::createWithSpriteFrame(frame);
            badge->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            badge->setPosition(m_picture->getPosition() - cocos2d::Vec2(30, 60));
            addChild(badge);
        }
    }
    return true;
}

CircleStage* CircleStage::create() { return createInited<CircleStage>(); }

bool CircleStage::init() {
    if (!cocos2d::Node::init()) return false;
    CandidateRole* figures[5] = {};
    const bool badge[5] = {false, false, false, false, true};
    for (int job : {4, 1, 2, 3}) {
        figures[job] = CandidateRole::create(job, badge[job]);
        if (figures[job] == nullptr) return false;
    }
    // Job 4 first, so it stands in front.
    for (int job : {4, 1, 3, 2}) addRole(figures[job]);
    // The distances come first, as drawing order and appearance are computed from them. The ring
    // runs 4, 1, 3, 2, which gives the distances 0, 1, 2, 1.
    updateDistances();
    updateZorders();
    initAppearance();
    return true;
}

// Appends a figure and closes the ring again; a lone figure is its own neighbour on both sides.
// Each addition changes the step, so all figures are placed anew: with four the step is 90
// degrees, and indices 1 to 4 stand at (0, 59), (-299, 0), (0, -59) and (299, 0), the casts to int
// cutting off the fractions.
void CircleStage::addRole(CandidateRole* role) {
    if (role == nullptr) return;
    if (m_first == nullptr) {
        m_first = m_last = m_front = role;
        role->m_next = role->m_prev = role;
    } else {
        role->m_prev = m_last;
        role->m_next = m_first;
        m_last->m_next = role;
        m_first->m_prev = role;
        m_last = role;
    }
    addChild(role);
    role->setPositionIndex(++m_count);
    const int step = 360 / m_count;
    CandidateRole* r = m_first;
    for (int i = 0; i < m_count; ++i, r = r->m_next) {
        const double angle = (step * (r->getPositionIndex() - 1) + 90) * 3.14 / 180;
        r->setPosition(cocos2d::Vec2(static_cast<float>(static_cast<int>(kRadiusX * std::cos(angle))),
                                     static_cast<float>(static_cast<int>(kRadiusY * std::sin(angle)))));
    }
}

void CircleStage::updateDistances() {
    if (m_front == nullptr) return;
    const int steps = m_count / 2 + 1;
    CandidateRole* r = m_first;
    // `m_count` is more than any real distance, so the first walk to reach a figure sets its
    // value.
    for (int i = 0; i < m_count; ++i, r = r->m_next) r->m_distance = m_count;
    m_front->m_distance = 0;
    // The nearer way round counts.
    CandidateRole* ahead = m_front;
    CandidateRole* behind = m_front;
    for (int s = 1; s <= steps; ++s) {
        ahead = ahead->m_next;
        behind = behind->m_prev;
        if (s < ahead->m_distance) ahead->m_distance = s;
        if (s < behind->m_distance) behind->m_distance = s;
    }
}

void CircleStage::updateZorders() {
    // The nearer a figure, the higher it is drawn: the front one above all.
    CandidateRole* r = m_first;
    for (int i = 0; i < m_count; ++i, r = r->m_next) r->setLocalZOrder(m_count - r->m_distance);
}

// Each step from the front multiplies the scale by 0.65 and halves the colour channels, dropping
// fractions: distances 0, 1 and 2 give scales 1, 0.65 and about 0.42, and channels 255, 127 and
// 63. With `restartColours` the scales are left alone, since a turn's own actions change them
// gradually.
void CircleStage::applyAppearance(bool restartColours) {
    CandidateRole* r = m_first;
    for (int i = 0; i < m_count; ++i, r = r->m_next) {
        if (!restartColours) r->setScale(static_cast<float>(std::pow(kScaleFactor, r->m_distance)));
        for (int& channel : r->m_color) {
            channel = 255;
            for (int d = 0; d < r->m_distance; ++d) channel = static_cast<int>(channel * kColorFactor);
        }
        if (r->m_picture != nullptr)
            r->m_picture->setColor(cocos2d::Color3B(static_cast<uint8_t>(r->m_color[0]), static_cast<uint8_t>(r->m_color[1]),
                                                    static_cast<uint8_t>(r->m_color[2])));
    }
    if (!restartColours && m_front != nullptr) m_front->setScale(1.0f);
}

void CircleStage::initAppearance() { applyAppearance(false); }

void CircleStage::updateColor() { applyAppearance(true); }

void CircleStage::runTurn(bool raiseZorders) {
    CandidateRole* r = m_first;
    for (int i = 0; i < m_count; ++i, r = r->m_next) {
        auto* move = cocos2d::Spawn::createWithTwoActions(
            cocos2d::MoveTo::create(kTurnSeconds, cocos2d::Vec2(static_cast<float>(r->m_goalX), static_cast<float>(r->m_goalY))),
            cocos2d::ScaleTo::create(kTurnSeconds, r->m_goalScale));
        cocos2d::FiniteTimeAction* end = cocos2d::CallFunc::create([this] { actionEnd(); });
        if (raiseZorders) {
            // The full drawing order settles only after the move; by then `changeToNext` has
            // renewed the distances it is computed from.
            r->runAction(cocos2d::Sequence::create(move, cocos2d::CallFunc::create([this] { updateZordersCallBack(); }), end,
                                                   nullptr));
        } else {
            r->runAction(cocos2d::Sequence::createWithTwoActions(move, end));
        }
    }
    m_busy = true;
}

// Brings the figure after the front one forward, each taking its predecessor's place and scale: in
// the opening ring job 1 comes from the left to the front, and job 4 goes to the right.
int CircleStage::changeToNext() {
    // During a turn the positions and scales are passing values, and goals taken from them would
    // pull the ring out of shape.
    if (m_busy || m_front == nullptr) return 0;
    m_front = m_front->m_next;
    m_front->setLocalZOrder(m_count);
    CandidateRole* r = m_first;
    for (int i = 0; i < m_count; ++i, r = r->m_next) {
        r->m_goalX = static_cast<int>(r->m_prev->getPositionX());
        r->m_goalY = static_cast<int>(r->m_prev->getPositionY());
        r->m_goalScale = r->m_prev->getScale();
    }
    runTurn(true);
    updateDistances();
    updateColor();
    return m_front->getTag();
}

// Turns the other way: in the opening ring job 2 comes from the right to the front. Here the whole
// drawing order changes at once instead of after the move.
int CircleStage::changeToFore() {
    if (m_busy || m_front == nullptr) return 0;
    m_front = m_front->m_prev;
    CandidateRole* r = m_first;
    for (int i = 0; i < m_count; ++i, r = r->m_next) {
        r->m_goalX = static_cast<int>(r->m_next->getPositionX());
        r->m_goalY = static_cast<int>(r->m_next->getPositionY());
        r->m_goalScale = r->m_next->getScale();
    }
    runTurn(false);
    updateDistances();
    updateZorders();
    updateColor();
    return m_front->getTag();
}

void CircleStage::actionEnd() { m_busy = false; }

void CircleStage::updateZordersCallBack() { updateZorders(); }

}  // namespace fightNS
