#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The seconds of sound in an Ogg Vorbis file, read without decoding it. Nothing if it is anything else.
std::optional<double> oggVorbisLength(std::string_view bytes);

}  // namespace engine
