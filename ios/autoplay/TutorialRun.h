#pragma once
#include <string>

#include "HeroInputScript.h"

namespace cocos2d {
class TouchInjector;
}

// Plays a new player's tutorial raid, which entering the game leads into before the city: a
// tap on the portrait talk while it shows (pictured once as tutorial_talk.png), the hero's
// touch script against the nearest living foe while there is one, and, once the raid's end
// screen shows, its picture (tutorial_end.png) and its return button. Done when the main city
// runs. Main thread only; call eachFrame() after every frame.
class TutorialRun {
public:
    TutorialRun(cocos2d::TouchInjector& touches, std::string pictureDir);
    ~TutorialRun();
    TutorialRun(const TutorialRun&) = delete;
    TutorialRun& operator=(const TutorialRun&) = delete;

    // True once the raid is over and the city runs.
    bool eachFrame();
    // The tutorial raid is running: the battle scene on its raid.
    static bool running();

private:
    void talk();
    void fight();

    cocos2d::TouchInjector& m_touches;
    std::string m_pictureDir;
    HeroTouchScript m_script;
    int m_talkFrames = 0;
    int m_talks = 0;
    bool m_talkPictured = false;
    bool m_fighting = false;
    bool m_returned = false;
};
