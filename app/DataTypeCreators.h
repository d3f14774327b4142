// Registration of the serialisable data types with the global factory, by class name.
#pragma once

// Called once by the start-up among the platform singletons, before any
// component reads a file, a script or a host request that names a data type.
void registerDataTypeCreators();
