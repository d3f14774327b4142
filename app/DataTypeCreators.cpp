#include "DataTypeCreators.h"

#include "EXYI/CXYPositionMm.h"
#include "IOPI/RampStrategyTypes.h"
#include "NPXOM2/CStepperCmdTriggerThickness.h"
#include "PDU/CAdjustmentTable.h"
#include "PDU/CStepTable.h"
#include "SERI/CGlobalFactory.h"
#include "TTANG1/TensionCalibrationTypes.h"

#include <array>

namespace {

// One line per data type that files, scripts and the host link create by
// class name: the name as the encodings store it and its creator, such as
// `{"CStepTable", &SERI::createInstance<PDU::CStepTable>}`. The types belong
// to the components that describe them (hoop positions, stepper ramp
// strategies and commands, adjustment and step tables, thread-tension
// calibration); each gets its line here when its component is built. The
// element-tree packer is the exception: the sewing processor registers it
// when it is first made.
constexpr std::array<SERI::CGlobalFactory::CRegistration, 6> kDataTypes{{
    {"CAdjustmentTable", &SERI::createInstance<PDU::CAdjustmentTable>},
    {"CAdjustmentTableEntry", &SERI::createInstance<PDU::CAdjustmentTableEntry>},
    {"CStepTable", &SERI::createInstance<PDU::CStepTable>},
    {"CStepTableRow", &SERI::createInstance<PDU::CStepTableRow>},
    {"CXYPositionMm", &SERI::createInstance<EXYI::CXYPositionMm>},
    {"CStepperCmdTriggerThickness", &SERI::createInstance<NPXOM2::CStepperCmdTriggerThickness>},
}};

}  // namespace

void registerDataTypeCreators()
{
    SERI::CGlobalFactory::registerTypes(kDataTypes);
    SERI::CGlobalFactory::registerTypes(IOPI::getRampStrategyTypes());
    SERI::CGlobalFactory::registerTypes(TTANG1::getTensionCalibrationTypes());
}
