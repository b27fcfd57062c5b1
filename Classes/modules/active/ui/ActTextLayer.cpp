/*
 * Builds a node that loads a fixed layout, writes a date text into its label and puts a second
 * layout, named by the caller, into its scroll view. Creation fails only when the allocation or
 * the base init does; a missing scroll view or a bad page still gives a layer, just without
 * m_page.
 */
#include "modules/active/ui/ActTextLayer.h"

#include <new>

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/common/ScrollPage.h"

namespace fightNS {
namespace {
const char* kTag = "cocos2d-x debug info";
const char* kPageClass = "Notify";
}  // namespace

ActTextLayer* ActTextLayer::create(std::string fileName, std::string dateText) {
    auto* layer = new (std::nothrow) ActTextLayer();
    if (layer == nullptr) return nullptr;
    if (!layer->initWithFileName(std::move(fileName), std::move(dateText))) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ActTextLayer::~ActTextLayer() {
    // Gives back the reference from `new`; the other members are plain pointers into the node tree
    // and are not released.
    if (m_view != nullptr) m_view->release();
}

bool ActTextLayer::initWithFileName(std::string fileName, std::string dateText) {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUILayer();
    m_view->loadCCBI("ui/login_system/ActivitesLayer2.ccbi", "GUILayer", this,
                     cocos2d::Director::getInstance()->getVisibleSize());
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(m_view->getRegisterNodeByName("scroll"));
    m_label = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("label2"));
    if (m_label != nullptr) m_label->setString(dateText);
    // The date is already set, so it shows even without a scroll area.
    if (m_scroll == nullptr) return true;
    // The page comes from outside: one that does not read is left out.
    if (!layoutFileReads(fileName, kPageClass)) {
        GameDebugger::sendLog(kTag, 0, "Error: text activity page does not read: %s", fileName.c_str());
        return true;
    }
    auto* page = new GUINode();
    page->loadCCBI(fileName.c_str(), kPageClass);
    m_scroll->addChild(page);
    // The scroll view retained the page in addChild, so it stays valid below.
    page->release();
    cocos2d::Node* root = page->getRegisterNodeByName("root");
    if (root == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Error: text activity page has no root: %s", fileName.c_str());
        return true;
    }
    m_page = page;
    // The height comes from the "root" node, not from the page that wraps it.
    placePageAtTop(m_scroll, page, root->getContentSize().height);
    return true;
}

}  // namespace fightNS
