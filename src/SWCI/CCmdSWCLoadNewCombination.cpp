/*
 * Turns a scripted property search into one load request for the sewing controller. `read`
 * resolves the property name to an id once; `doExecute` then goes from the device's catalog to an
 * entry, to a reader, to the message, and stops with a failure at the first step that gives
 * nothing.
 */
#include "SWCI/CCmdSWCLoadNewCombination.h"

#include "SDDI/CSynchronousStorageDeviceCatalog.h"

#include "PCC/CCatalogNode.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "CMDI/ICmd.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdint>
#include <string>

namespace SWCI {

namespace {

// The ending of the files the sewing controller loads as combinations.
constexpr const char* kCombinationEnding = ".usd";

}  // namespace

CCmdSWCLoadNewCombination::CCmdSWCLoadNewCombination() : CCmdPARBase(EResolve::kNone, EWriteName::kIdName)
{
}

void CCmdSWCLoadNewCombination::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DeviceName", m_deviceName));
    describeParamName(context);
    describeVariant(context, "ParamValue", m_paramValue);
}

SERI::IInputStreamer& CCmdSWCLoadNewCombination::read(SERI::IInputStreamer& in)
{
    // Calls `ICmd::read` directly, passing over the direct base class, so the name is resolved
    // here. An unknown name does not stop the reading: the id stays negative, both searches in
    // `doExecute` are then skipped, and the command fails there as "could not find entry".
    CMDI::ICmd::read(in);
    m_id = PARI::CParamInfo::getId(m_paramName);
    if (m_id < 0) {
        TCSI::trace(TCSI::Channel::SWCI, TCSI::kError, TCSI::kDefault, "Invalid ParamName: " + m_paramName);
    }
    return in;
}

void CCmdSWCLoadNewCombination::fail(const std::string& text)
{
    TCSI::trace(TCSI::Channel::SWCI, TCSI::kError, TCSI::kDefault, text);
    notifyFailed();
}

void CCmdSWCLoadNewCombination::doExecute()
{
    // A script may ask faster than the controller loads: the request is
    // refused while the message's pool holds only the program's reserve.
    static TCSI::COutsideDoor door(TCSI::Channel::SWCI, "Combination load request");
    // Asked before the catalog is opened, so a refused request costs no access to the device.
    if (!door.admit(CMsgSWCLoadNewCombination::getClassPool())) {
        notifyFailed();
        return;
    }
    SDDI::CSynchronousStorageDeviceCatalog catalog(m_deviceName);
    const PCC::CCatalogFolderRef root = catalog.getCatalog();
    if (root.isNull()) {
        fail("could not open device " + m_deviceName);
        return;
    }
    PCC::CCatalogEntryRef entry;
    if (m_id >= 0) {
        // The search gets a clone, as `m_paramValue` is read again below for the second search.
        PARI::CVariant* value = m_paramValue.isNull() ? nullptr : m_paramValue->clone();
        const PARI::CParameterRef search(new PARI::CParameter(static_cast<std::uint16_t>(m_id), value));
        entry = catalog.findEntryByProperty(root, search);
    }
    // Runs only after the exact search found nothing, so an entry really named "rose" wins over
    // "rose.usd". A value such as "rose.abc" already has a dot and is not tried again.
    if (entry.isNull() && m_id == PCC::kPropertyName && !m_paramValue.isNull() && m_paramValue->isString() &&
        m_paramValue->getString().find('.') == std::string::npos) {
        // A name without its ending, as the file browser shows it: the
        // combination file of that name.
        const PARI::CParameterRef search(new PARI::CParameter(
            static_cast<std::uint16_t>(m_id), new PARI::CVariant(m_paramValue->getString() + kCombinationEnding)));
        entry = catalog.findEntryByProperty(root, search);
    }
    if (entry.isNull()) {
        fail("could not find entry with search param");
        return;
    }
    const SDDI::CDeviceCatalogReaderRef reader = catalog.openReader(entry);
    if (reader.isNull()) {
        fail("could not open entry " + entry->getNodeName() + " for reading");
        return;
    }
    sendMsgSWCLoadNewCombination(reader);
    notifySuccessful();
}

}  // namespace SWCI
