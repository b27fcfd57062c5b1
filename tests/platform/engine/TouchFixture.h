#pragma once
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchInjector.h"

// A running scene and a window to touch; a window point (x, y) is the GL location
// (x, winHeight - y) under the identity view transform.
class TouchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = cocos2d::Scene::create();
        director()->runWithScene(scene_);
        frames(1);
        injector_ = new cocos2d::TouchInjector();
    }
    void TearDown() override {
        // Fingers still down are cancelled, but the test's journals are gone by now.
        director()->getEventDispatcher()->setEnabled(false);
        delete injector_;
        EngineTest::TearDown();
    }
    // Window point of a GL location.
    cocos2d::Vec2 at(float x, float y) const { return injector_->windowPointFor(cocos2d::Vec2(x, y)); }
    void down(float x, float y, int id = 0) {
        auto p = at(x, y);
        injector_->began(id, p.x, p.y);
    }
    void move(float x, float y, int id = 0) {
        auto p = at(x, y);
        injector_->moved(id, p.x, p.y);
    }
    void up(float x, float y, int id = 0) {
        auto p = at(x, y);
        injector_->ended(id, p.x, p.y);
    }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }

    cocos2d::Scene* scene_ = nullptr;
    cocos2d::TouchInjector* injector_ = nullptr;
};

// A layer that notes each touch phase it hears as "<name> <phase>" and may act on it.
class RecordingLayer : public cocos2d::Layer {
public:
    static RecordingLayer* make(std::vector<std::string>* journal, const std::string& name,
                                cocos2d::Touch::DispatchMode mode, bool swallows) {
        auto* layer = new RecordingLayer();
        layer->init();
        layer->autorelease();
        layer->journal_ = journal;
        layer->setName(name);
        layer->setTouchMode(mode);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        return layer;
    }
    bool onTouchBegan(cocos2d::Touch* t, cocos2d::Event*) override {
        note("began");
        lastLocation = t->getLocation();
        if (onBegan) onBegan();
        return claims;
    }
    void onTouchMoved(cocos2d::Touch*, cocos2d::Event*) override { note("moved"); }
    void onTouchEnded(cocos2d::Touch*, cocos2d::Event*) override { note("ended"); }
    void onTouchCancelled(cocos2d::Touch*, cocos2d::Event*) override { note("cancelled"); }
    void onTouchesBegan(const std::vector<cocos2d::Touch*>& t, cocos2d::Event*) override {
        note("touchesBegan " + std::to_string(t.size()));
    }
    void onTouchesEnded(const std::vector<cocos2d::Touch*>& t, cocos2d::Event*) override {
        note("touchesEnded " + std::to_string(t.size()));
    }

    bool claims = true;
    std::function<void()> onBegan;
    cocos2d::Vec2 lastLocation;

private:
    void note(const std::string& what) { journal_->push_back(getName() + " " + what); }
    std::vector<std::string>* journal_ = nullptr;
};
