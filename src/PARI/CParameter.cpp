/*
 * Holds one parameter's values in three layers, DEFAULT, USER and TEMP, with static limits and
 * optional run-time limits. Readers normally get the effective value: the topmost filled layer,
 * replaced by a clamped value while a run-time limit cuts it. Setters change a slot, then
 * recompute the clamped value, then tell the callbacks, so that a callback sees the finished
 * state. Run-time limits, callbacks and the clamped value live in an additional object made on
 * first need. Parameters are reference counted, and live and peak instances are counted per id.
 */
#include "PARI/CParameter.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameterAdditionalData.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <array>
#include <atomic>
#include <cmath>
#include <string>

MMU_DEFINE_POOLED_CLASS(PARI::CParameter, "CParameter", PARI::kParameterPoolBlocks);

namespace PARI {

namespace {

constexpr const char* kCParameterSource = "CParameter";

// Plain counters in spirit; atomic because parameters are made and dropped
// on every component thread.
std::array<std::atomic<std::int32_t>, CParameter::kCountedIds> g_instanceCounts{};
// Highest value each instance count has reached; it never goes down.
std::array<std::atomic<std::int32_t>, CParameter::kCountedIds> g_peakInstanceCounts{};

// A limit that reads as a number; limits of other types (they may come from
// files) do not limit.
bool isUsableLimit(const CVariant* limit)
{
    return limit != nullptr && limit->isScalar();
}

void traceBadLayer(std::int32_t layer)
{
    TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                "CParameter: " + std::to_string(layer) + " is no parameter layer");
}

}  // namespace

void CParameter::CParameterCB::onParameterChanged(CParameter& /*parameter*/)
{
}

CParameter::CParameter(std::uint16_t id, CVariant* defaultValue, CVariant* min, CVariant* max) : m_id(id)
{
    VXK_CHECK(id != kNoId, kCParameterSource, 49);
    // A missing default becomes an empty variant, so the DEFAULT slot of a new parameter holds an
    // object.
    CVariant::replaceHeld(m_default, defaultValue != nullptr ? defaultValue : new CVariant());
    CVariant::replaceHeld(m_min, min);
    CVariant::replaceHeld(m_max, max);
    countInstance(m_id);
}

CParameter::CParameter(const CParameter& other) : m_id(other.m_id)
{
    CVariant::replaceHeld(m_default, other.m_default);
    CVariant::replaceHeld(m_max, other.m_max);
    CVariant::replaceHeld(m_min, other.m_min);
    CVariant::replaceHeld(m_temp, other.m_temp);
    CVariant::replaceHeld(m_user, other.m_user);
    if (other.m_additional != nullptr) {
        m_additional = new CParameterAdditionalData(*other.m_additional);
        // The layers and limits must be in place by now, because the clamped value is worked out
        // from them.
        refreshClampedValue();
    }
    countInstance(m_id);
}

// Neither counts an instance nor makes a default value; takeReadId and takeReadLayers can supply
// both afterwards.
CParameter::CParameter(SUnsetTag /*tag*/)
{
}

CParameter::~CParameter()
{
    uncountInstance(m_id);
    CVariant::replaceHeld(m_default, nullptr);
    CVariant::replaceHeld(m_max, nullptr);
    CVariant::replaceHeld(m_min, nullptr);
    CVariant::replaceHeld(m_temp, nullptr);
    CVariant::replaceHeld(m_user, nullptr);
    delete m_additional;
    m_additional = nullptr;
}

CParameter* CParameter::clone() const
{
    return new CParameter(*this);
}

void CParameter::addRef()
{
    OSSI::increment16(m_refCount);
}

void CParameter::release()
{
    // Read as the count changes: atomically (other threads hold references).
    if (!VXK_CHECK(std::atomic_ref<std::uint16_t>(m_refCount).load(std::memory_order_relaxed) != 0, kCParameterSource,
                   98)) {
        return;
    }
    // Whoever drops the last reference deletes the object, so the caller must not touch it after
    // release.
    if (OSSI::decrement16(m_refCount) == 0) {
        delete this;
    }
}

std::uint32_t CParameter::getType() const
{
    return CParamInfo::getType(m_id);
}

