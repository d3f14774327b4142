// The designs combined in the hoop, as far as the embroidery controller uses them so far: no design yet, no stitch,
// no snapshot. The design model's own work fills it in place.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"

#include "UICUtil/CUIModelValue.h"
#include "UIF/CUIFValueModel.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class OMThread;

namespace UICEby {

class CUICEbyModelHoop;

// Counted and registered as a thing of the embroidery sub-application. The
// operations answer as an empty design does; they are virtual so that the
// controller can be tried against a design with stitches.
class CUICEbyCombinedDesign : public UICUtil::CUIModelValue {
public:
    // The position of a stitch in the hoop (tenths of a millimetre).
    struct SPosition {
        std::int32_t x{0};
        std::int32_t y{0};
    };
    // No stitch found.
    static constexpr std::int32_t kNoStitch = -1;

    CUICEbyCombinedDesign() = default;

    void setHoopModel(CUICEbyModelHoop* hoop) { m_hoop = hoop; }
    CUICEbyModelHoop* getHoopModel() const { return m_hoop; }

    // Observers: each at most once, not owned.
    void addDesignObserver(IUIEbyDesignCB* observer);
    void removeDesignObserver(IUIEbyDesignCB* observer);
    bool hasDesignObserver(const IUIEbyDesignCB* observer) const;

    // The first stitch inside the hoop from `start` on (backwards when not
    // `forwards`); `kNoStitch` when there is none.
    virtual std::int32_t findStitchInHoop(std::int32_t /*start*/, bool /*forwards*/) { return kNoStitch; }
    virtual SPosition getStitchPosition(std::int32_t /*index*/) { return {}; }
    virtual std::int32_t getStitchCount() { return 0; }
    virtual std::int32_t getCurrentStitch() { return m_currentStitch; }
    virtual void setCurrentStitch(std::int32_t index) { m_currentStitch = index; }
    virtual void selectDesign(std::int32_t /*index*/) {}
    virtual void setStopLayerMode(bool /*on*/) {}
    virtual void insertBastingStitches(std::int32_t /*kind*/) {}
    virtual void removeBastingStitches() {}
    // Hands the stitches from `start` on to the embroidery component; false when none were sent.
    virtual bool sendStitchData(std::int32_t /*start*/) { return false; }
    // The designs of the last stitch-out from the snapshot file; below 0 when there is none.
    virtual std::int32_t restoreSnapshot() { return -1; }
    virtual void finishRecalculation() {}
    virtual void hoopChanged() {}
    // The thread on which the embroidery design it holds reports its progress.
    virtual void setNotificationThread(OMThread* thread) { m_notificationThread = thread; }
    OMThread* getNotificationThread() const { return m_notificationThread; }

    // The stop layer chosen for stitching; its highest value is the last stop layer.
    UIF::CUIFValueModel* getModelStopLayerSelector() { return &m_stopLayerSelector; }

private:
    CUICEbyModelHoop* m_hoop{nullptr};
    OMThread* m_notificationThread{nullptr};
    std::int32_t m_currentStitch{0};
    std::vector<IUIEbyDesignCB*> m_observers;
    UIF::CUIFDefaultValueModel m_stopLayerSelector;
};

inline void CUICEbyCombinedDesign::addDesignObserver(IUIEbyDesignCB* observer)
{
    if (observer != nullptr && !hasDesignObserver(observer)) {
        m_observers.push_back(observer);
    }
}

inline void CUICEbyCombinedDesign::removeDesignObserver(IUIEbyDesignCB* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

inline bool CUICEbyCombinedDesign::hasDesignObserver(const IUIEbyDesignCB* observer) const
{
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

}  // namespace UICEby
