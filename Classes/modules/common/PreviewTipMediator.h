#pragma once
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class PreviewTipModel : public CModle {};

// Releases town 205 on a touch that begins outside the list.
class PreviewTipController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onTouchDown(TEvent* event);
    static void close();

private:
    ViewEvents<PreviewTipController> m_events;
};

// Town screen 205, the preview tip: a list of seven rows (icon, frame, two labels), all hidden
// when built; nothing opens or fills it.
class PreviewTipMediator : public LayoutMediator {
public:
    static constexpr int kRows = 7;

    PreviewTipMediator();
    ~PreviewTipMediator() override;
    void inited() override;
    void initContorler() override;

    cocos2d::extension::ScrollView* getList() const { return m_list; }
    cocos2d::Node* getIcon(int row) const { return m_icons[row]; }
    cocos2d::Node* getFrame(int row) const { return m_frames[row]; }
    cocos2d::Node* getFirstLabel(int row) const { return m_labels1[row]; }
    cocos2d::Node* getSecondLabel(int row) const { return m_labels2[row]; }

private:
    cocos2d::Node* m_content = nullptr;
    cocos2d::extension::ScrollView* m_list = nullptr;
    cocos2d::Node* m_icons[kRows] = {};
    cocos2d::Node* m_frames[kRows] = {};
    cocos2d::Node* m_labels1[kRows] = {};
    cocos2d::Node* m_labels2[kRows] = {};
};

}  // namespace fightNS