std::uint32_t CParameter::getAttributes() const
{
    return CParamInfo::getAttributes(m_id);
}

CVariant* CParameter::getValue(EParamLayer layer, bool fallThrough) const
{
    if (!isValidLayer(layer)) {
        traceBadLayer(layer);
        return nullptr;
    }
    CVariant* found = nullptr;
    // Walks down from the asked layer to DEFAULT and stops at the first filled slot, which relies
    // on the numeric order of the layers. With TEMP empty and USER set, asking for TEMP returns
    // USER. Without fallThrough only the asked slot is looked at.
    for (std::int32_t current = layer; current >= kLayerDefault && found == nullptr; --current) {
        found = layerSlot(static_cast<EParamLayer>(current));
        if (!fallThrough) {
            break;
        }
    }
    // The clamped value stands in only for the effective value. Asking for a single layer, or for
    // USER downwards, still shows what is stored.
    if (found != nullptr && fallThrough && layer == kLayerTemp && m_additional != nullptr) {
        if (CVariant* clamped = m_additional->getClampedValue()) {
            return clamped;
        }
    }
    return found;
}

CVariant* CParameter::getMin() const
{
    // A run-time limit replaces the static one instead of being combined with it, and each side
    // does so independently.
    if (m_additional != nullptr && m_additional->getRuntimeMin() != nullptr) {
        return m_additional->getRuntimeMin();
    }
    return m_min;
}

CVariant* CParameter::getMax() const
{
    if (m_additional != nullptr && m_additional->getRuntimeMax() != nullptr) {
        return m_additional->getRuntimeMax();
    }
    return m_max;
}

bool CParameter::isMinNull() const
{
    // Looks at the static limit only; a run-time minimum does not count here.
    return m_min == nullptr || m_min->isNull();
}

bool CParameter::isMaxNull() const
{
    return m_max == nullptr || m_max->isNull();
}

bool CParameter::hasRuntimeLimit() const
{
    return m_additional != nullptr && m_additional->hasRuntimeLimit();
}

bool CParameter::hasLayer(EParamLayer layer) const
{
    if (!isValidLayer(layer)) {
        traceBadLayer(layer);
        return false;
    }
    return layerSlot(layer) != nullptr;
}

bool CParameter::isNull(EParamLayer layer, bool fallThrough) const
{
    const CVariant* value = getValue(layer, fallThrough);
    return value == nullptr || value->isNull();
}

bool CParameter::hasNumericValue(EParamLayer layer, bool fallThrough) const
{
    const std::uint32_t type = getType();
    // A bool does not count as numeric, although setFloat accepts it.
    return (type == kVarLong || type == kVarFloat) && !isNull(layer, fallThrough);
}

// TEMP rules:
// - null empties TEMP;
// - a value in range is stored; the callbacks hear of it only when TEMP
//   changes (vectors always count as a change);
// - out of range under a run-time limit: dropped while TEMP holds a value,
//   else clamped to the static limits and stored (the run-time clamp then
//   shows in the effective value);
// - out of range otherwise: clamped to the limits and stored.
void CParameter::setValue(CVariant* value)
{
    if (value == nullptr) {
        CVariant::replaceHeld(m_temp, nullptr);
        refreshClampedValue();
        notifyCallbacks();
        return;
    }
    // Holds the value for the rest of the call: a variant fresh from setLong has no other holder
    // if it is dropped below.
    const CVariantRef held(value);
    if (!isOutOfRange(value)) {
        // Compared before storeTemp, which overwrites the old value.
        const bool changed = m_temp == nullptr || !CVariant::equals(m_temp, value);
        storeTemp(value);
        if (changed) {
            notifyCallbacks();
        }
        return;
    }
    if (hasRuntimeLimit()) {
        // Example with static limits 0 to 100 and a run-time maximum of 50: setting 80 while TEMP
        // is 30 changes nothing. With TEMP empty, 80 is stored, the effective value is 50, and 80
        // appears once the run-time limit is cleared.
        if (m_temp != nullptr) {
            return;
        }
        clampBetween(*value, m_min, m_max);
    } else {
        // Changes the passed object itself, so the caller's variant holds the clamped number
        // afterwards.
        clampToLimits(*value);
    }
    storeTemp(value);
    notifyCallbacks();
}

