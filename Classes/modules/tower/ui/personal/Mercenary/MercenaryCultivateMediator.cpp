/*
 * Shows the outcome of a quality raise as two columns, before and after, from a record carried by
 * message 1203. The mediator loads the layout, puts a text label into each of two scroll views and
 * looks up the star nodes; the controller listens for the message and for touches on that view,
 * then writes the record into nodes found by name. The screen must exist before 1203 is sent,
 * because the listening starts in the controller's inited(). A touch that begins and ends outside
 * the panel releases the screen together with its controller.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryCultivateMediator.h"

#include <cstdio>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/personal/Mercenary/HenchmanPanel.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer5.ccbi";
constexpr unsigned kScreen = 81;
constexpr int kShowResult = 1203;
constexpr float kTextSize = 20.0f;

std::string printed(const char* format, double value) {
    char buf[48];
    std::snprintf(buf, sizeof(buf), format, value);
    return buf;
}
// The plus sign is added here for zero and gains, while %d writes the minus of a loss itself: 12
// gets a "+", -3 gets nothing extra.
std::string difference(int d) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "(%s%s%d)", "", d >= 0 ? "+" : "", d);
    return buf;
}
// A level below 1 leaves the name bare; level 3 appends " +3".
std::string nameWithLevel(const std::string& name, int qualityLevel) {
    if (qualityLevel < 1) return name;
    char buf[16];
    std::snprintf(buf, sizeof(buf), " +%d", qualityLevel);
    return name + buf;
}
}  // namespace

// Undoes inited(): the handles are members of this controller, so they leave the bus and the view
// before they are destroyed.
MercenaryCultivateController::~MercenaryCultivateController() {
    TMessage::getInstance()->removeMsg(kShowResult, m_show);
    if (screen() != nullptr) listenPanelTouches(screen()->getView(), m_began, m_ended, false);
}

void MercenaryCultivateController::initModle() { m_modle = new MercenaryCultivateModel(); }

MercenaryCultivateMediator* MercenaryCultivateController::screen() const {
    return static_cast<MercenaryCultivateMediator*>(getMediator());
}

void MercenaryCultivateController::inited() {
    TMessage::getInstance()->listenMsg(kShowResult, m_show);
    listenPanelTouches(screen()->getView(), m_began, m_ended, true);
}

void MercenaryCultivateController::resetStars() {
    for (auto& side : screen()->m_stars)
        for (cocos2d::Node* n : side)
            if (n != nullptr) n->setVisible(false);
}

// Forgets a press begun before this result arrived, so its release can't close the new one. The
// record is used only inside this call, since the sender may pass the address of a local, as
// MercenaryDetailController::openCultivateResult() does.
void MercenaryCultivateController::onEnter(TEvent* event) {
    m_outsideTouchBegan = false;
    m_info = event != nullptr ? static_cast<const _UpgradeInfo*>(event->data) : nullptr;
    if (m_info != nullptr && screen() != nullptr && screen()->getView()) bindData(*m_info);
    m_info = nullptr;
}

void MercenaryCultivateController::bindData(const _UpgradeInfo& info) {
    MercenaryCultivateMediator* s = screen();
    resetStars();
    for (const char* n : {"suffix1", "suffix2"})
        if (cocos2d::Node* suffix = s->node(n)) suffix->setVisible(false);
    // The strings are references into info, not copies, so this table is good only while info
    // lives. The initialisers must keep the member order.
    const struct {
        const std::string& name;
        int quality, qualityLevel, level;
        float life, attack, defence;
        const std::string &head, &text;
    } sides[2] = {{info.nameBefore, info.qualityBefore, info.qualityLevelBefore, info.levelBefore, info.lifeBefore,
                   info.attackBefore, info.defenceBefore, info.headBefore, info.skillsBefore},
                  {info.nameAfter, info.qualityAfter, info.qualityLevelAfter, info.levelAfter, info.lifeAfter,
                   info.attackAfter, info.defenceAfter, info.headAfter, info.skillsAfter}};
    // Index 0 fills the nodes whose names end in 1 and index 1 those ending in 2; the names ending
    // in 3 hold the differences.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const auto& side = sides[i];
        if (auto* name = dynamic_cast<cocos2d::Label*>(s->node(("name" + n).c_str()))) {
            name->setString(nameWithLevel(side.name, side.qualityLevel));
            const cocos2d::Color3B c = MercenaryManager::getColorByQuality(side.quality);
            name->setTextColor(cocos2d::Color4B(c.r, c.g, c.b, 255));
        }
        setText(s->node(("lv" + n).c_str()), std::to_string(side.level));
        setText(s->node(("life" + n).c_str()), printed("%.0f", side.life));
        setText(s->node(("fight" + n).c_str()), printed("%.0f", side.attack));
        setText(s->node(("defense" + n).c_str()), printed("%.0f", side.defence));
        if (auto* icon = dynamic_cast<cocos2d::Sprite*>(s->node(("icon" + n).c_str()))) {
            if (cocos2d::SpriteFrame* sf = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(side.head))
                icon->setSpriteFrame(sf);
        }
        cocos2d::Label* label = s->m_texts[i];
        cocos2d::extension::ScrollView* sv = s->m_scrolls[i];
        // Without its scroll view a column still gets its name, numbers and portrait; only the
        // skill text is left out.
        if (label == nullptr || sv == nullptr) continue;
        label->setString(side.text);
        const cocos2d::Size view = sv->getViewSize();
        const float height = label->getContentSize().height;
        // The label hangs from its top left corner, so its y is the top of the text. In a view 200
        // high, a text of 320 makes the content 320 high with the label at 320; a text of 120
        // keeps the content at 200 and still starts at the top.
        if (height > view.height) {
            sv->setContentSize(cocos2d::Size(view.width, height));
            label->setPosition(cocos2d::Vec2(0, height));
        } else {
            sv->setContentSize(view);
            label->setPosition(cocos2d::Vec2(0, view.height));
        }
        const cocos2d::Size content = sv->getContentSize();
        // Offsets count from the bottom, so showing the top of a 320 high text in a 200 high view
        // needs 200 - 320 = -120. When the sizes match, the offset is 0.
        sv->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
    }
    setText(s->node("life3"), difference(info.lifeGain));
    setText(s->node("fight3"), difference(info.attackGain));
    setText(s->node("defense3"), difference(info.defenceGain));
}

// While the screen is hidden, every touch counts as outside.
bool MercenaryCultivateController::checkTouchOutFrame(cocos2d::Touch* touch) {
    MercenaryCultivateMediator* s = screen();
    return !s->isVisiable() || !touchInBox(s->m_panel, touch);
}

void MercenaryCultivateController::onTouchBegin(TEvent* event) { m_outsideTouchBegan = checkTouchOutFrame(touchOfEvent(event)); }

// Both ends of the touch must lie outside, so a drag into or out of the panel leaves it open.
// Closing comes last because it destroys this controller.
void MercenaryCultivateController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && m_outsideTouchBegan && checkTouchOutFrame(touch)) onCloseHandler();
}

void MercenaryCultivateController::onCloseHandler() {
    TowerMediatorManager::getInstance()->releaseMediator(kScreen);  // this controller is gone
}

void MercenaryCultivateMediator::dispose() { CMediator::dispose(); }

MercenaryCultivateMediator::MercenaryCultivateMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenaryCultivateMediator", Leave::PurgeEffect) {}

void MercenaryCultivateMediator::initContorler() { m_controller = new MercenaryCultivateController(); }

bool MercenaryCultivateMediator::isVisiable() { return m_view && m_view->isVisible(); }

void MercenaryCultivateMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout(kLayout, "UILayer", parent);
    m_panel = node("frame");
    // This node only lends its colour to the skill texts; without it they stay white.
    if (cocos2d::Node* sample = node("ppp")) m_textColour = sample->getColor();
    const char* const scrolls[2] = {"sv1", "sv2"};
    for (int i = 0; i < 2; ++i) {
        m_scrolls[i] = dynamic_cast<cocos2d::extension::ScrollView*>(node(scrolls[i]));
        if (m_scrolls[i] == nullptr) {
            // A missing scroll view leaves its label null too, which bindData() checks before it
            // lays out the text.
            GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no %s", kLayout, scrolls[i]);
            continue;
        }
        cocos2d::Layer* container = cocos2d::Layer::create();
        m_scrolls[i]->setContainer(container);
        cocos2d::Label* label = cocos2d::Label::createWithTTF("", "DroidSansFallback.ttf", kTextSize);
        label->setTextColor(cocos2d::Color4B(m_textColour.r, m_textColour.g, m_textColour.b, 255));
        // Lets text written without spaces, such as Chinese, wrap at the width set below. That
        // wrapping gives the label the height bindData() measures.
        label->setLineBreakWithoutSpace(true);
        label->setAnchorPoint(cocos2d::Vec2(0, 1));
        label->setMaxLineWidth(m_scrolls[i]->getViewSize().width);
        container->addChild(label);
        m_texts[i] = label;
    }
    initArrays();
    centreView(m_view, parent);
}

// Names count from 1 and the arrays from 0: "stars1_1" goes to m_stars[0][0] and "stars2_5" to
// m_stars[1][4]. A name not found stays null and is skipped wherever stars are hidden.
void MercenaryCultivateMediator::initArrays() {
    for (int n = 1; n <= kStars; ++n) {
        m_stars[0][n - 1] = node(("stars1_" + std::to_string(n)).c_str());
        m_stars[1][n - 1] = node(("stars2_" + std::to_string(n)).c_str());
        for (cocos2d::Node* s : {m_stars[0][n - 1], m_stars[1][n - 1]})
            if (s != nullptr) s->setVisible(false);
    }
}

void MercenaryCultivateMediator::setVisible(bool visible) { showPanel(m_view, visible); }

}  // namespace fightNS
