#pragma once
// The eight primitives are stored through their base (report drawings, table
// cells); their exports are registered in this layer. A caller that stores or
// loads them calls this once, so that the registrations are linked in.
namespace View2D {

void linkPrimitiveClasses();

}  // namespace View2D
