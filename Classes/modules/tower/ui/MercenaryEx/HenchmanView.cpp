/*
 * Helpers shared by the henchman screens for loading a layout, finding its nodes, switching its
 * tabs and purging it. The lookup accepts a null view, and the tab switch relies on that.
 */
#include "modules/tower/ui/MercenaryEx/HenchmanView.h"

#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "inc/GUILayer.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {

GUILayer* loadHenchmanView(cocos2d::Node* owner, const char* layout, const char* root) {
    auto* view = new GUILayer();
    view->loadCCBI(layout, root, owner, cocos2d::Director::getInstance()->getVisibleSize());
    // Drops the reference taken by new, so the one held by the owner decides the view's lifetime.
    view->release();  // the owner holds it
    return view;
}

cocos2d::Node* henchmanNode(GUILayer* view, const std::string& name) {
    return view != nullptr ? view->getRegisterNodeByName(name) : nullptr;
}

void purgeHenchmanView(GUILayer*& view) {
    if (view != nullptr) view->purge();
    view = nullptr;
}

void showHenchmanTab(GUILayer* view, bool first, std::initializer_list<const char*> firstNodes,
                     std::initializer_list<const char*> secondNodes) {
    for (const char* n : firstNodes) setShown(henchmanNode(view, n), first);
    for (const char* n : secondNodes) setShown(henchmanNode(view, n), !first);
    const char* const buttons[2] = {"mi1", "mi2"};
    for (int i = 0; i < 2; ++i) {
        auto* tab = dynamic_cast<cocos2d::MenuItem*>(henchmanNode(view, buttons[i]));
        if (tab == nullptr) continue;
        // True for exactly one button: with first false, i = 0 gives true == false and is
        // unselected, while i = 1 gives false == false and is selected.
        if ((i == 0) == first)
            tab->selected();
        else
            tab->unselected();
    }
}

}  // namespace fightNS
