// The optional part of a parameter: run-time limits, the clamped effective value and the callbacks.
#pragma once

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "MMU/PooledClass.h"

#include <cstdint>
#include <vector>

namespace PARI {

inline constexpr std::uint32_t kAdditionalDataPoolBlocks = 2'000;

// Made for a parameter on its first callback or run-time limit, from the pool
// "CParameterAdditionalData"; it lives as long as the parameter. It holds one
// reference to each of its variants.
class CParameterAdditionalData {
public:
    MMU_POOLED_CLASS();

    using CallbackList = std::vector<CParameter::CParameterCB*>;

    CParameterAdditionalData() = default;
    // The run-time limits only: callbacks and the clamped value belong to
    // one parameter.
    CParameterAdditionalData(const CParameterAdditionalData& other);
    CParameterAdditionalData& operator=(const CParameterAdditionalData&) = delete;
    ~CParameterAdditionalData();

    CVariant* getRuntimeMax() const { return m_runtimeMax; }
    CVariant* getRuntimeMin() const { return m_runtimeMin; }
    bool hasRuntimeLimit() const { return m_runtimeMax != nullptr || m_runtimeMin != nullptr; }
    // Null removes the limit.
    void setRuntimeMax(CVariant* value);
    void setRuntimeMin(CVariant* value);

    // The clamped copy of the effective value, when it is in use.
    CVariant* getClampedValue() const { return m_clampedActive ? m_clamped : nullptr; }
    // A copy of `value` becomes the one in use, for the parameter to clamp;
    // its variant is made on first need and kept.
    CVariant& useClampedValue(const CVariant& value);
    void dropClampedValue();
    // Out of use; the variant is kept for the next time.
    void stopClampedValue() { m_clampedActive = false; }

    const CallbackList& getCallbacks() const { return m_callbacks; }
    // False when it was registered already.
    bool addCallback(CParameter::CParameterCB* callback);
    void removeCallback(CParameter::CParameterCB* callback);
    bool hasCallback(const CParameter::CParameterCB* callback) const;

private:
    CVariant* m_runtimeMax{nullptr};
    CVariant* m_runtimeMin{nullptr};
    CVariant* m_clamped{nullptr};
    CallbackList m_callbacks;
    bool m_clampedActive{false};
};

}  // namespace PARI
