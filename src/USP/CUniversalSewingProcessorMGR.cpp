#include "USP/CUniversalSewingProcessorMGR.h"

#include "USP/CElementTreePacker.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"

#include "SERI/CGlobalFactory.h"

namespace USP {

namespace {

constexpr const char* kPackerClassName = "ElementTreePacker";

}  // namespace

std::atomic<CUniversalSewingProcessor*> CUniversalSewingProcessorMGR::theSharedProcessor{nullptr};

CUniversalSewingProcessorMGR::~CUniversalSewingProcessorMGR()
{
    delete theSharedProcessor.exchange(nullptr);
}

USPI::IUniversalSewingProcessor* CUniversalSewingProcessorMGR::getUniversalSewingProcessor()
{
    if (theSharedProcessor.load() == nullptr) {
        auto* shared = new CUniversalSewingProcessor();
        // Only the shared processor loads what other processors and hosts
        // publish: two listening processors would load each other's
        // publications for ever.
        shared->getRoot().getStitchManager().listenToCombinations();
        theSharedProcessor.store(shared);
        // The registration outlives a manager (tests make several); the
        // creator always asks the shared processor of the moment.
        SERI::CGlobalFactory& factory = SERI::CGlobalFactory::instance();
        if (!factory.hasCreator(kPackerClassName)) {
            factory.registerCreator(kPackerClassName, &createSharedPacker);
        }
    }
    return theSharedProcessor.load();
}

USPI::IUniversalSewingProcessor* CUniversalSewingProcessorMGR::createUniversalSewingProcessor()
{
    return new CUniversalSewingProcessor();
}

SERI::IComplexType* CUniversalSewingProcessorMGR::createSharedPacker()
{
    CUniversalSewingProcessor* shared = theSharedProcessor.load();
    return (shared != nullptr) ? shared->createElementTreePacker() : nullptr;
}

}  // namespace USP
