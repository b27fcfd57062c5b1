/*
 * Runs a yes/no popup driven by local messages, and turns attribute values into bonus text. The
 * mediator loads the layout and keeps its description label, while its controller ties the view's
 * two buttons and message 317 to handlers. When 317 arrives the view is made visible first and the
 * message data then goes to initData, which picks the text. The text function stands apart from
 * the popup and shares nothing with it but the config tables.
 */
#include "modules/common/ConfirmDialogMediator.h"

#include <cmath>
#include <cstdio>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"

namespace fightNS {
namespace {

constexpr int kShow = 317;
constexpr int kConfirmed = 318;
constexpr int kEquipKind = 7;
constexpr int kEquipText = 7;
constexpr int kPercentConstants = 7;

}  // namespace

ConfirmDialogMediator::ConfirmDialogMediator() : LayoutMediator(Leave::Purge) {}

void ConfirmDialogMediator::initContorler() { m_controller = new ConfirmDialogController(); }

void ConfirmDialogMediator::inited() {
    if (m_view) m_view->purge();
    loadLayout("ui/EquipStrengthen/EquipGUILayer01.ccbi", "GUILayer");
    m_desc = node<cocos2d::Label>("desc");
}

// The data is read as an int without a type check, so a sender of 317 must pass the address of
// one. Null data, or a layout that has no "desc" label, returns early and leaves the text as it
// was.
void ConfirmDialogMediator::initData(void* data) {
    const int* kind = static_cast<const int*>(data);
    if (!kind || *kind != kEquipKind || !m_desc) return;
    if (const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(kEquipText))
        m_desc->setString(row->text);
}

void ConfirmDialogMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

ConfirmDialogController::~ConfirmDialogController() {
    // The handler is a member of this object, so it has to leave TMessage before the object is
    // gone.
    if (m_listening) TMessage::getInstance()->removeMsg(kShow, m_show);
}

void ConfirmDialogController::initModle() { m_modle = new ConfirmDialogModel(); }

void ConfirmDialogController::inited() {
    GUILayer* view = static_cast<ConfirmDialogMediator*>(m_mediator)->getView();
    if (view) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
        view->getDispatcher()->addEventListener("onCancelClick", m_cancel);
        view->getDispatcher()->addEventListener("onCertainClick", m_certain);
    }
    // The flag keeps a second inited() from registering the same handler twice.
    if (!m_listening) {
        m_listening = true;
        TMessage::getInstance()->listenMsg(kShow, m_show);
    }
}

void ConfirmDialogController::onShow(TEvent* event) {
    auto* dialog = static_cast<ConfirmDialogMediator*>(m_mediator);
    dialog->setVisible(true);
    dialog->initData(event ? event->data : nullptr);
}

void ConfirmDialogController::onCancelClick(TEvent*) { static_cast<ConfirmDialogMediator*>(m_mediator)->setVisible(false); }

void ConfirmDialogController::onCertainClick(TEvent*) {
    TMessage::getInstance()->sendMsg(kConfirmed, nullptr);
    static_cast<ConfirmDialogMediator*>(m_mediator)->setVisible(false);
}

const char* setAttrs(int type, int value) {
    static char text[64];
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kPercentConstants);
    // The constants c[0], c[1], ... follow the row's count.
    auto constant = [row](int k) { return row ? row->floatValue(k + 2) : 0.0f; };
    const float v = static_cast<float>(value);
    // A ratio without its divisor (no row, or 0) reads as the whole value, never inf or nan.
    auto ratio = [&](int k, auto shown) {
        // Slot k is field k + 2 of the row, so types 10, 24 and 25 divide by fields 4, 8 and 9.
        const float d = constant(k);
        if (d == 0.0f || !std::isfinite(d)) std::snprintf(text, sizeof(text), "+%d", value);
        else std::snprintf(text, sizeof(text), "+%0.1f%%", static_cast<double>(shown(d)));
    };
    switch (type) {
        case 1: case 2: case 3: case 6: case 7: case 8: case 9:
            std::snprintf(text, sizeof(text), "+%d", value);
            break;
        case 10:
            // With value 50 and divisor 1000 this is 50 / 1000 * 100 + 200 = 205, printed as
            // "+205.0%".
            ratio(2, [v](float d) { return v / d * 100.0f + 200.0f; });
            break;
        case 24:
            // With value 30 and divisor 600 this is 30 * 100 / 600 = 5, printed as "+5.0%".
            ratio(6, [v](float d) { return v * 100.0f / d; });
            break;
        case 25:
            ratio(7, [v](float d) { return v * 100.0f / d; });
            break;
        // Nothing is written here; before any other call the buffer is an empty string, because
        // static storage starts zeroed.
        default:
            break;
    }
    return text;
}

}  // namespace fightNS
