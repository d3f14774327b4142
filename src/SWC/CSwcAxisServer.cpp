/*
 * Builds the full set of logical axes on first use, assigns roles among them and destroys them
 * when the last holder releases. The vector owns the axes; the typed and role pointers are plain
 * views into it and end with the server. Switching between the two role sets redirects pointers
 * and sends an empty range to the relative-X axis, while the axes themselves stay.
 */
#include "SWC/CSwcAxisServer.h"

#include "SWC/CSwcAxisFabricFeedX.h"
#include "SWC/CSwcAxisFabricFeedY.h"
#include "SWC/CSwcAxisNeedleBarClutch.h"
#include "SWC/CSwcAxisNeedlePositionX.h"
#include "SWC/CSwcAxisNeedlePositionY.h"
#include "SWC/CSwcAxisPresserFootPressure.h"
#include "SWC/CSwcAxisThreadTension.h"
#include "SWC/CSwcAxisUpperFeedY.h"
#include "SWC/CSwcAxisZRG.h"
#include "SWC/CSwcLogicalAxis.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <atomic>
#include <string>

namespace SWC {

namespace {

// Touched on the sewing controller's thread only (tests: their one thread).
// Not a static object: one left at the end of the program would remove its
// senders from their channels after the OS services they lock with are gone.
CSwcAxisServer* g_server = nullptr;
// The living sewing controllers; controllers may live on different threads.
std::atomic<int> g_holders{0};

}  // namespace

CSwcAxisServer& CSwcAxisServer::getInstance()
{
    if (g_server == nullptr) {
        g_server = new CSwcAxisServer();
    }
    return *g_server;
}

CSwcAxisServer* CSwcAxisServer::findInstance()
{
    return g_server;
}

void CSwcAxisServer::destroyInstance()
{
    // Deleting null does nothing, so holders may come and go without a server ever being made.
    // Clearing the pointer lets the next getInstance build a new one.
    delete g_server;
    g_server = nullptr;
}

void CSwcAxisServer::hold()
{
    g_holders.fetch_add(1);
}

void CSwcAxisServer::release()
{
    // fetch_sub returns the count before the subtraction, so 1 means the last holder. With two
    // holders the first release reads 2 and keeps the server, the second reads 1. Each release
    // needs its own earlier hold.
    if (g_holders.fetch_sub(1) == 1) {
        destroyInstance();
    }
}

template <typename Axis> Axis* CSwcAxisServer::add(const char* name)
{
    auto axis = std::make_unique<Axis>(name);
    // Taken before the move empties the unique_ptr. It stays valid when the vector grows, because
    // the owning pointers are relocated and not the axes.
    Axis* raw = axis.get();
    myAxes.push_back(std::move(axis));
    return raw;
}

CSwcAxisServer::CSwcAxisServer()
{
    myDefaultAxis = add<CSwcLogicalAxis>("CSwcLogicalAxis");
    myNeedlePositionX = add<CSwcAxisNeedlePositionX>("CSwcAxisNeedlePositionX");
    myNeedlePositionY = add<CSwcAxisNeedlePositionY>("CSwcAxisNeedlePositionY");
    myFabricFeedX = add<CSwcAxisFabricFeedX>("CSwcAxisFabricFeedX");
    myFabricFeedY = add<CSwcAxisFabricFeedY>("CSwcAxisFabricFeedY");
    myZRG = add<CSwcAxisZRG>("CSwcAxisZRG");
    myNeedleBarClutch = add<CSwcAxisNeedleBarClutch>("CSwcAxisNeedleBarClutch");
    myThreadTension = add<CSwcAxisThreadTension>("CSwcAxisThreadTension");
    myPresserFootPressure = add<CSwcAxisPresserFootPressure>("CSwcAxisPresserFootPressure");
    myUpperFeedY = add<CSwcAxisUpperFeedY>("CSwcAxisUpperFeedY");
    // The default axis fills the roles first, so none is null when assignRegularRoles starts to
    // work on them.
    myAbsoluteX = myDefaultAxis;
    myAbsoluteY = myDefaultAxis;
    myRelativeX = myDefaultAxis;
    myRelativeY = myDefaultAxis;
    myNeedleBarClutchRole = myDefaultAxis;
    assignRegularRoles();
}

// Defined here, where CSwcLogicalAxis is complete; the header only declares it, and destroying the
// unique_ptr elements needs the full type.
CSwcAxisServer::~CSwcAxisServer() = default;

void CSwcAxisServer::resetRelativeX()
{
    myRelativeX->setMaxTraversingRange(0.0F, 0.0F, 0.0F, false);
    myRelativeX->doSendMaxTraversingRange();
}

bool CSwcAxisServer::assignRegularRoles()
{
    myAbsoluteX = myNeedlePositionX;
    myAbsoluteY = myNeedlePositionY;
    // Must precede resetRelativeX, which acts on whichever axis holds the role at that moment.
    myRelativeX = myFabricFeedX;
    resetRelativeX();
    myRelativeY = myFabricFeedY;
    myNeedleBarClutchRole = myNeedleBarClutch;
    return true;
}

bool CSwcAxisServer::assignZRGRoles()
{
    myAbsoluteX = myNeedlePositionX;
    myAbsoluteY = myNeedlePositionY;
    resetRelativeX();
    resetRelativeX();
    // The role that differs from the regular set; assignRegularRoles hands it back to the fabric
    // feed.
    myRelativeY = myZRG;
    myNeedleBarClutchRole = myNeedleBarClutch;
    return true;
}

void CSwcAxisServer::setNotifyDifferentMaxTraversingRangeOnly(bool aValue)
{
    for (const std::unique_ptr<CSwcLogicalAxis>& axis : myAxes) {
        axis->setNotifyDifferentRangeOnly(aValue);
    }
}

void CSwcAxisServer::traceAvailability() const
{
    if (!TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        return;
    }
    for (const std::unique_ptr<CSwcLogicalAxis>& axis : myAxes) {
        const std::string name(axis->getName());
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                    axis->isDeviceAvailable() ? name + ": available" : name + ": " + axis->getAvailabilityText());
    }
}

}  // namespace SWC
