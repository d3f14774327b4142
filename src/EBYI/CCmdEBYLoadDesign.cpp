/*
 * Runs one design load on a catalog the command holds and turns the outcome into the command's
 * result. `doExecute` only starts the load; one of the two catalog callbacks finishes the command
 * later.
 */
#include "EBYI/CCmdEBYLoadDesign.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace EBYI {

namespace {

// The Warning line of a load that failed: the command's caller hears only that it failed.
void warnNotLoaded(const char* why)
{
    TCSI::trace(TCSI::Channel::EBYI, TCSI::kWarning, TCSI::kDefault,
                std::string("CCmdEBYLoadDesign: the design was not loaded: ") + why);
}

}  // namespace

CCmdEBYLoadDesign::CCmdEBYLoadDesign() : m_catalog(CEBYStitchCatalog::make())
{
}

CCmdEBYLoadDesign::~CCmdEBYLoadDesign()
{
    // A running load keeps the catalog alive beyond this command, so the catalog must drop its
    // pointer to the command first.
    m_catalog->cancel();
}

void CCmdEBYLoadDesign::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Path", m_path));
}

void CCmdEBYLoadDesign::doExecute()
{
    // A refused load makes no callback, so the failure has to be reported here.
    if (!m_catalog->loadDesign(m_path, this)) {
        warnNotLoaded("its path names no device, or no device manager serves");
        notifyFailed();
    }
}

void CCmdEBYLoadDesign::onDesignLoaded()
{
    notifySuccessful();
}

void CCmdEBYLoadDesign::onDesignLoadFailed(std::int32_t code)
{
    switch (code) {
    case kNoSuchDevice:
        warnNotLoaded("no such device");
        break;
    case kDeviceError:
        warnNotLoaded("the device reported an error");
        break;
    case kNoSuchFolder:
        warnNotLoaded("no such folder");
        break;
    // `kNoSuchEntry` ends up here, as does a code without a case of its own.
    default:
        warnNotLoaded("no such file");
        break;
    }
    notifyFailed();
}

void CCmdEBYLoadDesign::onCancel()
{
    // The cancelled catalog stays busy until its next answer and would refuse another load.
    m_catalog->cancel();
    m_catalog = CEBYStitchCatalog::make();
}

}  // namespace EBYI
