# What an installed ノルヴァ is made of, and the Debian package CPack makes of it
# (scripts/package.sh).
set(NORVA_HOMEPAGE "https://norva.github.io/" CACHE STRING "The project's home page, for the package and the AppStream data")
set(NORVA_MAINTAINER "Seed a009881e maintainers <maintainers@users.noreply.c-seed-a009881e.example>")

# The release date of the AppStream data and the manual page: SOURCE_DATE_EPOCH's when set
# (scripts/package.sh sets the last commit's), so that a package built twice is the same.
string(TIMESTAMP NORVA_RELEASE_DATE "%Y-%m-%d" UTC)

# Folders 0755, files 0644 and the program 0755, whatever the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS norva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The compilers' names and versions (.comment) are no part of the program: Debian's own tools strip
# them, and so does the install.
install(CODE "execute_process(COMMAND objcopy --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/norva\")")
# Lintian's tags that are right for this package, each with its reason in the file.
install(FILES packaging/norva.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME norva)
install(FILES resources/norva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/norva-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME norva.xml)
configure_file(resources/norva.metainfo.xml ${CMAKE_CURRENT_BINARY_DIR}/io.github.norva.norva.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/io.github.norva.norva.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: scalable, and drawn at the theme's fixed sizes by the same SVG renderer the program uses.
install(FILES resources/icons/norva.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(NORVA_ICON_SIZES 16 22 24 32 48 64 128 256)
add_executable(norva_icon_pngs tools/IconPngs.cpp)
target_link_libraries(norva_icon_pngs PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(norva_icon_pngs PROPERTIES AUTOMOC OFF)
set(icon_pngs)
foreach(size IN LISTS NORVA_ICON_SIZES)
  list(APPEND icon_pngs ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/norva.png)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/norva.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(
  OUTPUT ${icon_pngs}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:norva_icon_pngs> ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/norva.svg
          ${CMAKE_CURRENT_BINARY_DIR}/icons ${NORVA_ICON_SIZES}
  DEPENDS norva_icon_pngs resources/icons/norva.svg
  COMMENT "Drawing the icon's PNG sizes")
add_custom_target(norva_icons ALL DEPENDS ${icon_pngs})

# The manual lives beside the program in the build tree, as in a copy of the program in a folder
# of its own, and with the program's data when installed (a program must not need the
# documentation folder, which slim systems leave out); the documentation folder points at it and
# holds what Debian asks of every package there: the copyright and the changelog. The manual page
# goes where man looks; doc-base registers the manual.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/doclinks)
foreach(page norva.html norva-main.png)
  configure_file(resources/manual/${page} ${CMAKE_CURRENT_BINARY_DIR}/${page} COPYONLY)
  install(FILES resources/manual/${page} DESTINATION ${CMAKE_INSTALL_DATADIR}/norva)
  file(CREATE_LINK ../../norva/${page} ${CMAKE_CURRENT_BINARY_DIR}/doclinks/${page} SYMBOLIC)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doclinks/${page} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endforeach()
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/norva.doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME norva)
# The manual page as Debian has it: English (untranslated) in man1, Japanese in man/ja/man1.
configure_file(packaging/norva.1 ${CMAKE_CURRENT_BINARY_DIR}/packaging/norva.1 @ONLY)
configure_file(packaging/norva.ja.1 ${CMAKE_CURRENT_BINARY_DIR}/packaging/norva.ja.1 @ONLY)
set(gzipped)
foreach(file norva.1 norva.ja.1 changelog.Debian)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${file})
  if(file MATCHES "^norva")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file})
  endif()
  list(APPEND gzipped ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}.gz)
  add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND gzip -9nc ${source} > ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}.gz
    DEPENDS ${source})
endforeach()
add_custom_target(norva_gzipped ALL DEPENDS ${gzipped})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/norva.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/norva.ja.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1
        RENAME norva.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norva)
set(CPACK_PACKAGE_VENDOR "The Norva developers")
set(CPACK_PACKAGE_CONTACT "${NORVA_MAINTAINER}")
# Debian's package descriptions are English (translations reach users through Debian's own
# translation service); the program's texts stay Japanese.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "copy MP3 files to a player or card in the order of a list")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Many MP3 players, SD cards and USB sticks play songs in the order their files
were written to the directory, not by name. Norva (ノルヴァ) copies the MP3 files
of a list one by one in list order, shows the medium's own order, and puts a
medium back in list order without copying again. Its texts are Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NORVA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program needs at run time that no library it links pulls in: Qt's SVG plugins (every
# icon and button picture is an SVG drawing, loaded through them), Qt's Japanese texts, and the
# fonts that ＭＳ Ｐゴシック and ＭＳ 明朝 resolve to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n, fonts-ipafont-gothic, fonts-ipafont-mincho")
# Opening the manual, the destination and the playlist goes through the desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)
