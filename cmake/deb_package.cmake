# The Debian package, built by cpack from the install rules (with
# ZELK_DEB_PACKAGE on, so the layout is Debian's for games): `./setup.sh
# package` configures, builds and packs it.
#
# The package's version is the game's version and a Debian revision, both
# taken from the top entry of packaging/debian/changelog: a new version needs
# its changelog entry, and the build says so until it has one.
set(ZELK_DEB_CHANGELOG ${CMAKE_SOURCE_DIR}/packaging/debian/changelog)
file(STRINGS ${ZELK_DEB_CHANGELOG} ZELK_DEB_TOP_ENTRY LIMIT_COUNT 1)
if(NOT ZELK_DEB_TOP_ENTRY MATCHES "^zelkland \\(([0-9.]+)-([0-9]+)\\) ")
  message(FATAL_ERROR "${ZELK_DEB_CHANGELOG}: the top entry does not start 'zelkland (VERSION-REVISION) '")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${ZELK_DEB_CHANGELOG}: the top entry is for ${CMAKE_MATCH_1}, the game is "
    "${PROJECT_VERSION}: write the changelog's entry for ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

# Debian's own files for the package: the copyright and the changelog,
# compressed without a time stamp.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/debian
  COMMAND gzip -9nc ${ZELK_DEB_CHANGELOG} > ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
  DEPENDS ${ZELK_DEB_CHANGELOG})
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES packaging/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelkland)
install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME zelkland)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelkland)
set(CPACK_PACKAGE_VENDOR "The Zelkland developers")
set(CPACK_PACKAGE_CONTACT "The Zelkland developers <developers@zelkland.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fast 2D platformer with mods, a course maker and lobbies")
# Wrapped by hand: the package's lines stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Run, jump, swim and fly through the ten zones of Zelkland, each with an
act, a mini boss and a boss; collect the Secret Stones in the special
stage, transform, and fly into the Doomsday Zone.

Mods change the game's rules, looks, music and courses, with a small
script language; the course maker builds courses to play and share; up to
six players race or play together in lobbies on the local network or over
the internet. Everything is drawn from shapes and the music is made as the
game starts.

zelktool, the command-line helper, checks and packs mods, writes the songs
as WAV files and plays rounds without a window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zelkland_VERSION-REVISION_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zelkland.github.io/)
# The libraries come from the programs and modules themselves: the sound
# module brings the sound library, the pack worker libarchive. The font is
# a file the game opens, which no binary says.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# "Folder" and "Get Mods" open the desktop's own programs through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
