/*
 * Lays the icon table out as a scrolling grid and turns a tap into the number of the icon chosen.
 * The mediator builds and measures the grid once its layout is loaded, and answers which icon lies
 * under a touch. The controller records where a touch began, and at its end decides between
 * closing the picker, treating the move as a scroll and reporting a choice. Both share s_tmp, the
 * icon enlarged while the finger is down, and both clear it when destroyed. The model only moves
 * the grid back to its top when the opening message arrives.
 */
#include "modules/tower/ui/gangUI/GangIconListMVC.h"

#include <cmath>
#include <cstring>
#include <string>

#include "comm/TEvent.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

constexpr int kMsgOpened = 1510, kMsgChosen = 1511;
constexpr float kMargin = 15.0f, kRowGap = 10.0f;
constexpr int kColumns = 5;
constexpr const char* kFrameName = "GreyFrame1.png";

// The icon the touch began on; one for the whole program, as the picker is one screen. Cleared
// at every touch begin and when the picker goes, so it never names a freed sprite.
cocos2d::Sprite* s_tmp = nullptr;

std::string iconName(const tagGuildIconSet& row) { return fieldText(row.icon); }

}  // namespace

// ---------------------------------------------------------------- mediator

GangIconListMediator::GangIconListMediator() : LayoutMediator(Leave::PurgeEffect) {}

GangIconListMediator::~GangIconListMediator() {
    s_tmp = nullptr;
    if (m_view != nullptr) m_view->setTouchEnabled(false);  // its controller goes with this screen
    // Clearing the lists drops plain pointers only; the sprites belong to the content node.
    m_icons.clear();
    m_frames.clear();
}

void GangIconListMediator::initContorler() { m_controller = new GangIconListControllor(); }

