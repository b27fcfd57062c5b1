/*
 * Supplies the unpacking screen's model when initModle is called.
 */
#include "modules/login/DecompressControllor.h"

#include "modules/login/DecompressModel.h"

namespace fightNS {

void DecompressControllor::initModle() { m_modle = new DecompressModel(); }

}  // namespace fightNS
