#pragma once
// The scene both guide masks are tested over: a white window whose whole area is one button
// counting the taps that get through, the exit question's text, and the clean-up of the lock,
// the touch blocker and the town screens a mask leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/common/EnableTouch.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

class GuideMaskTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene_->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(255, 255, 255, 255), 960, 640), -1);
        auto* item = cocos2d::MenuItem::create([this](cocos2d::Ref*) { ++below_; });
        item->setContentSize(cocos2d::Size(960, 640));
        item->setPosition(480, 320);
        auto* menu = cocos2d::Menu::create(item, nullptr);
        menu->setPosition(0, 0);
        scene_->addChild(menu);
    }
    void TearDown() override {
        fightNS::EnableTouch::getInstance()->Enable();
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        fightNS::LockForGuide::m_layer = nullptr;
        ScreenTest::TearDown();
    }
    // A tap `ms` later on the server clock, the frames running meanwhile.
    void tapLater(float x, float y, int ms) {
        frame(static_cast<float>(ms) / 1000.0f);
        tap(x, y);
    }
    static tagTalkList talk(int w1, int w2, int w3) {
        tagTalkList r = tableRow<tagTalkList>(7);
        std::strcpy(r.text1, "one");
        std::strcpy(r.text2, "two");
        std::strcpy(r.text3, "three");
        r.weight1 = w1;
        r.weight2 = w2;
        r.weight3 = w3;
        return r;
    }
    // A seed whose first draw of 0 to 9999 lies in [low, high], found with the C generator.
    static unsigned seedDrawing(int low, int high) {
        for (unsigned s = 1; s < 1000000; ++s) {
            std::srand(s);
            const int r = std::rand() % 10000;
            if (r >= low && r <= high) return s;
        }
        return 0;
    }

    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    TableRows<tagChinese> texts_{t.m_Chinese, {[] {
                                     tagChinese r = tableRow<tagChinese>(348);
                                     std::strcpy(r.text, "leave the guide?");
                                     return r;
                                 }()}};
    int below_ = 0;
};
