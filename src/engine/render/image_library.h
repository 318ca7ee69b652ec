#pragma once

#include <SDL_image.h>

#include "engine/core/shared_library.h"

namespace engine {

// The image library maps a codec library for every kind of picture it knows, which would hold up the launch:
// it is opened when first needed, and may be opened early on another thread. It stays open to the end.
struct ImageLibrary {
  SharedLibrary library{"libSDL2_image-2.0.so.0"};
  decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg =
      library.function<decltype(IMG_LoadSizedSVG_RW)>("IMG_LoadSizedSVG_RW");
  decltype(&IMG_Load_RW) load = library.function<decltype(IMG_Load_RW)>("IMG_Load_RW");
  decltype(&IMG_isPNG) isPng = library.function<decltype(IMG_isPNG)>("IMG_isPNG");
  decltype(&IMG_isJPG) isJpg = library.function<decltype(IMG_isJPG)>("IMG_isJPG");
  decltype(&IMG_SavePNG) savePng = library.function<decltype(IMG_SavePNG)>("IMG_SavePNG");
};

// Raises an Error when the library is missing.
const ImageLibrary& images();

}  // namespace engine
