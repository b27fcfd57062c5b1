#pragma once
#include "shell/UIViewController.h"

// The game's only view controller: landscape only, full screen, no status bar; a rotation
// tells the engine application the GL view's size.
class RootViewController : public UIViewController {
public:
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation o) override;
    unsigned supportedInterfaceOrientations() override { return UIInterfaceOrientationMaskLandscape; }
    bool shouldAutorotate() override { return true; }
    bool prefersStatusBarHidden() override { return true; }
    void didRotateFromInterfaceOrientation(UIInterfaceOrientation from) override;
};
