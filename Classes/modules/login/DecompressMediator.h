#pragma once
#include "inc/LayoutMediator.h"

namespace cocos2d {
class Label;
class ProgressTimer;
class ProgressTo;
class Sprite;
}  // namespace cocos2d
class GUILayer;

namespace fightNS {

// Login screen 14: the resource pack's unpacking, a bar and a percentage over the layout
// "Loading/ToPlayTheGame.png". The bar is a progress timer made from the frame of the layout's
// "loading" sprite, which it replaces; each new value moves it there in 0.3 s unless the
// previous move still runs. Closing it purges the view with the window effect.
class DecompressMediator : public LayoutMediator {
public:
    static constexpr float kMoveSeconds = 0.3f;

    DecompressMediator();
    ~DecompressMediator() override;
    void initContorler() override;
    void inited() override;

    void setProgress(int percent);
    void hide();
    GUILayer* getLayer() const { return m_view; }
    cocos2d::ProgressTimer* getBar() const { return m_bar; }
    cocos2d::Label* getPercentage() const { return m_percentage; }

private:
    cocos2d::ProgressTimer* m_bar = nullptr;
    cocos2d::Label* m_percentage = nullptr;
    cocos2d::ProgressTo* to = nullptr;
};

}  // namespace fightNS
