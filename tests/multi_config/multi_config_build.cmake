# Configures the source tree with "Ninja Multi-Config" and builds the
# window libraries, whose sources include the generated ui_*.h headers, and
# what they use, in one of its configurations. The program and the tests are
# left out: linking them adds nothing that differs between generators.
#   cmake -D SOURCE_DIR=... -D BUILD_DIR=... -D NINJA=... -D CXX_COMPILER=...
#         [-D PREFIX_PATH=...] -P multi_config_build.cmake
#
# Debug compiles fastest; the per-configuration folders are the same for
# every configuration.
set(config Debug)

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR}
    -G "Ninja Multi-Config"
    -D CMAKE_MAKE_PROGRAM=${NINJA}
    -D CMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_CONFIGURATION_TYPES=Debug;Release"
    "-DCMAKE_PREFIX_PATH=${PREFIX_PATH}"
  COMMAND_ERROR_IS_FATAL ANY)

execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --config ${config} --target dialogs board startup
  COMMAND_ERROR_IS_FATAL ANY)

