#pragma once
// LeakSanitizer suppressions for the graphics libraries' own allocations, for
// the test programs that draw off screen (each defines
// __lsan_default_suppressions and returns these among its own).
//
// - Mesa (libOSMesa) keeps per-context framebuffer records from
//   OSMesaMakeCurrent that OSMesaDestroyContext never frees, also when the
//   context is released first. The frames are all Mesa's (it has no frame
//   pointers, so the stacks end inside it): matched by its module.
// - fontconfig leaves two blocks allocated while it parses its configuration
//   files (once per process, inside FcInit); its stacks end inside it as well,
//   so it is matched by its module. Our patterns are all destroyed.
#define TARVEL_GRAPHICS_LIBRARY_LEAKS \
    "leak:libOSMesa.so\n"             \
    "leak:libfontconfig.so\n"
