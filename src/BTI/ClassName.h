// The readable class name of an object's run-time type, as trace lines and observables show it.
#pragma once

#include <string>
#include <typeinfo>

namespace BTI {

// The demangled name of `type`, for example "SYM::CSystemMGR_Started"; the
// raw name when it cannot be demangled.
std::string getClassName(const std::type_info& type);

}  // namespace BTI
