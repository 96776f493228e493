#pragma once
// The annotation objects are stored through their bases (projects, report
// drawings); their exports are registered in this layer. A caller that stores
// or loads them calls this once, so that the registrations are linked in.
namespace View2D {

void linkAnnotationClasses();

}  // namespace View2D
