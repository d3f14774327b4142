// The common base of the sewing controller's parts, through which the controller deletes them in its parts list.
#pragma once

namespace SWC {

class ASwcObject {
public:
    ASwcObject() = default;
    virtual ~ASwcObject() = default;
    ASwcObject(const ASwcObject&) = delete;
    ASwcObject& operator=(const ASwcObject&) = delete;
};

}  // namespace SWC
