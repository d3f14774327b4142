#include "UICEby/UICEbyEvents.h"

MMU_DEFINE_POOLED_CLASS(UICEby::evUICEbyDesignChanged, "evUICEbyDesignChanged",
                        UICEby::evUICEbyDesignChanged::kPoolBlocks);

namespace UICEby {

MMU::CUntypedMemPool& getTransformDesignPool()
{
    static MMU::CUntypedMemPool* const pool =
        MMU::createClassPool(kTransformDesignPoolBlocks, kTransformDesignBlockSize, "CCmdTransformDesign");
    return *pool;
}

namespace {

// Made during static initialisation, as the pools of the event and message classes.
[[maybe_unused]] const MMU::CUntypedMemPool& g_transformDesignPoolStarter = getTransformDesignPool();

}  // namespace

}  // namespace UICEby
