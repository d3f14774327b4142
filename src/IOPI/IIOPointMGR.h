// The process-wide registry of named I/O points, installed once by the start-up.
#pragma once

#include <string>

namespace IOPI {

class IIOPoint;

// Whoever provides a point registers it under a name; users look it up by
// name and cast it to the kind they need (`IOPointCasts.h`). The registry
// never deletes a point.
class IIOPointMGR {
public:
    IIOPointMGR() = default;
    virtual ~IIOPointMGR() = 0;

    IIOPointMGR(const IIOPointMGR&) = delete;
    IIOPointMGR& operator=(const IIOPointMGR&) = delete;

    // The point registered under `name`, or null. Default: asserts, null.
    virtual IIOPoint* getIOPoint(const std::string& name);
    // Whether `name` is registered, without any trace.
    virtual bool existsIOPoint(const std::string& name) = 0;
    // A name already registered keeps its first point. Default: asserts.
    virtual void registerIOPoint(const std::string& name, IIOPoint* point, bool legacy);
    // Not legacy. Default: asserts.
    virtual void registerIOPoint(const std::string& name, IIOPoint* point);
    // False when the name is not registered. Default: asserts, false.
    virtual bool unregisterIOPoint(const std::string& name);

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IIOPointMGR* instance);
    // The installed one, or null before the start-up has made it.
    static IIOPointMGR* getInstance();
};

}  // namespace IOPI
