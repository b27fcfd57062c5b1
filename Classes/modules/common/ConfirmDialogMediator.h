#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
}

namespace fightNS {

class ConfirmDialogModel : public CModle {};

// Local 317 (data: the dialog kind, an int) shows the dialog; confirm posts local 318 and
// hides it, cancel only hides it.
class ConfirmDialogController : public CControler {
public:
    ~ConfirmDialogController() override;
    void initModle() override;
    void inited() override;
    void onShow(TEvent* event);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);

private:
    TEventHandle<ConfirmDialogController> m_show{this, &ConfirmDialogController::onShow};
    TEventHandle<ConfirmDialogController> m_cancel{this, &ConfirmDialogController::onCancelClick};
    TEventHandle<ConfirmDialogController> m_certain{this, &ConfirmDialogController::onCertainClick};
    bool m_listening = false;
};

// The equipment yes/no dialog (town screen 27). It stays registered when hidden. Main thread only.
class ConfirmDialogMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 27;

    ConfirmDialogMediator();
    void inited() override;
    void initContorler() override;

    // Kind 7 shows text 7; any other kind keeps the description.
    void initData(void* data);
    // Visibility and touches together.
    void setVisible(bool visible);

    cocos2d::Label* getDesc() const { return m_desc; }

private:
    cocos2d::Label* m_desc = nullptr;
};

// The bonus text of an attribute value: "+N" for the plain attributes, "+N.N%" for the
// percentage ones (10, 24, 25) by the formula constants of row 7. Another type returns the text
// of the previous call. The text lives in one buffer, valid until the next call.
const char* setAttrs(int type, int value);

}  // namespace fightNS
