// Tells whether the foot's firmware must be replaced, from the versions the foot reported.
#pragma once

namespace ASL {

class IUpdateDecision {
public:
    virtual ~IUpdateDecision() = default;
    virtual bool isUpdateNecessary() = 0;
};

}  // namespace ASL
