#include "USP/CUniversalSewingProcessorMGR.h"

#include "USP/CElementTreePacker.h"
#include "USP/CUniversalSewingProcessor.h"

#include "SERI/CGlobalFactory.h"

namespace USP {

namespace {

constexpr const char* kPackerClassName = "ElementTreePacker";

}  // namespace

CUniversalSewingProcessor* CUniversalSewingProcessorMGR::theSharedProcessor = nullptr;

CUniversalSewingProcessorMGR::~CUniversalSewingProcessorMGR()
{
    delete theSharedProcessor;
    theSharedProcessor = nullptr;
}

USPI::IUniversalSewingProcessor* CUniversalSewingProcessorMGR::getUniversalSewingProcessor()
{
    if (theSharedProcessor == nullptr) {
        theSharedProcessor = new CUniversalSewingProcessor();
        // The registration outlives a manager (tests make several); the
        // creator always asks the shared processor of the moment.
        SERI::CGlobalFactory& factory = SERI::CGlobalFactory::instance();
        if (!factory.hasCreator(kPackerClassName)) {
            factory.registerCreator(kPackerClassName, &createSharedPacker);
        }
    }
    return theSharedProcessor;
}

USPI::IUniversalSewingProcessor* CUniversalSewingProcessorMGR::createUniversalSewingProcessor()
{
    return new CUniversalSewingProcessor();
}

SERI::IComplexType* CUniversalSewingProcessorMGR::createSharedPacker()
{
    if (theSharedProcessor == nullptr) {
        return nullptr;
    }
    return theSharedProcessor->createElementTreePacker();
}

}  // namespace USP
