// One parameter: a value per layer (DEFAULT, USER, TEMP), limits, run-time limits and change callbacks.
#pragma once

#include "PARI/CCountedRef.h"
#include "PARI/CVariant.h"
#include "PARI/EParamLayer.h"
#include "MMU/PooledClass.h"

#include <atomic>
#include <cstdint>

namespace PARI {

class CParameterAdditionalData;

inline constexpr std::uint32_t kParameterPoolBlocks = 25'000;

// Parameters come from the pool "CParameter" and are shared by reference
// count like variants (`CParameterRef`). Only the component that owns a
// parameter changes it, on its own thread; everybody else works with copies
// (`clone`, which shares the variants) and treats them as read only. That is
// why the effective value under run-time limits is worked out whenever the
// parameter changes, never while it is read: readers on other threads only
// read.
//
// The variants of the layers and limits are shared too: once stored they are
// not changed in place. `setValue` clamps the variant it is given, so callers
// pass one of their own (a new one or a `clone`).
class CParameter {
public:
    MMU_POOLED_CLASS();

    // The serialised form ("Parameter"); see `CParameterStreamer.h`.
    class CStreamer;

    // Told after every change of a parameter it is registered on.
    class CParameterCB {
    public:
        virtual ~CParameterCB() = default;
        virtual void onParameterChanged(CParameter& parameter);
    };

    // The id that no parameter has.
    static constexpr std::uint16_t kNoId = 0xFFFF;
    // The instance counters cover the ids 0 to 869.
    static constexpr std::int32_t kCountedIds = 870;

    // Takes a reference to each given variant. Without a default a null
    // variant is made, so DEFAULT is always set. An id of `kNoId` asserts.
    explicit CParameter(std::uint16_t id, CVariant* defaultValue = nullptr, CVariant* min = nullptr,
                        CVariant* max = nullptr);
    // The same id and the same variants (shared); the run-time limits too,
    // but neither the callbacks nor the clamped value.
    CParameter(const CParameter& other);
    CParameter& operator=(const CParameter&) = delete;
    ~CParameter();

    // A copy from the pool (no holder yet).
    CParameter* clone() const;
    void addRef();
    // The last holder destroys the parameter.
    void release();
    std::uint16_t getRefCount() const
    {
        // The count changes under other threads' references: read atomically.
        return std::atomic_ref<std::uint16_t>(const_cast<std::uint16_t&>(m_refCount)).load(std::memory_order_relaxed);
    }

    std::uint16_t getId() const { return m_id; }
    // The id's type and attribute mask from the key table.
    std::uint32_t getType() const;
    std::uint32_t getAttributes() const;

    // The variant of the first layer that holds one, searching from `layer`
    // down to DEFAULT (only `layer` without fall-through); null when none
    // does. The effective value, `getValue(kLayerTemp, true)`, is a clamped
    // copy while a run-time limit puts the stored value out of range. Not
    // counted: valid while the parameter is not changed.
    CVariant* getValue(EParamLayer layer = kLayerTemp, bool fallThrough = true) const;
    // The run-time limit when one is set, else the static one; may be null.
    CVariant* getMin() const;
    CVariant* getMax() const;
    // No static limit, or a null variant.
    bool isMinNull() const;
    bool isMaxNull() const;
    bool hasRuntimeLimit() const;

    bool hasLayer(EParamLayer layer) const;
    // No variant found, or a null variant.
    bool isNull(EParamLayer layer = kLayerTemp, bool fallThrough = true) const;
    // The id's type is long or float and a value that is not null is found.
    bool hasNumericValue(EParamLayer layer = kLayerTemp, bool fallThrough = true) const;

    // Sets TEMP, clamped; see the source for the rules. Null empties TEMP.
    void setValue(CVariant* value);
    // A variant of the id's type (bool, long or float) made from the value,
    // then `setValue`; a long stays exact for a long id. An id of another
    // type asserts and nothing changes.
    void setLong(std::int32_t value);
    void setFloat(float value);
    void setBool(bool value);
    // The same, for USER.
    void setUserFloat(float value);
    // Replace USER or DEFAULT, unclamped; null empties the layer.
    void setUserValue(CVariant* value);
    void setDefault(CVariant* value);
    // Replace a static limit; null asserts.
    void setMin(CVariant* value);
    void setMax(CVariant* value);
    // Replace a run-time limit; null asserts.
    void setRuntimeMin(CVariant* value);
    void setRuntimeMax(CVariant* value);
    void clearRuntimeMin();
    void clearRuntimeMax();

    // Whether something was cleared. DEFAULT asserts; USER is cleared only
    // where the attribute mask allows it.
    bool clearLayer(EParamLayer layer);
    void clearTemp();

    // A callback is registered at most once; null is ignored.
    void addCallback(CParameterCB* callback);
    void removeCallback(CParameterCB* callback);
    bool hasCallback(const CParameterCB* callback) const;
    // Every callback in registration order. One that is removed meanwhile
    // is not called any more.
    void notifyCallbacks();

    // Same id and equal effective values.
    bool isEqualValue(const CParameter& other) const;
    bool isDifferentValue(const CParameter& other) const { return !isEqualValue(other); }
    // This effective value below the other's, read as this id's type.
    bool isLessValue(const CParameter& other) const;

    // Bool, long and float below Min or above Max, while both limits exist
    // with a value; other types are always in range.
    bool isOutOfRange(const CVariant* value) const;
    // A long or float raised to Min, then lowered to Max, in place.
    void clampToLimits(CVariant& value) const;

    // Live parameters of an id and the most there ever were; 0 for ids
    // outside the counted range.
    static std::int32_t getInstanceCount(std::int32_t id);
    static std::int32_t getPeakInstanceCount(std::int32_t id);

private:
    friend class CStreamer;

    struct SUnsetTag {};
    // For the reader: no id, no layer, not counted until `takeReadId`.
    explicit CParameter(SUnsetTag tag);
    // After a read: the id that was read, counted.
    void takeReadId(std::uint16_t id);
    // The reader's variants, set without clamping or callbacks.
    void takeReadLayers(CVariant* min, CVariant* max, CVariant* defaultValue, CVariant* user, CVariant* temp);

    static bool isValidLayer(EParamLayer layer);
    static void countInstance(std::uint16_t id);
    static void uncountInstance(std::uint16_t id);
    static void clampBetween(CVariant& value, const CVariant* min, const CVariant* max);

    // A new bool, long or float variant of the id's type; null (asserted)
    // for an id of another type.
    CVariant* makeScalar(float value) const;
    CVariant* const& layerSlot(EParamLayer layer) const;
    CParameterAdditionalData& getAdditionalData();
    // Works the clamped effective value out again after a change.
    void refreshClampedValue();
    // Stores `value` as TEMP (taking a reference) and refreshes.
    void storeTemp(CVariant* value);

    std::uint16_t m_id{kNoId};
    std::uint16_t m_refCount{0};
    CParameterAdditionalData* m_additional{nullptr};
    CVariant* m_default{nullptr};
    CVariant* m_max{nullptr};
    CVariant* m_min{nullptr};
    CVariant* m_temp{nullptr};
    CVariant* m_user{nullptr};
};

using CParameterRef = CCountedRef<CParameter>;

// The holder is not empty and a value that is not null is found.
bool isParameterValueSet(const CParameterRef& parameter, EParamLayer layer = kLayerTemp, bool fallThrough = true);

}  // namespace PARI
