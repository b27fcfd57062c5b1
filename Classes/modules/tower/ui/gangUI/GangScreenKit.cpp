/*
 * Gives the guild screens their shared pieces: label and visibility setters that accept null,
 * openers for the recharge and player screens, touch trackers that decide when a popup closes, and
 * the arithmetic for tables, bars and paged lists. Screens are reached by number through the
 * mediator managers. The touch trackers hold one flag from a touch's began call to its ended call,
 * so both calls must go to the same object. GangConfirm likewise remembers that it opened dialog
 * 42, and releases it when it is destroyed.
 */
#include "modules/tower/ui/gangUI/GangScreenKit.h"

#include <algorithm>

#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace fightNS {
namespace {

constexpr unsigned kCityScreen = 0, kVipScreen = 43, kPlayerScreen = 97;
constexpr int kOverZ = 25;

}  // namespace

// A node registered under the name that is not a Label also gives null, so a wrong name or node
// type shows up as text that does not change, not as a crash in setLabelText.
cocos2d::Label* labelNamed(GUILayer* view, const char* name) {
    return view ? dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(name)) : nullptr;
}

void setScreenShown(GUILayer* view, bool shown) {
    if (view == nullptr) return;
    view->setVisible(shown);
    view->setTouchEnabled(shown);
}

