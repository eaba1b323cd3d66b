# Installation (`cmake --install build --prefix P`) and the Debian package (`cpack -G DEB` in
# the build folder): the two programs, the user's guide, the icons, the desktop file, LICENSE.
include(GNUInstallDirs)

install(TARGETS kreslit-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# kreslit-cli hands its drawing commands to kreslit-cli-gui at ../libexec/kreslit.
install(TARGETS kreslit-cli-gui RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/kreslit)
if(KRESLIT_GUI)
  install(TARGETS kreslit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# kreslit finds the guide at ../share/kreslit/help from its own folder.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/help/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kreslit/help)
install(FILES ${PROJECT_SOURCE_DIR}/data/kreslit.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/kreslit-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME kreslit.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/kreslit.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kreslit)

set(CPACK_PACKAGE_NAME kreslit)
set(CPACK_PACKAGE_VENDOR "the Kreslit developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "figure editor for TeX (tpic picture environments)")
set(CPACK_PACKAGE_DESCRIPTION
    "Kreslit draws technical figures for LaTeX papers - lines, vectors, boxes, circles and
arcs, ellipses, polygons, text, splines, function graphs, hatching and angle marks - from
the keyboard or with the mouse, and saves them as picture environments drawn with tpic
specials. It writes EPS, PDF and bitmaps, TikZ and pict2e, and previews the figure in TeX.
The interface speaks Japanese and English. kreslit-cli does the same work without windows.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the Kreslit developers")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The Qt libraries the programs link (libqt6gui6 brings the xcb platform plugin), Qt's own
# Japanese texts for the standard dialogs, and the face that draws Japanese text.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-translations-l10n, fonts-ipafont-gothic")
# The TeX tool chain of EPS, PDF, TikZ and the preview; xdg-open shows the user's guide.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "texlive-lang-japanese, texlive-latex-recommended, texlive-pictures, texlive-luatex, ghostscript, poppler-utils, xdg-utils")
include(CPack)
