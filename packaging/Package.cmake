# The game installed the way a Linux desktop expects it: the program in
# <prefix>/games, its generated data (pictures, face parts, sounds, music,
# the shipped classes) in <prefix>/share/games/pelto, the icon in the
# hicolor theme, a desktop entry and a software centres' entry, the manual
# pages, and the licence and changelog in Debian's forms. `cpack -G DEB`
# (make package) wraps the same tree into a Debian package.
include(GNUInstallDirs)
set(PELTO_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/games/pelto)

# pelto-sim beside the game: the class editor's estimate runs it, and class
# makers can run it by hand.
install(TARGETS pelto pelto-sim RUNTIME DESTINATION games)
install(DIRECTORY ${PELTO_APP_DIR}/pelto-pic ${PELTO_APP_DIR}/pelto-bmp ${PELTO_APP_DIR}/Pelto-Wav
                  ${PELTO_APP_DIR}/Pelto-Mid
        DESTINATION ${PELTO_INSTALL_DATA}
        PATTERN "icon-*" EXCLUDE)

# The shipped classes as their UTF-8 sources (the game reads UTF-8 and
# CP932 alike; the build converts each to CP932 for its own class folder and
# loads it, which stops the build on a class that would not play). Packed from
# the sources, a class edited while playing from the build tree is never
# packed; the simulator's results are the same on either encoding.
file(GLOB PELTO_SHIPPED_CLASSES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/classes/*.ini)
install(FILES ${PELTO_SHIPPED_CLASSES} DESTINATION ${PELTO_INSTALL_DATA}/Pelto-Dat)

foreach(size 16 32 48 64 128 256)
    install(FILES ${PELTO_APP_DIR}/pelto-pic/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME pelto.png)
endforeach()

set(PELTO_INSTALLED_BINARY ${CMAKE_INSTALL_PREFIX}/games/pelto)
configure_file(${CMAKE_CURRENT_LIST_DIR}/pelto.desktop.in ${CMAKE_BINARY_DIR}/pelto.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/pelto.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The entry of software centres, named by its id: the project's own domain,
# a placeholder under the reserved example.org, reversed, and the component.
set(PELTO_METAINFO_ID org.example.pelto.game)
set(PELTO_HOMEPAGE https://pelto.example.org/)
set(PELTO_METAINFO ${CMAKE_BINARY_DIR}/packaging/${PELTO_METAINFO_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/pelto.metainfo.xml.in ${PELTO_METAINFO} @ONLY)
install(FILES ${PELTO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages, dated and numbered by the changelog, and the changelog
# itself, compressed as Debian keeps them (gzip -9, no name or time inside,
# so the same sources give the same bytes).
set(PELTO_INSTALLED_DATA_FULL ${CMAKE_INSTALL_PREFIX}/${PELTO_INSTALL_DATA})
set(PELTO_COMPRESSED_PAPERS)
foreach(page pelto.6 pelto-sim.6)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${page} ${CMAKE_BINARY_DIR}/packaging/${page} @ONLY)
endforeach()
configure_file(${PELTO_CHANGELOG} ${CMAKE_BINARY_DIR}/packaging/changelog COPYONLY)
foreach(paper pelto.6 pelto-sim.6 changelog)
    set(paper ${CMAKE_BINARY_DIR}/packaging/${paper})
    add_custom_command(OUTPUT ${paper}.gz
        COMMAND gzip -9 -n -k -f ${paper}
        DEPENDS ${paper}
        VERBATIM)
    list(APPEND PELTO_COMPRESSED_PAPERS ${paper}.gz)
endforeach()
add_custom_target(pelto-papers ALL DEPENDS ${PELTO_COMPRESSED_PAPERS})
install(FILES ${CMAKE_BINARY_DIR}/packaging/pelto.6.gz ${CMAKE_BINARY_DIR}/packaging/pelto-sim.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
              ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelto)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese classroom-simulation game (ペルト)")
# Lines of at most 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "You are a cram-school teacher with one class of six students for four to\n"
    "seven days. Lessons, talks, handouts, tests, interviews and breaks move each\n"
    "student's hidden intelligence, attitude and motivation, up to the exam day\n"
    "and a ranking. Every text in the game is Japanese. A class editor builds\n"
    "your own classes.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PELTO_HOMEPAGE})
# The package holds the tree as configured: `make package` configures with
# the prefix /usr, so the desktop entry names /usr/games/pelto.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The debugging information stays in the build.
set(CPACK_STRIP_FILES ON)
# The signer of the changelog's newest entry, in the project's own domain.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PELTO_CHANGELOG_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries (SDL2, SDL2_ttf, SDL2_mixer, fontconfig, libpng) come from
# dpkg-shlibdeps; the fonts the screens name are not linked, so they are
# listed here. (The music is played from recordings: the soundfont it was
# rendered with is needed by the build only.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation2, fontconfig")
include(CPack)
