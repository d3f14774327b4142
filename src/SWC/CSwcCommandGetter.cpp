/*
 * Turns the distributor's previous command into its absolute and relative layers and passes each
 * to the matching distribute method. The scenario decides whether a trigger handles the absolute
 * layer alone or both. The host does the conversion, and the command type is tested after each
 * one, because a conversion need not give the expected layer.
 */
#include "SWC/CSwcCommandGetter.h"

#include "SWC/CSwcCommandFields.h"
#include "SWC/ISwcCoordDistributor.h"
#include "SWC/ISwcMotionHost.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

namespace SWC {

namespace {

bool isAbsoluteLayer(const USPI::RcUspDualLayeredCommandPtr& command)
{
    return command && (command->getCommandType() == CSwcCommandFields::kSewAbsoluteLayer ||
                       command->getCommandType() == CSwcCommandFields::kMoveAbsoluteLayer);
}

bool isRelativeLayer(const USPI::RcUspDualLayeredCommandPtr& command)
{
    return command && (command->getCommandType() == CSwcCommandFields::kSewRelativeLayer ||
                       command->getCommandType() == CSwcCommandFields::kMoveRelativeLayer);
}

}  // namespace

// Returns 1 when the supply is stopped and 0 otherwise, even if there was no command to
// distribute. The holder is left untouched.
std::int32_t CSwcCommandGetter::doTrigger(USPI::RcUspDualLayeredCommandPtr& /*holder*/)
{
    if (myHost->isSupplyStopped()) {
        return 1;
    }
    if (myScenario == kAbsoluteScenario) {
        processAbsoluteLayer();
    } else if (myScenario == kRelativeScenario) {
        processBothLayers();
    }
    return 0;
}

void CSwcCommandGetter::updateScenario(USPI::RcUspDualLayeredCommandPtr& /*holder*/, std::int32_t /*value*/)
{
    if (myScenario == kAbsoluteScenario) {
        fetchSeparatedPair();
    }
}

void CSwcCommandGetter::getNextCommand(USPI::RcUspDualLayeredCommandPtr& holder)
{
    if (holder) {
        myHost->convertLayer(holder);
    }
}

std::int32_t CSwcCommandGetter::convertCommand(USPI::RcUspDualLayeredCommandPtr& holder)
{
    return holder ? myHost->convertLayer(holder) : 0;
}

bool CSwcCommandGetter::processAbsoluteLayer()
{
    USPI::RcUspDualLayeredCommandPtr command = myDistributor->getPreviousCommand();
    if (!command) {
        return false;
    }
    myHost->convertLayer(command);
    if (!isAbsoluteLayer(command)) {
        return false;
    }
    myDistributor->distributeAbsoluteCoords(command);
    return true;
}

// Both conversions work on the same variable, so the absolute layer must be distributed before the
// second call replaces it. If the first result is not an absolute layer, the relative one is not
// tried.
void CSwcCommandGetter::processBothLayers()
{
    USPI::RcUspDualLayeredCommandPtr command = myDistributor->getPreviousCommand();
    if (!command) {
        return;
    }
    myHost->convertLayer(command);
    if (!isAbsoluteLayer(command)) {
        return;
    }
    myDistributor->distributeAbsoluteCoords(command);
    myHost->convertLayer(command);
    if (isRelativeLayer(command)) {
        myDistributor->distributeRelativeCoords(command);
    }
}

// Uses alternateLayer for both halves. Unlike processBothLayers, a missing absolute layer is just
// traced and the relative half still follows.
void CSwcCommandGetter::fetchSeparatedPair()
{
    USPI::RcUspDualLayeredCommandPtr command = myDistributor->getPreviousCommand();
    if (!command) {
        return;
    }
    myHost->alternateLayer(command);
    if (isAbsoluteLayer(command)) {
        myDistributor->distributeAbsoluteCoords(command);
    } else {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault,
                    " ---> leider hab ich keinen \"eSewDualLayeredAbsoluteCoord\" oder keinen "
                    "\"eMoveDualLayeredAbsoluteCoord\" erhalten");
    }
    myHost->alternateLayer(command);
    if (isRelativeLayer(command)) {
        myDistributor->distributeRelativeCoords(command);
    }
}

}  // namespace SWC
