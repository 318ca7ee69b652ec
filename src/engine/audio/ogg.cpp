#include "engine/audio/ogg.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::string_view kIdentificationMark = "\x01vorbis";
constexpr std::size_t kSampleRateOffset = 12;  // in the identification header
constexpr std::size_t kSampleCountOffset = 6;  // in a page: the samples up to its end

// 0 if the bytes end too soon.
uint64_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
  if (offset + size > bytes.size()) return 0;
  uint64_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + size]);
  return value;
}

}  // namespace

std::optional<double> oggVorbisLength(std::string_view bytes) {
  const std::size_t identification = bytes.find(kIdentificationMark);
  if (!bytes.starts_with(kPageMark) || identification == std::string_view::npos) return {};
  const uint64_t rate = littleEndian(bytes, identification + kSampleRateOffset, 4);
  const auto samples =
      static_cast<int64_t>(littleEndian(bytes, bytes.rfind(kPageMark) + kSampleCountOffset, 8));
  if (rate == 0 || samples <= 0) return {};
  return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace engine