// The visible flag is not touched here. On hiding, touches go off before the close effect starts,
// so the popup takes no taps while it plays.
void setPopupShown(GUILayer* view, bool shown) {
    if (view == nullptr) return;
    view->setTouchEnabled(shown);
    if (shown)
        view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

// With shown false the view may be gone when this returns, so the caller must not use it
// afterwards.
void showOrReleasePopup(GUILayer* view, bool shown, unsigned screen) {
    if (view == nullptr) return;
    view->setTouchEnabled(shown);
    if (shown)
        view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        TowerMediatorManager::getInstance()->releaseMediator(screen);
}

// A visible node without a parent counts as shown, so true does not prove that the node hangs in a
// scene.
bool shownWithAncestors(const cocos2d::Node* node) {
    if (node == nullptr) return false;
    for (const cocos2d::Node* n = node; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void setLabelText(cocos2d::Label* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

void setCommaLabel(cocos2d::Label* label, int value) {
    // Sixteen bytes hold the longest int with its commas: "-2,147,483,648" is 14 characters, 15
    // with the terminator.
    char text[16];
    setLabelText(label, convert(text, value));
}

cocos2d::Node* cityTarget() {
    CMediator* city = town()->getMediator(kCityScreen, false);
    return city ? static_cast<cocos2d::Node*>(city->getTarget()) : nullptr;
}

// A target already registered is kept, so opening a screen a second time does not move it to
// another parent.
void targetIfNone(CMediator* screen, cocos2d::Node* target) {
    if (screen != nullptr && screen->getTarget() == nullptr && target != nullptr) screen->registerTarget(target);
}

void openRecharge(cocos2d::Node* target) { VIPUIMediator::openRecharge(town()->getMediator(kVipScreen, true), target); }

void openPlayerView(uint64_t id) {
    auto* view = dynamic_cast<ViewPlayerMediator*>(town()->getMediator(kPlayerScreen, true));
    if (view == nullptr) return;
    targetIfNone(view, cityTarget());
    if (view->getView() != nullptr) view->getView()->setLocalZOrder(kOverZ);
    // The message carries the address of this call's own parameter, so a listener must copy the id
    // before sendMsg returns and must not keep the pointer.
    TMessage::getInstance()->sendMsg(ViewPlayerMediator::kShowPlayer, &id);
}

// A node that is no sprite, an empty name or a name the cache does not know leaves the present
// picture in place.
void setFrameIfAny(cocos2d::Node* node, const std::string& frameName) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    if (sprite == nullptr || frameName.empty()) return;
    if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
        sprite->setSpriteFrame(frame);
}

}  // namespace fightNS

#include "engine/ControlButton.h"
#include "engine/Scale9Sprite.h"
#include "modules/common/SpriteImageEffects.h"

namespace fightNS {

// Only the DISABLED state gets the grey frame, so nothing changes on screen until the button is
// disabled. A button without a background frame is left alone.
void makeButtonGray(cocos2d::extension::ControlButton* button) {
    cocos2d::extension::Scale9Sprite* back = button ? button->getBackgroundSprite() : nullptr;
    cocos2d::SpriteFrame* frame = back ? back->getSpriteFrame() : nullptr;
    if (frame == nullptr) return;
    cocos2d::Sprite* grey = MakeSpiteGray(cocos2d::Sprite::createWithSpriteFrame(frame));
    if (grey != nullptr && grey->getSpriteFrame() != nullptr)
        button->setBackgroundSpriteFrameForState(grey->getSpriteFrame(), cocos2d::extension::Control::State::DISABLED);
}

}  // namespace fightNS

#include "engine/ScrollView.h"
#include "engine/TableView.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CloseBox.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

bool GangCloseArea::began(cocos2d::Node* close, TEvent* event) {
    m_pressed = kBoundingCloseBox.press(close, touchOfEvent(event));
    return m_pressed;
}

bool GangCloseArea::ended(cocos2d::Node* close, TEvent* event) {
    // release stands before m_pressed on purpose: it also scales the close node back, and with the
    // operands swapped the short circuit would skip it for a touch that had not pressed the area.
    const bool closing = kBoundingCloseBox.release(close, touchOfEvent(event)) && m_pressed;
    m_pressed = false;
    if (closing) GameMusicTool::playEventByEnum(7);
    return closing;
}

void GangOutsideTap::began(cocos2d::Node* panel, TEvent* event) {
    // Remembering where the touch began keeps a drag that starts on the panel and ends outside it
    // from closing the popup.
    m_beganOutside = !touchInBox(panel, touchOfEvent(event));
}

bool GangOutsideTap::ended(cocos2d::Node* panel, TEvent* event) {
    const bool outside = m_beganOutside && !touchInBox(panel, touchOfEvent(event));
    // The flag is cleared on a true answer, so one press reports a close once. Otherwise it stays
    // until the next began overwrites it.
    if (outside) m_beganOutside = false;
    return outside;
}

GangConfirm::~GangConfirm() {
    // Dialog 42 is shared with other openers, so without the flag a controller that asked nothing
    // would release somebody else's dialog.
    if (m_open) TowerMediatorManager::getInstance()->releaseMediator(42);
}

void GangConfirm::close() {
    // The flag goes down before the release, so the destructor does not release the dialog a
    // second time.
    m_open = false;
    TowerMediatorManager::getInstance()->releaseMediator(42);
}

cocos2d::extension::TableView* gangTableOver(GUILayer* view, cocos2d::extension::TableViewDataSource* source,
                                             cocos2d::extension::TableViewDelegate* delegate) {
    auto* sv = view ? dynamic_cast<cocos2d::extension::ScrollView*>(view->getRegisterNodeByName("sv")) : nullptr;
    if (sv == nullptr || sv->getParent() == nullptr) return nullptr;
    auto* table = cocos2d::extension::TableView::create(source, sv->getViewSize());
    table->setDelegate(delegate);
    table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
    table->setPosition(sv->getPosition());
    // Position, z order and parent are all read from "sv" before it is removed, since the removal
    // may free it.
    sv->getParent()->addChild(table, sv->getLocalZOrder());
    sv->removeFromParent();
    return table;
}

void gangReloadFromTop(cocos2d::extension::TableView* table) {
    if (table == nullptr) return;
    table->reloadData();
    const cocos2d::Size view = table->getViewSize(), content = table->getContainer()->getContentSize();
    // The offset places the content's lower left corner in the view. With a view 300 high and
    // content 800 high, y is -500 and the top rows show; content 200 high gives +100, which pushes
    // the rows up to the top edge. The sizes are right only after reloadData.
    table->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
}

void setPurseLabels(cocos2d::Label* gold, cocos2d::Label* diamonds) {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    setCommaLabel(gold, static_cast<int>(me->getGold()));
    setCommaLabel(diamonds, static_cast<int>(me->getDiamond()));
}

void setBarWidth(cocos2d::Node* bar, float width) {
    if (bar == nullptr) return;
    // The content size is not affected by scaling, so repeated calls do not add up: a bar 200 wide
    // drawn at 50 gets scale 0.25 whatever it had before. A negative width draws nothing, and a
    // bar of no width avoids the division.
    const float full = bar->getContentSize().width;
    bar->setScaleX(full > 0.0f ? std::max(0.0f, width) / full : 0.0f);
}

// Six rows of 60 in a view 250 high make a container 360 high, with the title at y 360 and the
// offset at -110. Three rows need 180 and fit, so the container takes the view's size, the title
// goes to 250 and the offset is 0.
void layoutPagedRows(cocos2d::extension::ScrollView* view, cocos2d::Node* title, int rows, float rowHeight) {
    cocos2d::Node* container = view != nullptr ? view->getContainer() : nullptr;
    if (container == nullptr) return;
    const cocos2d::Size viewSize = view->getViewSize();
    const float height = rowHeight * static_cast<float>(std::max(0, rows));
    if (height > viewSize.height) {
        container->setContentSize(cocos2d::Size(viewSize.width, height));
        if (title != nullptr) title->setPositionY(height);
    } else {
        container->setContentSize(viewSize);
        if (title != nullptr) title->setPositionY(viewSize.height);
    }
    const cocos2d::Size size = container->getContentSize();
    view->setContentOffset(cocos2d::Vec2(viewSize.width - size.width, viewSize.height - size.height), false);
}

// Pages count from 0. With 10 per page, page 2 stays for 21 entries, but 20 entries give (20 - 1)
// / 10 = 1, and an empty list gives 0. The first test also keeps a perPage of 0 away from the
// division.
int pageForList(int page, int count, int perPage) {
    if (perPage <= 0 || page <= 0 || page * perPage < count) return page;
    return count > 0 ? (count - 1) / perPage : 0;
}

}  // namespace fightNS
