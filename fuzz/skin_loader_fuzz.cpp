// libFuzzer target over the skin loader. Every input is tried as a container, as an inflated
// image and as a skin text, so each layer gets inputs shaped for it from the seed corpus.
// A SkinError is the expected answer to bad data; anything else (a crash, a sanitizer report,
// an escaping exception of another type) is a finding.
#include <cstddef>
#include <cstdint>

#include "skin/skin_container.h"
#include "skin/skin_descriptions.h"
#include "skin/skin_error.h"
#include "skin/skin_image.h"
#include "skin/skin_loader.h"
#include "skin/skin_text.h"

using namespace vornaxel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));

  try {
    const QByteArray compressed = readSkinContainer(bytes);
    if (!compressed.isEmpty()) loadSkinData(compressed);
  } catch (const SkinError&) {
  }

  try {
    buildSkinData(readSkinImage(bytes.toByteArray()));
  } catch (const SkinError&) {
  }

  const SkinText text = SkinText::parse(bytes);
  for (const SkinSection& section : text.sections()) {
    readFormInfo(section);
    for (const ObjectListEntry& entry : section.objectList()) {
      readObject(entry, text.sectionOrEmpty(entry.name));
      readControl(entry, text.sectionOrEmpty(entry.name));
    }
    section.list("activepictures");
  }
  return 0;
}
