# Where an install puts each kind of file, relative to the prefix. A plain
# `cmake --install` uses the usual bin/, share/zelkland and lib/zelkland;
# the Debian package follows Debian's rules for games: programs in
# /usr/games, their data in /usr/share/games/zelkland and their own modules
# in /usr/lib/games/zelkland. Manual pages and desktop files go to the
# usual places in both.
if(ZELK_DEB_PACKAGE)
  set(ZELK_INSTALL_PROGRAMS games)
  set(ZELK_INSTALL_DATA share/games/zelkland)
  set(ZELK_INSTALL_MODULES lib/games/zelkland)
else()
  set(ZELK_INSTALL_PROGRAMS ${CMAKE_INSTALL_BINDIR})
  set(ZELK_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/zelkland)
  set(ZELK_INSTALL_MODULES ${CMAKE_INSTALL_LIBDIR}/zelkland)
endif()

# The programs find the data and modules from their own folder, so the
# installed tree works wherever it is put (a package unpacked anywhere).
file(RELATIVE_PATH ZELK_DATA_FROM_PROGRAMS /prefix/${ZELK_INSTALL_PROGRAMS} /prefix/${ZELK_INSTALL_DATA})
file(RELATIVE_PATH ZELK_MODULES_FROM_PROGRAMS /prefix/${ZELK_INSTALL_PROGRAMS} /prefix/${ZELK_INSTALL_MODULES})
