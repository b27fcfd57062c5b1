#pragma once
// A panel at (100, 200) drawn at twice its size on the screen, and touches at screen points,
// for the kit's touch boxes.
#include <deque>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "support/ScreenFixture.h"

class PanelTouchTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        panel_ = cocos2d::Node::create();
        panel_->setPosition(cocos2d::Vec2(100, 200));
        panel_->setScale(2.0f);
        scene_->addChild(panel_);
    }

    // A touch at the GL point (x, y); window points run down from the top.
    cocos2d::Touch* at(float x, float y) {
        cocos2d::Touch& touch = touches_.emplace_back();
        touch.setTouchInfo(0, x, cocos2d::Director::getInstance()->getWinSize().height - y);
        return &touch;
    }

    cocos2d::Node* panel_ = nullptr;
    std::deque<cocos2d::Touch> touches_;
};
