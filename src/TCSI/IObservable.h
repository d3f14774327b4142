// A named value or state machine that a component exposes for inspection (trace monitor, user interface).
#pragma once

namespace BTI {
class ITypedWriter;
}

namespace TCSI {

class IObservable {
public:
    virtual ~IObservable() = default;
    virtual void writeTo(BTI::ITypedWriter& writer) const = 0;
};

}  // namespace TCSI