void CParameter::setLong(std::int32_t value)
{
    switch (getType()) {
    // A float holds whole numbers exactly only up to 24 bits: 16777217 would come back as
    // 16777216.
    case kVarLong:
        // Exact: a long does not take the detour through a float.
        setValue(new CVariant(value));
        break;
    case kVarBool:
        setValue(new CVariant(value != 0));
        break;
    default:
        // Types that are not scalar also end up here and are refused by the check in makeScalar.
        setFloat(static_cast<float>(value));
        break;
    }
}

void CParameter::setFloat(float value)
{
    if (CVariant* made = makeScalar(value)) {
        setValue(made);
    }
}

void CParameter::setBool(bool value)
{
    setFloat(value ? 1.0f : 0.0f);
}

void CParameter::setUserFloat(float value)
{
    if (CVariant* made = makeScalar(value)) {
        setUserValue(made);
    }
}

void CParameter::setUserValue(CVariant* value)
{
    // USER is stored without a range test, unlike TEMP in setValue. A run-time limit still clamps
    // the effective value, and null empties the layer without asking whether it is clearable.
    CVariant::replaceHeld(m_user, value);
    refreshClampedValue();
    notifyCallbacks();
}

void CParameter::setDefault(CVariant* value)
{
    CVariant::replaceHeld(m_default, value);
    refreshClampedValue();
    notifyCallbacks();
}

void CParameter::setMin(CVariant* value)
{
    if (!VXK_CHECK(value != nullptr, kCParameterSource, 277)) {
        return;
    }
    CVariant::replaceHeld(m_min, value);
    refreshClampedValue();
    notifyCallbacks();
}

void CParameter::setMax(CVariant* value)
{
    if (!VXK_CHECK(value != nullptr, kCParameterSource, 287)) {
        return;
    }
    // The stored layers stay as they are: with TEMP at 80 and no run-time limit, a new maximum of
    // 60 leaves 80 in place and affects only later setValue calls.
    CVariant::replaceHeld(m_max, value);
    refreshClampedValue();
    notifyCallbacks();
}

void CParameter::setRuntimeMin(CVariant* value)
{
    if (!VXK_CHECK(value != nullptr, kCParameterSource, 297)) {
        return;
    }
    getAdditionalData().setRuntimeMin(value);
    refreshClampedValue();
    notifyCallbacks();
}

void CParameter::setRuntimeMax(CVariant* value)
{
    if (!VXK_CHECK(value != nullptr, kCParameterSource, 307)) {
        return;
    }
    getAdditionalData().setRuntimeMax(value);
    refreshClampedValue();
    notifyCallbacks();
}

void CParameter::clearRuntimeMin()
{
    if (m_additional != nullptr) {
        m_additional->setRuntimeMin(nullptr);
        // The old clamped value goes first; the refresh makes a new one if the run-time maximum,
        // still in force, demands it.
        m_additional->dropClampedValue();
        refreshClampedValue();
    }
    notifyCallbacks();
}

void CParameter::clearRuntimeMax()
{
    if (m_additional != nullptr) {
        m_additional->setRuntimeMax(nullptr);
        m_additional->dropClampedValue();
        refreshClampedValue();
    }
    notifyCallbacks();
}

bool CParameter::clearLayer(EParamLayer layer)
{
    switch (layer) {
    case kLayerDefault:
        VXK_CHECK(false, kCParameterSource, 339);
        return false;
    case kLayerUser:
        // Ids missing from the key table answer mask 15, which includes this bit, so their USER
        // layer can be cleared.
        if ((getAttributes() & kParamAttrUserClearable) == 0 || m_user == nullptr) {
            return false;
        }
        CVariant::replaceHeld(m_user, nullptr);
        break;
    case kLayerTemp:
        if (m_temp == nullptr) {
            return false;
        }
        CVariant::replaceHeld(m_temp, nullptr);
        break;
    default:
        traceBadLayer(layer);
        return false;
    }
    refreshClampedValue();
    notifyCallbacks();
    // Reached only when a slot was really emptied; callers use this to collect the changed
    // parameters.
    return true;
}

