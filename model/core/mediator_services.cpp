/*
 * Holds the program-wide mediator pointer; installing neither deletes nor notifies the object it
 * replaces.
 */
#include "model/core/mediator_services.h"

namespace logic_model {

namespace {
MediatorServices* g_mediatorServices = nullptr;
}

void installMediatorServices(MediatorServices* services) { g_mediatorServices = services; }

MediatorServices* mediatorServices() { return g_mediatorServices; }

}  // namespace logic_model
