#pragma once

#include <SDL_image.h>

#include "engine/core/shared_library.h"

namespace engine {

// The image library maps a codec library for every kind of picture it knows, which would hold up the launch:
// it is opened when first needed, and may be opened early on another thread. It stays open to the end.
struct ImageLibrary {
  SharedLibrary library{"libSDL2_image-2.0.so.0"};
  GRIMSPRAWL_LIBRARY_FUNCTION(library, loadSizedSvg, IMG_LoadSizedSVG_RW);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, load, IMG_Load_RW);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, isPng, IMG_isPNG);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, isJpg, IMG_isJPG);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, savePng, IMG_SavePNG);
};

// Raises an Error when the library is missing.
const ImageLibrary& images();

}  // namespace engine
