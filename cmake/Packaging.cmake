# `cpack -G DEB` in the build folder: the user package, holding the `program` install component
# only (never the maker's tool), with its dependencies worked out from the linked libraries, and
# its copyright, changelog and manual page (resources/debian, resources/man) as lintian wants.

set(CPACK_PACKAGE_NAME "vornaxel")
set(CPACK_PACKAGE_VENDOR "Vornaxel")
set(CPACK_PACKAGE_CONTACT "Vornaxel <${VORNAXEL_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "roar-style rant generator")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick a gender, answer five short questions and get an eighteen-line Chinese\n\
roar-style rant about your job, ready to copy. The window wears its own skin\n\
and shows two banners from the maker's web site.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${VORNAXEL_WEB_ADDRESS}/")
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL program)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vornaxel <${VORNAXEL_CONTACT_EMAIL}>")
# The library dependencies come from dpkg-shlibdeps, run by our own script on the staged files
# (cmake/DebPreBuild.cmake) rather than by CPACK_DEBIAN_PACKAGE_SHLIBDEPS: CPack's scan, on
# finding a shared object anywhere under /usr/lib, also writes postinst and postrm scripts that
# run ldconfig, and the network module lives in a private folder the dynamic linker never
# searches (the program opens it by path), so those would be useless calls on every install.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebPreBuild.cmake)
set(CPACK_VORNAXEL_STRIP "${CMAKE_STRIP}")
# Loaded at run time, so the library scan cannot see it: the X11 platform the window needs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Fonts with Chinese glyphs and Qt's own Chinese texts; the program runs without them, worse.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
# The platform for a Wayland session; without it Qt falls back to X11 through XWayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
