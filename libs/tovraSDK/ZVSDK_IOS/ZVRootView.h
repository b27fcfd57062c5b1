#pragma once
#include "shell/UIView.h"

// The view the account SDK lays its views over: on systems below 6.0 the view of the
// controller that answers for the first subview of the first window, otherwise the view of
// the key window's root controller. Null when there is none yet.
UIView* ZVRootView();
