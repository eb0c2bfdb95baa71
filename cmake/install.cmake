# What `cmake --install` and the package put where (see install_layout.cmake).
install(TARGETS zelkland zelktool RUNTIME DESTINATION ${ZELK_INSTALL_PROGRAMS})
install(TARGETS zelkland-sound LIBRARY DESTINATION ${ZELK_INSTALL_MODULES})
install(TARGETS zelkland-unpack RUNTIME DESTINATION ${ZELK_INSTALL_MODULES})
install(DIRECTORY assets/wings/ DESTINATION ${ZELK_INSTALL_DATA}/wings)
install(FILES docs/mods.html DESTINATION ${ZELK_INSTALL_DATA})

# The desktop's menu entry, metainfo (its release is this version), pack
# file type and icons.
configure_file(desktop/io.github.zelkland.Zelkland.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/desktop/io.github.zelkland.Zelkland.metainfo.xml @ONLY)
install(FILES desktop/zelkland.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/io.github.zelkland.Zelkland.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES desktop/zelkland-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME zelkland.xml)
install(FILES desktop/zelkland.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The PNG icons are drawn by zelktool from the window icon's design.
foreach(size 48 128 256)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons/zelkland-${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND zelktool icon ${size} ${CMAKE_BINARY_DIR}/icons/zelkland-${size}.png
    DEPENDS zelktool)
  list(APPEND ZELK_ICONS ${CMAKE_BINARY_DIR}/icons/zelkland-${size}.png)
  install(FILES ${CMAKE_BINARY_DIR}/icons/zelkland-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zelkland.png)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${ZELK_ICONS})

# The manual pages, their header carrying this version, compressed as
# Debian wants them (man reads them so everywhere); -n leaves the time out,
# so a rebuild gives the same bytes.
foreach(page zelkland.6 zelktool.6)
  configure_file(man/${page}.in ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
    COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/man/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/man/${page})
  list(APPEND ZELK_MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${ZELK_MAN_PAGES})
install(FILES ${ZELK_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
