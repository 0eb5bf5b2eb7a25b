# Desktop installation: the program, its freedesktop menu entry and the icon
# in the hicolor theme's sizes (the entry names the icon morvasta-sudoku).
include(GNUInstallDirs)

install(TARGETS sudoku RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/sudoku.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          RENAME morvasta-sudoku.desktop)
  foreach(size 16 32 48 64)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/${size}x${size}/morvasta-sudoku.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()
