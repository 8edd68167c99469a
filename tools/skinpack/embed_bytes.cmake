# cmake -DIN=file -DIMAGE_SIZE=file -DOUT=file.cpp -P embed_bytes.cmake
# Writes the definition of vornaxel::embeddedSkinContainer() holding the bytes of IN and of
# vornaxel::embeddedSkinImageSize() returning the number in IMAGE_SIZE (the packer's count of the
# inflated image); without IN, ones that return no bytes and 0.
if(DEFINED IN AND NOT IN STREQUAL "")
  file(READ "${IN}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
  set(body "namespace {\nconst unsigned char kContainer[] = {\n${bytes}\n};\n}  // namespace\n\nQByteArrayView embeddedSkinContainer() {\n  return QByteArrayView(reinterpret_cast<const char*>(kContainer), sizeof kContainer);\n}\n")
  file(READ "${IMAGE_SIZE}" image_size)
  string(STRIP "${image_size}" image_size)
  if(NOT image_size MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${IMAGE_SIZE} holds no image size")
  endif()
  string(APPEND body "\nqsizetype embeddedSkinImageSize() { return ${image_size}; }\n")
else()
  set(body "QByteArrayView embeddedSkinContainer() { return {}; }\nqsizetype embeddedSkinImageSize() { return 0; }\n")
endif()
file(WRITE "${OUT}.tmp" "// Generated from the packed skin; do not edit.\n#include \"skin/embedded_skin.h\"\n\nnamespace vornaxel {\n\n${body}\n}  // namespace vornaxel\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
