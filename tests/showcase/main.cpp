// The showcase scene in a real window. Run it from the top of the source tree.

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "platform/desktop/desktop_app.h"

int main(int argc, char** argv) {
  return platform::runDesktopApp(argc, argv, [] {
    engine::resources::mount("tests/resources");
    engine::loadScene("Showcase");
  });
}
