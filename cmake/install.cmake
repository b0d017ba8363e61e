# `cmake --install` lays the game out under the prefix as it lies in the build
# tree, so the settings file finds its levels and pages the same way:
#   lib/roomescape/bin/     the game, the shipped settings, walkthrough pages
#   lib/roomescape/lib/     the runtime library the game and levels share
#   lib/roomescape/levels/  one module per level
#   bin/roomescape          a link to the game, for the command line
#   share/applications/roomescape.desktop, share/icons/.../roomescape.svg
set(ROOMESCAPE_INSTALL_DIR lib/roomescape)

install(TARGETS roomescape RUNTIME DESTINATION ${ROOMESCAPE_INSTALL_DIR}/bin)
install(TARGETS platform LIBRARY DESTINATION ${ROOMESCAPE_INSTALL_DIR}/lib)
set_target_properties(roomescape PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(FILES ${CMAKE_BINARY_DIR}/bin/settings.json DESTINATION ${ROOMESCAPE_INSTALL_DIR}/bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/walkthroughs DESTINATION ${ROOMESCAPE_INSTALL_DIR}/bin)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/roomescape.svg DESTINATION share/icons/hicolor/scalable/apps)

# The link and the desktop entry name the prefix the tree is installed under.
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${root}/bin" "${root}/share/applications")
  file(CREATE_LINK ../lib/roomescape/bin/roomescape "${root}/bin/roomescape" SYMBOLIC)
  set(EXEC "${CMAKE_INSTALL_PREFIX}/bin/roomescape")
  file(READ "${ROOMESCAPE_DESKTOP_IN}" entry)
  string(CONFIGURE "${entry}" entry @ONLY)
  file(WRITE "${root}/share/applications/roomescape.desktop" "${entry}")
  message(STATUS "Installing: ${root}/share/applications/roomescape.desktop")
]])
