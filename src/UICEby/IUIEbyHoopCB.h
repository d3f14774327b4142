// Observer of the hoop model: what happened to the hoop on the embroidery module.
#pragma once

namespace UICEby {

// Registered by pointer with the hoop model (not owned, at most once), called
// on the window thread inside the hoop model's operation. Every operation does
// nothing by default.
class IUIEbyHoopCB {
public:
    virtual ~IUIEbyHoopCB() = default;
    virtual void onHoopAttached() {}
    virtual void onAttachedHoopChanged() {}
    virtual void onHoopDataChanged() {}
    virtual void onHoopPositionReport() {}
    virtual void onHoopMovingNotAllowed() {}
    virtual void onNoHoopAttached() {}
    virtual void onHoopPosChanged() {}
    virtual void onHoopReport() {}
    virtual void onSelectedHoopChanged() {}
};

}  // namespace UICEby
