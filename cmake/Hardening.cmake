# Optimised builds take the hardening Debian builds its own packages with (dpkg-buildflags):
# fortified libc calls, stack protector, format-string errors, read-only relocations bound at
# start, position-independent executables. Debug builds go without the compile and link flags
# (_FORTIFY_SOURCE needs optimisation), and sanitizer and fuzz builds without any of it: their
# interceptors clash with the fortified functions.

# A generator expression, 1 in a hardened build: the package check asks lintian for the
# hardening there.
set(VORNAXEL_HARDENED_BUILD 0)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT MSVC
   AND NOT VORNAXEL_SANITIZE AND NOT VORNAXEL_FUZZ)
  set(hardened_config "$<CONFIG:Release,RelWithDebInfo>")
  set(VORNAXEL_HARDENED_BUILD "${hardened_config}")

  # Undefined first: a compiler or CXXFLAGS that already set a level would otherwise warn.
  add_compile_options(
    "$<${hardened_config}:-U_FORTIFY_SOURCE>"
    "$<${hardened_config}:-D_FORTIFY_SOURCE=2>"
    "$<${hardened_config}:-fstack-protector-strong>"
    "$<${hardened_config}:-Wformat>"
    "$<${hardened_config}:-Werror=format-security>")
  add_link_options(
    "$<${hardened_config}:LINKER:-z,relro>"
    "$<${hardened_config}:LINKER:-z,now>")

  # Every build type: Debian's compilers make position-independent executables by default
  # anyway, this only says so where another compiler does not. Static libraries end up in the
  # executables, so they need position-independent code too; policy CMP0083 (NEW from
  # CMake 3.14) then links executables with -pie.
  include(CheckPIESupported)
  check_pie_supported(OUTPUT_VARIABLE pie_message LANGUAGES CXX)
  if(CMAKE_CXX_LINK_PIE_SUPPORTED)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  else()
    message(WARNING "Executables will not be position-independent: ${pie_message}")
  endif()
endif()
