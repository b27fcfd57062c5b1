/*
 * Puts up the ground the tips tests share: a scene with an empty parent node, the city sprite
 * frames and one formula row. A test opens panels over the parent, finds their screens through the
 * mediator manager, and tells from the label texts below a node which content was filled in.
 * Teardown releases the screens first and the scene after them.
 */
#pragma once
#include <cstring>
#include <string>

#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GameConfigData.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

// Screens of the main city that tips reach are released after each test; the capacity weights
// row is there with no weights (every capacity 0) unless a test brings its own.
class TipsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/CityPic.plist");
        parent_ = cocos2d::Node::create();
        scene_->addChild(parent_);
    }
    void TearDown() override {
        // Goes before the base teardown, because the views of these screens hang on nodes of this
        // fixture's scene.
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        ScreenTest::TearDown();
    }
    static fightNS::TowerMediatorManager* screens() { return fightNS::TowerMediatorManager::getInstance(); }

    template <class T>
    static T named(int id, const char* name) {
        T r = tableRow<T>(id);
        // Copies at most size minus one bytes, so a long name is cut and the last byte stays as
        // tableRow left it.
        std::strncpy(r.name, name, sizeof(r.name) - 1);
        return r;
    }
    // Texts of the labels under a node, depth first.
    static bool hasText(cocos2d::Node* root, const std::string& text) {
        if (!root) return false;
        for (cocos2d::Node* c : root->getChildren()) {
            auto* l = dynamic_cast<cocos2d::Label*>(c);
            if (l && l->getString() == text) return true;
            if (hasText(c, text)) return true;
        }
        return false;
    }
    static cocos2d::Label* labelWith(cocos2d::Node* root, const std::string& text) {
        if (!root) return nullptr;
        for (cocos2d::Node* c : root->getChildren()) {
            auto* l = dynamic_cast<cocos2d::Label*>(c);
            if (l && l->getString() == text) return l;
            if (cocos2d::Label* found = labelWith(c, text)) return found;
        }
        return nullptr;
    }

    // Has to stay declared above formula_, whose initializer reads it.
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    TableRows<tagFormulaConstantSet> formula_{t.m_FormulaConstant, {tableRow<tagFormulaConstantSet>(1)}};
    cocos2d::Node* parent_ = nullptr;
};
