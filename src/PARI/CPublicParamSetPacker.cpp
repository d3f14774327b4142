/*
 * Runs a stored parameter set on behalf of its owner. loadAndPublish fills the packer, registers
 * the ids with the message handler and broadcasts the set; the handle methods then change the
 * packer on request and pass the results to the handler and the registered callbacks. Callbacks
 * can alter or refuse a request and veto clearing a layer or storing. Storing hands a copy to the
 * persistence manager and clears the modified mark on success, while save first moves temporary
 * values into the user layer.
 */
#include "PARI/CPublicParamSetPacker.h"

#include "PARI/CParamSetMsgHandler.h"
#include "PARI/CParamInfo.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CRwParamSet.h"
#include "PLAI/IPersistenceMGR.h"
#include "MMU/CGenericRcPtr.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace PARI {

namespace {

constexpr const char* kCPublicParamSetPackerSource = "CPublicParamSetPacker";

// The persistence manager exists from start-up on; a set made without one
// is a programming error.
PLAI::IPersistenceMGR* getPersistence()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    VXK_CHECK(persistence != nullptr, kCPublicParamSetPackerSource, 27);
    return persistence;
}

}  // namespace

CParameterRef CPublicParamSetPacker::CPublicParamSetPackerCB::filterRequest(const CParameterRef& requested)
{
    return requested;
}

bool CPublicParamSetPacker::CPublicParamSetPackerCB::mayClearLayer(const CParameterRef& /*parameter*/,
                                                                   EParamLayer /*layer*/)
{
    return true;
}

void CPublicParamSetPacker::CPublicParamSetPackerCB::onParameterChanged(const CParameterRef& /*parameter*/)
{
}

bool CPublicParamSetPacker::CPublicParamSetPackerCB::mayPersist()
{
    return true;
}

CPublicParamSetPacker::CPublicParamSetPacker(const std::string& name)
    : m_packer(std::make_unique<CParamSetPacker>(name)), m_handler(std::make_unique<CParamSetMsgHandler>(this))
{
}

// The order is spelled out because the members' own destruction would begin with m_callbacks,
// declared last, while the handler still existed.
CPublicParamSetPacker::~CPublicParamSetPacker()
{
    // The receivers go first: nothing may reach the set while it goes.
    m_handler.reset();
    m_packer.reset();
}

bool CPublicParamSetPacker::loadAndPublish()
{
    VXK_CHECK(m_enabled, kCPublicParamSetPackerSource, 67);
    PLAI::IPersistenceMGR* persistence = getPersistence();
    // The result is only passed back to the caller: whatever the set holds after a failed load is
    // served and broadcast all the same.
    const bool loaded = persistence != nullptr && persistence->loadObject(m_packer.get());
    const CRwParamSet& set = m_packer->getSet();
    for (const auto& [id, parameter] : set.getParameters()) {
        m_handler->setServing(id, true);
    }
    // Sent after serving has begun, so a change request made in answer to the broadcast finds its
    // id served.
    m_handler->sendMsgPARParameterChanged(set);
    return loaded;
}

CParameterRef CPublicParamSetPacker::getParameter(std::int32_t id) const
{
    return m_packer->getParameter(id);
}

void CPublicParamSetPacker::addCallback(CPublicParamSetPackerCB* callback)
{
    if (callback == nullptr || std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end()) {
        return;
    }
    m_callbacks.push_back(callback);
}

void CPublicParamSetPacker::removeCallback(CPublicParamSetPackerCB* callback)
{
    m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), callback), m_callbacks.end());
}

void CPublicParamSetPacker::save()
{
    if (!m_packer->isModified()) {
        return;
    }
    CReadParamSet committed;
    // TEMP is committed before it is cleared; the other way round the pending values would be
    // lost. Both steps take place in memory even when mayPersist then refuses the storing.
    m_packer->commitTemp(committed);
    CReadParamSet cleared;
    m_packer->clearLayerAll(kLayerTemp, cleared);
    if (mayPersist()) {
        store();
    }
}