void CParameter::clearTemp()
{
    // Unlike clearLayer, this tells the callbacks even when TEMP was already empty.
    CVariant::replaceHeld(m_temp, nullptr);
    refreshClampedValue();
    notifyCallbacks();
}

void CParameter::addCallback(CParameterCB* callback)
{
    if (callback == nullptr) {
        return;
    }
    getAdditionalData().addCallback(callback);
}

void CParameter::removeCallback(CParameterCB* callback)
{
    if (m_additional != nullptr) {
        m_additional->removeCallback(callback);
    }
}

bool CParameter::hasCallback(const CParameterCB* callback) const
{
    return m_additional != nullptr && m_additional->hasCallback(callback);
}

void CParameter::notifyCallbacks()
{
    if (m_additional == nullptr || m_additional->getCallbacks().empty()) {
        return;
    }
    // A callback may remove itself or others while it runs.
    const CParameterAdditionalData::CallbackList callbacks = m_additional->getCallbacks();
    for (CParameterCB* callback : callbacks) {
        // Tested again before each call, since an earlier callback may have removed this one and
        // its object may be gone. A callback added during the loop is not in the copy and first
        // hears of the next change.
        if (m_additional->hasCallback(callback)) {
            callback->onParameterChanged(*this);
        }
    }
}

bool CParameter::isEqualValue(const CParameter& other) const
{
    // Compares effective values, so two parameters can be equal although different layers supply
    // the value.
    return m_id == other.m_id && CVariant::equals(getValue(), other.getValue());
}

bool CParameter::isLessValue(const CParameter& other) const
{
    return CVariant::lessAsType(getValue(), other.getValue(), getType());
}

bool CParameter::isOutOfRange(const CVariant* value) const
{
    const CVariant* min = getMin();
    const CVariant* max = getMax();
    // Both limits must be usable. A parameter with only a minimum is not limited at all.
    if (value == nullptr || !isUsableLimit(min) || !isUsableLimit(max)) {
        return false;
    }
    // The value's own type picks the comparison, whatever the type of the limits. Values that are
    // neither bool, long nor float count as in range.
    switch (value->getType()) {
    case kVarBool:
    case kVarLong: {
        const std::int32_t number = value->getLong();
        return number < min->getLong() || number > max->getLong();
    }
    case kVarFloat: {
        // Not a number compares false both ways: in range.
        const float number = value->getFloat();
        return number < min->getFloat() || number > max->getFloat();
    }
    default:
        return false;
    }
}

void CParameter::clampToLimits(CVariant& value) const
{
    clampBetween(value, getMin(), getMax());
}

std::int32_t CParameter::getInstanceCount(std::int32_t id)
{
    if (id < 0 || id >= kCountedIds) {
        return 0;
    }
    return g_instanceCounts[static_cast<std::size_t>(id)].load(std::memory_order_relaxed);
}

std::int32_t CParameter::getPeakInstanceCount(std::int32_t id)
{
    if (id < 0 || id >= kCountedIds) {
        return 0;
    }
    return g_peakInstanceCounts[static_cast<std::size_t>(id)].load(std::memory_order_relaxed);
}

void CParameter::takeReadId(std::uint16_t id)
{
    // The old id must be uncounted before it is overwritten, or its count would never fall again.
    uncountInstance(m_id);
    m_id = id;
    countInstance(m_id);
}

void CParameter::takeReadLayers(CVariant* min, CVariant* max, CVariant* defaultValue, CVariant* user, CVariant* temp)
{
    CVariant::replaceHeld(m_min, min);
    CVariant::replaceHeld(m_max, max);
    CVariant::replaceHeld(m_default, defaultValue);
    CVariant::replaceHeld(m_user, user);
    CVariant::replaceHeld(m_temp, temp);
    // Read values are taken without a range test, and the callbacks are not told.
    refreshClampedValue();
}

bool CParameter::isValidLayer(EParamLayer layer)
{
    return layer == kLayerDefault || layer == kLayerUser || layer == kLayerTemp;
}

