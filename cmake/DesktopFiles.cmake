# What a desktop and a distribution expect beside the game: the desktop entry, the icon in the
# hicolor theme (the art script's SVG, and PNGs drawn from it here), the AppStream metainfo,
# the man page written from the command line's table, and the package's own documents.
# `cpack -G DEB` packs all of it (see scripts/package.sh).

find_program(CATFOSTER_RSVG_CONVERT rsvg-convert)
find_program(CATFOSTER_GZIP gzip REQUIRED)
if(NOT CATFOSTER_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert draws the icon's sizes: install librsvg2-bin "
                      "(scripts/install-deps.sh), or configure with -DCATFOSTER_DESKTOP_FILES=OFF")
endif()

set(CATFOSTER_DIST ${CMAKE_CURRENT_SOURCE_DIR}/dist)
set(CATFOSTER_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${CATFOSTER_GENERATED})

# The icon: the scalable drawing and the usual fixed sizes.
set(CATFOSTER_ICON_SVG ${CATFOSTER_DIST}/icons/${CATFOSTER_APP_ID}.svg)
set(CATFOSTER_ICON_PNGS)
foreach(size 48 64 128 256 512)
  set(png ${CATFOSTER_GENERATED}/icons/${size}x${size}/${CATFOSTER_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CATFOSTER_GENERATED}/icons/${size}x${size}
    COMMAND ${CATFOSTER_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${CATFOSTER_ICON_SVG}
    DEPENDS ${CATFOSTER_ICON_SVG}
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND CATFOSTER_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CATFOSTER_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The man page, from the same option table as --help, compressed as Debian ships man pages.
add_executable(catfoster_man_page app/tools/WriteManPage.cpp)
target_link_libraries(catfoster_man_page PRIVATE catfoster_app)
set(CATFOSTER_MAN ${CATFOSTER_GENERATED}/catfoster.6)
add_custom_command(OUTPUT ${CATFOSTER_MAN} ${CATFOSTER_MAN}.gz
  COMMAND catfoster_man_page ${CATFOSTER_MAN} ${CATFOSTER_RELEASE_DATE}
  COMMAND ${CATFOSTER_GZIP} -9 -n -f -k ${CATFOSTER_MAN}
  DEPENDS catfoster_man_page
  COMMENT "Writing the man page"
  VERBATIM)
install(FILES ${CATFOSTER_MAN}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The desktop entry as written; the metainfo with the version and the release date filled in.
install(FILES ${CATFOSTER_DIST}/${CATFOSTER_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CATFOSTER_DIST}/${CATFOSTER_APP_ID}.metainfo.xml.in
  ${CATFOSTER_GENERATED}/${CATFOSTER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CATFOSTER_GENERATED}/${CATFOSTER_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package: Debian section games, its library dependencies worked out by dpkg-shlibdeps
# from the binary; the fonts are found at run time, so they are named by hand.
set(CPACK_PACKAGE_NAME catfoster)
set(CPACK_PACKAGE_VENDOR "The catfoster developers")
set(CPACK_PACKAGE_CONTACT "The catfoster developers <maintainers@catfoster.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small game about fostering cats")
# One line of the control file's description per line here (Debian wants them under 80 columns).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "You keep a roster of cats: up to three roam the room while the rest wait"
  "in storage. Each grows hungry, lonely and bored while it roams. Feed them"
  "in a drag-and-drop game, pet them in a tapping game, take in new cats from"
  "the discover board and find each one an owner who suits it on the rehome"
  "board. Played with a mouse, a touch screen or the keyboard alone.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-droid-fallback")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian's documents for the package: the copyright file and the changelog.
configure_file(${CATFOSTER_DIST}/changelog.in ${CATFOSTER_GENERATED}/changelog @ONLY)
add_custom_command(OUTPUT ${CATFOSTER_GENERATED}/changelog.gz
  COMMAND ${CATFOSTER_GZIP} -9 -n -f -k ${CATFOSTER_GENERATED}/changelog
  DEPENDS ${CATFOSTER_GENERATED}/changelog
  VERBATIM)
install(FILES ${CATFOSTER_DIST}/copyright ${CATFOSTER_GENERATED}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

add_custom_target(catfoster_desktop_files ALL
  DEPENDS ${CATFOSTER_ICON_PNGS} ${CATFOSTER_MAN}.gz ${CATFOSTER_GENERATED}/changelog.gz)

include(CPack)
