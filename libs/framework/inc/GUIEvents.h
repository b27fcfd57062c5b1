#pragma once

// Integer event keys on a layout view's dispatcher. Selector events use the selector's name.
enum GUIEvent {
    kGUITouchBegan = 1000001,
    kGUITouchMoved = 1000002,
    kGUITouchEnded = 1000003,
    kGUITouchCancelled = 1000004,
    kGUITouchesBegan = 1000005,
    kGUITouchesMoved = 1000006,
    kGUITouchesEnded = 1000007,
    kGUITouchesCancelled = 1000008,
    kGUIEnterFrame = 1000009,
    kGUIAnimationCompleted = 2000001,
};
