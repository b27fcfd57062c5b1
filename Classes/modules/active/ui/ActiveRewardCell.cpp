/*
 * Builds one reward row from a layout: a title, a claim button and a fixed number of item places.
 * The owner fills it through its setters, and a button click goes back through m_callback with the
 * button's tag. setItems stores each item's id as the tag of its frame, and onTouched reads that
 * tag to open the matching tips. onGetReward marks the row claimed and shows the gains, with
 * henchmen split from the other items because they are revealed one by one through messages.
 */
#include "modules/active/ui/ActiveRewardCell.h"

#include <cassert>
#include <cstdio>
#include <new>

#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/login_system/ActivitesScroll.ccbi";
constexpr unsigned kRewardPopup = 75, kReveal = 89, kHenchmanTips = 91;
constexpr int kMsgReveal = 1221, kMsgHenchmanTips = 1230, kMsgRewardPlayed = 929;
// Above the window's own list, which it keeps over its view.
constexpr int kOverWindowZ = 60;

// Both ends count: 101000 and 101999 are henchmen, 102000 is not.
bool isHenchman(int id) { return id >= 101000 && id <= 101999; }

ActivityAnnouncementContainerMediator* activityWindow() {
    return dynamic_cast<ActivityAnnouncementContainerMediator*>(
        TowerMediatorManager::getInstance()->getMediator(ActivityAnnouncementContainerMediator::kTownScreen, false));
}

// The screen `id`, bound to the activity window's view when it has no view of its own yet.
CMediator* onWindow(unsigned id, ActivityAnnouncementContainerMediator* window, bool always) {
    CMediator* screen = TowerMediatorManager::getInstance()->getMediator(id, true);
    if (screen == nullptr || window == nullptr || window->getView() == nullptr) return screen;
    // With `always` the screen is bound to the window's view even if it has a target; otherwise an
    // existing target is kept.
    if (always || screen->getTarget() == nullptr) screen->registerTarget(window->getView());
    return screen;
}

}  // namespace

ActiveRewardCell* ActiveRewardCell::create() {
    auto* row = new (std::nothrow) ActiveRewardCell();
    if (row == nullptr) return nullptr;
    row->init();
    row->autorelease();
    return row;
}

ActiveRewardCell::~ActiveRewardCell() {
    if (m_view == nullptr) return;
    // The handle is a member of this row, so it must leave the dispatcher first: the view is still
    // a child here and lives on past this destructor.
    if (m_view->getDispatcher() != nullptr) m_view->getDispatcher()->removeEventListener("onRec1Click", m_clickHandle);
    // Drops only the reference from `new`; the one from addChild goes when the base node lets go
    // of its children.
    m_view->release();
}

bool ActiveRewardCell::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUINode();
    m_view->loadCCBI(kLayout, "GUINode");
    addChild(m_view);
    setContentSize(m_view->getContentSize());
    if (m_view->getDispatcher() != nullptr) m_view->getDispatcher()->addEventListener("onRec1Click", m_clickHandle);
    m_title = dynamic_cast<cocos2d::Label*>(node("title1"));
    m_button = dynamic_cast<cocos2d::extension::ControlButton*>(node("btn"));
    m_caption = node("rcvLb");
    m_claimedMark = node("have_rec1");
    char name[32];
    // Layout names count from 1: the first place uses "icon1_1", "icon_frame1_1" and "num1".
    for (size_t k = 1; k <= kPlaces; ++k) {
        Place p;
        std::snprintf(name, sizeof(name), "icon1_%zu", k);
        p.icon = dynamic_cast<cocos2d::Sprite*>(node(name));
        std::snprintf(name, sizeof(name), "icon_frame1_%zu", k);
        p.frame = dynamic_cast<cocos2d::Sprite*>(node(name));
        std::snprintf(name, sizeof(name), "num%zu", k);
        p.count = dynamic_cast<cocos2d::Label*>(node(name));
        // The quality sprite is not in the layout and is made here, between the two others: with
        // the icon at order 5 it gets 4 and the frame 3.
        if (p.icon != nullptr && p.frame != nullptr && p.frame->getParent() != nullptr) {
            p.quality = cocos2d::Sprite::create();
            p.quality->setPosition(p.frame->getPosition());
            p.frame->getParent()->addChild(p.quality, p.icon->getLocalZOrder() - 1);
            p.frame->setLocalZOrder(p.icon->getLocalZOrder() - 2);
        }
        // Added even when nodes are missing, so that place k keeps matching item k; users of a
        // place test its pointers for null.
        m_places.push_back(p);
    }
    return true;
}

cocos2d::Node* ActiveRewardCell::node(const std::string& name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

void ActiveRewardCell::setTitle(const std::string& title) {
    if (m_title != nullptr) m_title->setString(title);
}

void ActiveRewardCell::showPlace(Place& place, bool shown) {
    for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(place.icon), static_cast<cocos2d::Node*>(place.frame),
                             static_cast<cocos2d::Node*>(place.count), static_cast<cocos2d::Node*>(place.quality)})
        if (n != nullptr) n->setVisible(shown);
}

