# Scrambler constants of the promotion settings file, the download time limits and size caps.
# The scrambler values must match the ones the maker's settings files were written with.

set(VORNAXEL_SCRAMBLE_KEY "52845" CACHE STRING "Starting key of the settings scrambler (0-65535)")
set(VORNAXEL_SCRAMBLE_MULTIPLIER "22719" CACHE STRING "Multiplier of the settings scrambler key (0-65535)")
set(VORNAXEL_SCRAMBLE_ADDEND "31407" CACHE STRING "Addend of the settings scrambler key (0-65535)")
set(VORNAXEL_DOWNLOAD_CONNECT_TIMEOUT_MS "3000" CACHE STRING "Connect time limit of a download, in ms")
set(VORNAXEL_DOWNLOAD_TIMEOUT_MS "8000" CACHE STRING "Total time limit of a download, in ms")
set(VORNAXEL_MAX_SETTINGS_BYTES "262144" CACHE STRING "Largest settings file a download accepts, in bytes")
set(VORNAXEL_MAX_PICTURE_BYTES "4194304" CACHE STRING "Largest banner picture a download accepts, in bytes")

foreach(var VORNAXEL_SCRAMBLE_KEY VORNAXEL_SCRAMBLE_MULTIPLIER VORNAXEL_SCRAMBLE_ADDEND)
  if(NOT ${var} MATCHES "^[0-9]+$" OR ${var} GREATER 65535)
    message(FATAL_ERROR "${var} must be a number from 0 to 65535 (got \"${${var}}\")")
  endif()
endforeach()
foreach(var VORNAXEL_DOWNLOAD_CONNECT_TIMEOUT_MS VORNAXEL_DOWNLOAD_TIMEOUT_MS)
  if(NOT ${var} MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "${var} must be a positive number of milliseconds (got \"${${var}}\")")
  endif()
endforeach()
foreach(var VORNAXEL_MAX_SETTINGS_BYTES VORNAXEL_MAX_PICTURE_BYTES)
  if(NOT ${var} MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "${var} must be a positive number of bytes (got \"${${var}}\")")
  endif()
endforeach()

set(VORNAXEL_PROMO_CONFIG
"inline constexpr unsigned short kScrambleKey = ${VORNAXEL_SCRAMBLE_KEY};
inline constexpr unsigned short kScrambleMultiplier = ${VORNAXEL_SCRAMBLE_MULTIPLIER};
inline constexpr unsigned short kScrambleAddend = ${VORNAXEL_SCRAMBLE_ADDEND};
inline constexpr long kDownloadConnectTimeoutMs = ${VORNAXEL_DOWNLOAD_CONNECT_TIMEOUT_MS};
inline constexpr long kDownloadTimeoutMs = ${VORNAXEL_DOWNLOAD_TIMEOUT_MS};
inline constexpr long long kMaxSettingsBytes = ${VORNAXEL_MAX_SETTINGS_BYTES};
inline constexpr long long kMaxPictureBytes = ${VORNAXEL_MAX_PICTURE_BYTES};
")
