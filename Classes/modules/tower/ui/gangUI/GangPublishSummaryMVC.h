#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
namespace ui {
class EditBox;
class Scale9Sprite;
}  // namespace ui
}  // namespace cocos2d

namespace fightNS {

// Town screen 108, the notice editor over the main screen's "middle": the old notice is only
// the field's placeholder; confirming sends the text as typed (empty too) and closes at once.
class GangPublishSummaryMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 108;

    GangPublishSummaryMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    // The field over the layout's "edit", which becomes its background.
    void initEditBox(cocos2d::ui::Scale9Sprite* background);
    void setVisible(bool visible);

    cocos2d::Node* getCloseButton() const { return m_close; }
    cocos2d::ui::EditBox* getEditBox() const { return m_edit; }

private:
    cocos2d::Node* m_close = nullptr;
    cocos2d::ui::EditBox* m_edit = nullptr;  // in the view
};

class GangPublishSummaryControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onCertainClick(TEvent* event);

private:
    GangPublishSummaryMediator* screen() const { return static_cast<GangPublishSummaryMediator*>(m_mediator); }
    GangCloseArea m_closeArea;
    ViewEvents<GangPublishSummaryControllor> m_events;
};

// 1521 puts the guild's notice in as the placeholder.
class GangPublishSummaryModel : public CModle {
public:
    GangPublishSummaryModel();
    ~GangPublishSummaryModel() override;

private:
    void onFill(TEvent* event);
    TEventHandle<GangPublishSummaryModel> m_fill{this, &GangPublishSummaryModel::onFill};
};

}  // namespace fightNS
