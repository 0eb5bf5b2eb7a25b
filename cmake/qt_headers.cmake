# The targets with windows. Only they run Qt's code generators (moc, uic,
# rcc): the Qt-free layers below stay plain C++ targets, which any generator
# builds without generated files.
#
# Every window's source file starts by parsing the same Qt headers, and that
# costs more than the rest of its compilation. One target precompiles them
# once; the window targets reuse it. QtTest is left out on purpose: each test
# target defines its own QT_TESTCASE_BUILDDIR, which QtTest's headers look
# at, so a shared precompiled QtTest would not fit them.
add_library(qt_headers OBJECT "${CMAKE_CURRENT_LIST_DIR}/qt_headers.cpp")
target_link_libraries(qt_headers PRIVATE Qt6::Widgets)
target_precompile_headers(qt_headers PRIVATE
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDir> <QFile>
  <QFrame> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow>
  <QMenu> <QMenuBar> <QPointer> <QPushButton> <QSettings> <QStatusBar>
  <QString> <QTableView> <QTemporaryDir> <QTimer> <QVBoxLayout> <QWidget>)

# Makes the given targets Qt targets: code generators on, .ui files found in
# resources/, the precompiled Qt headers used.
function(sudoku_qt_targets)
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON
      AUTOUIC_SEARCH_PATHS "${CMAKE_SOURCE_DIR}/resources")
    target_precompile_headers(${target} REUSE_FROM qt_headers)
  endforeach()
endfunction()
