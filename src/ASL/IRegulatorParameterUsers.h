// The objects that take over the stitch regulator's user parameters (regulated sewing and the regulation).
#pragma once

namespace ASL {

// Regulated sewing: the shot-mode flag and the request for securing stitches.
class IRegulatedSewingParameters {
public:
    virtual ~IRegulatedSewingParameters() = default;
    virtual void setShotModeEnabled(bool enabled) = 0;
    virtual bool isShotModeEnabled() const = 0;
    // Taken over on regulated sewing's own thread.
    virtual void setInsertSecuringStitches(bool insert) = 0;
};

// The regulation (the sensor-data command): the shot-mode flag.
class ISensorDataParameters {
public:
    virtual ~ISensorDataParameters() = default;
    virtual void setShotModeEnabled(bool enabled) = 0;
};

}  // namespace ASL
