# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once the package's files are staged, before the .deb is
# written: finishes the staged programs as Debian's own tools would (dh_strip drops the compiler's
# .comment and .note sections, which the plain strip of CPACK_STRIP_FILES keeps) and adds the
# libraries they link to Depends, with the versions the libraries' symbol files ask for.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(elf_files)
foreach(path IN LISTS staged)
  if(NOT IS_SYMLINK "${path}")
    file(READ "${path}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
      list(APPEND elf_files "${path}")
    endif()
  endif()
endforeach()
if(NOT elf_files)
  return()
endif()

if(CPACK_STRIP_FILES AND CPACK_VORNAXEL_STRIP)
  foreach(path IN LISTS elf_files)
    execute_process(
      COMMAND "${CPACK_VORNAXEL_STRIP}" --remove-section=.comment --remove-section=.note "${path}"
      RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "Could not strip ${path}: ${error}")
    endif()
  endforeach()
endif()

# dpkg-shlibdeps wants to run in a source package's folder: an empty debian/control makes one.
find_program(DPKG_SHLIBDEPS_EXECUTABLE dpkg-shlibdeps REQUIRED)
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "")
set(args)
foreach(path IN LISTS elf_files)
  list(APPEND args "-e${path}")
endforeach()
execute_process(COMMAND "${DPKG_SHLIBDEPS_EXECUTABLE}" -O ${args}
  WORKING_DIRECTORY "${work}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
file(REMOVE_RECURSE "${work}")
if(NOT result EQUAL 0 OR NOT output MATCHES "shlibs:Depends=([^\n]*)")
  message(FATAL_ERROR "dpkg-shlibdeps failed (${result}): ${error}${output}")
endif()
set(found "${CMAKE_MATCH_1}")
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${found}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${found}")
endif()