void CPublicParamSetPacker::handleChangeRequest(const CParameterRef& request)
{
    if (request.isNull() || !m_packer->getSet().contains(request->getId())) {
        return;
    }
    CParameterRef filtered = request;
    for (CPublicParamSetPackerCB* callback : copyCallbacks()) {
        filtered = callback->filterRequest(filtered);
        if (filtered.isNull()) {
            return;
        }
    }
    // The test for an owned id was made on the original request, so an answer for another id would
    // get past it.
    if (filtered->getId() != request->getId()) {
        TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                    "CPublicParamSetPacker " + getSetName() + ": a filter turned a request for " +
                        CParamInfo::getName(request->getId()) + " into one for another id; ignored");
        return;
    }
    // A request without a usable value is refused (and reported) by the set.
    const CParameterRef changed = m_packer->applyValue(filtered);
    if (changed.isNull()) {
        return;
    }
    // The broadcast and the callbacks come before the autosave, so they do not have to wait for
    // the storage.
    m_handler->sendMsgPARParameterChanged(changed);
    tellChanged(changed);
    if (m_autosave) {
        save();
    }
}

void CPublicParamSetPacker::handleResetToFactory(std::uint32_t scopeMask)
{
    CReadParamSet changed;
    m_packer->resetToFactory(changed, scopeMask);
    if (changed.isEmpty()) {
        return;
    }
    if (mayPersist()) {
        // Calls store and not save, which would also turn TEMP values outside the scope into USER.
        // Once stored, the set is no longer marked modified, so the autosave in publishChanges has
        // nothing to do unless a callback has changed the set again.
        store();
    }
    publishChanges(changed);
}

void CPublicParamSetPacker::handleClearLayer(std::int32_t layer)
{
    // The layer arrives as a plain number, so it is tested before the cast to EParamLayer.
    if (layer != kLayerUser && layer != kLayerTemp) {
        TCSI::trace(
            TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
            "CPublicParamSetPacker " + getSetName() + ": layer " + std::to_string(layer) + " cannot be cleared");
        return;
    }
    const auto clearedLayer = static_cast<EParamLayer>(layer);
    CReadParamSet changed;
    // Clearing tells the set's observers: walk a copy of the set.
    const IParameterSet::ParameterMap parameters = m_packer->getSet().getParameters();
    for (const auto& [id, parameter] : parameters) {
        if (!parameter->hasLayer(clearedLayer)) {
            continue;
        }
        bool allowed = true;
        for (CPublicParamSetPackerCB* callback : copyCallbacks()) {
            if (!callback->mayClearLayer(parameter, clearedLayer)) {
                allowed = false;
                break;
            }
        }
        bool cleared = false;
        if (allowed) {
            m_packer->clearLayerOf(id, clearedLayer, cleared);
        }
        // Only parameters that really lost the layer are collected, so a clear that is vetoed
        // throughout or finds nothing sends no broadcast.
        if (cleared) {
            changed.insertParameter(parameter);
        }
    }
    if (!changed.isEmpty()) {
        publishChanges(changed);
    }
}

// The first veto ends the round, so later callbacks may not be asked. With no callbacks
// registered, m_enabled alone decides.
bool CPublicParamSetPacker::mayPersist()
{
    for (CPublicParamSetPackerCB* callback : copyCallbacks()) {
        if (!callback->mayPersist()) {
            return false;
        }
    }
    return m_enabled;
}

void CPublicParamSetPacker::store()
{
    PLAI::IPersistenceMGR* persistence = getPersistence();
    if (persistence == nullptr) {
        return;
    }
    // The storage writes a copy on its own thread, so this one may give up
    // waiting after the storage's deadline and go on changing the set.
    // Until a copy is stored, the set stays marked modified, so the next save
    // tries again.
    const MMU::CRcPtr<CParamSetPacker> copy(m_packer->makeCopy());
    if (persistence->storeSharedObject(copy)) {
        m_packer->clearModified();
        return;
    }
    TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                "CPublicParamSetPacker: parameter set " + getSetName() + " could not be stored");
}

void CPublicParamSetPacker::publishChanges(const IParameterSet& changed)
{
    // The whole batch goes out in one call, then the callbacks get its parameters one by one, and
    // an autosave runs once at the end.
    m_handler->sendMsgPARParameterChanged(changed);
    for (const auto& [id, parameter] : changed.getParameters()) {
        tellChanged(parameter);
    }
    if (m_autosave) {
        save();
    }
}

void CPublicParamSetPacker::tellChanged(const CParameterRef& parameter)
{
    for (CPublicParamSetPackerCB* callback : copyCallbacks()) {
        callback->onParameterChanged(parameter);
    }
}

// The copy holds plain pointers: a callback removed during a round is still called if its turn has
// yet to come, so it has to stay alive until the round ends. One added meanwhile first takes part
// in the next round.
std::vector<CPublicParamSetPacker::CPublicParamSetPackerCB*> CPublicParamSetPacker::copyCallbacks() const
{
    return m_callbacks;
}

}  // namespace PARI
