#include "USP/CElementTreePacker.h"

namespace USP {

CElementTreePacker::CElementTreePacker(CElementFactory& elementFactory, COperandFactory& operandFactory,
                                       IErrorManager& errorManager)
    : myElementFactory(elementFactory), myOperandFactory(operandFactory), myErrorManager(errorManager)
{
}

CElementTreePacker::~CElementTreePacker() = default;

void CElementTreePacker::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace USP
