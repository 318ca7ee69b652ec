/*
 * Opens the image library on the first call and never deletes it, so the reference holds until
 * exit.
 */
#include "engine/render/image_library.h"

namespace engine {

const ImageLibrary& images() {
  static const ImageLibrary* const opened = new ImageLibrary();
  return *opened;
}

}  // namespace engine
