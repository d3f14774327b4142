// Bases of out-operations whose change events of one kind all do the same.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// The control link's range, scope and value changes all reach `onCLChange`.
class COutOpControlLinkChange : public COutOperation {
public:
    using COutOperation::COutOperation;
    void onCLChangeRange(std::int32_t paramId) override { onCLChange(paramId); }
    void onCLChangeScope(std::int32_t paramId) override { onCLChange(paramId); }
    void onCLChangeValue(std::int32_t paramId) override { onCLChange(paramId); }

protected:
    virtual void onCLChange(std::int32_t paramId) = 0;
};

// The state output's scope and value changes and its scope entry all reach `onSOChange`.
class COutOpStateOutputChange : public COutOperation {
public:
    using COutOperation::COutOperation;
    void onSOChangeScope(std::int32_t paramId) override { onSOChange(paramId); }
    void onSOChangeValue(std::int32_t paramId) override { onSOChange(paramId); }
    void onSOEnterScope(std::int32_t paramId) override { onSOChange(paramId); }

protected:
    virtual void onSOChange(std::int32_t paramId) = 0;
};

}  // namespace SWC
