#include "TTANG1/TensionCalibrationTypes.h"

#include "TTANG1/CCalibrationPoint.h"
#include "TTANG1/CCalibrationPointCollection.h"
#include "TTANG1/CKpLine.h"
#include "TTANG1/CKpLineCollection.h"
#include "TTANG1/CRegulation.h"

#include <array>

namespace TTANG1 {

namespace {

template <typename T> constexpr SERI::CGlobalFactory::CRegistration entry()
{
    return {T::kClassName, &SERI::createInstance<T>};
}

constexpr std::array<SERI::CGlobalFactory::CRegistration, 5> kTypes{{
    entry<CCalibrationPoint>(),
    entry<CCalibrationPointCollection>(),
    entry<CKpLine>(),
    entry<CKpLineCollection>(),
    entry<CRegulation>(),
}};

}  // namespace

std::span<const SERI::CGlobalFactory::CRegistration> getTensionCalibrationTypes()
{
    return kTypes;
}

}  // namespace TTANG1
