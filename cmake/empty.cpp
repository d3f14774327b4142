// Placeholder translation unit for a subsystem library without sources yet.
