#pragma once
// The snapshot pass that report makers reach through View3D::snap3DPass().

namespace View3D {

// Installs the pass of the report scene (once, at start-up).
void installReportSnapshotPass();

}  // namespace View3D
