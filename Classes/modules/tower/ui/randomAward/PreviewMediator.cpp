/*
 * Shows the prize preview inside its target and keeps its tabs, grid and scroll range in step.
 * Once the layout is loaded, the opening tabs are marked, PreviewManager fills "pNode" with the
 * grid, and the grid's total height then sets the scroll content. The manager is shared and
 * outlives this screen, so the destructor makes it let go of the container.
 */
#include "modules/tower/ui/randomAward/PreviewMediator.h"

#include <cstring>

#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "inc/GUILayer.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/randomAward/PreviewController.h"
#include "modules/tower/ui/randomAward/PreviewManager.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/SignIn/Preview.ccbi";

struct Tab {
    const char* key;
    const char* menu;
    const char* grey;
    const char* high;
};
constexpr Tab kTabs[] = {{"gold", "goldMenu", "gold_grey", "gold_high"},
                         {"diamond", "diamondMenu", "diamond_grey", "diamond_high"},
                         {"equip", "equipMenu", "equip_grey", "equip_high"},
                         {"mazai", "mazaiMenu", "mazai_grey", "mazai_high"},
                         {"item", "itemMenu", "material_grey", "material_high"},
                         {"treasure", "treasureMenu", "baowu_grey", "baowu_high"}};

}  // namespace

PreviewMediator::PreviewMediator() : LayoutMediator(Leave::Purge) {}

// The manager is told to forget "pNode" before the scroll content is emptied, so it does not go on
// holding sections and icons whose nodes are being removed.
PreviewMediator::~PreviewMediator() {
    deleteTriad();
    if (m_view) {
        PreviewManager::getInstance()->forget(node("pNode"));
        if (cocos2d::extension::ScrollView* sc = getScrollView())
            if (cocos2d::Node* content = sc->getContainer()) content->removeAllChildren();
    }
}

void PreviewMediator::initContorler() { m_controller = new PreviewController(); }

cocos2d::extension::ScrollView* PreviewMediator::getScrollView() const {
    return dynamic_cast<cocos2d::extension::ScrollView*>(node("sc"));
}

// Does nothing without a target or once a view exists, so a repeated call neither loads a second
// layout nor resets the chosen grid.
void PreviewMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    if (parent == nullptr || m_view) return;
    loadLayout(kLayout, "PreviewUI", parent);
    // The grid scrolls and its prizes are touched: the view hears the touches the scroll takes.
    if (cocos2d::extension::ScrollView* sc = getScrollView()) sc->setSwallowsTouches(false);
    m_contentHeight = kShownHeight;
    initData();
}

// The two marked tabs must name the same grid as getDataByType: "mazai" stands for kind 2. The
// scroll position comes last because it needs the finished grid's height.
void PreviewMediator::initData() {
    setTab("diamond", true);
    setTab("mazai", true);
    PreviewManager* manager = PreviewManager::getInstance();
    manager->setData(node("pNode"));
    manager->getDataByType(PreviewManager::kDiamond, 2);
    refreshScrollPosition();
}

void PreviewMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

// The table is needed because label names do not follow the key: "item" uses material_grey and
// "treasure" baowu_grey. An unknown key changes nothing.
void PreviewMediator::setTab(const char* tab, bool chosen) {
    for (const Tab& t : kTabs) {
        if (std::strcmp(t.key, tab) != 0) continue;
        if (auto* item = dynamic_cast<cocos2d::MenuItem*>(node(t.menu))) {
            if (chosen) item->selected();
            else item->unselected();
        }
        setShown(node(t.high), chosen);
        setShown(node(t.grey), !chosen);
    }
}

// A grid 700 high gives content 700 and offset 380 - 700 = -320, which brings its top into view;
// one 200 high gives content 380 and offset 0.
void PreviewMediator::refreshScrollPosition() {
    const float total = static_cast<float>(PreviewManager::getInstance()->getTotalHeight());
    m_contentHeight = total > kShownHeight ? total : kShownHeight;
    if (cocos2d::extension::ScrollView* sc = getScrollView()) {
        sc->setContentSize(cocos2d::Size(kContentWidth, m_contentHeight));
        sc->setContentOffset(cocos2d::Vec2(0, kShownHeight - m_contentHeight), false);
    }
}

}  // namespace fightNS
