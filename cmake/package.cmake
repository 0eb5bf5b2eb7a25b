# `make package`: a Debian package of what cmake/install.cmake installs,
# with its run-time dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvasta-sudoku)
set(CPACK_PACKAGE_VENDOR "Morvasta solver")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku editor and solver with a Japanese user interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Type a 9x9 Sudoku puzzle, set it as the problem, fill it in with every digit checked, ask for hints, let the program find every solution, and keep puzzles with a comment in a small library file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Morvasta solver developers <sudoku@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not say: a Japanese font for the windows and Qt's
# Japanese texts for the standard buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic, qt6-translations-l10n")
# The information sound comes from the freedesktop sound theme.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop")

include(CPack)