void ActiveRewardCell::setItems(std::vector<ItemInfo> items) {
    // The whole list is kept, even items beyond the last place: they are not drawn, but
    // onGetReward still includes them.
    m_items = std::move(items);
    for (size_t k = 0; k < m_places.size(); ++k) {
        Place& place = m_places[k];
        if (k >= m_items.size()) {
            // The frame keeps its old tag, which does no harm because onTouched skips hidden
            // frames.
            showPlace(place, false);
            continue;
        }
        showPlace(place, true);
        const ItemInfo& item = m_items[k];
        // An item without a picture keeps the place's last picture and count.
        if (cocos2d::SpriteFrame* picture = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(item.itemId))) {
            if (place.icon != nullptr) place.icon->setSpriteFrame(picture);
            if (place.count != nullptr) place.count->setString(countText("%d", item.count));
            addColorFrame(static_cast<int>(k), item.itemId);
        }
        // Set whether or not a picture was found, so a touch opens the tips of the current item.
        if (place.frame != nullptr) place.frame->setTag(item.itemId);
    }
}

void ActiveRewardCell::addColorFrame(int index, int itemId) {
    // The index must name an existing place; the assert checks this only in builds without NDEBUG.
    assert(index >= 0 && static_cast<size_t>(index) < m_places.size() && "index < _icons.size()");
    Place& place = m_places[static_cast<size_t>(index)];
    if (place.quality == nullptr || place.icon == nullptr) return;
    place.quality->setLocalZOrder(place.icon->getLocalZOrder() - 1);
    IconManager::getInstance()->setItemFrame(static_cast<unsigned>(itemId), place.quality, place.icon, -1);
}

void ActiveRewardCell::setBtnTag(int tag) {
    if (m_button != nullptr) m_button->setTag(tag);
}

void ActiveRewardCell::setRecvState(RecvState state) {
    m_state = state;
    // Claimable shows an enabled button, NotEarned a disabled one, and Claimed the mark instead;
    // any other state hides button, caption and mark.
    const bool button = state == Claimable || state == NotEarned;
    if (m_button != nullptr) {
        m_button->setVisible(button);
        m_button->setEnabled(state == Claimable);
    }
    if (m_caption != nullptr) m_caption->setVisible(button);
    if (m_claimedMark != nullptr) m_claimedMark->setVisible(state == Claimed);
}

void ActiveRewardCell::onButtonClicked(TEvent*) {
    if (m_callback && m_button != nullptr) m_callback(this, m_button->getTag());
}

void ActiveRewardCell::onTouched(cocos2d::Touch* touch) {
    if (touch == nullptr) return;
    for (const Place& place : m_places) {
        cocos2d::Sprite* frame = place.frame;
        if (frame == nullptr || !frame->isVisible() || frame->getParent() == nullptr) continue;
        // getBoundingBox is in the parent's coordinates, so the touch is converted to the parent's
        // space, not the frame's own.
        const cocos2d::Vec2 at = frame->getParent()->convertToNodeSpace(touch->getLocation());
        if (!frame->getBoundingBox().containsPoint(at)) continue;
        int id = frame->getTag();
        const cocos2d::Size& size = frame->getContentSize();
        // For a frame anchored at its centre this is the lower right corner: 80 by 80 at (100,
        // 100) gives (140, 60), then converted to world space for the tips.
        const cocos2d::Vec2 point = frame->getParent()->convertToWorldSpace(
            frame->getPosition() + cocos2d::Vec2(size.width / 2, -size.height / 2));
        if (isHenchman(id)) {
            CMediator* tips = onWindow(kHenchmanTips, activityWindow(), true);
            if (tips == nullptr) return;
            // The message carries the address of a local, which is valid only until this function
            // returns.
            TMessage::getInstance()->sendMsg(kMsgHenchmanTips, &id);
            return;
        }
        showItemTips(id, point, currentSceneNode(), kTipsFirstFour);
        return;
    }
}

void ActiveRewardCell::onGetReward() {
    setRecvState(Claimed);
    // `ids` and `counts` run in parallel: the same index is the same item, so both must be pushed
    // together.
    std::vector<int> ids, counts, henchmen;
    for (const ItemInfo& item : m_items) {
        if (isHenchman(item.itemId)) {
            henchmen.push_back(item.itemId);
        } else {
            ids.push_back(item.itemId);
            counts.push_back(item.count);
        }
    }
    ActivityAnnouncementContainerMediator* window = activityWindow();
    if (window != nullptr) {
        // A popup that already has a target is left as it is and these items are not loaded into
        // it.
        CMediator* existing = TowerMediatorManager::getInstance()->getMediator(kRewardPopup, false);
        if (existing == nullptr || existing->getTarget() == nullptr)
            if (auto* popup = dynamic_cast<CommonRewardTipMediator*>(onWindow(kRewardPopup, window, false))) {
                // Raised before loading, or the window's own list could cover the popup.
                if (popup->getView() != nullptr) popup->getView()->setLocalZOrder(kOverWindowZ);
                popup->loadId(ids, counts, 0, 0);
            }
    }
    for (int id : henchmen) {
        // The reveal screen is fetched and bound before its message goes out. This also runs when
        // there is no activity window; the screen is then left unbound.
        onWindow(kReveal, window, true);
        _ObtainEffectMsg msg;
        msg.id = id;
        // A henchman missing from the table is still announced, with only the id filled in here.
        if (const tagMachaiExSet* row = GameConfigData::getInstance()->m_MachaiExSet.getDataById(id)) {
            msg.avatarId = row->avatarId;
            msg.name = fieldText(row->name);
        }
        TMessage::getInstance()->sendMsg(kMsgReveal, &msg);
    }
    // Sent in every case, even when the row had no items or no popup was opened.
    TMessage::getInstance()->sendMsg(kMsgRewardPlayed);
}

}  // namespace fightNS