void GangIconListMediator::inited() {
    loadLayout("ui/Guild/ModifyGuildIcon.ccbi", "iconLayer");
    m_sv = dynamic_cast<cocos2d::extension::ScrollView*>(m_view->getRegisterNodeByName("sv"));
    m_frame = m_view->getRegisterNodeByName("frame");
    if (m_sv != nullptr) {
        m_sv->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
        m_sv->setSwallowsTouches(false);  // the picker's own touch handling sees the taps on icons
        m_sv->setContainer(cocos2d::Layer::create());
        // The cells hang on a node of their own, so initIcons can place them at negative heights
        // and then lift them all with one setPosition.
        m_content = cocos2d::Node::create();
        m_sv->getContainer()->addChild(m_content);
        // Must come after m_content is set, because getIcon and getIconFrame add sprites to it
        // without a check.
        initIcons();
    } else {
        GameDebugger::sendLog("GangIconList", 0xff0000, "ui/Guild/ModifyGuildIcon.ccbi: no sv");
    }
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

bool GangIconListMediator::isVisiable() {
    if (m_view == nullptr) return false;
    for (cocos2d::Node* n = m_view; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void GangIconListMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    m_view->setVisible(visible);
}

cocos2d::Sprite* GangIconListMediator::getIcon(int index) {
    // Fills the list up to the index and reuses what is there, so laying out again makes no
    // duplicates. With 3 sprites present, index 5 makes 3 more and returns the sixth. It comes
    // back hidden until the caller has placed it.
    while (static_cast<int>(m_icons.size()) <= index) {
        cocos2d::Sprite* s = cocos2d::Sprite::create();
        m_content->addChild(s);
        m_icons.push_back(s);
    }
    m_icons[static_cast<size_t>(index)]->setVisible(false);
    return m_icons[static_cast<size_t>(index)];
}

cocos2d::Sprite* GangIconListMediator::getIconFrame(int index) {
    while (static_cast<int>(m_frames.size()) <= index) {
        cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(kFrameName);
        // Without the frame image a blank sprite takes the slot, which keeps positions in m_frames
        // in step with those in m_icons.
        cocos2d::Sprite* s = f ? cocos2d::Sprite::createWithSpriteFrame(f) : cocos2d::Sprite::create();
        m_content->addChild(s);
        m_frames.push_back(s);
    }
    m_frames[static_cast<size_t>(index)]->setVisible(false);
    return m_frames[static_cast<size_t>(index)];
}

void GangIconListMediator::initIcons() {
    const ResMapTempete<tagGuildIconSet> table = GameConfigData::getInstance()->m_GuildIconSet;  // a private copy
    const tagGuildIconSet* first = table.getDataById(1);
    cocos2d::SpriteFrame* cellFrame =
        first ? IconManager::getInstance()->getSpriteFrameByName(iconName(*first).c_str()) : nullptr;
    if (cellFrame == nullptr) {
        // The cell size comes from icon 1: without it there is no grid to lay out.
        GameDebugger::sendLog("GangIconList", 0xff0000, "GuildIconSet: no icon 1 or its frame");
        return;
    }
    // The size of icon 1 sets the spacing for all cells; an icon of another size is still centred
    // on the same grid.
    const cocos2d::Size cell = cellFrame->getOriginalSize();
    const float w = cell.width, h = cell.height;
    const cocos2d::Size view = m_sv->getViewSize();
    // Five columns have four gaps between centres, hence the quarter, which must change together
    // with kColumns. For a view 500 wide and icons 90 wide, the step is (500 - 30 - 90) / 4 = 95
    // and x0 is 60, so the centres are 60, 155, 250, 345 and 440, and the last icon ends 15 short
    // of the edge.
    const float step = (view.width - kMargin - kMargin - w) * 0.25f;
    const float x0 = w * 0.5f + kMargin;
    // Rows run downwards from zero, so all heights are negative. With h = 90 the first centre is
    // -10 - 50 = -60 and the next row is at -160.
    const float y0 = -kRowGap - (h + kRowGap) * 0.5f;
    float x = x0, y = y0;
    int column = 0;
    for (int i = 0; i < table.getCount(); ++i) {
        cocos2d::Sprite* icon = getIcon(i);
        cocos2d::Sprite* frame = getIconFrame(i);
        cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(iconName(table.getData()[i]).c_str());
        // The sprites of this row stay hidden as getIcon and getIconFrame left them, and the next
        // icon closes the gap.
        if (f == nullptr) continue;  // takes no cell
        icon->setSpriteFrame(f);
        icon->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        icon->setPosition(x, y);
        frame->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        frame->setPosition(icon->getPosition());
        frame->setLocalZOrder(icon->getLocalZOrder() - 1);
        // The number comes from the table position, not from the cell. If the third row has no
        // image, the fourth takes the third cell but is still tagged 4.
        icon->setTag(i + 1);
        icon->setVisible(true);
        frame->setVisible(true);
        if (column == kColumns - 1) {
            column = 0;
            x = x0;
            y -= h + kRowGap;
        } else {
            ++column;
            x += step;
        }
    }
    // Here y is the centre of the next cell, and half a row below it is the grid's lower edge.
    // With h = 90 and 7 icons, y is -160 and the height is 210.
    const float height = std::fabs(y - (h + kRowGap) * 0.5f);
    // A short grid gets the view's height so that it sits at the top and not at the bottom. In
    // both cases the content is raised by the full height, which brings the negative rows inside
    // the container.
    if (height < view.height) {
        m_sv->setContentSize(view);
        m_content->setPosition(0, view.height);
    } else {
        m_sv->setContentSize(cocos2d::Size(view.width, height));
        m_content->setPosition(0, height);
    }
    scrollToTop();
}

void GangIconListMediator::scrollToTop() {
    if (m_sv == nullptr) return;
    const cocos2d::Size view = m_sv->getViewSize(), content = m_sv->getContentSize();
    // An offset of zero shows the bottom of the content, so the top needs view minus content: a
    // view of 300 over a content of 500 gives -200, and equal heights give 0.
    m_sv->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
}

cocos2d::Sprite* GangIconListMediator::iconAt(cocos2d::Touch* touch) const {
    for (cocos2d::Sprite* icon : m_icons)
        if (icon->isVisible() && touchInBox(icon, touch)) return icon;
    return nullptr;
}

// ---------------------------------------------------------------- controller

GangIconListControllor::~GangIconListControllor() {
    s_tmp = nullptr;
}

void GangIconListControllor::initModle() { m_modle = new GangIconListModel(); }

void GangIconListControllor::inited() {
    m_events.bindModal(screen()->getView(), this, &GangIconListControllor::onTouchBegin,
                       &GangIconListControllor::onTouchEnd, {});
}

void GangIconListControllor::onTouchBegin(TEvent* event) {
    s_tmp = nullptr;
    m_beganOnIcon = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    m_beganOutside = !touchInBox(screen()->getFrame(), touch);
    if (m_beganOutside) return;
    // Icons scrolled out of the view still count as visible nodes, so the scroll view's box has to
    // be checked before asking for an icon.
    if (!touchInBox(screen()->getScrollView(), touch)) return;
    s_tmp = screen()->iconAt(touch);
    if (s_tmp == nullptr) return;
    s_tmp->setScale(1.1f);
    m_beganOnIcon = true;
}

void GangIconListControllor::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    // Both ends must lie outside the panel. A touch that began outside and ends inside falls
    // through and stops below, since m_beganOnIcon is false.
    if (m_beganOutside && !touchInBox(screen()->getFrame(), touch)) {
        s_tmp = nullptr;
        TowerMediatorManager::getInstance()->releaseMediator(GangIconListMediator::kScreen);
        return;
    }
    // The size is restored before the tap is judged, so a touch that turns out to be a scroll does
    // not leave its icon enlarged.
    if (s_tmp != nullptr) s_tmp->setScale(1.0f);
    s_tmp = nullptr;
    const cocos2d::Vec2 d = touch->getStartLocation() - touch->getLocation();
    // Only start and end are compared: from 200 to 190 is a tap, from 200 to 180 a scroll.
    // Sideways movement has no limit, and the icon under the end point is the one reported.
    if (std::fabs(d.y) > kTapSlop || !m_beganOnIcon || !touchInBox(screen()->getScrollView(), touch)) return;
    cocos2d::Sprite* icon = screen()->iconAt(touch);
    if (icon == nullptr) return;
    int number = icon->getTag();
    // The pointer is to a local variable, so it is valid only until this method returns. The
    // choice is sent before the release, while the picker still exists.
    TMessage::getInstance()->sendMsg(kMsgChosen, &number);
    TowerMediatorManager::getInstance()->releaseMediator(GangIconListMediator::kScreen);
}

// ---------------------------------------------------------------- model

GangIconListModel::GangIconListModel() { TMessage::getInstance()->listenMsg(kMsgOpened, m_enter); }
GangIconListModel::~GangIconListModel() { TMessage::getInstance()->removeMsg(kMsgOpened, m_enter); }

void GangIconListModel::onEnter(TEvent*) {
    if (auto* screen = static_cast<GangIconListMediator*>(m_mediator)) screen->scrollToTop();
}

}  // namespace fightNS
