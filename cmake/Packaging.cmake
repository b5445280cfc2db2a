# The Debian package, made by scripts/package from a Release build (cpack -G DEB).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Calmora developers")
set(CPACK_PACKAGE_CONTACT "The Calmora developers <calmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Relaxing toys: pop-it boards, fidget cubes, slime and more")
set(CPACK_PACKAGE_DESCRIPTION "A collection of small relaxing toys gathered in a calm hub menu.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the programs link. No linker sees the font, read from disk, nor
# the GL library, which the window layer loads when it opens a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1")
include(CPack)
