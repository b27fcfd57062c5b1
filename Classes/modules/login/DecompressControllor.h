#pragma once
#include "inc/CControler.h"

namespace fightNS {

// The unpacking screen's controller: nothing to bind; it makes the model.
class DecompressControllor : public CControler {
public:
    void initModle() override;
};

}  // namespace fightNS
