// The one reference a user-interface thing keeps on its own counted part (its model or action) from its build step to its end.
#pragma once

#include "UIF/IUIFReferenceCounted.h"

namespace UICUtil {

// A thing whose container asks it to build more than once still takes one
// reference only, and `give` after no `take` gives nothing back, so a
// thing that was registered but never built is not destroyed by its end.
class CThingReference {
public:
    void take(UIF::IUIFReferenceCounted& self)
    {
        if (!m_held) {
            m_held = true;
            self.retain();
        }
    }
    // `self` may be gone when this returns.
    void give(UIF::IUIFReferenceCounted& self)
    {
        if (m_held) {
            m_held = false;
            self.release();
        }
    }
    bool isHeld() const { return m_held; }

private:
    bool m_held{false};
};

}  // namespace UICUtil
