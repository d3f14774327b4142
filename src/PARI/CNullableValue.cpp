#include "PARI/CNullableValue.h"

namespace PARI {

template class CNullableValue<std::int32_t>;
template class CNullableValue<std::uint32_t>;
template class CNullableValue<float>;
template class CNullableValue<double>;

}  // namespace PARI
