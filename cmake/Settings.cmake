# Values fixed when the program is built. They end up as constants in one generated header,
# vornaxel/config.h, so no other file has to know where they come from.

set(VORNAXEL_SITE_BASE_ADDRESS "http://www.vornaxel.example/" CACHE STRING
    "Base address of the maker's web site; must end with a slash")
set(VORNAXEL_WEB_ADDRESS "www.vornaxel.example" CACHE STRING
    "Maker's web address as shown in the status bar (a bare host name)")
set(VORNAXEL_CONTACT_EMAIL "support@vornaxel.example" CACHE STRING
    "Contact e-mail address shown in the status bar")
set(VORNAXEL_ACCOUNT_NUMBER "10086" CACHE STRING
    "Author's messenger account number in the rant's credit line (decimal digits)")

# The reverse-DNS application id: names the desktop file, the metainfo and the icons, whose
# contents (resources/desktop) spell it too, so it is fixed here rather than a cache variable.
set(VORNAXEL_APPLICATION_ID "com.vornaxel.Vornaxel")
# The icon sizes the art tool draws and the program installs.
set(VORNAXEL_ICON_SIZES 16 32 48 64 128 256)

if(NOT VORNAXEL_SITE_BASE_ADDRESS MATCHES "/$")
  message(FATAL_ERROR "VORNAXEL_SITE_BASE_ADDRESS must end with \"/\" (got \"${VORNAXEL_SITE_BASE_ADDRESS}\")")
endif()
if(NOT VORNAXEL_ACCOUNT_NUMBER MATCHES "^[0-9]+$")
  message(FATAL_ERROR "VORNAXEL_ACCOUNT_NUMBER must be decimal digits only (got \"${VORNAXEL_ACCOUNT_NUMBER}\")")
endif()

# The promotion side adds its own settings.
include(${CMAKE_CURRENT_LIST_DIR}/PromoSettings.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/config.h.in
               ${CMAKE_BINARY_DIR}/generated/vornaxel/config.h @ONLY)
