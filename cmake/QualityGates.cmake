# Build configurations the quality gates use, each in a build directory of its own.

# AddressSanitizer and UndefinedBehaviorSanitizer; the first report ends the program.
# GCC leaves float-cast-overflow out of "undefined": a typed 1e300 cast to an int
# is exactly what a page must never do, so it is asked for by name. The library
# and Qt header assertions catch an index past the end of a string or container.
option(VELLACOR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VELLACOR_SANITIZE)
  set(sanitizer_flags
    -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_compile_options(${sanitizer_flags})
  add_link_options(${sanitizer_flags})
  add_compile_definitions(_GLIBCXX_ASSERTIONS QT_FORCE_ASSERTS)
endif()

# Every compiler warning fails the build.
option(VELLACOR_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(VELLACOR_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
