#include "inc/CMediator.h"

#include "engine/Node.h"

#include "inc/CControler.h"
#include "inc/CModle.h"

CMediator::~CMediator() {
    delete m_controller;
    m_controller = nullptr;
}

CModle* CMediator::getModle() const {
    return m_controller != nullptr ? m_controller->getModle() : nullptr;
}

void CMediator::initContorler() {
    m_controller = new CControler();
}

void* CMediator::getTarget() const { return m_targetLife.expired() ? nullptr : m_target; }

void CMediator::registerTarget(void* target) {
    if (target == getTarget()) return;
    // Binding to another node builds a new controller and model; the old ones would be lost.
    deleteTriad();
    initContorler();
    m_controller->initModle();
    m_controller->m_target = target;
    m_controller->m_mediator = this;
    if (CModle* model = m_controller->getModle()) {
        model->m_mediator = this;
        model->m_controller = m_controller;
    }
    m_target = target;
    // Every target is a node; its lifetime tells this screen when it has gone.
    m_targetLife = target != nullptr ? static_cast<cocos2d::Node*>(target)->lifetime() : std::weak_ptr<const void>();
    inited();
    m_controller->inited();
    if (CModle* model = m_controller->getModle()) model->inited();
}

void CMediator::deleteTriad() {
    if (m_controller == nullptr) return;
    delete m_controller->m_modle;
    m_controller->m_modle = nullptr;
    delete m_controller;
    m_controller = nullptr;
}

void CMediator::dispose() {
    deleteTriad();
    delete this;
}
