#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"

class TEvent;
namespace cocos2d {
class Sprite;
}

namespace fightNS {

// The picture page's model: takes the first picture path posted as local message 14 after
// its set-up and shows it; later paths are for other pages.
class ImageNotifyModel : public CModle {
public:
    ~ImageNotifyModel() override;
    void inited() override;
    void onEnter(TEvent* event);

    std::string path;

private:
    TEventHandle<ImageNotifyModel> m_pathHandle{this, &ImageNotifyModel::onEnter};
    bool m_listening = false;
};

class ImageNotifyControllor : public CControler {
public:
    void initModle() override { m_modle = new ImageNotifyModel(); }
};

// One picture page of the announcement window: the picture stretched to fill the page,
// centred on the page node.
class ImageNotifyMediator : public CMediator {
public:
    static constexpr int kMsgPicturePath = 14;

    ~ImageNotifyMediator() override;
    bool isVisiable() override;
    void initContorler() override { m_controller = new ImageNotifyControllor(); }

    void showPicture(const std::string& path);
    cocos2d::Sprite* getSprite() const { return m_sprite; }

private:
    cocos2d::Sprite* m_sprite = nullptr;
};

}  // namespace fightNS
