// The hoop model, as far as the embroidery controller uses it so far: its observers and parking the hoop. The hoop
// model's own work fills it in place.
#pragma once

#include "UICEby/IUIEbyHoopCB.h"

#include "UICUtil/CUIModelValue.h"

#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class OMThread;

namespace UICEby {

// Counted and registered as a thing of the embroidery sub-application.
class CUICEbyModelHoop : public UICUtil::CUIModelValue,
                         public EBYI::CMsgEBYMoveHoopToDefinedPosition::CMsgEBYMoveHoopToDefinedPositionSender {
public:
    // The defined position that parks the hoop.
    static constexpr std::int32_t kParkPosition = 3;

    explicit CUICEbyModelHoop(OMThread* /*thread*/ = nullptr) {}

    // Observers: each at most once, not owned.
    void addHoopCB(IUIEbyHoopCB* callback)
    {
        if (callback != nullptr && !hasHoopCB(callback)) {
            m_callbacks.push_back(callback);
        }
    }
    void removeHoopCB(IUIEbyHoopCB* callback)
    {
        m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), callback), m_callbacks.end());
    }
    bool hasHoopCB(const IUIEbyHoopCB* callback) const
    {
        return std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end();
    }

    // Parks the hoop.
    virtual void moveHoopToPosition3() { sendMsgEBYMoveHoopToDefinedPosition(kParkPosition); }

private:
    std::vector<IUIEbyHoopCB*> m_callbacks;
};

}  // namespace UICEby
