// The bus ends its behaviour.
#pragma once

#include "MSB/MSBEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace MSB {

class evMSBTerminate : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evMSBTerminate();

    const char* getClassName() const override { return "evMSBTerminate"; }
};

}  // namespace MSB
