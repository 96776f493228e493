/*
 * Keeps two program-wide callbacks in function-local statics, built on first use and so ready even
 * for a caller running during static initialisation; both start empty, and a later install
 * replaces the earlier one.
 */
#include "view3d/mediator/snapshot_context.h"

namespace View3D {

namespace {

SnapshotContextMaker& installedMaker()
{
    static SnapshotContextMaker maker;
    return maker;
}

std::function<void()>& installedRestorer()
{
    static std::function<void()> restorer;
    return restorer;
}

}  // namespace

void installSnapshotContextMaker(SnapshotContextMaker maker) { installedMaker() = std::move(maker); }

const SnapshotContextMaker& snapshotContextMaker() { return installedMaker(); }

void installMainContextRestorer(std::function<void()> restorer) { installedRestorer() = std::move(restorer); }

const std::function<void()>& mainContextRestorer() { return installedRestorer(); }

}  // namespace View3D
