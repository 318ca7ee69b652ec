# The desktop entry and icon, and `cpack` for a .deb of the installed game.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/grimsprawl.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/grimsprawl.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grimsprawl)
set(CPACK_PACKAGE_VENDOR "The Grimsprawl developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Physics puzzle game: fire zombies from a cannon into saws, spikes and acid")
set(CPACK_PACKAGE_INSTALL_DIRECTORY grimsprawl)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Grimsprawl developers <grimsprawl@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game draws all its text in these two faces, which it finds through fontconfig. It opens libcurl,
# libcrypto, the sound mixer and the image library only when it needs them, so the scan of what it links
# does not find those.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-league-spartan, fonts-quicksand, libcurl4, libssl3, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0")
include(CPack)
