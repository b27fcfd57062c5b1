#include "inc/CControler.h"

#include "inc/CModle.h"

CControler::~CControler() {
    delete m_modle;
    m_modle = nullptr;
}

void CControler::initModle() {
    m_modle = new CModle();
}
