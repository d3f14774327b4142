// The parts of one processor that its composition root builds.
#pragma once

#include "USP/CControlLinkObservers.h"
#include "USP/CEditCommandFactory.h"
#include "USP/CElementTreeEditor.h"
#include "USP/CProcessor.h"
#include "USP/CUsp2003CommandSupplier.h"
#include "USP/CUsp2003Processor.h"
#include "USP/CUsp2003StitchManager.h"
#include "USP/IUspProcessor.h"
#include "USPModel/CElementDefaultFactory.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPI/IUspDualLayeredCommand.h"

#include "PARI/CParamIdKeySet.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace USP {

// Declared by name only, which is enough for pointers and references to them. A source that calls
// a member of one of these four classes, or deletes an object of one, needs the full definition
// from that class's own header.
class CMsgUSPCombination;
class CUniversalSewingProcessorCB;
class IErrorManager;
class IUspManager;

}  // namespace USP