void CParameter::countInstance(std::uint16_t id)
{
    if (id >= kCountedIds) {
        return;
    }
    const std::int32_t count = g_instanceCounts[id].fetch_add(1, std::memory_order_relaxed) + 1;
    std::atomic<std::int32_t>& peak = g_peakInstanceCounts[id];
    std::int32_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads the current peak into seen. With count 5 and seen 3, another
    // thread may store 6 first; seen then becomes 6 and the loop ends without lowering it.
    while (count > seen && !peak.compare_exchange_weak(seen, count, std::memory_order_relaxed)) {
    }
}

void CParameter::uncountInstance(std::uint16_t id)
{
    if (id >= kCountedIds) {
        return;
    }
    g_instanceCounts[id].fetch_sub(1, std::memory_order_relaxed);
}

void CParameter::clampBetween(CVariant& value, const CVariant* min, const CVariant* max)
{
    if (!isUsableLimit(min) || !isUsableLimit(max)) {
        return;
    }
    // The maximum is applied last and wins if the limits cross: 7 with minimum 10 and maximum 5
    // goes to 10, then to 5. A value that is neither long nor float is left alone.
    if (value.isLong()) {
        std::int32_t number = value.getLong();
        if (number < min->getLong()) {
            number = min->getLong();
        }
        if (number > max->getLong()) {
            number = max->getLong();
        }
        if (number != value.getLong()) {
            value.setLong(number);
        }
    } else if (value.isFloat()) {
        float number = value.getFloat();
        if (number < min->getFloat()) {
            number = min->getFloat();
        }
        if (number > max->getFloat()) {
            number = max->getFloat();
        }
        // Not a number differs even from itself, so without the second test it would be written
        // back for nothing.
        if (number != value.getFloat() && !std::isnan(number)) {
            value.setFloat(number);
        }
    }
}

CVariant* CParameter::makeScalar(float value) const
{
    const std::uint32_t type = getType();
    // Other types cannot be made from a number; the null result makes the setters leave the
    // parameter unchanged.
    if (!VXK_CHECK(type == kVarBool || type == kVarLong || type == kVarFloat, kCParameterSource, 532)) {
        return nullptr;
    }
    return new CVariant(value, static_cast<std::uint16_t>(type));
}

CVariant* const& CParameter::layerSlot(EParamLayer layer) const
{
    switch (layer) {
    case kLayerUser:
        return m_user;
    case kLayerTemp:
        return m_temp;
    // Any other layer number would also land on DEFAULT, which is why getValue and hasLayer test
    // the layer first.
    default:
        return m_default;
    }
}

CParameterAdditionalData& CParameter::getAdditionalData()
{
    if (m_additional == nullptr) {
        // Made on first use, so a parameter without callbacks or run-time limits does without it.
        // Only the destructor deletes it, so notifyCallbacks can rely on it during its loop.
        m_additional = new CParameterAdditionalData();
    }
    return *m_additional;
}

void CParameter::refreshClampedValue()
{
    if (m_additional == nullptr) {
        return;
    }
    // A clamped value is in use only while a run-time limit exists and the effective stored value
    // breaks a limit. To keep that true, this must run after every change to a layer or a limit.
    if (!m_additional->hasRuntimeLimit()) {
        m_additional->stopClampedValue();
        return;
    }
    // Picks the layer in the same order as getValue, but reads the slots directly, since getValue
    // could return the old clamped value.
    const CVariant* stored = m_temp != nullptr ? m_temp : (m_user != nullptr ? m_user : m_default);
    if (stored == nullptr || !isOutOfRange(stored)) {
        m_additional->stopClampedValue();
        return;
    }
    // The clamp works on the value handed back by the additional data, so the layer keeps its
    // number for the time when the limit is lifted.
    clampToLimits(m_additional->useClampedValue(*stored));
}

void CParameter::storeTemp(CVariant* value)
{
    CVariant::replaceHeld(m_temp, value);
    // Leaves telling the callbacks to setValue, which knows whether the value changed.
    refreshClampedValue();
}

bool isParameterValueSet(const CParameterRef& parameter, EParamLayer layer, bool fallThrough)
{
    // The reference is tested first, so an absent parameter simply counts as not set.
    return !parameter.isNull() && !parameter.get()->isNull(layer, fallThrough);
}

}  // namespace PARI
