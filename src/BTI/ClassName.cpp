#include "BTI/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace BTI {

std::string getClassName(const std::type_info& type)
{
    const char* mangled = type.name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : mangled;
    std::free(readable);
    return name;
}

}  // namespace BTI
