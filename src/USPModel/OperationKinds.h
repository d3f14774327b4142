// The operation kinds of operands: the number each kind answers, its class name and how many operands it takes.
#pragma once

#include <cstdint>

namespace USP {

enum EOperationKind : std::int32_t {
    kOpConstant = 1,
    kOpControlLink = 2,
    kOpMachineControlLink = 3,
    kOpLinking = 4,
    kOpReferencing = 7,
    kOpProperty = 8,
    kOpHeightOf = 13,
    kOpWidthOf = 14,
    kOpSum = 15,
    kOpDifference = 16,
    kOpProduct = 17,
    kOpDivision = 18,
    kOpNegative = 19,
    kOpConditional = 20,
    kOpBiggerOrEqual = 21,
    kOpBigger = 22,
    kOpEqual = 23,
    kOpSmaller = 24,
    kOpSmallerOrEqual = 25,
};

inline constexpr std::int32_t kOpFirst = kOpConstant;
inline constexpr std::int32_t kOpLast = kOpSmallerOrEqual;
static_assert(kOpFirst == 1 && kOpLast == 25);

struct SOperationKindRow {
    EOperationKind kind;
    const char* className;
    std::int32_t arity;
};

inline constexpr SOperationKindRow kOperationKinds[] = {
    {kOpConstant, "ConstantOperation", 0},
    {kOpControlLink, "ControlOperation", 0},
    {kOpMachineControlLink, "MachineControlOperation", 0},
    {kOpLinking, "LinkingOperation", 1},
    {kOpReferencing, "ReferencingOperation", 0},
    {kOpProperty, "PropertyOperation", 0},
    {kOpHeightOf, "HeightOfOperation", 0},
    {kOpWidthOf, "WidthOfOperation", 0},
    {kOpSum, "SumOperation", 2},
    {kOpDifference, "DifferenceOperation", 2},
    {kOpProduct, "ProductOperation", 2},
    {kOpDivision, "DivisionOperation", 2},
    {kOpNegative, "NegativeOperation", 1},
    {kOpConditional, "ConditionalOperation", 3},
    {kOpBiggerOrEqual, "BiggerOrEqualOperation", 2},
    {kOpBigger, "BiggerOperation", 2},
    {kOpEqual, "EqualOperation", 2},
    {kOpSmaller, "SmallerOperation", 2},
    {kOpSmallerOrEqual, "SmallerOrEqualOperation", 2},
};

// The row of a kind number; null for a number that is no kind.
constexpr const SOperationKindRow* findOperationKind(std::int32_t kind)
{
    for (const SOperationKindRow& row : kOperationKinds) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace USP
