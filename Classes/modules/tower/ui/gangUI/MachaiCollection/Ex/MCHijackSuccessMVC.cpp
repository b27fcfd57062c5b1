/*
 * Joins the won-plunder popup's mediator, controller and model by overriding the two creation
 * hooks.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHijackSuccessMVC.h"

namespace fightNS {

void MCHijackSuccessMediator::initContorler() { m_controller = new MCHijackSuccessControllor(); }

void MCHijackSuccessControllor::initModle() { m_modle = new MCHijackSuccessModel(); }

}  // namespace fightNS
