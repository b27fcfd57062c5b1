/*
 * Shows the treasure hunt screen: loads its layout once, then writes the purse, the lucky bar and
 * the choice between free and paid draws into named nodes. The calls only change what is displayed
 * and the stored lucky value; the requests go out elsewhere. The bar is scaled from the width
 * measured in inited, so that must run before showLuckyValue. The guide methods turn a button into
 * a world rectangle and pass it to the overlay helper.
 */
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"

#include <cstdio>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/randomAward/RandomAwardController.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "RandomAward";
constexpr const char* kLayout = "ui/SignIn/ShiLianChou.ccbi";
constexpr const char* kSheet = "ui/allplist/CopySweepWord.plist";
constexpr int kFullLucky = 100;
constexpr float kBarHeight = 14.0f;

}  // namespace

RandomAwardMediator::RandomAwardMediator() : LayoutMediator(Leave::Purge) {}

void RandomAwardMediator::initContorler() { m_controller = new RandomAwardController(); }

void RandomAwardMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    // A second call finds m_view set and leaves the loaded layout, the bar width and the state
    // alone.
    if (parent == nullptr || m_view) return;
    // The sheet is loaded before the layout, so its frames are already in the cache when the
    // layout is built.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    loadLayout(kLayout, "AwardUI", parent);
    if (auto* lucky = dynamic_cast<cocos2d::Label*>(node("XIngyunzhi_num")))
        lucky->enableOutline(cocos2d::Color4B::BLACK, 1);
    // The full width has to be read here, because showLuckyValue resizes this same node and its
    // width afterwards stands for a value.
    if (cocos2d::Node* bar = node("XingyunZhi")) m_barWidth = static_cast<int>(bar->getContentSize().width);
    if (node("close") == nullptr) GameDebugger::sendLog(kTag, 0, "%s has no close node", kLayout);
    m_luckyValue = 0;
    m_pending = false;
}

bool RandomAwardMediator::isVisiable() {
    return m_view && m_view->getParent() != nullptr && !m_hidden && m_view->isVisible();
}

void RandomAwardMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setTouchEnabled(visible);
    // Kept apart from the view's own flag, so isVisiable answers false as soon as a close begins,
    // whatever the close effect does to the view.
    m_hidden = !visible;
    if (visible)
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

void RandomAwardMediator::refreshInfo(int tokens) {
    cocos2d::Node* red1 = node("red1");
    cocos2d::Node* red10 = node("red10");
    cocos2d::Node* tokenLabel = node("jinjun_num2");
    cocos2d::Node* diamonds = node("diamondNum");
    cocos2d::Node* gold = node("goldNum");
    if (red1 == nullptr || red10 == nullptr || tokenLabel == nullptr || diamonds == nullptr || gold == nullptr) return;
    if (tokens < 1) {
        red1->setVisible(false);
        red10->setVisible(false);
    } else {
        red1->setVisible(true);
        const tagTenActivityPriceSet* five = GameConfigData::getInstance()->m_TenActivityPriceSet.getDataById(2);
        // "red10" needs the tokens to cover the price in row 2: with a price of 5, 4 tokens light
        // only "red1" and 5 light both. A missing row keeps it dark.
        red10->setVisible(five != nullptr && tokens >= five->price);
    }
    char grouped[32] = {0};
    setText(tokenLabel, convert(grouped, tokens));
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    setText(diamonds, std::to_string(me != nullptr ? me->getDiamond() : 0));
    setText(gold, std::to_string(me != nullptr ? me->getGold() : 0));
}

// Zero or less hides the bar, 1 to 99 shows it beside "ten_node", and 100 or more swaps in
// "free_node". Only the displayed number is capped: 130 is stored as 130 but reads "100/100".
void RandomAwardMediator::showLuckyValue(int value) {
    m_luckyValue = value;
    cocos2d::Node* bar = node("XingyunZhi");
    setShown(bar, true);
    int shown = value;
    if (value <= 0) {
        setShown(bar, false);
        setShown(node("free_node"), false);
        setShown(node("ten_node"), true);
    } else if (value < kFullLucky) {
        setShown(node("free_node"), false);
        setShown(node("ten_node"), true);
    } else {
        setShown(node("free_node"), true);
        setShown(node("ten_node"), false);
        shown = kFullLucky;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d/100", shown);
    setText(node("XIngyunzhi_num"), text);
    // Multiplying before dividing keeps the integer arithmetic from collapsing to zero: a full
    // width of 250 at value 37 gives 9250 / 100 = 92.
    if (bar != nullptr) bar->setContentSize(cocos2d::Size(static_cast<float>(m_barWidth * shown / kFullLucky), kBarHeight));
}

// The text and the bar's size are left as they were; the next showLuckyValue writes both again.
void RandomAwardMediator::clearLuckyNum() {
    setShown(node("XingyunZhi"), false);
    m_luckyValue = 0;
    setShown(node("ten_node"), true);
    setShown(node("free_node"), false);
}

cocos2d::Rect RandomAwardMediator::guideRect(cocos2d::Node* target, const GuiPareStruct& guide) {
    cocos2d::Rect rect(target->convertToWorldSpace(cocos2d::Vec2::ZERO), target->getContentSize());
    // Zero in the step means no override, and each side is decided separately, so a step may widen
    // the button's box and keep its height.
    if (guide.width != 0) rect.size.width = guide.width;
    if (guide.height != 0) rect.size.height = guide.height;
    return rect;
}

bool RandomAwardMediator::buyDiamond1TimeGuide(const GuiPareStruct& guide) {
    cocos2d::Node* button = node("diamondBuy1Btn");
    if (button == nullptr) return false;
    return clickGuide(guide, guideRect(button, guide));
}

bool RandomAwardMediator::previewGuide(const GuiPareStruct& guide) {
    cocos2d::Node* button = node("previewBtn");
    if (button == nullptr) return false;
    cocos2d::Rect rect = guideRect(button, guide);
    // A circle replaces the size with its diameter, so a radius of 40 gives 80 by 80. The origin
    // stays the button's own.
    if (guide.circle) rect.size = cocos2d::Size(2 * guide.radius, 2 * guide.radius);
    return clickGuide(guide, rect);
}

bool RandomAwardMediator::clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect) {
    m_guide.frame(&guide, rect);
    return true;
}

void RandomAwardMediator::closeGuide() { m_guide.closeOneAndSendMsg(); }

}  // namespace fightNS
