/*
 * Turns a layer's touch settings into a listener registered with the event dispatcher, whose
 * callbacks forward to the layer's virtual handlers. The listener pointer doubles as the enabled
 * flag: non-null means touches are on. The setters store a changed setting first and then rebuild
 * a live listener, since the settings are read only while one is being built. The destructor takes
 * the listener off again.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchAllAtOnce.h"
#include "engine/EventListenerTouchOneByOne.h"

namespace cocos2d {
namespace {
// Keeps the layer alive through its own handler, which may remove it from the scene.
template <class F>
void guarded(Layer* layer, F f) {
    // The reference taken here holds the count above zero while f runs; the release may then
    // destroy the layer, so nothing may use it afterwards.
    layer->retain();
    f();
    layer->release();
}
}  // namespace

Layer* Layer::create() {
    Layer* layer = new Layer();
    layer->init();
    layer->autorelease();
    return layer;
}

Layer::~Layer() {
    removeTouchListener();
}

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    // The call is virtual, so a subclass that overrides setContentSize gets it during init.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // Enabling twice would overwrite touchListener_ and leave the first listener registered with
    // no pointer to remove it by.
    if (enabled == isTouchEnabled()) return;
    if (enabled)
        addTouchListener();
    else
        removeTouchListener();
}

void Layer::setTouchMode(Touch::DispatchMode mode) {
    if (mode == touchMode_) return;
    touchMode_ = mode;
    if (isTouchEnabled()) {
        removeTouchListener();
        addTouchListener();
    }
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows == swallowsTouches_) return;
    // Only the one-by-one branch of addTouchListener reads this value.
    swallowsTouches_ = swallows;
    if (isTouchEnabled()) {
        removeTouchListener();
        addTouchListener();
    }
}

void Layer::addTouchListener() {
    EventListener* listener = nullptr;
    if (touchMode_ == Touch::DispatchMode::ONE_BY_ONE) {
        auto* one = EventListenerTouchOneByOne::create();
        one->setSwallowTouches(swallowsTouches_);
        one->onTouchBegan = [this](Touch* t, Event* e) {
            // A local of the callback, not of the layer, so it can still be returned after guarded
            // has dropped what may be the last reference.
            bool claimed = false;
            guarded(this, [&] { claimed = onTouchBegan(t, e); });
            return claimed;
        };
        one->onTouchMoved = [this](Touch* t, Event* e) { guarded(this, [&] { onTouchMoved(t, e); }); };
        one->onTouchEnded = [this](Touch* t, Event* e) { guarded(this, [&] { onTouchEnded(t, e); }); };
        one->onTouchCancelled = [this](Touch* t, Event* e) {
            guarded(this, [&] { onTouchCancelled(t, e); });
        };
        listener = one;
    } else {
        auto* all = EventListenerTouchAllAtOnce::create();
        using Touches = const std::vector<Touch*>&;
        all->onTouchesBegan = [this](Touches t, Event* e) { guarded(this, [&] { onTouchesBegan(t, e); }); };
        all->onTouchesMoved = [this](Touches t, Event* e) { guarded(this, [&] { onTouchesMoved(t, e); }); };
        all->onTouchesEnded = [this](Touches t, Event* e) { guarded(this, [&] { onTouchesEnded(t, e); }); };
        all->onTouchesCancelled = [this](Touches t, Event* e) {
            guarded(this, [&] { onTouchesCancelled(t, e); });
        };
        listener = all;
    }
    // This reference is the layer's own; removeTouchListener gives it back.
    listener->retain();
    touchListener_ = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Layer::removeTouchListener() {
    if (!touchListener_) return;
    // The callbacks hold a bare this, so the listener must leave the dispatcher before the layer
    // goes. Clearing the pointer makes a second call do nothing.
    getEventDispatcher()->removeEventListener(touchListener_);
    touchListener_->release();
    touchListener_ = nullptr;
}

bool Layer::onTouchBegan(Touch*, Event*) {
    return true;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}

}  // namespace cocos2d
