# `cpack -G DEB` in the build folder: the user package, holding the `program` install component
# only (never the maker's tool), with its dependencies worked out from the linked libraries.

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
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see it: the X11 platform the window needs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Fonts with Chinese glyphs and Qt's own Chinese texts; the program runs without them, worse.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")

include(CPack)
