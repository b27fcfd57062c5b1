/*
 * Owns the model from initModle() to destruction, and asks the mediator for the target when one is
 * linked.
 */
#include "inc/CControler.h"

#include "inc/CMediator.h"
#include "inc/CModle.h"

CControler::~CControler() {
    delete m_modle;
    m_modle = nullptr;
}

void CControler::initModle() {
    m_modle = new CModle();
}

void* CControler::getTarget() const { return m_mediator != nullptr ? m_mediator->getTarget() : m_target; }
